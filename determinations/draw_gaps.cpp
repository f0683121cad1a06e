/*
 * Reduces the marked row to its five gaps and walks the draw store once, comparing them with the
 * gaps of each draw in the range. Each comparison feeds the counters, and a draw with the wanted
 * number of equal gaps also becomes a line. The host gets the findings before a draw is evaluated,
 * so the last draw shows up only in the returned result.
 */
#include "determinations/draw_gaps.h"

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"

namespace zp {
namespace {

using Gaps = std::array<int, 5>;

// The row 3 11 19 25 38 45 gives 8 8 6 13 7.
Gaps GapsOf(const Row& row) {
  Gaps gaps{};
  for (int i = 0; i < 5; ++i)
    gaps[i] = row[i + 1] - row[i];
  return gaps;
}

// Only gaps at the same position count: against 8 8 6 13 7, the draw 1 9 20 26 30 37 with gaps 8
// 11 6 4 7 scores 3.
int EqualGaps(const Gaps& row_gaps, const Row& draw) {
  int equal = 0;
  for (int i = 0; i < 5; ++i) {
    if (draw[i + 1] - draw[i] == row_gaps[i])
      ++equal;
  }
  return equal;
}

std::string GapsText(const Gaps& gaps) {
  std::string text = "Abstand =     ";
  for (int gap : gaps)
    text += FormatCount3(gap);
  return text;
}

std::string MatchLine(const DecodedDraw& draw) {
  std::string line = FormatNumber2(draw.week) + ". Wo " +
                     FormatCount4(draw.year_code + 1900) + ": ";
  for (int n : draw.numbers) {
    line += ' ';
    line += FormatNumber2(n);
  }
  return line;
}

}  // namespace

std::optional<DrawGapResult> CheckDrawGaps(const AppState& state,
                                           int equal_gaps, DrawGapHost& host) {
  const int total = CountRangeDraws(state);
  const NumberMask marked = FieldMask(state);
  if (MaskCount(marked) != 6)
    return std::nullopt;
  DrawGapResult result;
  const Gaps row_gaps = GapsOf(RowOfMask(marked));
  result.gaps_text = GapsText(row_gaps);
  int done = 0;
  // A zero word marks the end of the store.
  for (int w = 0; state.DrawStore[w] != 0; w += kWordsPerDraw) {
    host.SetProgress(done, total);
    if (host.Stopped())
      break;
    if (!IsDrawInRange(state, w))
      continue;
    host.ShowFindings(result);
    host.DoEvents();
    ++done;
    const DecodedDraw draw = DecodeDrawAt(state, w);
    const int equal = EqualGaps(row_gaps, draw.numbers);
    // Five gaps give 0 to 5 matches, which is why there are six counters.
    ++result.counters[equal];
    if (equal == equal_gaps)
      result.lines.insert(result.lines.begin(), MatchLine(draw));
  }
  host.SetProgressText("");
  return result;
}

std::string GapCountText(int listed) {
  return listed > 0 ? "Anzahl  =" + WithSign(listed) : std::string();
}

}  // namespace zp
