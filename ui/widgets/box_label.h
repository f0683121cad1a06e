#ifndef ZP_UI_WIDGETS_BOX_LABEL_H_
#define ZP_UI_WIDGETS_BOX_LABEL_H_

#include <functional>
#include <string>

#include <final/final.h>

namespace zp {

// A label of the number field: a short text centred inside a box border,
// single lines or double lines, in its own colours. Not focusable; a left
// click runs the click handler when the label is enabled. Disabled, it
// shows dark grey on its back colour.
class BoxLabel : public finalcut::FWidget {
 public:
  explicit BoxLabel(finalcut::FWidget* parent = nullptr);

  void SetCaption(std::string caption);
  // Enabled state, border and colours in one; redrawn only when one of them
  // changed.
  void SetLook(bool enabled, bool double_border, finalcut::FColor fore,
               finalcut::FColor back);
  void SetClickHandler(std::function<void()> handler);

  void onMouseDown(finalcut::FMouseEvent* ev) override;

 protected:
  void draw() override;

 private:
  void DrawBorder(int width, int height);

  std::string caption_;
  bool double_border_ = false;
  finalcut::FColor fore_ = finalcut::FColor::Black;
  finalcut::FColor back_ = finalcut::FColor::LightGray;
  std::function<void()> on_click_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_BOX_LABEL_H_
