#include "ui/widgets/search_controls.h"

#include "core/text_width.h"
#include "ui/widgets/wide_text.h"

namespace zp {

MirroredList::MirroredList(finalcut::FWidget* parent) : FListBox{parent} {}

void MirroredList::Mirror(const std::vector<std::string>& lines,
                          LineGrowth growth) {
  if (lines.size() == shown_)
    return;
  if (growth == LineGrowth::kAnywhere || lines.size() < shown_) {
    clear();
    shown_ = 0;
  }
  for (; shown_ < lines.size(); ++shown_)
    insert(Wide(lines[shown_]));
  if (isShown())
    redraw();
}

void MirroredList::Empty() {
  clear();
  shown_ = 0;
  if (isShown())
    redraw();
}

void ShowLabelText(finalcut::FLabel& label, std::string_view text) {
  label.setText(Wide(PadRight(text, static_cast<int>(label.getWidth()))));
  if (label.isShown())
    label.redraw();
}

}  // namespace zp
