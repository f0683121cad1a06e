#ifndef ZP_OUTPUT_KM3_WRITER_H_
#define ZP_OUTPUT_KM3_WRITER_H_

#include <string>

#include "output/row_file_writer.h"

namespace zp {

// Writes a KM3 file as the companion program does: one record per row, the
// key index of row i (from 0) being i mod 128, no end row.
class Km3Writer : public RowFileWriter {
 public:
  explicit Km3Writer(const std::string& path);
};

}  // namespace zp

#endif  // ZP_OUTPUT_KM3_WRITER_H_
