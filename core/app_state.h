#ifndef ZP_CORE_APP_STATE_H_
#define ZP_CORE_APP_STATE_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/colour_settings.h"
#include "core/draw.h"

namespace zp {

constexpr int kUnmarked = 1;  // single border in the number field
constexpr int kMarked = 2;    // double border

// Element 11 of the Zeigen menu: every hit class.
constexpr int kAllHitsElement = 11;

// What the current lottery file held when it was loaded or last saved, so
// that a save notices another program's change before it overwrites it.
struct KnownFileContent {
  std::string path;  // absolute, without links; "" when no file is known
  bool exists = false;
  // Its bytes, at most a full store's file and an end record; a longer
  // file is compared by these, its size and its modification time.
  std::vector<unsigned char> head;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
};

// The process-wide state, created once by main and passed by reference to
// every engine and window. Engines only read it; commands write it.
struct AppState {
  AppState();

  // Draw k occupies words 6k..6k+5; the first draw whose w0 is 0 ends it.
  std::vector<std::uint16_t> DrawStore;

  // The span set by loading, creating or adding to a file ("&Gesamt" goes
  // back to it), and the applied evaluation range, split.
  int StartPosition = kFirstRangePosition;
  int EndPosition = kFirstRangePosition;
  int StartWeek = 1;
  int StartYearCode = kLowestYearCode;
  int EndWeek = 1;
  int EndYearCode = kLowestYearCode;
  // The positions the range dialog's scroll bars hold; ApplyEvaluationRange
  // takes the range from here.
  int RangeDialogStart = kFirstRangePosition;
  int RangeDialogEnd = kFirstRangePosition;
  // [two-digit year][week 0..53]: true inside the range.
  std::array<std::array<bool, 54>, 100> RangeFlagTable{};

  int NumberRangeMax = kHighestNumber;

  // Mark state of Zahl(1..49): kUnmarked or kMarked; index 0 unused.
  std::array<std::uint8_t, 50> MarkState{};
  NumberMask MarkedMask{};
  int MarkedCount = 0;
  // MarkedNumbers[1..MarkedCount], ascending; index 0 unused.
  std::array<int, 50> MarkedNumbers{};

  // The marked row's counts, written by the evaluation refresh only
  // (ScoreDraws).
  HitCounts HitClassCounts{};

  bool FileModified = false;
  bool StoreIsNew = true;
  // The element 0..11 of the Zeigen menu that is checked; the lower panels
  // show its class.
  int ChosenHitElement = kAllHitsElement;
  // "Automatisch auswerten": every change of the number field evaluates.
  bool AutoEvaluate = true;

  std::string FileName = "OHNENAME.ZP6";  // kept trimmed; shown padded to 12
  std::string FilePath;                   // directory incl. trailing "/"
  KnownFileContent FileOnDisk;
  std::string HelpTopic = "Inhalt";
  int LastDrawIndex = -1;

  std::string ClipboardText;
  ColourSettings Colours;
  std::string PrintDestination = "LPT1";
};

// Every week of every year counts: the range flags before a range is set.
void ResetRangeFlags(AppState& state);

}  // namespace zp

#endif  // ZP_CORE_APP_STATE_H_
