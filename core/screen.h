#ifndef ZP_CORE_SCREEN_H_
#define ZP_CORE_SCREEN_H_

namespace zp {

// Every window is laid out for this screen: the menu bar in row 1, the
// number-field window in the rows below.
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

}  // namespace zp

#endif  // ZP_CORE_SCREEN_H_
