#ifndef ZP_UI_WIDGETS_HIT_COUNT_PANEL_H_
#define ZP_UI_WIDGETS_HIT_COUNT_PANEL_H_

#include <array>
#include <cstddef>
#include <functional>

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "core/colour_settings.h"
#include "core/draw.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/control_array.h"
#include "ui/widgets/frame_box.h"

namespace zp {

// Where the labels of a count panel stand and what a value shows before
// there is a count.
struct HitCountLayout {
  const char* caption_lead;  // in front of each caption
  std::size_t caption_width;
  std::size_t value_width;
  int column_step;
  const char* dots;
};
// The number-field window: " Null :" and "....".
inline constexpr HitCountLayout kNumberFieldCounts{" ", 8, 5, 14, "...."};
// The result windows: "Null :" and "......".
inline constexpr HitCountLayout kResultWindowCounts{"", 7, 5, 13, "......"};

// A frame "Anzahl Treffer": the captions bzErgebnis(code) and values
// Ergebnis(code) of the nine hit classes in three columns of three, in
// presentation order.
class HitCountPanel : public FrameBox {
 public:
  static constexpr int kWidth = 44;
  static constexpr int kHeight = 5;
  // The panel of the result windows.
  static constexpr int kResultWidth = 40;

  explicit HitCountPanel(finalcut::FWidget* parent = nullptr,
                         const HitCountLayout& layout = kNumberFieldCounts);

  // Runs with the class code of a clicked caption or value.
  void SetClickHandler(std::function<void(int)> handler);
  // Every value "....", in the field colours.
  void ShowDots(const ColourSettings& colours);
  // FormatCount4 of each count; non-zero counts in the marked colour.
  void ShowCounts(const HitCounts& counts, const ColourSettings& colours);

 private:
  void PlaceLabels(int code, int column, int row);

  using Labels = std::array<ClickLabel, kHitClassCount>;

  // Indexed by class code.
  Labels bzErgebnis = ControlArray<ClickLabel, kHitClassCount>(
      [this](std::size_t) { return ClickLabel{this}; });
  Labels Ergebnis = ControlArray<ClickLabel, kHitClassCount>(
      [this](std::size_t) { return ClickLabel{this}; });
  std::function<void(int)> on_click_;
  const HitCountLayout& layout_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_HIT_COUNT_PANEL_H_
