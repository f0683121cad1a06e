#ifndef ZP_CORE_ERROR_TEXT_H_
#define ZP_CORE_ERROR_TEXT_H_

#include <stdexcept>
#include <string>

namespace zp {

inline constexpr const char* kEndOfFileText = "Eingabe hinter Dateiende";
inline constexpr const char* kTypeMismatchText = "Typen unverträglich";

// German description of an errno value. For ENOENT the path tells whether
// the file or its directory is missing.
std::string ErrorText(int error_number, const std::string& path = "");

// A failed file, printer or clipboard operation; what() is the German text
// shown by ShowErrorMessage.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws FileError with the text of the current errno.
[[noreturn]] void ThrowErrno(const std::string& path = "");

}  // namespace zp

#endif  // ZP_CORE_ERROR_TEXT_H_
