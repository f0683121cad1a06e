#include "output/clipboard.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/hit_class.h"
#include "core/number_format.h"
#include "core/text_width.h"
#include "output/print_layout.h"

namespace zp {
namespace {

constexpr int kNumberLineChars = 57;
constexpr int kMaxNumberLines = 3;
constexpr std::string_view kNumberContinuation = "         ";
constexpr std::string_view kColumnHead =
    "             0T   1T   2T   3T  3+T   4T   5T  5+T   6T";

std::string HeadLine(const AppState& state) {
  return "Datei   :  " + PadRight(state.FileName, 12) + " (Bereich " +
         RangeText(state) + ")";
}

std::string ResultLine(const AppState& state) {
  std::string line = "Ergebnis: ";
  for (int code : kPresentationOrder) {
    line += FormatCount5(state.HitClassCounts[code]);
  }
  return line;
}

}  // namespace

std::string ClipboardSeparator() {
  return std::string(kClipboardSeparatorChars, '-');
}

void ClearClipboard(AppState& state) {
  state.ClipboardText = ClipboardSeparator() + kClipboardLineBreak;
}

std::vector<std::string> ClipboardNumberLines(const AppState& state) {
  std::vector<std::string> lines;
  std::string rest = "Zahlen  :" + MarkedNumbersText(state);
  while (TextWidth(rest) > kNumberLineChars &&
         static_cast<int>(lines.size()) < kMaxNumberLines - 1) {
    lines.push_back(TakeChars(rest, kNumberLineChars));
    rest = std::string(kNumberContinuation) + DropChars(rest, kNumberLineChars);
  }
  lines.push_back(rest);
  return lines;
}

std::string HitAnalysisBlock(const AppState& state) {
  std::string block = HeadLine(state) + kClipboardLineBreak;
  for (const std::string& line : ClipboardNumberLines(state)) {
    block += line + kClipboardLineBreak;
  }
  block += std::string(kColumnHead) + kClipboardLineBreak;
  block += ResultLine(state) + kClipboardLineBreak;
  block += ClipboardSeparator() + kClipboardLineBreak;
  return block;
}

bool ClipboardHasRoom(const AppState& state, long long free_memory_bytes) {
  const long long length = TextWidth(state.ClipboardText);
  if (length >= kClipboardLimitChars)
    return false;
  return free_memory_bytes - length - kClipboardMemoryReserve > 0;
}

bool ClipboardAppendHitAnalysis(AppState& state, long long free_memory_bytes) {
  if (!ClipboardHasRoom(state, free_memory_bytes))
    return false;
  state.ClipboardText += HitAnalysisBlock(state);
  return true;
}

// Heading of the empty clipboard, which the status line does not count: the
// separator and its line break.
constexpr int kClipboardHeadingChars = kClipboardSeparatorChars + 1;

int ClipboardSize(const AppState& state) {
  return std::max(0, TextWidth(state.ClipboardText) - kClipboardHeadingChars);
}

std::string ClipboardStatusText(const AppState& state,
                                long long free_memory_bytes) {
  return "  Zwischenspeicher =" + WithSign(ClipboardSize(state)) + " Byte  (" +
         WithSign(free_memory_bytes) + " )";
}

}  // namespace zp
