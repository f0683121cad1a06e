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
// shown by ShowErrorMessage. error_number() is the errno behind it, 0 when
// the failure was no system error.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& text, int error_number = 0)
      : std::runtime_error(text), error_number_(error_number) {}
  int error_number() const { return error_number_; }

 private:
  int error_number_;
};

// Throws FileError with the text of the current errno.
[[noreturn]] void ThrowErrno(const std::string& path = "");
// Throws FileError with the text of error_number.
[[noreturn]] void ThrowError(int error_number, const std::string& path = "");

}  // namespace zp

#endif  // ZP_CORE_ERROR_TEXT_H_
