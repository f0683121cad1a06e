#ifndef ZP_UI_WIDGETS_DRAW_FIELD_H_
#define ZP_UI_WIDGETS_DRAW_FIELD_H_

#include <final/final.h>

#include "ui/widgets/count_box.h"

namespace zp {

// A two-digit field of the draw dialogs: a count box whose other
// characters are dropped without a beep and whose one-character text gets
// a leading "0" when the focus leaves it, before its leave handler runs.
class DrawField final : public CountBox {
 public:
  explicit DrawField(finalcut::FWidget* parent = nullptr);

 protected:
  void FocusLeft() override;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_DRAW_FIELD_H_
