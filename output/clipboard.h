#ifndef ZP_OUTPUT_CLIPBOARD_H_
#define ZP_OUTPUT_CLIPBOARD_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"

namespace zp {

// The clipboard is AppState::ClipboardText: lines separated by a carriage
// return alone, starting as one separator line.
inline constexpr char kClipboardLineBreak = '\r';
// Width of the separator line between blocks.
inline constexpr int kClipboardSeparatorChars = 58;
// At this many characters the clipboard takes no more blocks.
inline constexpr int kClipboardLimitChars = 30000;
// Memory that must stay free beyond the clipboard text, in bytes.
inline constexpr long long kClipboardMemoryReserve = 10000;

inline constexpr std::string_view kClipboardRefusedMessage =
    "Fehlender Speicher oder Zwischenspeicher voll!";
inline constexpr std::string_view kClipboardAppendedMessage =
    "Ergebnis wurde in den Zwischenspeicher übernommen";
inline constexpr std::string_view kClipboardResultsAppendedMessage =
    "Ergebnisse wurden in den Zwischenspeicher übernommen";
inline constexpr std::string_view kClipboardRefusedTitle =
    "Auswertung abgebrochen.";

// kClipboardSeparatorChars "-": the separator between blocks.
std::string ClipboardSeparator();
// The clipboard back to its initial state: the separator and a line break.
void ClearClipboard(AppState& state);

// "Zahlen  :" and the marked numbers, broken after 57 characters into at
// most three lines, the continuation lines indented by nine blanks.
std::vector<std::string> ClipboardNumberLines(const AppState& state);
// The block of the current marked row and its hit distribution: file and
// range, numbers, column head, the nine counts, separator; every line ends
// in a line break.
std::string HitAnalysisBlock(const AppState& state);

// Whether one more block may be appended: the text is below 30000
// characters and the free memory exceeds the text length by more than
// 10000 bytes. The block itself is not counted.
bool ClipboardHasRoom(const AppState& state, long long free_memory_bytes);
// Appends HitAnalysisBlock when there is room; false when refused.
bool ClipboardAppendHitAnalysis(AppState& state, long long free_memory_bytes);

// Size of the clipboard as the status line counts it: its characters minus
// the 59 of the empty clipboard's heading, never below 0.
int ClipboardSize(const AppState& state);

// The idle progress line: clipboard size and free memory in bytes.
std::string ClipboardStatusText(const AppState& state,
                                long long free_memory_bytes);

}  // namespace zp

#endif  // ZP_OUTPUT_CLIPBOARD_H_
