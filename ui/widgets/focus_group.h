#ifndef ZP_UI_WIDGETS_FOCUS_GROUP_H_
#define ZP_UI_WIDGETS_FOCUS_GROUP_H_

#include <final/final.h>

namespace zp {

// A container whose controls take their place in the window's Tab order
// as if they stood in the window itself: Tab into the group reaches its
// first control that can take the focus (Shift+Tab its last), and Tab past
// its last control (Shift+Tab before its first) goes on to the window's
// next (previous) control. A group without such a control is passed over.
// The group never holds the focus itself. Without the group the toolkit
// would keep Tab cycling among the controls of a container, never enter
// one that cannot take the focus, and never leave one that holds a single
// control: a focus key the control cannot use is retried on the control
// alone, so it reaches the group unused.
class FocusGroup : public finalcut::FWidget {
 public:
  explicit FocusGroup(finalcut::FWidget* parent = nullptr);

  bool setFocus(bool enable = true) override;

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onChildFocusOut(finalcut::FFocusEvent* ev) override;

 private:
  // The first (forward) or last control that can take the focus now.
  finalcut::FWidget* EndControl(bool forward) const;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_FOCUS_GROUP_H_
