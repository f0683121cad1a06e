#include "core/host_updates.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/text_width.h"

namespace zp {

int ProgressBarLength(long long done, long long total, int width) {
  if (total <= 0 || width <= 0)
    return 0;
  const double share = static_cast<double>(done) / static_cast<double>(total);
  return std::clamp(RoundHalfEven(share * width), 0, width);
}

std::string ProgressBar(long long done, long long total, int width) {
  return Repeat("▓", ProgressBarLength(done, total, width));
}

void HostUpdates::SetHelpLine(std::string_view text) {
  pending_.help_line = std::string{text};
}

void HostUpdates::SetProgressText(std::string_view text) {
  bar_length_ = -1;
  if (text == progress_text_)
    return;
  progress_text_ = text;
  pending_.progress_text = progress_text_;
}

// Most steps leave the bar's length as it is: those build no text.
void HostUpdates::SetProgress(long long done, long long total) {
  const int length = ProgressBarLength(done, total, bar_width_);
  if (length == bar_length_)
    return;
  SetProgressText(Repeat("▓", length));
  bar_length_ = length;
}

void HostUpdates::ShowCounts(const HitCounts& counts) {
  pending_.counts = counts;
}

HostUpdates::Pending HostUpdates::Take() {
  Pending taken = std::move(pending_);
  pending_ = Pending{};
  return taken;
}

}  // namespace zp
