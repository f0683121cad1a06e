/*
 * Shows the numbers as a grid of clickable boxes, seven to a row, and remembers in shown_ how each
 * box was last drawn. Refresh and ShowRow compare against that record and redraw only the boxes
 * that differ, while Repaint and ShowPick draw them all. ShowLook is where the record is written.
 */
#include "ui/shell/number_field.h"

#include <string>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "ui/widgets/colours.h"

namespace zp {
namespace {

constexpr int kLabelWidth = 4;
constexpr int kLabelHeight = 3;

}  // namespace

NumberField::NumberField(finalcut::FWidget* parent) : FWidget{parent} {
  setFocusable(false);
  for (int n = 1; n <= kHighestNumber; ++n) {
    BoxLabel& label = LabelOf(n);
    // Number 10 lands in row 9 / 7 = 1 and column 9 % 7 = 2, so its box starts at x = 1 + 4 * 2 =
    // 9, y = 1 + 3 * 1 = 4.
    const int row = (n - 1) / 7;
    const int column = (n - 1) % 7;
    label.setGeometry({1 + kLabelWidth * column, 1 + kLabelHeight * row},
                      {kLabelWidth, kLabelHeight}, false);
    std::string caption = n < 10 ? "0" : "";
    caption += std::to_string(n);
    label.SetCaption(caption);
    // on_click_ is read at the time of the click, so the handler may be set or replaced later;
    // until then clicks do nothing.
    label.SetClickHandler([this, n] {
      if (on_click_)
        on_click_(n);
    });
  }
}

void NumberField::SetClickHandler(std::function<void(int)> handler) {
  on_click_ = std::move(handler);
}

void NumberField::Refresh(const AppState& state) {
  for (int n = 1; n <= kHighestNumber; ++n) {
    const Look look{IsMarked(state, n), n <= state.NumberRangeMax};
    if (look != shown_[static_cast<std::size_t>(n)])
      RefreshNumber(state, n);
  }
}

// A Look holds no colours, so Refresh would miss a change of colour; this draws every box
// regardless.
void NumberField::Repaint(const AppState& state) {
  back_ = PcColour(state.Colours.FieldBack);
  for (int n = 1; n <= kHighestNumber; ++n)
    RefreshNumber(state, n);
  if (isShown())
    redraw();
}

// The marks in the state stay untouched, and since shown_ records the row, the next Refresh finds
// the differences and brings the marks back.
void NumberField::ShowRow(const NumberMask& row, const AppState& state) {
  for (int n = 1; n <= kHighestNumber; ++n) {
    const bool marked = MaskContains(n, row) != 0;
    const Look look{marked, n <= state.NumberRangeMax};
    if (look != shown_[static_cast<std::size_t>(n)])
      ShowLook(state, n, marked);
  }
}

void NumberField::ShowPick(const NumberMask& picked, const NumberMask& keys,
                           const AppState& state) {
  for (int n = 1; n <= kHighestNumber; ++n) {
    const bool key = MaskContains(n, keys) != 0;
    ShowLook(state, n, key || MaskContains(n, picked) != 0);
    // A key counts as marked even when it is not in picked, and swaps the two colours to stand out
    // from the picked numbers.
    if (key) {
      LabelOf(n).SetLook(n <= state.NumberRangeMax, true,
                         PcColour(state.Colours.FieldBack),
                         PcColour(state.Colours.MarkedFore));
    }
  }
}

void NumberField::RefreshNumber(const AppState& state, int n) {
  ShowLook(state, n, IsMarked(state, n));
}

// Marked: field back and marked fore; unmarked: black on light grey.
void NumberField::ShowLook(const AppState& state, int n, bool marked) {
  BoxLabel& label = LabelOf(n);
  const bool enabled = n <= state.NumberRangeMax;
  shown_[static_cast<std::size_t>(n)] = {marked, enabled};
  if (marked) {
    label.SetLook(enabled, true, PcColour(state.Colours.MarkedFore),
                  PcColour(state.Colours.FieldBack));
  } else {
    label.SetLook(enabled, false, finalcut::FColor::Black,
                  finalcut::FColor::LightGray);
  }
}

void NumberField::draw() {
  setColor(back_, back_);
  const finalcut::FString blank(static_cast<std::size_t>(getWidth()), L' ');
  for (int y = 1; y <= static_cast<int>(getHeight()); ++y)
    print() << finalcut::FPoint{1, y} << blank;
}

}  // namespace zp
