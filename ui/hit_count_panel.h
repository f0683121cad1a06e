#ifndef ZP_UI_HIT_COUNT_PANEL_H_
#define ZP_UI_HIT_COUNT_PANEL_H_

#include <array>
#include <functional>

#include <final/final.h>

#include "core/app_state.h"
#include "ui/click_label.h"
#include "ui/frame_box.h"

namespace zp {

// The frame "Anzahl Treffer" of the number-field window: the captions
// bzErgebnis(code) and values Ergebnis(code) of the nine hit classes in
// three columns of three, in presentation order.
class HitCountPanel : public FrameBox {
 public:
  static constexpr int kWidth = 44;
  static constexpr int kHeight = 5;

  explicit HitCountPanel(finalcut::FWidget* parent = nullptr);

  // Runs with the class code of a clicked caption or value.
  void SetClickHandler(std::function<void(int)> handler);
  // Every value "....", in the field colours.
  void ShowDots(const ColourSettings& colours);
  // FormatCount4 of each count; non-zero counts in the marked colour.
  void ShowCounts(const HitCounts& counts, const ColourSettings& colours);

 private:
  void PlaceLabels(int code, int column, int row);

  std::array<ClickLabel*, kHitClassCount> bzErgebnis{};
  std::array<ClickLabel*, kHitClassCount> Ergebnis{};
  std::function<void(int)> on_click_;
};

}  // namespace zp

#endif  // ZP_UI_HIT_COUNT_PANEL_H_
