/*
 * Turns the hit classes kept in the draw store into the hit list, the week graph and the
 * information panel. The class of a draw is read from word 5 of its record and the totals from
 * HitClassCounts, so the pass that fills both has to run first. HitRowTotal gives the length of
 * the list, HitRowsPage finds the draws on view and HitRowLine formats one of them. CountWeekHits
 * supplies the counters for WeekChartRows, whose rows VisibleWeekChart cuts to the picture.
 * Nothing is kept between calls.
 */
#include "statistics/hit_analysis.h"

#include <span>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"
#include "core/text_width.h"
#include "determinations/kombi_nr.h"
#include "statistics/bar_chart.h"

namespace zp {
namespace {

constexpr int kRowsPerPage = 10;
constexpr int kWeekChartRowCount = 6;
constexpr const char* kWeekRuler =
    "└┬───┬────┬────┬────┬────┬────┬────┬────┬────┬────┬───";
constexpr const char* kWeekAxis =
    " 1        10        20        30        40        50  ";

int ClassOfDraw(const AppState& state, int word_index) {
  return state.DrawStore[word_index + 5];
}

// Appends text in the given colour, joining it to the last span when that
// has the same colour.
void Append(std::vector<TextSpan>& line, std::string text, bool marked) {
  if (!line.empty() && line.back().marked == marked) {
    line.back().text += text;
  } else {
    line.push_back({std::move(text), marked});
  }
}

// All forms are five characters wide, which HitRowLine needs for its fixed line length.
std::string ClassSuffix(int hit_class) {
  if (hit_class == kClassFivePlusZusatz)
    return " 5+T.";
  if (hit_class == kClassThreePlusZusatz)
    return " 3+T.";
  return WithSign(hit_class) + " T.";
}

bool IsZusatzClass(int hit_class) {
  return hit_class == kClassFivePlusZusatz ||
         hit_class == kClassThreePlusZusatz;
}

void AppendZusatzzahl(std::vector<TextSpan>& line, const AppState& state,
                      int zusatzzahl, int hit_class) {
  if (zusatzzahl == kNoZusatzzahl) {
    // Two dots take the place of the two digits and keep the columns aligned.
    Append(line, "..", false);
    return;
  }
  // A marked Zusatzzahl stays in the plain colour unless the class is one of the two that depend
  // on it.
  Append(line, FormatNumber2(zusatzzahl),
         IsZusatzClass(hit_class) && IsMarked(state, zusatzzahl));
}

std::string InfoLine(const char* caption, const std::string& value) {
  return std::string(caption) + value;
}

}  // namespace

std::vector<TextSpan> HitRowLine(const AppState& state, int word_index) {
  const DecodedDraw draw = DecodeDrawAt(state, word_index);
  const int hit_class = ClassOfDraw(state, word_index);
  std::vector<TextSpan> line;
  Append(line,
         FormatCount3(draw.week) + "/" + FormatYear2(draw.year_code) + ":",
         false);
  for (int n : draw.numbers) {
    // The blank goes in unmarked, so two marked numbers in a row stay separate spans, while plain
    // numbers merge with the blanks around them.
    Append(line, " ", false);
    Append(line, FormatNumber2(n), IsMarked(state, n));
  }
  Append(line, " / ", false);
  AppendZusatzzahl(line, state, draw.zusatzzahl, hit_class);
  Append(line, "  : " + ClassSuffix(hit_class), false);
  return line;
}

bool MatchesHitClass(const AppState& state, int word_index, int hit_class) {
  if (!IsDrawInRange(state, word_index))
    return false;
  const int drawn_class = ClassOfDraw(state, word_index);
  if (hit_class == kClassAllHits)
    return drawn_class >= 1 && drawn_class <= 8;
  return drawn_class == hit_class;
}

int HitRowTotal(const AppState& state, int hit_class) {
  if (hit_class == kClassAllHits) {
    int sum = 0;
    // Has to cover the same classes as the kClassAllHits case of MatchesHitClass, or the total
    // would disagree with the rows that HitRowsPage finds.
    for (int c = 1; c < kHitClassCount; ++c)
      sum += state.HitClassCounts[c];
    return sum;
  }
  if (hit_class < 0 || hit_class >= kHitClassCount)
    return 0;
  return state.HitClassCounts[hit_class];
}

ScrollBarState HitRowsBar(int total, int value) {
  // With 25 draws the maximum is 16, so a value of 12 stays and a value of 20 resets both to 0.
  // Fewer than 9 draws make the maximum negative, which ends in the same reset for any value from
  // 0 up.
  const int maximum = total - (kRowsPerPage - 1);
  if (maximum < value)
    return {0, 0};
  return {maximum, value};
}

std::vector<int> HitRowsPage(const AppState& state, int hit_class, int first,
                             int count) {
  std::vector<int> page;
  const int last = first + count;
  int i = 0;
  // A first word of 0 marks the end of the store. i counts matching draws, not records, so first =
  // 10 and count = 10 return matches 10 to 19, and the walk ends after the last of them.
  for (int w = 0; i < last && state.DrawStore[w] != 0; w += kWordsPerDraw) {
    if (!MatchesHitClass(state, w, hit_class))
      continue;
    if (i >= first)
      page.push_back(w);
    ++i;
  }
  return page;
}

ResultValues CountWeekHits(const AppState& state, int hit_class) {
  ResultValues weeks{};
  for (int w = 0; state.DrawStore[w] != 0; w += kWordsPerDraw) {
    if (!MatchesHitClass(state, w, hit_class))
      continue;
    const int week = state.DrawStore[w] & 0xFF;
    // The low byte can hold up to 255, so this test keeps the index inside the 101 counters.
    if (week >= 1 && week <= kWeeksPerYear)
      ++weeks[week];
  }
  return weeks;
}

std::vector<std::string> WeekChartRows(const ResultValues& weeks) {
  // Starts at element 1, so the first bar is week 1 and the unused element 0 is not drawn.
  const std::span<const int> shown(&weeks[1], kWeeksPerYear);
  std::vector<std::string> rows = BuildBarChart(shown, kWeekChartRowCount);
  rows.emplace_back(kWeekRuler);
  rows.emplace_back(kWeekAxis);
  return rows;
}

std::vector<std::string> VisibleWeekChart(const std::vector<std::string>& rows,
                                          int offset) {
  std::vector<std::string> shown;
  shown.reserve(rows.size());
  for (const std::string& row : rows) {
    // Cuts by characters, not bytes: the box-drawing characters take several bytes each in UTF-8.
    // Rulers and chart rows get the same offset, so the week labels stay under their bars.
    shown.push_back(TakeChars(DropChars(row, offset), kWeekGraphWidth));
  }
  return shown;
}

ValueLabel WeekGraphValueLabel(const ResultValues& values, double x, double y,
                               int scroll_offset) {
  ValueLabel label;
  // The label ends at the pointer when there is room above and to the left.
  label.left = RoundHalfEven(x >= 9 ? x - 8 : x);
  label.top = RoundHalfEven(y > 2 ? y - 2 : y);
  // The left border is character 0, so a character column equals its week: offset 10 and x = 7.2
  // give week 17. Ties go to the even number, so 12.5 becomes 12.
  const int index = RoundHalfEven(scroll_offset + x);
  if (index >= 0 && index < static_cast<int>(values.size())) {
    label.caption = WithSign(values[index]);
  }
  return label;
}

std::vector<std::string> RowInfoLines(const AppState& state) {
  std::string ticket_rows, decades, digits, odd_even, low_high;
  // Each marked number adds one character to all five strings, so the same position in each line
  // belongs to the same number, in ascending order.
  for (int d = 1; d <= state.NumberRangeMax; ++d) {
    if (!IsMarked(state, d))
      continue;
    ticket_rows += static_cast<char>(64 + TicketRowOf(d));
    decades += static_cast<char>('0' + DecadeOf(d));
    digits += static_cast<char>('0' + LastDigitOf(d));
    odd_even += IsEven(d) ? 'G' : 'U';
    low_high += IsHigh(d) ? 'H' : 'T';
  }
  std::vector<std::string> lines = {
      InfoLine(" Dateiname       : ", PadRight(state.FileName, 12)),
      InfoLine(" Auswertestart   : ",
               FormatWeekYear(state.StartWeek, state.StartYearCode)),
      InfoLine(" Auswerteende    : ",
               FormatWeekYear(state.EndWeek, state.EndYearCode)),
      InfoLine(" Anzahl Zahlen   : ", std::to_string(state.MarkedCount)),
      InfoLine(" Zahlengruppen   : ", ticket_rows),
      InfoLine(" Dekaden         : ", decades),
      InfoLine(" Endzahlen       : ", digits),
      InfoLine(" Ungerade/Gerade : ", odd_even),
      InfoLine(" Tief/Hoch       : ", low_high),
  };
  // The Kombination-Nr is computed from a full row of six, so other counts leave the line out.
  if (state.MarkedCount == 6) {
    lines.push_back(InfoLine(
        " Kombination-Nr  : ",
        FormatKombiNr(KombiNrOfRow(MarkedRow(state), state.NumberRangeMax))));
  }
  return lines;
}

int ScrolledValue(ScrollKey key, int value, int maximum, bool is_graph) {
  // Home comes before the test for an empty bar, because it has to work with a maximum of 0 too.
  if (key == ScrollKey::kHome)
    return 0;
  if (maximum == 0)
    return value;
  // The graph's keys stop one short of the bar's end; dragging reaches it.
  const int key_end = is_graph ? maximum - 1 : maximum;
  switch (key) {
    case ScrollKey::kPageUp:
      return value > 10 ? value - 10 : 0;
    case ScrollKey::kPageDown:
      // With a maximum of 20, value 8 moves to 18; value 10 would reach 20, so the graph stops at
      // 19 and the list goes to 20.
      return value + 10 < maximum ? value + 10 : key_end;
    case ScrollKey::kEnd:
      return key_end;
    case ScrollKey::kHome:
      break;
  }
  return 0;
}

}  // namespace zp
