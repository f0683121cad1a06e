#include "core/file_operations.h"

#include <unistd.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/error_text.h"
#include "core/lottery_file.h"
#include "core/number_format.h"

namespace zp {

void CreateNewFile(AppState& state, int number_range, int start_position) {
  state.FileName = kDefaultFileName;
  ResetToEmptyStore(state, number_range, start_position);
}

std::string NumberRangeCaption(int number_range) {
  return "&6 aus" + WithSign(number_range);
}

std::string StartCaption(int start_position) {
  const WeekYear start = SplitRangePosition(start_position);
  return "&Start (WW/JJJJ) : " + FormatWeekYear(start.week, start.year_code);
}

SaveOutcome ApplySaveAnswer(AppState& state, SaveAnswer answer,
                            EngineHost& host, const SaveOptions& options) {
  switch (answer) {
    case SaveAnswer::kDiscard:
      return {true, "", {}};
    case SaveAnswer::kCancel:
      return {false, "", {}};
    case SaveAnswer::kSave:
      break;
  }
  try {
    SaveResult result = SaveToCurrentFile(state, host, options);
    return {result.saved, "", std::move(result.notices)};
  } catch (const FileError& error) {
    return {false, error.what(), {}};
  }
}

std::string DeleteQuestion(const std::string& directory,
                           const std::string& name) {
  return "Datei " + FullFileName(directory, name) + " wirklich löschen?";
}

void DeleteAnyFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0)
    ThrowErrno(path);
}

}  // namespace zp
