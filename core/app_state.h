#ifndef ZP_CORE_APP_STATE_H_
#define ZP_CORE_APP_STATE_H_

// The process-wide state, by concern: each part has its own header, and a
// header that only passes the state on declares it (core/app_state_fwd.h),
// so that a change of one part rebuilds only what uses the state.

#include "core/state_draws.h"
#include "core/state_file.h"
#include "core/state_marks.h"
#include "core/state_options.h"
#include "core/state_range.h"

namespace zp {

// Created once by main and passed by reference to every engine and window.
// Engines only read it; commands write it.
struct AppState : DrawData, RangeData, MarkData, FileData, OptionData {};

}  // namespace zp

#endif  // ZP_CORE_APP_STATE_H_
