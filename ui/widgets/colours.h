#ifndef ZP_UI_WIDGETS_COLOURS_H_
#define ZP_UI_WIDGETS_COLOURS_H_

#include <final/final.h>

namespace zp {

// A colour number 0..15 of the PC palette (0 black, 1 blue, ..., 7 light
// grey, 8 dark grey, ..., 14 yellow, 15 white) as the toolkit's colour.
// Numbers outside 0..15 give light grey.
finalcut::FColor PcColour(int n);

}  // namespace zp

#endif  // ZP_UI_WIDGETS_COLOURS_H_
