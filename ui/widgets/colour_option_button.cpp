/*
 * Draws a radio button in the two colours of its option, converted once on construction. The
 * indicator switches to the theme's focus colours while the button has the focus.
 */
#include "ui/widgets/colour_option_button.h"

#include <string>

#include "core/text_width.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/wide_text.h"

namespace zp {

ColourOptionButton::ColourOptionButton(const ColourOption& option,
                                       finalcut::FWidget* parent)
    : FRadioButton{Wide(option.caption), parent},
      fore_{PcColour(option.fore)},
      back_{PcColour(option.back)} {}

// The indicator shows the focus in the theme's colours; the caption keeps
// the option's own colours.
void ColourOptionButton::draw() {
  const auto& theme = getColorTheme();
  const bool focus = hasFocus();
  setColor(focus ? theme->toggle_button_active_focus_fg : fore_,
           focus ? theme->toggle_button_active_focus_bg : back_);
  print() << finalcut::FPoint{1, 1} << (isChecked() ? L"(•)" : L"( )");
  setColor(fore_, back_);
  std::string caption = " ";
  // The indicator takes 3 columns and the space 1, so the caption is padded to the rest: a width
  // of 20 leaves 16. The padding carries the back colour to the right edge.
  caption += PadRight(getText().toString(), static_cast<int>(getWidth()) - 4);
  print() << finalcut::FString{caption};
}

}  // namespace zp
