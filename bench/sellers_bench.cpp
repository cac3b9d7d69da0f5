/*
 * Times Form3, then Form11, requested from the reopened Form3.
 */
#include "bench.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, Sellers) {
  measureOpening("Form3");
  open("Form3");
  measureOpening("Form11", [] { Screen("Form3").click("Modificar"); });
}

}  // namespace
}  // namespace quimbara::test
