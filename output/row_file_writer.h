#ifndef ZP_OUTPUT_ROW_FILE_WRITER_H_
#define ZP_OUTPUT_ROW_FILE_WRITER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "core/replacing_write.h"
#include "core/score_kernel.h"

namespace zp {

// Writes a system file a row at a time. The rows stream through the common
// save path in pieces, so a system of any size takes little memory, and the
// file at path changes only at Finish: a writer dropped before that (a
// failed input, an error) leaves it as it was. Failures throw FileError with
// the German text.
class RowFileWriter {
 public:
  // Appends the bytes of row number index (from 0) to out.
  using Encoder = void (*)(PackedMask row, std::int64_t index,
                           std::vector<unsigned char>& out);

  RowFileWriter(const std::string& path, const std::string& temp_stem,
                Encoder encode);

  void Add(PackedMask row);
  // Writes what is left and puts the file in place.
  void Finish();
  std::int64_t rows() const { return rows_; }

 private:
  void Flush();

  ReplacingWriter out_;
  Encoder encode_;
  std::vector<unsigned char> buffer_;
  std::int64_t rows_ = 0;
};

}  // namespace zp

#endif  // ZP_OUTPUT_ROW_FILE_WRITER_H_
