#include "core/lottery_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <sys/stat.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/error_text.h"
#include "core/file_access.h"
#include "core/lookup_tables.h"
#include "core/number_format.h"
#include "core/replacing_write.h"
#include "core/screen.h"
#include "core/system_calls.h"
#include "core/text_width.h"
#include "core/write_target.h"

namespace zp {
namespace {

constexpr int kHeaderBytes = 2;
constexpr int kRecordBytes = 10;
// A record is the first five words of a draw; the sixth is the store's own.
constexpr int kRecordWords = kRecordBytes / 2;
// The save bar moves per piece written.
constexpr std::size_t kSaveChunkBytes = 4000;
constexpr const char* kLoadingText = "Lade Datei ...";
// A full store's file with an end record: what a changed file is compared
// by, byte for byte.
constexpr std::size_t kKnownBytes =
    kHeaderBytes + (kMaxDraws + 1) * kRecordBytes;

std::uint16_t Word(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

void PutWord(unsigned char* p, std::uint16_t w) {
  p[0] = static_cast<unsigned char>(w & 0xFF);
  p[1] = static_cast<unsigned char>(w >> 8);
}

std::string InvalidFileText(const std::string& name, int record) {
  std::string text = "Die Datei " + name + " ist keine gültige Lottodatei";
  if (record > 0)
    text += " (Ziehung " + std::to_string(record) + ")";
  return text + ".";
}

NumberMask NumbersUpTo(int number_range_max) {
  NumberMask mask{};
  for (int n = 1; n <= number_range_max; ++n)
    AddToMask(mask, n);
  return mask;
}

// A record as ZPDOS writes it: a real date, six numbers within 1..N on the
// mask bits, and a Zusatzzahl byte of 1..50.
bool IsValidRecord(const std::uint16_t* w, const NumberMask& allowed) {
  const int week = w[0] & 0xFF, year_code = w[0] >> 8;
  if (!IsValidDate(week, year_code))
    return false;
  // The three full mask words keep bits 7 and 15 free.
  for (int i = 1; i < kMaskWords; ++i) {
    if (w[i] & 0x8080)
      return false;
  }
  const int zusatzzahl = w[4] >> 8;
  if ((w[4] & 0x80) || zusatzzahl < 1 || zusatzzahl > kNoZusatzzahl) {
    return false;
  }
  const auto& bits = Tables().BitCountTable;
  const int low4 = w[4] & 0xFF;
  if (bits[w[1]] + bits[w[2]] + bits[w[3]] + bits[low4] != 6)
    return false;
  return ((w[1] & ~allowed[0]) | (w[2] & ~allowed[1]) | (w[3] & ~allowed[2]) |
          (low4 & ~allowed[3])) == 0;
}

class YearProgress {
 public:
  explicit YearProgress(EngineHost& host) : host_(host) {
    host_.SetHelpLine(kLoadingText);
  }
  void Record(int year_code) {
    if (year_code == shown_)
      return;
    host_.SetHelpLine(std::string(kLoadingText) + WithSign(shown_));
    shown_ = year_code;
  }

 private:
  EngineHost& host_;
  int shown_ = 0;
};

// Hands out the bytes of an open file in pieces of a record or the header,
// reading as they arrive, so the year codes show while a slow medium still
// delivers the file. The first kKnownBytes it reads are kept in `seen`.
class PieceReader {
 public:
  PieceReader(int fd, const std::string& path, std::vector<unsigned char>& seen)
      : fd_(fd), path_(path), seen_(seen) {}
  // The next size bytes; nullptr when the file ends before them.
  const unsigned char* Take(std::size_t size) {
    while (filled_ - at_ < size) {
      std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(at_),
                buffer_.begin() + static_cast<std::ptrdiff_t>(filled_),
                buffer_.begin());
      filled_ -= at_;
      at_ = 0;
      const std::size_t n = Read(std::span(buffer_).subspan(filled_));
      if (n == 0)
        return nullptr;
      filled_ += n;
    }
    const unsigned char* piece = buffer_.data() + at_;
    at_ += size;
    return piece;
  }

  // Reads on to the end of the file, or until `seen` is full.
  void ReadRest() {
    while (seen_.size() < kKnownBytes && Read(buffer_) > 0) {
    }
  }

 private:
  std::size_t Read(std::span<unsigned char> into) {
    const std::size_t n = ReadSome(fd_, into, path_);
    const std::size_t kept = std::min(n, kKnownBytes - seen_.size());
    seen_.insert(seen_.end(), into.begin(),
                 into.begin() + static_cast<std::ptrdiff_t>(kept));
    return n;
  }

  int fd_;
  const std::string& path_;
  std::vector<unsigned char>& seen_;
  std::array<unsigned char, 400 * kRecordBytes> buffer_{};
  std::size_t filled_ = 0;
  std::size_t at_ = 0;
};

// Reads all records into the store; returns the number of draws.
int ReadRecords(PieceReader& reader, AppState& state, const std::string& name,
                EngineHost& host) {
  YearProgress progress(host);
  const NumberMask allowed = NumbersUpTo(state.NumberRangeMax);
  int count = 0;
  // An incomplete record at the end is ignored.
  while (const unsigned char* record = reader.Take(kRecordBytes)) {
    std::uint16_t* w = &state.DrawStore[count * kWordsPerDraw];
    if (Word(record) == 0)
      break;
    if (count == kMaxDraws) {
      throw FileError("Die Datei enthält mehr als " +
                      std::to_string(kMaxDraws) +
                      " Ziehungen und kann nicht geladen werden.");
    }
    for (int i = 0; i < kRecordWords; ++i)
      w[i] = Word(record + 2 * i);
    w[5] = 0;
    if (!IsValidRecord(w, allowed)) {
      throw FileError(InvalidFileText(name, count + 1));
    }
    progress.Record(w[0] >> 8);
    ++count;
  }
  state.DrawStore[count * kWordsPerDraw] = 0;
  return count;
}

std::int64_t ModifiedNs(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 +
         st.st_mtim.tv_nsec;
}

// What the open file holds, `seen` being its first bytes.
KnownFileContent ContentOf(const std::string& target, int fd,
                           std::vector<unsigned char> seen,
                           const std::string& path) {
  struct stat st {};
  if (sys::FileStat(fd, st) != 0)
    ThrowErrno(path);
  return {target, true, std::move(seen), static_cast<std::uint64_t>(st.st_size),
          ModifiedNs(st)};
}

KnownFileContent LoadInto(AppState& state, const std::string& path,
                          const std::string& target, const std::string& name,
                          EngineHost& host) {
  const FileHandle file = OpenFileByName(target, O_RDONLY);
  std::vector<unsigned char> seen;
  PieceReader reader(file.fd(), path, seen);
  const unsigned char* header = reader.Take(kHeaderBytes);
  if (header == nullptr)
    throw FileError(InvalidFileText(name, 0));
  const int n = static_cast<std::int16_t>(Word(header));
  if (n < kLowestNumberRange || n > kHighestNumber) {
    throw FileError(InvalidFileText(name, 0));
  }
  state.NumberRangeMax = n;
  const int count = ReadRecords(reader, state, name, host);
  int start = kFirstRangePosition, end = kFirstRangePosition;
  if (count > 0) {
    const auto& store = state.DrawStore;
    const int last = (count - 1) * kWordsPerDraw;
    start = MakeRangePosition(store[0] & 0xFF, store[0] >> 8);
    end = MakeRangePosition(store[last] & 0xFF, store[last] >> 8);
  }
  SetEvaluationRange(state, start, end);
  ApplyNumberRange(state);
  state.LastDrawIndex = count - 1;
  state.StoreIsNew = false;
  reader.ReadRest();
  return ContentOf(target, file.fd(), std::move(seen), path);
}

// The file on disk now, to compare with what the program knows of it.
KnownFileContent CurrentContent(const std::string& target) {
  KnownFileContent now{target, true, {}, 0, 0};
  FileHandle file(
      sys::Open(target, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.is_open()) {
    now.exists = errno != ENOENT;
    now.size = std::numeric_limits<std::uint64_t>::max();  // unreadable
    return now;
  }
  std::vector<unsigned char> seen;
  try {
    PieceReader reader(file.fd(), target, seen);
    reader.ReadRest();
    return ContentOf(target, file.fd(), std::move(seen), target);
  } catch (const FileError&) {
    now.size = std::numeric_limits<std::uint64_t>::max();
    return now;
  }
}

bool SameContent(const KnownFileContent& a, const KnownFileContent& b) {
  return a.exists == b.exists && a.size == b.size && a.head == b.head &&
         (a.size <= a.head.size() || a.modified_ns == b.modified_ns);
}

// Whether a save would overwrite what another program wrote: a file that
// went away loses nothing.
bool ChangedSince(const KnownFileContent& known, const KnownFileContent& now) {
  return now.exists && !SameContent(known, now);
}

// The file's content when another program changed it since the program
// loaded or saved it, unless the user already agreed to overwrite just
// that; nothing otherwise, or when the program knows nothing of it.
std::optional<KnownFileContent> ChangeToAskAbout(
    const KnownFileContent& known, const std::string& target,
    const std::optional<KnownFileContent>& agreed) {
  if (known.path != target)
    return std::nullopt;
  KnownFileContent now = CurrentContent(target);
  if (!ChangedSince(known, now) || (agreed && !ChangedSince(*agreed, now)))
    return std::nullopt;
  return now;
}

void AddNotice(std::vector<std::string>& notices, std::string notice) {
  if (!notice.empty())
    notices.push_back(std::move(notice));
}

// The reader's lock: shared while it reads, exclusive when an interrupted
// save has to be undone first.
FileLock LockForLoad(const std::string& target, const std::string& name,
                     JournalUse use) {
  if (use == JournalUse::kRefuse || !JournalPresent(target))
    return FileLock::SharedIfPresent(target, name);
  try {
    return FileLock::Exclusive(target, name);
  } catch (const FileHeldError&) {
    throw;
  } catch (const FileError& error) {
    throw FileError(
        "Eine unterbrochene Speicherung von " + name +
            " kann nicht rückgängig gemacht werden: " + error.what(),
        error.error_number());
  }
}

std::vector<unsigned char> FileImage(const AppState& state) {
  const int count = DrawCount(state);
  std::vector<unsigned char> bytes(kHeaderBytes + count * kRecordBytes);
  PutWord(bytes.data(), static_cast<std::uint16_t>(state.NumberRangeMax));
  for (int k = 0; k < count; ++k) {
    unsigned char* out = bytes.data() + kHeaderBytes + k * kRecordBytes;
    for (int i = 0; i < kRecordWords; ++i) {
      PutWord(out + 2 * i, state.DrawStore[k * kWordsPerDraw + i]);
    }
  }
  return bytes;
}

// The bar of the save: round(k / (D + 1) * 80) with D the draws of the range,
// kept within the label, which is as wide as the screen.
class SaveProgress {
 public:
  SaveProgress(EngineHost& host, int draws_in_range)
      : host_(host), divisor_(draws_in_range + 1.0) {}
  void Written(int k) {
    int length = RoundHalfEven(k / divisor_ * kScreenColumns);
    length = std::min(length, kScreenColumns);
    if (length == shown_)
      return;
    shown_ = length;
    host_.SetProgressText(Repeat("▓", length));
  }

 private:
  EngineHost& host_;
  double divisor_;
  int shown_ = 0;
};

// Help line and progress label return to idle however the operation ends.
class IdleOnExit {
 public:
  explicit IdleOnExit(EngineHost& host) : host_(host) {}
  ~IdleOnExit() { host_.SetProgressText(""); }

 private:
  EngineHost& host_;
};

}  // namespace

std::string FullFileName(const std::string& directory,
                         const std::string& name) {
  return directory + name;
}

std::string ChangedSinceLoadText(const std::string& name) {
  return name + " wurde seit dem Laden geändert.";
}

std::string ChangedSinceLoadQuestion(const std::string& name) {
  return ChangedSinceLoadText(name) + " Trotzdem überschreiben?";
}

FileLock LockForUpdate(const std::string& path) {
  return FileLock::Exclusive(ResolveWriteTarget(path).path, BaseNameOf(path));
}

std::vector<std::string> LoadLotteryFile(AppState& state,
                                         const std::string& directory,
                                         const std::string& name,
                                         EngineHost& host,
                                         const LoadOptions& options) {
  IdleOnExit idle(host);
  SetEvaluationRange(state, kFirstRangePosition, kFirstRangePosition);
  ClearDrawStore(state);
  state.FileName = name;
  state.FilePath = directory;
  state.FileOnDisk = {};
  std::vector<std::string> notices;
  try {
    const std::string path = FullFileName(directory, name);
    const std::string target = ResolveReadTarget(path);
    FileLock own;
    if (options.held_lock == nullptr || !options.held_lock->Holds(target))
      own = LockForLoad(target, name, options.journal_use);
    AddNotice(notices, UndoInterruptedSave(target, name, options.journal_use));
    state.FileOnDisk = LoadInto(state, path, target, name, host);
  } catch (const FileError& error) {
    ResetToEmptyStore(state, kHighestNumber, kFirstRangePosition);
    state.FileOnDisk = {};
    if (notices.empty())
      throw;
    // A journal that was not used is still named.
    throw FileError(notices.front() + "\n" + error.what(),
                    error.error_number());
  }
  return notices;
}

SaveResult SaveLotteryFile(AppState& state, const std::string& directory,
                           const std::string& name, EngineHost& host,
                           const SaveOptions& options) {
  IdleOnExit idle(host);
  state.FileName = name;
  state.FilePath = directory;
  SaveProgress progress(host, DrawsInRange(state));
  const std::string path = FullFileName(directory, name);
  const std::vector<unsigned char> image = FileImage(state);
  SaveResult result;
  // What the user agreed to overwrite; asked again if it changes once more.
  std::optional<KnownFileContent> agreed;
  while (true) {
    const std::string target = ResolveWriteTarget(path).path;
    FileLock own;
    FileLock* lock = options.held_lock;
    if (lock == nullptr || !lock->Holds(target)) {
      own = FileLock::Exclusive(target, name);
      lock = &own;
    }
    AddNotice(result.notices, UndoInterruptedSave(target, name));
    std::optional<KnownFileContent> changed =
        ChangeToAskAbout(state.FileOnDisk, target, agreed);
    if (changed) {
      if (!options.confirm_overwrite)
        throw FileError(ChangedSinceLoadText(name));
      // Nobody waits for the file while the user thinks.
      own.Release();
      if (!options.confirm_overwrite(ChangedSinceLoadQuestion(name)))
        return result;
      agreed = std::move(changed);
      continue;
    }
    WriteFileReplacing(
        target, image, ".zp6-", NewFileMode(), kSaveChunkBytes,
        [&progress](std::size_t done) {
          if (done > kHeaderBytes)
            progress.Written(
                static_cast<int>((done - kHeaderBytes) / kRecordBytes));
        },
        lock);
    state.FileOnDisk = {target, true, image, image.size(), 0};
    result.saved = true;
    return result;
  }
}

SaveResult SaveToCurrentFile(AppState& state, EngineHost& host,
                             const SaveOptions& options) {
  SaveResult result =
      SaveLotteryFile(state, state.FilePath, state.FileName, host, options);
  if (result.saved)
    state.FileModified = false;
  return result;
}

}  // namespace zp
