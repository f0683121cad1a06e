#ifndef ZP_SYSTEMS_SYSTEM_SAVE_H_
#define ZP_SYSTEMS_SYSTEM_SAVE_H_

#include <cstdint>
#include <string>

#include "core/engine_host.h"
#include "systems/system_builder.h"

namespace zp {

enum class SystemFileFormat { kKm3, kAsc };

// Writes the rows of a built system to path: KM3 through Km3Writer (row i
// under key index i mod 128, so zpdos reads it), ASC as text lines. The
// rows of a Vollsystem are made as they are written and never held. The
// host shows progress; the writing runs to its end. Returns the rows
// written; a system that was not built writes nothing (0). Failures throw
// FileError with the German text.
std::int64_t SaveSystem(const SystemResult& system, SystemFileFormat format,
                        const std::string& path, EngineHost& host);

// "Speichern als KM3" / "Speichern als ASC": the format of a file name by
// its extension (KM3, else ASC).
SystemFileFormat FormatOfName(const std::string& name);

// The name a system is saved under: as typed, with the extension of the
// format (".KM3", ".ASC") added when the name has none.
std::string SystemFileName(const std::string& name, SystemFileFormat format);

}  // namespace zp

#endif  // ZP_SYSTEMS_SYSTEM_SAVE_H_
