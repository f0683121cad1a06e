#ifndef ZP_CORE_HOST_UPDATES_H_
#define ZP_CORE_HOST_UPDATES_H_

#include <optional>
#include <string>
#include <string_view>

#include "core/draw.h"

namespace zp {

// The progress bar: nearest(done / total * width) characters "▓", at most
// width; "" when total is not positive.
int ProgressBarLength(long long done, long long total, int width);
std::string ProgressBar(long long done, long long total, int width);

// What an engine handed its window since the window last showed it. An
// engine may report at every step; the window takes the newest of each
// kind once per pump, so the screen is drawn once per pump and a value
// that did not change is not drawn again.
class HostUpdates {
 public:
  struct Pending {
    std::optional<std::string> help_line;
    std::optional<std::string> progress_text;
    std::optional<HitCounts> counts;
    // The row under test for the number field.
    std::optional<NumberMask> row;

    bool Empty() const {
      return !help_line && !progress_text && !counts && !row;
    }
  };

  // The width of the window's progress label, in characters.
  void SetBarWidth(int width) { bar_width_ = width; }
  int BarWidth() const { return bar_width_; }

  void SetHelpLine(std::string_view text);
  void SetProgressText(std::string_view text);
  void SetProgress(long long done, long long total);
  void ShowCounts(const HitCounts& counts);
  void ShowRow(const NumberMask& row) { pending_.row = row; }

  // Everything reported since the last call; afterwards nothing is pending.
  Pending Take();

 private:
  int bar_width_ = 0;
  // What the label shows or will show once the pending text is taken.
  std::string progress_text_;
  int bar_length_ = -1;  // of progress_text_ when it is a bar
  Pending pending_;
};

}  // namespace zp

#endif  // ZP_CORE_HOST_UPDATES_H_
