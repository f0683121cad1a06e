#ifndef ZP_UI_WIDGETS_CONTROL_ARRAY_H_
#define ZP_UI_WIDGETS_CONTROL_ARRAY_H_

#include <array>
#include <cstddef>
#include <utility>

namespace zp {

// N controls built in place as one value member (controls can be neither
// copied nor moved): the k-th is make(k), built in index order, which is
// the order the toolkit's Tab follows among siblings.
template <class T, std::size_t N, class Make>
std::array<T, N> ControlArray(Make&& make) {
  return [&make]<std::size_t... K>(std::index_sequence<K...>) {
    return std::array<T, N>{make(K)...};
  }
  (std::make_index_sequence<N>{});
}

}  // namespace zp

#endif  // ZP_UI_WIDGETS_CONTROL_ARRAY_H_
