#ifndef ZP_OUTPUT_FFILE_H_
#define ZP_OUTPUT_FFILE_H_

#include <string>

namespace zp {

// What the file dialog returns: the chosen directory (always ending in "/")
// and the name as typed or picked; file_type is 0 for "ASC-Systeme" and 1
// for "KM3-Systeme" when the file types were shown.
struct FileDialogResult {
  bool confirmed = false;
  std::string directory;
  std::string name;
  int file_type = 0;
};

// Shows the one file selection dialog modally with the given caption and
// file pattern (also put into the name box). The dialog is kept between
// uses, so the directory chosen last is where the next use starts. It only
// selects: whether the file exists is the caller's business.
FileDialogResult RunFileDialog(const std::string& caption,
                               const std::string& pattern,
                               bool show_file_types = false);

}  // namespace zp

#endif  // ZP_OUTPUT_FFILE_H_
