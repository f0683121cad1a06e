#ifndef ZP_CORE_LOTTERY_FILE_H_
#define ZP_CORE_LOTTERY_FILE_H_

#include <functional>
#include <string>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"
#include "core/file_lock.h"
#include "core/save_journal.h"

namespace zp {

inline constexpr const char* kDefaultFileName = "OHNENAME.ZP6";

// Directory (with trailing "/", empty = current directory) + name.
std::string FullFileName(const std::string& directory, const std::string& name);

// "L.ZP6 wurde seit dem Laden geändert." and the question that adds
// "Trotzdem überschreiben?".
std::string ChangedSinceLoadText(const std::string& name);
std::string ChangedSinceLoadQuestion(const std::string& name);

// The exclusive lock of the lottery file at path (links followed for
// writing), for a program that reads, merges and writes it under one lock.
// Throws FileError; FileHeldError when another program holds it.
FileLock LockForUpdate(const std::string& path);

struct LoadOptions {
  // The caller's exclusive lock of the file, when it reads, merges and
  // writes under one lock (zpimport).
  FileLock* held_lock = nullptr;
  // What to do with the journal of an interrupted save.
  JournalUse journal_use = JournalUse::kRollBack;
};

// Replaces store, N and evaluation range by the file's content, and notes
// the content in FileOnDisk. An interrupted save of the file is undone
// first, under the file's lock. Returns the notices for the user (an undone
// save, a journal that was not used; the latter also heads the text of a
// failure). On failure throws FileError after
// leaving the state of a failed load: empty store, N = 49, range 01/1950;
// FileName/FilePath keep the failed name.
std::vector<std::string> LoadLotteryFile(AppState& state,
                                         const std::string& directory,
                                         const std::string& name,
                                         EngineHost& host = NullHost(),
                                         const LoadOptions& options = {});

struct SaveOptions {
  // Asked with ChangedSinceLoadQuestion when the file changed since it was
  // loaded or last saved (another program wrote it); true overwrites it.
  // Without it such a file is not written: FileError.
  std::function<bool(const std::string& question)> confirm_overwrite;
  FileLock* held_lock = nullptr;
};

struct SaveResult {
  bool saved = false;  // false when the user chose not to overwrite
  std::vector<std::string> notices;
};

// Writes N and all draws through the common save path (a temporary file
// renamed over the target, or a journaled rewrite of a hard-linked one), so
// a failed save never destroys the old file. The file's exclusive lock is
// held from the comparison with FileOnDisk until the new content is in
// place. Throws FileError.
SaveResult SaveLotteryFile(AppState& state, const std::string& directory,
                           const std::string& name,
                           EngineHost& host = NullHost(),
                           const SaveOptions& options = {});

// Saves to FilePath + FileName and clears FileModified when it saved.
// The caller runs the evaluation refresh.
SaveResult SaveToCurrentFile(AppState& state, EngineHost& host = NullHost(),
                             const SaveOptions& options = {});

}  // namespace zp

#endif  // ZP_CORE_LOTTERY_FILE_H_
