/*
 * Times the opening of two windows against the default limit.
 */
#include "bench.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, SalesPoints) {
  measureOpening("Form4");
  measureOpening("registroserial");
}

}  // namespace
}  // namespace quimbara::test
