#ifndef ZP_UI_SHELL_NUMBER_FIELD_H_
#define ZP_UI_SHELL_NUMBER_FIELD_H_

#include <array>
#include <functional>

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "ui/widgets/box_label.h"
#include "ui/widgets/control_array.h"

namespace zp {

// The number field: the frame picture bdZahlenFeld with the labels
// Zahl(1..49) in seven rows of seven, single border = unmarked, double =
// marked, 1..N enabled and the rest disabled.
class NumberField : public finalcut::FWidget {
 public:
  static constexpr int kWidth = 29;
  static constexpr int kHeight = 21;

  explicit NumberField(finalcut::FWidget* parent = nullptr);

  // Runs with the number of a clicked enabled label.
  void SetClickHandler(std::function<void(int)> handler);
  // Mark states, colours and enabled state of the labels from the state;
  // only labels whose look changed are redrawn.
  void Refresh(const AppState& state);
  // Only label n (after it was toggled).
  void RefreshNumber(const AppState& state, int n);
  // The marks of row instead of the state's, for the row an engine tests;
  // the next Refresh shows the state's again.
  void ShowRow(const NumberMask& row, const AppState& state);
  // The marks of picked numbers, and keys (which are picked too) in the
  // marked colours swapped, instead of the state's (KOMBIMEISTER).
  void ShowPick(const NumberMask& picked, const NumberMask& keys,
                const AppState& state);
  // Every label anew (after a colour change).
  void Repaint(const AppState& state);

 protected:
  void draw() override;

 private:
  void ShowLook(const AppState& state, int n, bool marked);

  struct Look {
    bool marked = false;
    bool enabled = true;
    bool operator==(const Look&) const = default;
  };

  BoxLabel& LabelOf(int n) { return Zahl[static_cast<std::size_t>(n - 1)]; }

  // Zahl[n - 1] is the label of number n.
  std::array<BoxLabel, kHighestNumber> Zahl =
      ControlArray<BoxLabel, kHighestNumber>(
          [this](std::size_t) { return BoxLabel{this}; });
  std::array<Look, 50> shown_{};
  finalcut::FColor back_ = finalcut::FColor::Blue;
  std::function<void(int)> on_click_;
};

}  // namespace zp

#endif  // ZP_UI_SHELL_NUMBER_FIELD_H_
