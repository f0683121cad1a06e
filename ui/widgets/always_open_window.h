#ifndef ZP_UI_WIDGETS_ALWAYS_OPEN_WINDOW_H_
#define ZP_UI_WIDGETS_ALWAYS_OPEN_WINDOW_H_

#include <final/final.h>

namespace zp {

// The window a program keeps open below its menu bar. The toolkit does not
// make a plain window active again once a dialog or the menu bar had it:
// it then registers itself as the previous window, and on becoming active
// again gives the focus back to where it was (or to the default control),
// so its access keys keep working.
class AlwaysOpenWindow : public finalcut::FWindow {
 public:
  using FWindow::FWindow;

 protected:
  void onWindowActive(finalcut::FEvent* ev) override;
  void onWindowInactive(finalcut::FEvent* ev) override;
  // The control that gets the focus when none had it.
  virtual finalcut::FWidget& DefaultFocus() = 0;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_ALWAYS_OPEN_WINDOW_H_
