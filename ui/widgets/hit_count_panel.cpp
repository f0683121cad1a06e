/*
 * Shows a caption and a value label for each hit class. The labels are placed in presentation
 * order but stored by class code, so ShowDots and ShowCounts can index them directly. A click on
 * either label of a pair reports the same code.
 */
#include "ui/widgets/hit_count_panel.h"

#include <string>

#include "core/hit_class.h"
#include "core/number_format.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/wide_text.h"

namespace zp {

// The layout is kept by reference and must outlive the panel.
HitCountPanel::HitCountPanel(finalcut::FWidget* parent,
                             const HitCountLayout& layout)
    : FrameBox{"Anzahl Treffer", parent}, layout_(layout) {
  for (std::size_t i = 0; i < kPresentationOrder.size(); ++i) {
    const int slot = static_cast<int>(i);
    // Fills column by column: slot 4 goes to column 1, row 1.
    PlaceLabels(kPresentationOrder[i], slot / 3, slot % 3);
  }
}

void HitCountPanel::PlaceLabels(int code, int column, int row) {
  const auto index = static_cast<std::size_t>(code);
  ClickLabel* caption = &bzErgebnis[index];
  ClickLabel* value = &Ergebnis[index];
  // A step of 14 puts the columns at x = 1, 15 and 29.
  const int x = 1 + layout_.column_step * column;
  caption->setText(
      Wide(layout_.caption_lead + std::string{HitClassLabel(code)}));
  caption->setGeometry({x, 1 + row}, {layout_.caption_width, 1}, false);
  value->setText(layout_.dots);
  value->setGeometry({x + static_cast<int>(layout_.caption_width), 1 + row},
                     {layout_.value_width, 1}, false);
  for (ClickLabel* label : {caption, value}) {
    // The handler is looked up at the time of the click, so it can be set or replaced after the
    // labels are built.
    label->SetClickHandler([this, code] {
      if (on_click_)
        on_click_(code);
    });
  }
}

void HitCountPanel::SetClickHandler(std::function<void(int)> handler) {
  on_click_ = std::move(handler);
}

void HitCountPanel::ShowDots(const ColourSettings& colours) {
  const finalcut::FColor fore = PcColour(colours.FieldFore);
  const finalcut::FColor back = PcColour(colours.FieldBack);
  for (std::size_t code = 0; code < Ergebnis.size(); ++code) {
    bzErgebnis[code].SetColours(fore, back);
    Ergebnis[code].SetColours(fore, back);
    Ergebnis[code].setText(layout_.dots);
  }
  if (isShown())
    redraw();
}

void HitCountPanel::ShowCounts(const HitCounts& counts,
                               const ColourSettings& colours) {
  const finalcut::FColor fore = PcColour(colours.FieldFore);
  const finalcut::FColor marked = PcColour(colours.MarkedFore);
  const finalcut::FColor back = PcColour(colours.FieldBack);
  for (std::size_t code = 0; code < Ergebnis.size(); ++code) {
    const int count = counts[code];
    bzErgebnis[code].SetColours(fore, back);
    // Only the value changes colour; the caption keeps the field colours.
    Ergebnis[code].SetColours(count > 0 ? marked : fore, back);
    Ergebnis[code].setText(Wide(FormatCount4(count)));
  }
  if (isShown())
    redraw();
}

}  // namespace zp
