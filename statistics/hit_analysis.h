#ifndef ZP_STATISTICS_HIT_ANALYSIS_H_
#define ZP_STATISTICS_HIT_ANALYSIS_H_

#include <array>
#include <string>
#include <vector>

#include "core/app_state_fwd.h"

namespace zp {

// The counters a statistic or the week graph shows, elements 0..100 (the
// design's ResultCounts): each result holds its own.
using ResultValues = std::array<int, 101>;

// A piece of a result line, shown in the field fore colour or, when marked,
// in the marked-number colour.
struct TextSpan {
  std::string text;
  bool marked = false;

  bool operator==(const TextSpan&) const = default;
};

// One line of the hit-row list for the draw at word_index, e.g.
// " 17/98:  3  7 12 19 33 41 / 25  :  3 T."; always 39 characters. Marked
// numbers, and the Zusatzzahl of a class 7 or 8 draw when it is marked, are
// spans of their own; neighbouring spans always differ in colour.
std::vector<TextSpan> HitRowLine(const AppState& state, int word_index);

// The draw lies in the range and scored hit_class at the last pass; class 9
// stands for every class 1..8.
bool MatchesHitClass(const AppState& state, int word_index, int hit_class);

// Number of draws of the class at the last pass (class 9: classes 1..8).
int HitRowTotal(const AppState& state, int hit_class);

// Maximum and value of the hit list's scroll bar.
struct ScrollBarState {
  int maximum = 0;
  int value = 0;

  bool operator==(const ScrollBarState&) const = default;
};
// The bar for a list of total lines shown ten at a time: maximum total - 9;
// when the value no longer fits, maximum and value both drop to 0.
ScrollBarState HitRowsBar(int total, int value);

// Word indexes of the matching draws number first .. first + count - 1
// (0-based, in store order); walks the store only up to the last one.
std::vector<int> HitRowsPage(const AppState& state, int hit_class, int first,
                             int count = 10);

// Per week 1..53 the draws of the class; the other elements are 0.
ResultValues CountWeekHits(const AppState& state, int hit_class);

// The nine rows of the week graph over weeks[1..53]: seven chart rows and
// two ruler rows, each 54 characters.
std::vector<std::string> WeekChartRows(const ResultValues& weeks);

inline constexpr int kWeekGraphWidth = 42;
inline constexpr int kWeekGraphScrollMax = 20;

// The rows as the graph picture shows them: without their first offset
// characters, at most 42 characters.
std::vector<std::string> VisibleWeekChart(const std::vector<std::string>& rows,
                                          int offset);

// Place (relative to the graph picture) and caption of the value label.
struct ValueLabel {
  int left = 0;
  int top = 0;
  std::string caption;

  bool operator==(const ValueLabel&) const = default;
};

// The label for a mouse press at (x, y), in character units from the graph
// picture's top-left corner (the cell in column c, row r is x = c, y = r),
// with the graph scrolled by scroll_offset. The caption is the entry of
// values under the pointer with a sign position (" 3"); a position outside
// the counters gives an empty caption.
ValueLabel WeekGraphValueLabel(const ResultValues& values, double x, double y,
                               int scroll_offset);

// The lines of the information panel: nine, and a tenth with the KombiNr
// when exactly six numbers are marked.
std::vector<std::string> RowInfoLines(const AppState& state);

enum class ScrollKey { kPageUp, kPageDown, kHome, kEnd };

// The new value of the hit list's bar (is_graph false) or of the week
// graph's bar after a key; Page Down and End stop the graph at maximum - 1.
// With a maximum of 0 only Home changes anything.
int ScrolledValue(ScrollKey key, int value, int maximum, bool is_graph);

}  // namespace zp

#endif  // ZP_STATISTICS_HIT_ANALYSIS_H_
