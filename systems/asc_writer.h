#ifndef ZP_SYSTEMS_ASC_WRITER_H_
#define ZP_SYSTEMS_ASC_WRITER_H_

#include <string>

#include "output/row_file_writer.h"

namespace zp {

// The text line of a row in an ASC system file: its numbers ascending,
// separated by commas, ended by CR LF ("1,5,9,12,33,41\r\n").
std::string AscLine(PackedMask row);

// Writes an ASC system file a row at a time, as Km3Writer writes KM3 files.
class AscWriter : public RowFileWriter {
 public:
  explicit AscWriter(const std::string& path);
};

}  // namespace zp

#endif  // ZP_SYSTEMS_ASC_WRITER_H_
