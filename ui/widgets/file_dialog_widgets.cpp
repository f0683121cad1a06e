/*
 * Controls of a file dialog that pass the focus sideways with Left and Right and report clicks in
 * a list. NeighbourKeys asks MoveToNeighbour first and gives the key to the control's own handling
 * if it was not used.
 */
#include "ui/widgets/file_dialog_widgets.h"

#include <utility>

#include "ui/widgets/key_kinds.h"

namespace zp {

using finalcut::FKey;

bool MoveToNeighbour(finalcut::FWidget* self, finalcut::FKeyEvent* ev,
                     finalcut::FWidget* left, finalcut::FWidget* right) {
  finalcut::FWidget* target = nullptr;
  if (ev->key() == FKey::Left)
    target = left;
  if (ev->key() == FKey::Right)
    target = right;
  // A side without a neighbour leaves the key unused, so the control can still act on it.
  if (!target)
    return false;
  MoveFocusTo(self, target);
  ev->accept();
  return true;
}

NameBox::NameBox(finalcut::FWidget* parent) : SelectingLineEdit{parent} {}

NeighbourListBox::NeighbourListBox(finalcut::FWidget* parent)
    : NeighbourKeys{parent} {}

void NeighbourListBox::SetClickHandler(std::function<void()> handler) {
  on_click_ = std::move(handler);
}

std::string NeighbourListBox::CurrentText() const {
  if (getCount() == 0)
    return "";
  return getItem(currentItem()).getText().toString();
}

void NeighbourListBox::onMouseUp(finalcut::FMouseEvent* ev) {
  // The list finishes its own handling first, so the handler finds it up to date.
  FListBox::onMouseUp(ev);
  // Leaves out the frame: a box 20 wide and 10 high accepts columns 2 to 19 and rows 2 to 9.
  const bool on_item =
      ev->getX() > 1 && ev->getX() < static_cast<int>(getWidth()) &&
      ev->getY() > 1 && ev->getY() < static_cast<int>(getHeight());
  if (ev->getButton() == finalcut::MouseButton::Left && on_item &&
      getCount() > 0 && on_click_) {
    on_click_();
  }
}

DriveBox::DriveBox(finalcut::FWidget* parent) : NeighbourKeys{parent} {
  setShadow(false);
  unsetEditable();
}

}  // namespace zp
