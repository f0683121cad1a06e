#include "output/file_dialog_widgets.h"

#include <utility>

namespace zp {
namespace {

using finalcut::FKey;

bool IsCharacterKey(FKey key) {
  return key >= FKey(0x20) && key < FKey(0x10000);
}

bool IsEraseKey(FKey key) {
  return key == FKey::Backspace || key == FKey::Erase || key == FKey::Del_char;
}

// Left/Right to the neighbours when set; true when the key was used.
bool MoveToNeighbour(finalcut::FWidget* self, finalcut::FKeyEvent* ev,
                     finalcut::FWidget* left, finalcut::FWidget* right) {
  finalcut::FWidget* target = nullptr;
  if (ev->key() == FKey::Left)
    target = left;
  if (ev->key() == FKey::Right)
    target = right;
  if (!target)
    return false;
  MoveFocusTo(self, target);
  ev->accept();
  return true;
}

}  // namespace

void MoveFocusTo(finalcut::FWidget* from, finalcut::FWidget* target) {
  target->setFocus();
  target->redraw();
  if (from)
    from->redraw();
}

NameBox::NameBox(finalcut::FWidget* parent) : FLineEdit{parent} {
  setShadow(false);
}

void NameBox::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey key = ev->key();
  if (key == FKey::Down && down_target_) {
    select_all_ = false;
    MoveFocusTo(this, down_target_);
    ev->accept();
    return;
  }
  const bool replaces = IsCharacterKey(key) || IsEraseKey(key);
  if (select_all_ && replaces) {
    select_all_ = false;
    setText("");
    if (IsEraseKey(key)) {
      redraw();
      ev->accept();
      return;
    }
  } else if (key == FKey::Left || key == FKey::Right || key == FKey::Home ||
             key == FKey::End) {
    select_all_ = false;
  }
  FLineEdit::onKeyPress(ev);
}

void NameBox::FocusSelected() {
  MoveFocusTo(finalcut::FWidget::getFocusWidget(), this);
  select_all_ = !getText().isEmpty();
  ShowSelection();
}

void NameBox::onFocusIn(finalcut::FFocusEvent* ev) {
  FLineEdit::onFocusIn(ev);
  select_all_ = !getText().isEmpty();
  ShowSelection();
}

// FLineEdit has no selection of its own: the selected text is printed over
// the box in reverse colours, after the box's one-cell left margin.
void NameBox::ShowSelection() {
  if (!select_all_ || !isShown())
    return;
  redraw();
  setColor(finalcut::FColor::Black, finalcut::FColor::Cyan);
  print() << finalcut::FPoint{2, 1} << getText().left(getWidth() - 2);
}

NeighbourListBox::NeighbourListBox(finalcut::FWidget* parent)
    : FListBox{parent} {}

void NeighbourListBox::SetNeighbours(finalcut::FWidget* left,
                                     finalcut::FWidget* right) {
  left_ = left;
  right_ = right;
}

void NeighbourListBox::SetClickHandler(std::function<void()> handler) {
  on_click_ = std::move(handler);
}

std::string NeighbourListBox::CurrentText() const {
  if (getCount() == 0)
    return "";
  return getItem(currentItem()).getText().toString();
}

void NeighbourListBox::onKeyPress(finalcut::FKeyEvent* ev) {
  if (MoveToNeighbour(this, ev, left_, right_))
    return;
  FListBox::onKeyPress(ev);
}

void NeighbourListBox::onMouseUp(finalcut::FMouseEvent* ev) {
  FListBox::onMouseUp(ev);
  const bool on_item =
      ev->getX() > 1 && ev->getX() < static_cast<int>(getWidth()) &&
      ev->getY() > 1 && ev->getY() < static_cast<int>(getHeight());
  if (ev->getButton() == finalcut::MouseButton::Left && on_item &&
      getCount() > 0 && on_click_) {
    on_click_();
  }
}

DriveBox::DriveBox(finalcut::FWidget* parent) : FComboBox{parent} {
  setShadow(false);
  unsetEditable();
}

void DriveBox::SetNeighbours(finalcut::FWidget* left,
                             finalcut::FWidget* right) {
  left_ = left;
  right_ = right;
}

void DriveBox::onKeyPress(finalcut::FKeyEvent* ev) {
  if (MoveToNeighbour(this, ev, left_, right_))
    return;
  FComboBox::onKeyPress(ev);
}

}  // namespace zp
