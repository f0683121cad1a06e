#ifndef ZP_CORE_APP_STATE_FWD_H_
#define ZP_CORE_APP_STATE_FWD_H_

namespace zp {

// The process-wide state (core/app_state.h), for headers that only take it
// by reference.
struct AppState;

}  // namespace zp

#endif  // ZP_CORE_APP_STATE_FWD_H_
