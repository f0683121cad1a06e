/*
 * Sets up a count box for two digits and completes its text when the focus leaves, rewriting and
 * redrawing it only if the padding changed something.
 */
#include "ui/widgets/draw_field.h"

#include <string>

#include "maintenance/draw_entry.h"
#include "ui/widgets/wide_text.h"

namespace zp {

DrawField::DrawField(finalcut::FWidget* parent) : CountBox{parent} {
  SetRules({.length = 2, .caret = 1, .filter = KeyFilter::kDigitsQuietly});
}

void DrawField::FocusLeft() {
  const std::string text = getText().toString();
  const std::string padded = PaddedOnLeave(text);
  if (padded != text) {
    setText(Wide(padded));
    redraw();
  }
  CountBox::FocusLeft();
}

}  // namespace zp
