#ifndef ZP_CORE_FILE_OPERATIONS_H_
#define ZP_CORE_FILE_OPERATIONS_H_

#include <string>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"
#include "core/lottery_file.h"

namespace zp {

// Caption of the start label before the scroll bar was first moved.
inline constexpr const char* kInitialStartCaption =
    "&Start (WW/JJJJ):  01/1950";

// An empty store named "OHNENAME.ZP6" with the number range N and an
// evaluation range that starts and ends at start_position; a first draw
// added opens the range. FilePath and FileModified stay as they are.
void CreateNewFile(AppState& state, int number_range, int start_position);

// "&6 aus 42".
std::string NumberRangeCaption(int number_range);
// "&Start (WW/JJJJ) : 07/1996".
std::string StartCaption(int start_position);

// The answers to "Lottodatei wurde geändert. Jetzt speichern?".
enum class SaveAnswer { kSave, kDiscard, kCancel };

struct SaveOutcome {
  bool go_on = false;
  std::string error;                 // German text of a failed save, else empty
  std::vector<std::string> notices;  // of the save, for the user
};

// What the answer does: kSave saves to the current file and goes on only
// when that worked, so a failed save, or one the user chose not to let
// overwrite another program's change, never lets changes be given up;
// kDiscard goes on and leaves everything as it is; kCancel stops.
SaveOutcome ApplySaveAnswer(AppState& state, SaveAnswer answer,
                            EngineHost& host = NullHost(),
                            const SaveOptions& options = {});

// "Datei /dir/NAME.ZP6 wirklich löschen?" (directory ends in "/").
std::string DeleteQuestion(const std::string& directory,
                           const std::string& name);
// Deletes any file; throws FileError with the German text on failure.
void DeleteAnyFile(const std::string& path);

}  // namespace zp

#endif  // ZP_CORE_FILE_OPERATIONS_H_
