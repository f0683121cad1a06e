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
};

// Opens directory + name as a file of the kind (not kNone); name appears in
// the refusals of bad rows.
std::unique_ptr<SystemFileReader> OpenSystemFile(SystemFileKind kind,
                                                 const std::string& path,
                                                 const std::string& name);

}  // namespace zp

#endif  // ZP_OUTPUT_SYSTEM_FILE_READER_H_
