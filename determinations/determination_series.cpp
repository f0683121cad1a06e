/*
 * Repeats a determination through the caller's callback and, when there is more than one, collects
 * the rows on the clipboard.
 */
#include "determinations/determination_series.h"

#include <algorithm>

#include "core/number_format.h"
#include "output/clipboard.h"

namespace zp {

std::string RunningHelpLine(int i) {
  return WithSign(i) + ". Auswertung läuft";
}

int DeterminationCount(int typed) {
  return std::max(typed, 1);
}

void RunDeterminationSeries(AppState& state, EngineHost& host, int count,
                            const std::function<bool(int)>& determine,
                            long long (*free_memory)()) {
  const bool to_clipboard = count > 1;
  for (int i = 1; i <= count; ++i) {
    host.SetHelpLine(RunningHelpLine(i));
    // The stop is asked for after determine(i) has run, so the row of an aborted determination is
    // not appended.
    if (!determine(i) || host.Stopped())
      break;
    if (!to_clipboard)
      continue;
    // Read once per row, so that the append and the status text work with the same figure.
    const long long free_bytes = free_memory();
    const bool appended = ClipboardAppendHitAnalysis(state, free_bytes);
    host.SetProgressText(ClipboardStatusText(state, free_bytes));
    if (!appended) {
      host.Message(kClipboardRefusedMessage, kClipboardRefusedTitle);
      break;
    }
  }
  if (to_clipboard)
    host.SetHelpLine(kClipboardResultsAppendedMessage);
}

}  // namespace zp
