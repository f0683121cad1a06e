// Builds a lottery file from the draw history CSV
// (date;weekday;iso_year;iso_week;n1..n6;superzahl).
//
//   make_lottery_file <csv> <output> [weekend|wednesday]
//
// The weekend series holds every draw not on a Wednesday. The history has no
// Zusatzzahl, so every draw gets the value 50, which never scores.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/error_text.h"
#include "core/lottery_file.h"

namespace {

struct CsvDraw {
  std::string weekday;
  int iso_year = 0;
  int iso_week = 0;
  zp::Row numbers{};
};

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ';'))
    fields.push_back(field);
  return fields;
}

bool ParseDraw(const std::string& line, CsvDraw& draw) {
  const auto fields = SplitFields(line);
  if (fields.size() < 10)
    return false;
  try {
    draw.weekday = fields[1];
    draw.iso_year = std::stoi(fields[2]);
    draw.iso_week = std::stoi(fields[3]);
    for (int i = 0; i < zp::kNumbersPerDraw; ++i)
      draw.numbers[i] = std::stoi(fields[4 + i]);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr
        << "usage: make_lottery_file <csv> <output> [weekend|wednesday]\n";
    return 2;
  }
  const std::string series = argc > 3 ? argv[3] : "weekend";
  const bool wednesday = series == "wednesday";
  std::ifstream csv(argv[1]);
  if (!csv) {
    std::cerr << argv[1] << ": " << zp::ErrorText(errno, argv[1]) << "\n";
    return 1;
  }
  zp::AppState state;
  zp::BuildLookupTables(state);
  std::string line;
  std::getline(csv, line);  // heading
  int word_index = 0;
  int line_number = 1;
  while (std::getline(csv, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty())
      continue;
    CsvDraw draw;
    if (!ParseDraw(line, draw)) {
      std::cerr << "line " << line_number << ": cannot be read\n";
      return 1;
    }
    if ((draw.weekday == "Wed") != wednesday)
      continue;
    std::sort(draw.numbers.begin(), draw.numbers.end());
    if (!zp::StoreDraw(state, draw.iso_week, draw.iso_year - 1900, draw.numbers,
                       zp::kNoZusatzzahl, word_index)) {
      std::cerr << zp::kStoreFullMessage << "\n";
      return 1;
    }
    word_index += zp::kWordsPerDraw;
  }
  try {
    zp::SaveLotteryFile(state, "", argv[2]);
  } catch (const zp::FileError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::cout << zp::DrawCount(state) << " draws written to " << argv[2] << "\n";
  return 0;
}
