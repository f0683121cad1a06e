#ifndef ZP_OUTPUT_SYSTEM_FILE_EVALUATION_H_
#define ZP_OUTPUT_SYSTEM_FILE_EVALUATION_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"
#include "output/system_file_reader.h"

namespace zp {

inline constexpr std::string_view kErrorMessageTitle = "Fehlermeldung";

// The window caption while the file is read, and once it is done.
std::string ReadingCaption(std::string_view name);
std::string ResultCaption(std::string_view name);

// Where the running totals go, besides the host's progress label.
class SystemFileView {
 public:
  virtual ~SystemFileView() = default;
  // The totals so far, by class code.
  virtual void ShowTotals(const HitTotals& totals) = 0;
};

enum class SystemFileOutcome {
  kIgnored,   // neither ASC nor KM3: nothing happened
  kFailed,    // the error message has been shown
  kAborted,   // the host stopped the reading
  kFinished,  // totals complete
};

struct SystemFileResult {
  SystemFileOutcome outcome = SystemFileOutcome::kIgnored;
  HitTotals totals{};
  std::int64_t rows = 0;
};

// The reader of directory + name by its extension; null for a name that is
// neither ASC nor KM3. Throws FileError when the file cannot be opened.
std::unique_ptr<SystemFileReader> OpenSystemFileByName(
    const std::string& directory, const std::string& name);

// Scores every row of an open system file against the draws of the
// evaluation range. The totals and the progress are shown after each block
// of rows, at most a few times a second; events are pumped after every
// block and the reading stops when the host says so then (the abort
// button, a termination signal). A read error or a bad row is shown with
// host.Message (title "Fehlermeldung"). Empties the progress label.
SystemFileResult ReadSystemFile(const AppState& state, SystemFileReader& reader,
                                EngineHost& host, SystemFileView& view);

// Both steps, as the menu command runs them: an error while opening is
// shown as well.
SystemFileResult EvaluateSystemFile(const AppState& state,
                                    const std::string& directory,
                                    const std::string& name, EngineHost& host,
                                    SystemFileView& view);

}  // namespace zp

#endif  // ZP_OUTPUT_SYSTEM_FILE_EVALUATION_H_
