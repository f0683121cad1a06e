#ifndef ZP_TESTS_UNIT_SUPPORT_FILE_ERROR_TEXT_H_
#define ZP_TESTS_UNIT_SUPPORT_FILE_ERROR_TEXT_H_

#include <functional>
#include <string>

#include "core/error_text.h"

namespace zp::test {

// The text of the FileError the action throws; "no error" when it succeeds,
// so a missing error fails the comparison with the expected text.
inline std::string FileErrorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const FileError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_FILE_ERROR_TEXT_H_
