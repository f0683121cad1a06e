#include "ui/widgets/picture_box.h"

#include "ui/widgets/wide_text.h"

namespace zp {

PictureBox::PictureBox(finalcut::FWidget* parent) : FWidget{parent} {
  setFocusable(false);
}

void PictureBox::Clear() {
  lines_.assign(1, {});
}

void PictureBox::PrintText(std::string_view text, finalcut::FColor fore,
                           bool newline) {
  const finalcut::FString wide = Wide(text);
  for (std::size_t i = 0; i < wide.getLength(); ++i)
    lines_.back().push_back({wide[i], fore});
  if (newline)
    lines_.emplace_back();
}

void PictureBox::SetBackColour(finalcut::FColor back) {
  back_ = back;
}

void PictureBox::RedrawIfShown() {
  if (isShown())
    redraw();
}

void PictureBox::SetClickHandler(std::function<void()> handler) {
  on_click_ = std::move(handler);
}

void PictureBox::SetPressHandlers(std::function<void(int, int)> down,
                                  std::function<void(int, int)> up) {
  on_down_ = std::move(down);
  on_up_ = std::move(up);
}

void PictureBox::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left)
    return;
  if (on_down_)
    on_down_(ev->getX(), ev->getY());
  if (on_click_)
    on_click_();
}

void PictureBox::onMouseUp(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left)
    return;
  if (on_up_)
    on_up_(ev->getX(), ev->getY());
}

void PictureBox::draw() {
  const int width = static_cast<int>(getWidth());
  const int height = static_cast<int>(getHeight());
  for (int y = 0; y < height; ++y) {
    const auto* line =
        y < LineCount() ? &lines_[static_cast<std::size_t>(y)] : nullptr;
    for (int x = 0; x < width; ++x) {
      const bool has_cell = line && x < static_cast<int>(line->size());
      const Cell cell =
          has_cell ? (*line)[static_cast<std::size_t>(x)] : Cell{L' ', back_};
      setColor(cell.fore, back_);
      print() << finalcut::FPoint{x + 1, y + 1} << cell.ch;
    }
  }
}

}  // namespace zp
