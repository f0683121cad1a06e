/*
 * Shows a scrolling window onto the lines of a HelpBrowser, which holds the text and the selected
 * link; the view itself keeps only top_, the zero-based index of the first visible line. Keys,
 * clicks and the wheel either move top_ through SetTop or change the browser's selection. Opening
 * a link is left to the open handler.
 */
#include "ui/widgets/help_text_view.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/text_width.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kWheelLines = 3;

finalcut::FColor Colour(int n) {
  return static_cast<finalcut::FColor>(n);
}

}  // namespace

HelpTextView::HelpTextView(HelpBrowser& browser, finalcut::FWidget* parent)
    : FWidget{parent}, browser_{browser} {
  setFocusable(true);
}

void HelpTextView::SetOpenHandler(std::function<void()> handler) {
  on_open_ = std::move(handler);
}

void HelpTextView::SetScrollHandler(std::function<void()> handler) {
  on_scroll_ = std::move(handler);
}

// Goes round SetTop on purpose of a full repaint: the text is redrawn even when top_ is already 0,
// and the scroll handler does not run.
void HelpTextView::Reset() {
  top_ = 0;
  redraw();
}

// 50 lines in 20 rows give 30; a text shorter than the view gives 0, which keeps the range in
// SetTop valid.
int HelpTextView::MaxTop() const {
  return std::max(0, static_cast<int>(browser_.Lines().size()) - Rows());
}

void HelpTextView::SetTop(int top) {
  top = std::clamp(top, 0, MaxTop());
  if (top == top_)
    return;
  top_ = top;
  redraw();
  if (on_scroll_)
    on_scroll_();
}

void HelpTextView::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey key = ev->key();
  if (key == FKey::Tab || key == FKey::Back_tab) {
    if (key == FKey::Tab)
      browser_.SelectNextLink();
    else
      browser_.SelectPreviousLink();
    ShowSelectedLink();
    ev->accept();
    return;
  }
  if (IsEnterKey(key)) {
    if (on_open_)
      on_open_();
    ev->accept();
    return;
  }
  // Other keys stay unaccepted, so that they can still be handled elsewhere.
  if (Scroll(key))
    ev->accept();
}

bool HelpTextView::Scroll(FKey key) {
  switch (key) {
    case FKey::Up:
      SetTop(top_ - 1);
      return true;
    case FKey::Down:
      SetTop(top_ + 1);
      return true;
    case FKey::Page_up:
      SetTop(top_ - Rows());
      return true;
    case FKey::Page_down:
      SetTop(top_ + Rows());
      return true;
    case FKey::Home:
      SetTop(0);
      return true;
    case FKey::End:
      SetTop(MaxTop());
      return true;
    default:
      return false;
  }
}

void HelpTextView::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left)
    return;
  setFocus();
  const auto line = static_cast<std::size_t>(top_ + ev->getY() - 1);
  const auto column = static_cast<std::size_t>(ev->getX() - 1);
  // The open handler takes no argument, so the link must be selected before it runs.
  if (browser_.SelectLinkAt(line, column)) {
    redraw();
    if (on_open_)
      on_open_();
    return;
  }
  redraw();
}

void HelpTextView::onWheel(finalcut::FWheelEvent* ev) {
  if (ev->getWheel() == finalcut::MouseWheel::Up)
    SetTop(top_ - kWheelLines);
  else if (ev->getWheel() == finalcut::MouseWheel::Down)
    SetTop(top_ + kWheelLines);
}

void HelpTextView::ShowSelectedLink() {
  const int selected = browser_.SelectedLink();
  if (selected >= 0) {
    const auto line = static_cast<int>(
        browser_.Links()[static_cast<std::size_t>(selected)].line);
    if (line < top_)
      SetTop(line);
    else if (line >= top_ + Rows())
      SetTop(line - Rows() + 1);
  }
  // SetTop redraws only when top_ changes, but the highlight may have moved within the visible
  // lines.
  redraw();
}

void HelpTextView::draw() {
  for (int row = 0; row < Rows(); ++row)
    DrawLine(row, top_ + row);
}

// Only what the view shows is read: the line's first characters and the
// references that begin among them.
void HelpTextView::DrawLine(int row, int line) {
  const auto& lines = browser_.Lines();
  const auto index = static_cast<std::size_t>(line);
  const auto width = static_cast<std::size_t>(getWidth());
  // A row below the end of the text gets an empty string and is painted as blanks, which
  // overwrites what stood there.
  const std::wstring text =
      index < lines.size()
          ? Wide(LeadingCharacters(lines[index], width)).toWString()
          : std::wstring{};
  const std::span<const HelpLink> links = browser_.LinksOnLine(index);
  const std::size_t first_link = browser_.FirstLinkOnLine(index);
  const auto selected = browser_.SelectedLink();
  std::size_t k = 0;  // the first reference not yet left behind
  print() << finalcut::FPoint{1, row + 1};
  for (std::size_t column = 0; column < width; ++column) {
    while (k < links.size() && links[k].end <= column)
      ++k;
    finalcut::FColor fore = Colour(colours_.text_fore);
    finalcut::FColor back = Colour(colours_.text_back);
    if (k < links.size() && links[k].begin <= column) {
      fore = Colour(colours_.link_fore);
      // The selection counts through the whole topic and k through this line: with first_link 5, k
      // = 1 is link 6.
      if (selected >= 0 && static_cast<std::size_t>(selected) == first_link + k)
        back = Colour(colours_.text_fore);
    }
    setColor(fore, back);
    print() << (column < text.size() ? text[column] : L' ');
  }
}

}  // namespace zp
