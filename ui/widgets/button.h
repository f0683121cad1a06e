#ifndef ZP_UI_WIDGETS_BUTTON_H_
#define ZP_UI_WIDGETS_BUTTON_H_

#include <final/final.h>

namespace zp {

// A command button whose Up and Down keys can lead to given controls, as
// a window's sequence of boxes needs; without a target the key moves the
// focus as the toolkit does (to the previous or next control).
class Button final : public finalcut::FButton {
 public:
  Button(finalcut::FString&& text, finalcut::FWidget* parent);

  // Either may be null.
  void SetFocusTargets(finalcut::FWidget* up, finalcut::FWidget* down);

  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  finalcut::FWidget* up_target_ = nullptr;
  finalcut::FWidget* down_target_ = nullptr;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_BUTTON_H_
