/*
 * Draws a bordered, centred caption and reports left clicks to a handler. The setters store the
 * new state and redraw when something changed and the label is visible; a hidden label picks the
 * state up at its next draw. Each draw paints the whole area in the order background, border,
 * caption.
 */
#include "ui/widgets/box_label.h"

#include "core/text_width.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

struct BorderChars {
  wchar_t top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

constexpr BorderChars kSingle{L'┌', L'─', L'┐', L'│', L'└', L'┘'};
constexpr BorderChars kDouble{L'╔', L'═', L'╗', L'║', L'╚', L'╝'};

}  // namespace

BoxLabel::BoxLabel(finalcut::FWidget* parent) : FWidget{parent} {
  setFocusable(false);
}

void BoxLabel::SetCaption(std::string caption) {
  if (caption == caption_)
    return;
  caption_ = std::move(caption);
  if (isShown())
    redraw();
}

void BoxLabel::SetLook(bool enabled, bool double_border, finalcut::FColor fore,
                       finalcut::FColor back) {
  // The enabled state is compared with the widget's own, not a copy, so a change made through
  // setEnable elsewhere is noticed here.
  if (enabled == isEnabled() && double_border == double_border_ &&
      fore == fore_ && back == back_)
    return;
  setEnable(enabled);
  double_border_ = double_border;
  fore_ = fore;
  back_ = back;
  if (isShown())
    redraw();
}

void BoxLabel::SetClickHandler(std::function<void()> handler) {
  on_click_ = std::move(handler);
}

void BoxLabel::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left)
    return;
  if (isEnabled() && on_click_)
    on_click_();
}

void BoxLabel::draw() {
  const int width = static_cast<int>(getWidth());
  const int height = static_cast<int>(getHeight());
  const finalcut::FColor fore =
      isEnabled() ? fore_ : finalcut::FColor::DarkGray;
  setColor(fore, back_);
  for (int y = 1; y <= height; ++y)
    print() << finalcut::FPoint{1, y} << finalcut::FString(width, L' ');
  DrawBorder(width, height);
  // Centres the caption, with an odd spare column going to the right: width 11 and a text of 4
  // give 1 + 7 / 2 = 4, so columns 4 to 7. Height 3 gives row 2. The caption is printed last, so
  // one wider than width - 2 covers the side borders.
  const int text_x = 1 + (width - TextWidth(caption_)) / 2;
  print() << finalcut::FPoint{text_x, 1 + (height - 1) / 2} << Wide(caption_);
}

void BoxLabel::DrawBorder(int width, int height) {
  const BorderChars& c = double_border_ ? kDouble : kSingle;
  // The two corners take the other two columns, so a width of 2 leaves no line between them.
  const finalcut::FString line(width - 2, c.horizontal);
  print() << finalcut::FPoint{1, 1} << c.top_left << line << c.top_right;
  for (int y = 2; y < height; ++y) {
    print() << finalcut::FPoint{1, y} << c.vertical;
    print() << finalcut::FPoint{width, y} << c.vertical;
  }
  print() << finalcut::FPoint{1, height} << c.bottom_left << line
          << c.bottom_right;
}

}  // namespace zp
