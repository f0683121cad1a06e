#ifndef ZP_UI_FINFO_H_
#define ZP_UI_FINFO_H_

namespace zp {

inline constexpr int kInfoStartupTimeoutMs = 5000;
inline constexpr int kInfoMenuTimeoutMs = 10000;

// The about box "Information zum Programm", closed by OK or after
// timeout_ms.
void ShowInfoBox(int timeout_ms);

}  // namespace zp

#endif  // ZP_UI_FINFO_H_
