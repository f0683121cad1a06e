// Writes KM3 system files with the program's row keys.
//
//   make_km3 OUT.KM3 ROWS.ASC   the rows of an ASC file
//   make_km3 --all OUT.KM3      every row of "6 aus 49" in KombiNr order
//
// Row i (from 0) is stored with key index i mod 128.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/draw_store.h"
#include "core/error_text.h"
#include "determinations/kombi_nr.h"
#include "output/km3_writer.h"
#include "output/system_file_reader.h"

namespace {

constexpr std::size_t kRowsPerRead = 1 << 16;

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void WriteAscRows(const std::string& asc_path, zp::Km3Writer& out) {
  const auto reader =
      zp::OpenSystemFile(zp::SystemFileKind::kAsc, asc_path, NameOf(asc_path));
  std::vector<zp::PackedMask> rows;
  while (reader->ReadRows(rows, kRowsPerRead)) {
    for (zp::PackedMask row : rows)
      out.Add(row);
    rows.clear();
  }
}

void WriteAllRows(zp::Km3Writer& out) {
  zp::Row row = {1, 2, 3, 4, 5, 6};
  do {
    out.Add(zp::PackMask(zp::MaskOf(row)));
  } while (zp::NextRowInOrder(row, zp::kHighestNumber));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool all = args.size() == 2 && args[0] == "--all";
  if (args.size() != 2 || (!all && args[0].rfind("--", 0) == 0)) {
    std::cerr << "usage: make_km3 OUT.KM3 ROWS.ASC | make_km3 --all OUT.KM3\n";
    return 2;
  }
  try {
    zp::Km3Writer out(all ? args[1] : args[0]);
    if (all)
      WriteAllRows(out);
    else
      WriteAscRows(args[1], out);
    out.Finish();
    std::cout << out.rows() << " rows\n";
  } catch (const zp::FileError& error) {
    std::cerr << "make_km3: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
