/*
 * Times three windows; Form32 is reopened because Form35 is requested from its button.
 */
#include "bench.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, Core) {
  measureOpening("Form32");
  open("Form32");
  measureOpening("Form35", [] { Screen("Form32").click("Modificar"); });
  measureOpening("Form18");
}

}  // namespace
}  // namespace quimbara::test
