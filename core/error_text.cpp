#include "core/error_text.h"

#include <cerrno>
#include <sys/stat.h>

namespace zp {
namespace {

bool DirectoryOfExists(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return true;  // the current directory
  const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string ErrorText(int error_number, const std::string& path) {
  switch (error_number) {
    case ENOENT:
      return DirectoryOfExists(path) ? "Datei nicht gefunden"
                                     : "Pfad nicht gefunden";
    case ENOTDIR:
      return "Pfad nicht gefunden";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "Diskette/Festplatte voll";
    case EACCES:
    case EPERM:
    case EROFS:
      return "Zugriff verweigert";
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
      return "Dateiname falsch";
    case ENXIO:
    case ENODEV:
    case EBUSY:
      return "Gerät nicht verfügbar";
    default:
      return "Pfad/Datei-Zugriffsfehler";
  }
}

void ThrowErrno(const std::string& path) {
  ThrowError(errno, path);
}

void ThrowError(int error_number, const std::string& path) {
  throw FileError(ErrorText(error_number, path), error_number);
}

}  // namespace zp
