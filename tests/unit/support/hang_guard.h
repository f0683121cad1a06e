#ifndef ZP_TESTS_UNIT_SUPPORT_HANG_GUARD_H_
#define ZP_TESTS_UNIT_SUPPORT_HANG_GUARD_H_

#include <unistd.h>

namespace zp::test {

// A test that opens FIFOs or devices would hang for ever on a blocking
// open: the alarm ends the test binary instead, which fails the test.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds = 10) { ::alarm(seconds); }
  ~HangGuard() { ::alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_HANG_GUARD_H_
