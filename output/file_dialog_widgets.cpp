#include "output/file_dialog_widgets.h"

#include <utility>

#include "ui/key_kinds.h"

namespace zp {
namespace {

using finalcut::FKey;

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

NameBox::NameBox(finalcut::FWidget* parent) : SelectingLineEdit{parent} {}

void NameBox::onKeyPress(finalcut::FKeyEvent* ev) {
  if (MoveFocusByKey(ev->key()) || TakeSelection(ev->key())) {
    ev->accept();
    return;
  }
  FLineEdit::onKeyPress(ev);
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
