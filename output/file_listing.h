#ifndef ZP_OUTPUT_FILE_LISTING_H_
#define ZP_OUTPUT_FILE_LISTING_H_

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

// True when `name` matches `pattern` ("*" any run, "?" one character),
// ignoring the case of letters. A pattern ending in ".*" also matches names
// without an extension, so "*.*" matches every name.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// True when the text holds "*" or "?", i.e. is a pattern, not a name.
bool IsPattern(std::string_view text);

// A pattern the file list can take: not empty and without "/".
bool IsValidPattern(std::string_view pattern);

// `path` made absolute against `base`, with ".", ".." and doubled "/"
// resolved lexically; no trailing "/" except for the root "/".
std::string NormalizePath(std::string_view path, std::string_view base = "/");

// `dir` with exactly one trailing "/"; the root stays "/".
std::string WithTrailingSlash(std::string_view dir);

// The parent of a normalised directory; the root is its own parent.
std::string ParentDirectory(std::string_view dir);

// Names of the files in `dir` (also symbolic links to files) that match
// `pattern`, sorted without regard to case. Names starting with "." are
// hidden unless the pattern starts with ".". Throws FileError.
std::vector<std::string> ListMatchingFiles(const std::string& dir,
                                           std::string_view pattern);

// Names of the subdirectories of `dir`, sorted like the files, without
// hidden ones. Throws FileError.
std::vector<std::string> ListSubdirectories(const std::string& dir);

// One reading of a directory: the files ListMatchingFiles gives and the
// subdirectories ListSubdirectories gives.
struct DirectoryListing {
  std::vector<std::string> files;
  std::vector<std::string> subdirectories;
};

// Both lists of `dir` from one pass over it. Throws FileError.
DirectoryListing ListDirectory(const std::string& dir,
                               std::string_view pattern);

// One line of the directory list: the root, each directory on the way down,
// the directory itself and its subdirectories, indented by depth.
struct DirectoryTreeEntry {
  std::string path;   // normalised, no trailing "/"
  std::string label;  // indented name as shown
  bool is_current = false;
};

// The directory list for `dir` (normalised). Throws FileError when `dir`
// cannot be read.
std::vector<DirectoryTreeEntry> DirectoryTree(const std::string& dir);
// The same for a directory whose subdirectories are already listed.
std::vector<DirectoryTreeEntry> DirectoryTree(
    const std::string& dir, const std::vector<std::string>& subdirectories);

// Mount points of block devices in the text of /proc/mounts, with its
// octal escapes ("\040" for a blank) decoded, in file order.
std::vector<std::string> ParseBlockDeviceMounts(std::istream& proc_mounts);

// The drive list: "/" first, then the mount points of mounted block devices
// that are directories, sorted and without duplicates.
std::vector<std::string> ListDrives(
    const std::string& proc_mounts_path = "/proc/mounts");

// The drive `dir` lies on: the longest drive that is `dir` or one of its
// ancestors ("/" when none).
std::string DriveOf(std::string_view dir,
                    const std::vector<std::string>& drives);

// Where the directory list goes when `drive` is chosen: the program's
// current directory when it lies on that drive, else the drive itself.
std::string DriveStartDirectory(const std::string& drive,
                                const std::string& current_directory,
                                const std::vector<std::string>& drives);

// What confirming the file dialog does.
enum class ConfirmAction {
  kAccept,           // close with `directory` + `name`
  kChangeDirectory,  // move into `directory`, name box := pattern, stay open
  kNewPattern,       // the file list takes `pattern`, stay open
  kError,            // show `error_text`, stay open
};

struct ConfirmRequest {
  std::string name_text;              // text of the name box
  std::string highlighted_file;       // "" when the file list shows none
  std::string directory;              // current directory of the dialog
  std::string highlighted_directory;  // highlighted in the directory list
};

struct ConfirmDecision {
  ConfirmAction action = ConfirmAction::kError;
  std::string directory;  // with trailing "/" for kAccept
  std::string name;
  std::string pattern;
  std::string error_text;
};

// The OK logic of the file dialog: a highlighted other directory is entered
// first; a name equal to the highlighted file or without wildcards is
// accepted as typed (existence is the caller's business); a text with
// wildcards becomes the new pattern.
ConfirmDecision DecideConfirm(const ConfirmRequest& request);

}  // namespace zp

#endif  // ZP_OUTPUT_FILE_LISTING_H_
