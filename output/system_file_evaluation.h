#ifndef ZP_OUTPUT_SYSTEM_FILE_EVALUATION_H_
#define ZP_OUTPUT_SYSTEM_FILE_EVALUATION_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/app_state.h"
#include "core/draw.h"
#include "core/engine_host.h"

namespace zp {

inline constexpr std::string_view kSystemFileReadingCaption =
    "Dateiauswertung ";
inline constexpr std::string_view kSystemFileResultCaption =
    "Auswerteergebnis der Datei ";
inline constexpr std::string_view kErrorMessageTitle = "Fehlermeldung";

// What the window of the evaluation does besides the common host calls.
class SystemFileHost : public EngineHost {
 public:
  // The file is open and reading begins: the window shows with caption.
  virtual void ShowReading(std::string_view /*caption*/) {}
  // The running totals, by class code.
  virtual void ShowTotals(const HitTotals& /*totals*/) {}
};

enum class SystemFileOutcome {
  kIgnored,   // neither ASC nor KM3: nothing happened
  kFailed,    // the error message has been shown
  kAborted,   // EvaluationActive was cleared while reading
  kFinished,  // totals complete
};

struct SystemFileResult {
  SystemFileOutcome outcome = SystemFileOutcome::kIgnored;
  HitTotals totals{};
  std::int64_t rows = 0;
};

// Scores every row of the system file directory + name against the draws
// of the evaluation range. The caller has set EvaluationActive; whatever
// the outcome, it is idle afterwards and the progress label empty. The
// totals and the progress are shown after each block of rows, at most a
// few times a second; events are pumped after every block.
SystemFileResult EvaluateSystemFile(AppState& state,
                                    const std::string& directory,
                                    const std::string& name,
                                    SystemFileHost& host);

}  // namespace zp

#endif  // ZP_OUTPUT_SYSTEM_FILE_EVALUATION_H_
