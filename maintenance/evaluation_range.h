#ifndef ZP_MAINTENANCE_EVALUATION_RANGE_H_
#define ZP_MAINTENANCE_EVALUATION_RANGE_H_

#include <string>
#include <string_view>

#include "core/app_state_fwd.h"

namespace zp {

inline constexpr std::string_view kStartLabelPrefix = "Start (WW/JJJJ) : ";
inline constexpr std::string_view kEndLabelPrefix = "Ende  (WW/JJJJ) : ";
// The captions before a bar is first moved.
inline constexpr std::string_view kInitialStartLabel =
    "&Start (WW/JJJJ):  01/1950";
inline constexpr std::string_view kInitialEndLabel =
    "&Ende (WW/JJJJ) :  53/2049";

// "Start (WW/JJJJ) : 53/2000" for the position 101 x 53.
std::string StartLabelText(int position);
std::string EndLabelText(int position);

// The range dialog's bars: the start never passes the end. A start moved
// beyond the end stops at the end; an end moved below the start stops at
// the start.
void MoveRangeStart(AppState& state, int position);
void MoveRangeEnd(AppState& state, int position);
// "&Gesamt": the bars back to the span the file was loaded or extended
// with.
void SelectWholeFile(AppState& state);

}  // namespace zp

#endif  // ZP_MAINTENANCE_EVALUATION_RANGE_H_
