#include "maintenance/draw_list.h"

#include <algorithm>
#include <numeric>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"
#include "core/text_width.h"
#include "determinations/kombi_nr.h"
#include "output/print_layout.h"

namespace zp {
namespace {

constexpr std::string_view kShade = "░";
constexpr int kKombiNrWidth = 12;
constexpr int kLowHighLimit = 24;

std::string Prefix(const DecodedDraw& draw) {
  return FormatCount3(draw.week) + "/" + FormatCount4(draw.year_code + 1900) +
         ":";
}

// The letter of the row of seven a number lies in: 1-7 "A" ... 43-49 "G".
char GroupLetter(int n) {
  return static_cast<char>('A' + (n - 1) / 7);
}

std::string Distribution(const Row& numbers) {
  const auto high = std::count_if(numbers.begin(), numbers.end(),
                                  [](int n) { return n > kLowHighLimit; });
  const auto even = std::count_if(numbers.begin(), numbers.end(),
                                  [](int n) { return n % 2 == 0; });
  const long long six = static_cast<long long>(numbers.size());
  return WithSign(six - high) + "T" + WithSign(high) + "H" +
         WithSign(six - even) + "U" + WithSign(even) + "G";
}

std::string NumbersLayout(const DecodedDraw& draw) {
  std::string text;
  for (int n : draw.numbers)
    text += FormatCount3(n);
  if (draw.zusatzzahl == kNoZusatzzahl) {
    text += " / ..  ";
  } else {
    text += " /";
    text += FormatCount3(draw.zusatzzahl);
    text += "  ";
  }
  for (int n : draw.numbers)
    text += GroupLetter(n);
  text += ' ';
  text += Distribution(draw.numbers);
  const int sum = std::accumulate(draw.numbers.begin(), draw.numbers.end(), 0);
  text += ' ';
  text += FormatCount4(sum);
  return text;
}

// One cell per number 1..49: the last digit where a number was drawn.
std::string DecadesLayout(const DecodedDraw& draw) {
  std::string text;
  int previous = 0;
  for (int n : draw.numbers) {
    text += Repeat(kShade, n - previous - 1);
    text += static_cast<char>('0' + n % 10);
    previous = n;
  }
  return text + Repeat(kShade, kHighestNumber - previous);
}

std::string KombiNrColumn(const Row& numbers, int number_range) {
  return PadLeft(FormatKombiNr(KombiNrOfRow(numbers, number_range)),
                 kKombiNrWidth);
}

bool IsDrawIndex(const AppState& state, int index) {
  return index >= 0 && index < kMaxDraws &&
         state.DrawStore[index * kWordsPerDraw] != 0;
}

}  // namespace

std::string FormatDrawLine(const DecodedDraw& draw, DrawListMode mode,
                           int number_range) {
  const std::string body = mode == DrawListMode::kNumbers ? NumbersLayout(draw)
                                                          : DecadesLayout(draw);
  return Prefix(draw) + body + KombiNrColumn(draw.numbers, number_range);
}

std::string DrawListHeader(DrawListMode mode) {
  return DrawListPrintHeader(mode) + "Kombi-Nr";
}

std::string DrawListPrintHeader(DrawListMode mode) {
  return mode == DrawListMode::kNumbers
             ? " Wo/Jahr         Zahlen           Gruppe  Verteilung  Summe  "
             : " Wo/Jahr 0. Dekade▌1. Dekade▌2. Dekade▌3. Dekade▌4. Dekade   ";
}

namespace {

// Lines of the draws first, first + 1, ... up to count of them, stopping at
// the end record.
template <class Each>
void ForDraws(const AppState& state, int first, int count, Each each) {
  for (int i = first; i < first + count && IsDrawIndex(state, i); ++i)
    each(DecodeDrawAt(state, i * kWordsPerDraw));
}

}  // namespace

std::vector<std::string> DrawPageLines(const AppState& state, int first,
                                       DrawListMode mode) {
  if (!IsDrawIndex(state, first))
    return {};
  std::vector<std::string> lines{DrawListHeader(mode)};
  ForDraws(state, first, kDrawPageLines, [&](const DecodedDraw& draw) {
    lines.push_back(FormatDrawLine(draw, mode, state.NumberRangeMax));
  });
  return lines;
}

int MoveDrawListPosition(DrawListMove move, int position, int last) {
  const int first = 0;
  switch (move) {
    case DrawListMove::kLineUp:
      return std::max(first, position - 1);
    case DrawListMove::kLineDown:
      return std::min(last, position + 1);
    case DrawListMove::kPageUp:
      return std::max(first, position - kDrawPageStep);
    case DrawListMove::kPageDown:
      return std::min(last, position + kDrawPageStep);
    case DrawListMove::kFirst:
      return first;
    case DrawListMove::kLast:
      return last;
    case DrawListMove::kYearBack:
      return position > first + kDrawsPerYearStep ? position - kDrawsPerYearStep
                                                  : first;
    case DrawListMove::kYearForward:
      return position < last - kDrawsPerYearStep ? position + kDrawsPerYearStep
                                                 : last;
  }
  return position;
}

std::vector<std::string> DrawListPrintLines(const AppState& state, int first,
                                            DrawListMode mode) {
  std::vector<std::string> lines{CenteredFrameLine(DrawListPrintHeader(mode))};
  ForDraws(state, first, kPrintedDrawLines, [&](const DecodedDraw& draw) {
    const std::string line = FormatDrawLine(draw, mode, state.NumberRangeMax);
    lines.push_back(CenteredFrameLine(TakeChars(line, kPrintedDrawChars)));
  });
  return lines;
}

void PrintDrawList(PrintChannel& channel, const AppState& state, int first,
                   DrawListMode mode, const std::string& date_ddmmyy) {
  PrintReportHeader(channel, state, "Reihen anzeigen", "", kHeaderFileOnly,
                    date_ddmmyy);
  for (const std::string& line : DrawListPrintLines(state, first, mode))
    PrintFramedLine(channel, line);
  PrintReportFooter(channel);
  FinishPrintJob(channel);
}

}  // namespace zp
