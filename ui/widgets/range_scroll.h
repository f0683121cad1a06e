#ifndef ZP_UI_WIDGETS_RANGE_SCROLL_H_
#define ZP_UI_WIDGETS_RANGE_SCROLL_H_

#include <functional>

#include <final/final.h>

namespace zp {

// A scroll bar inside a dialog is placed in the dialog's outer
// coordinates: add this to its client position.
inline const finalcut::FPoint kScrollbarOffset{1, 2};

// A scroll bar that moves itself: arrows by the small change, the track by
// the large change, dragging to any value, all clamped to min..max. It takes
// the keyboard focus (Left/Up and Right/Down small, PgUp/PgDn large,
// Home/End the ends). The change handler runs whenever the value changed,
// from the user or from SetValue.
class RangeScroll : public finalcut::FScrollbar {
 public:
  RangeScroll(finalcut::Orientation orientation, finalcut::FWidget* parent);

  void SetRange(int min, int max);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetSmallChange(int n) { small_change_ = n; }
  void SetLargeChange(int n) { large_change_ = n; }
  void SetChangeHandler(std::function<void()> handler);

  int Value() const { return min_ + getValue(); }
  // Clamps, redraws and runs the change handler when the value changed.
  void SetValue(int value);

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;

 private:
  void cb_ChangeValue();
  void Apply(int value);

  int min_ = 0;
  int max_ = 100;
  int small_change_ = 1;
  int large_change_ = 10;
  int last_value_ = 0;
  std::function<void()> on_change_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_RANGE_SCROLL_H_
