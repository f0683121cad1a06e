#ifndef ZP_UI_WIDGETS_LIST_KEY_CONTROL_H_
#define ZP_UI_WIDGETS_LIST_KEY_CONTROL_H_

#include <functional>

#include <final/final.h>

namespace zp {

// A control that hands its keys to a list first: the draw list steps on
// its keys wherever the focus is among its buttons.
template <class Control>
class ListKeyControl final : public Control {
 public:
  using Control::Control;
  // Returns true when it used the key.
  std::function<bool(finalcut::FKey)> on_key;

  void onKeyPress(finalcut::FKeyEvent* ev) override {
    if (on_key && on_key(ev->key())) {
      ev->accept();
      return;
    }
    Control::onKeyPress(ev);
  }
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_LIST_KEY_CONTROL_H_
