#ifndef ZP_CORE_REPLACING_WRITE_H_
#define ZP_CORE_REPLACING_WRITE_H_

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>

namespace zp {

// Writes bytes to path so that a failed write never destroys the old file.
// A symbolic link is written through: the file it leads to gets the new
// content and the link stays. The new content goes to a temporary file
// beside that file, is synced and renamed over it; a file with more than one
// hard link is instead rewritten in place (after the new content and a copy
// of the old one were synced to temporary files), and restored from the
// copy when that fails, so its links stay. A new file gets mode, an
// existing one keeps its own. Bytes go out in pieces of at most chunk;
// written(bytes done) runs after each piece. Throws FileError with the
// German text of the error; the temporary files are gone then.
//
// Temporary files are named temp_stem + the process id + "-" + six random
// characters; temp_stem is ".zp" + a lower-case tag + "-" (".zp6-"). Each
// save removes the temporary files of that naming left in the folder by
// processes that no longer run.
void WriteFileReplacing(const std::string& path,
                        std::span<const unsigned char> bytes,
                        const std::string& temp_stem, mode_t mode,
                        std::size_t chunk = 4000,
                        const std::function<void(std::size_t)>& written = {});

// True when name is a temporary file of WriteFileReplacing; owner_pid is
// then its process id.
bool IsReplacingWriteTemporary(const std::string& name, long& owner_pid);

// Removes the temporary files in directory ("" = the current one) whose
// owner process no longer runs. Failures are ignored: a left file is
// tried again at the next save.
void RemoveDeadTemporaries(const std::string& directory);

}  // namespace zp

#endif  // ZP_CORE_REPLACING_WRITE_H_
