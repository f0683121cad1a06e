#include "maintenance/evaluation_range.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/draw.h"
#include "core/number_format.h"

namespace zp {
namespace {

std::string LabelText(std::string_view prefix, int position) {
  const WeekYear date = SplitRangePosition(position);
  return std::string(prefix) + FormatWeekYear(date.week, date.year_code);
}

int ClampToBars(int position) {
  return std::clamp(position, kFirstRangePosition, kLastRangePosition);
}

}  // namespace

std::string StartLabelText(int position) {
  return LabelText(kStartLabelPrefix, position);
}

std::string EndLabelText(int position) {
  return LabelText(kEndLabelPrefix, position);
}

void MoveRangeStart(AppState& state, int position) {
  state.RangeDialogStart =
      std::min(ClampToBars(position), state.RangeDialogEnd);
}

void MoveRangeEnd(AppState& state, int position) {
  state.RangeDialogEnd =
      std::max(ClampToBars(position), state.RangeDialogStart);
}

void SelectWholeFile(AppState& state) {
  state.RangeDialogStart = state.StartPosition;
  state.RangeDialogEnd = state.EndPosition;
}

}  // namespace zp
