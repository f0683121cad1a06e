#ifndef ZP_OUTPUT_KM3_WRITER_H_
#define ZP_OUTPUT_KM3_WRITER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "core/file_access.h"
#include "core/score_kernel.h"

namespace zp {

// Writes a KM3 file as the companion program does: one record per row, the
// key index of row i (from 0) being i mod 128, no end row. Failures throw
// FileError with the German text.
class Km3Writer {
 public:
  explicit Km3Writer(const std::string& path);

  void Add(PackedMask row);
  // Writes what is left and closes the file.
  void Finish();
  std::int64_t rows() const { return rows_; }

 private:
  void Flush();

  std::string path_;
  FileHandle file_;
  std::vector<unsigned char> buffer_;
  std::int64_t rows_ = 0;
};

}  // namespace zp

#endif  // ZP_OUTPUT_KM3_WRITER_H_
