#ifndef ZP_DETERMINATIONS_DETERMINATION_SERIES_H_
#define ZP_DETERMINATIONS_DETERMINATION_SERIES_H_

#include <functional>
#include <string>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"
#include "core/system_info.h"

namespace zp {

// " 3. Auswertung läuft": the help line while determination i runs.
std::string RunningHelpLine(int i);

// The number of determinations typed into a count box: at least 1.
int DeterminationCount(int typed);

// Runs count determinations one after the other, as the command of a
// determination window does. Before each the help line names its number;
// determine(i) runs determination i and marks its row; it returns false
// when no row could be built, which ends the series there. When the host
// was stopped meanwhile (aborted) the series ends too.
// With more than one determination every row is appended to the clipboard;
// a refused append shows "Fehlender Speicher oder Zwischenspeicher voll!"
// titled "Auswertung abgebrochen." and ends the series, and at the end the
// help line says that the results went to the clipboard.
void RunDeterminationSeries(AppState& state, EngineHost& host, int count,
                            const std::function<bool(int)>& determine,
                            long long (*free_memory)() = FreeMemoryBytes);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_DETERMINATION_SERIES_H_
