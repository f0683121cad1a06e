#ifndef ZP_UI_WIDGETS_COLOUR_OPTION_BUTTON_H_
#define ZP_UI_WIDGETS_COLOUR_OPTION_BUTTON_H_

#include <final/final.h>

#include "core/colour_settings.h"

namespace zp {

// An option of the colour dialog, drawn in the colours it stands for.
class ColourOptionButton final : public finalcut::FRadioButton {
 public:
  ColourOptionButton(const ColourOption& option, finalcut::FWidget* parent);

 private:
  void draw() override;

  finalcut::FColor fore_;
  finalcut::FColor back_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_COLOUR_OPTION_BUTTON_H_
