#ifndef ZP_CORE_STATE_DRAWS_H_
#define ZP_CORE_STATE_DRAWS_H_

#include <cstdint>
#include <vector>

#include "core/draw.h"

namespace zp {

// The draws of the open lottery file.
struct DrawData {
  // Draw k occupies words 6k..6k+5; the first draw whose w0 is 0 ends it.
  std::vector<std::uint16_t> DrawStore =
      std::vector<std::uint16_t>(kStoreWords, 0);
  int NumberRangeMax = kHighestNumber;
  int LastDrawIndex = -1;
};

}  // namespace zp

#endif  // ZP_CORE_STATE_DRAWS_H_
