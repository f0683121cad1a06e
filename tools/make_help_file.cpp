// Builds the help file from its UTF-8 source:
//
//   make_help_file help/zpdos_help.txt help/ZPDOS.HLP
//
// The file is written in code page 437 with CR LF line ends; ◄ and ► become
// the bytes 17 and 16 that mark a cross-reference. A character that code
// page 437 lacks is refused rather than written as "?".
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "help/help_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_help_file <source.txt> <output.hlp>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string source{std::istreambuf_iterator<char>(in),
                           std::istreambuf_iterator<char>()};
  const std::string bytes = zp::EncodeHelpFile(source);
  const std::string unknown = zp::HelpSourceCharactersWithoutCp437(source);
  if (!unknown.empty()) {
    std::cerr << "no code page 437 form for: " << unknown << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
