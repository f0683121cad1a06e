#ifndef ZP_CORE_STATE_FILE_H_
#define ZP_CORE_STATE_FILE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace zp {

// What the current lottery file held when it was loaded or last saved, so
// that a save notices another program's change before it overwrites it.
struct KnownFileContent {
  std::string path;  // absolute, without links; "" when no file is known
  bool exists = false;
  // Its bytes, at most a full store's file and an end record; a longer
  // file is compared by these, its size and its modification time.
  std::vector<unsigned char> head;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
};

// The open lottery file: its name and what is known of it on disk.
struct FileData {
  bool FileModified = false;
  bool StoreIsNew = true;
  std::string FileName = "OHNENAME.ZP6";  // kept trimmed; shown padded to 12
  std::string FilePath;                   // directory incl. trailing "/"
  KnownFileContent FileOnDisk;
};

}  // namespace zp

#endif  // ZP_CORE_STATE_FILE_H_
