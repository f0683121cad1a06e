#ifndef ZP_OUTPUT_SYSTEM_FILE_READER_H_
#define ZP_OUTPUT_SYSTEM_FILE_READER_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_host.h"
#include "core/score_kernel.h"

namespace zp {

enum class SystemFileKind { kNone, kAsc, kKm3 };

// The kind by the last three characters of the name in capitals: "ASC",
// "KM3", anything else kNone.
SystemFileKind SystemFileKindOf(std::string_view name);

// "Die Datei " + name + " ist keine gültige Systemdatei (Reihe k)."
std::string InvalidSystemFileText(std::string_view name, std::int64_t row);

// Some rows of a system file, read on their own.
struct RowBlock {
  enum class End {
    kMore,    // the rows go on in the next block
    kEnded,   // an end row or the end of the file came
    kFailed,  // a bad row, a piece of a row or a read error: see error
  };
  std::vector<PackedMask> rows;
  End end = End::kMore;
  std::string error;  // the German text of kFailed
};

// A system file whose rows can be read in independent blocks, by several
// threads at once (KM3 files, of fixed records).
class RowBlockSource {
 public:
  virtual ~RowBlockSource();

  // The rows from row `first` (from 0) on, up to `count` of them; bytes is
  // the caller's scratch. The rows of the file are those of the blocks
  // 0, count, 2 count, ... up to the first that does not end with kMore.
  virtual void ReadBlock(std::int64_t first, std::int64_t count,
                         RowBlock& block,
                         std::vector<unsigned char>& bytes) const = 0;
  // Shows in the progress label that `rows` rows have been read, the last
  // of them `last`.
  virtual void ShowProgressAt(EngineHost& host, std::int64_t rows,
                              PackedMask last) const = 0;
};

// The rows of an open system file, read in pieces. Every failure throws
// FileError with the German text to show.
class SystemFileReader {
 public:
  virtual ~SystemFileReader();

  // Appends up to max_rows further rows; returns false, having appended
  // nothing, once the list has ended.
  virtual bool ReadRows(std::vector<PackedMask>& rows,
                        std::size_t max_rows) = 0;
  // Shows how far the reading has come in the progress label.
  virtual void ShowProgress(EngineHost& host) const = 0;
  // How many rows the file can hold at most, known before reading.
  virtual std::int64_t MaxRows() const = 0;
  // The file as independent blocks, when it can be read so; null
  // otherwise. Either these or ReadRows read the file, not both.
  virtual const RowBlockSource* Blocks() const { return nullptr; }
};

// Opens directory + name as a file of the kind (not kNone); name appears in
// the refusals of bad rows.
std::unique_ptr<SystemFileReader> OpenSystemFile(SystemFileKind kind,
                                                 const std::string& path,
                                                 const std::string& name);

}  // namespace zp

#endif  // ZP_OUTPUT_SYSTEM_FILE_READER_H_
