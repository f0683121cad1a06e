#ifndef ZP_UI_WIDGETS_OPTION_CHOICE_H_
#define ZP_UI_WIDGETS_OPTION_CHOICE_H_

#include <cstddef>
#include <iterator>

#include <final/final.h>

namespace zp {

// Keeps chosen at the index of the option last checked, by a click, a key
// or the program, so that the window holds its choice in a member and never
// reads the marks back. chosen starts at the option the window checks
// first.
template <class Options>
void FollowChoice(Options& options, int& chosen) {
  for (std::size_t k = 0; k < std::size(options); ++k) {
    finalcut::FToggleButton& option = options[k];
    option.addCallback("toggled", [&option, &chosen, k] {
      if (option.isChecked())
        chosen = static_cast<int>(k);
    });
  }
}

// The same for check boxes: checked[k] follows the mark of box k.
template <class Boxes, class Flags>
void FollowChecks(Boxes& boxes, Flags& checked) {
  for (std::size_t k = 0; k < std::size(boxes); ++k) {
    finalcut::FToggleButton& box = boxes[k];
    box.addCallback("toggled",
                    [&box, &checked, k] { checked[k] = box.isChecked(); });
  }
}

}  // namespace zp

#endif  // ZP_UI_WIDGETS_OPTION_CHOICE_H_
