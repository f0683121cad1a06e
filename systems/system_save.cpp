#include "systems/system_save.h"

#include "core/number_format.h"
#include "output/km3_writer.h"
#include "output/system_file_reader.h"
#include "systems/asc_writer.h"
#include "systems/vollsystem.h"

namespace zp {
namespace {

constexpr std::int64_t kRowsPerPump = 1 << 14;

std::int64_t WriteRows(const SystemResult& system, RowFileWriter& writer,
                       EngineHost& host) {
  const RowVisitor add = [&](PackedMask row) {
    writer.Add(row);
    if (writer.rows() % kRowsPerPump == 0) {
      host.SetProgress(writer.rows(), system.row_count);
      host.DoEvents();
    }
    return true;
  };
  if (system.all_rows) {
    ForEachVollsystemRow(system.plan, add);
  } else {
    for (PackedMask row : system.rows)
      add(row);
  }
  writer.Finish();
  host.SetProgressText("");
  return writer.rows();
}

}  // namespace

std::int64_t SaveSystem(const SystemResult& system, SystemFileFormat format,
                        const std::string& path, EngineHost& host) {
  if (!system.built)
    return 0;
  if (format == SystemFileFormat::kKm3) {
    Km3Writer writer(path);
    return WriteRows(system, writer, host);
  }
  AscWriter writer(path);
  return WriteRows(system, writer, host);
}

SystemFileFormat FormatOfName(const std::string& name) {
  return SystemFileKindOf(name) == SystemFileKind::kKm3
             ? SystemFileFormat::kKm3
             : SystemFileFormat::kAsc;
}

std::string SystemFileName(const std::string& name, SystemFileFormat format) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    return name;
  return name + (format == SystemFileFormat::kKm3 ? ".KM3" : ".ASC");
}

}  // namespace zp
