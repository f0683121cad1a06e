#ifndef ZP_CORE_REPLACING_WRITE_H_
#define ZP_CORE_REPLACING_WRITE_H_

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>

namespace zp {

// Writes bytes to path through a temporary file in the same folder (named
// temp_stem + six random characters), synced and renamed over the target, so
// a failed write never destroys the old file. The file gets mode. Bytes go
// out in pieces of at most chunk; written(bytes done) runs after each piece.
// Throws FileError with the German text of the error; the temporary file is
// gone then.
void WriteFileReplacing(const std::string& path,
                        std::span<const unsigned char> bytes,
                        const std::string& temp_stem, mode_t mode,
                        std::size_t chunk = 4000,
                        const std::function<void(std::size_t)>& written = {});

}  // namespace zp

#endif  // ZP_CORE_REPLACING_WRITE_H_
