/*
 * Times four list windows and the editor that each opens with its Nuevo button. Measuring closes
 * the list, so it is opened again for the clicks.
 */
#include "bench.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, LotteriesAndPlays) {
  for (const auto& [master, editor] : {std::pair{"Form5", "Form9"},
                                       {"form2", "Form7"},
                                       {"Form6", "Form8"},
                                       {"DUP00001", "dup00002"}}) {
    measureOpening(master);
    const Screen list = open(master);
    measureOpening(editor, [&] { list.click("Nuevo"); });
    list.close();
  }
}

}  // namespace
}  // namespace quimbara::test
