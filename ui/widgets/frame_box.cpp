/*
 * Paints a line-drawn frame with an optional caption and reserves one cell of padding on each
 * side, so that children stay off the border. The content kind decides only whether the frame
 * itself can take the focus.
 */
#include "ui/widgets/frame_box.h"

#include "core/text_width.h"
#include "ui/widgets/wide_text.h"

namespace zp {

FrameBox::FrameBox(std::string caption, finalcut::FWidget* parent,
                   Content content)
    : FocusGroup{parent}, caption_{std::move(caption)} {
  setFocusable(content == Content::kInputs);
  setTopPadding(1);
  setLeftPadding(1);
  setBottomPadding(1);
  setRightPadding(1);
}

void FrameBox::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (isShown())
    redraw();
}

void FrameBox::draw() {
  const int width = static_cast<int>(getWidth());
  const int height = static_cast<int>(getHeight());
  const auto& theme = getColorTheme();
  setColor(theme->label_fg, theme->dialog_bg);
  const finalcut::FString line(static_cast<std::size_t>(width - 2), L'─');
  const finalcut::FString blank(static_cast<std::size_t>(width - 2), L' ');
  // The two corners take the other two cells of the width.
  print() << finalcut::FPoint{1, 1} << L'┌' << line << L'┐';
  for (int y = 2; y < height; ++y)
    print() << finalcut::FPoint{1, y} << L'│' << blank << L'│';
  print() << finalcut::FPoint{1, height} << L'└' << line << L'┘';
  if (caption_.empty())
    return;
  std::string title = " ";
  // Corners and the two spaces around the caption leave width - 4: a frame 20 wide passes 16 as
  // the limit.
  title += TakeChars(caption_, width - 4);
  title += ' ';
  print() << finalcut::FPoint{2, 1} << Wide(title);
}

}  // namespace zp
