// ZPSTART: hands the process over to ZPDOS in the current directory.

#include <cerrno>
#include <string>

#include "core/error_text.h"
#include "launcher/hand_over.h"

int main() {
  constexpr const char* kProgram = "ZPDOS.EXE";
  const std::string path = zp::FindProgram(kProgram);
  const int error = path.empty() ? ENOENT : zp::HandOver(path);
  zp::ReportFailedStart(zp::ErrorText(error, path.empty() ? kProgram : path));
  return 1;
}
