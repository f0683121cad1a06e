#include "ui/widgets/colours.h"

namespace zp {

// The toolkit numbers its 16 basic colours in the PC order.
finalcut::FColor PcColour(int n) {
  if (n < 0 || n > 15)
    n = 7;
  return static_cast<finalcut::FColor>(n);
}

}  // namespace zp
