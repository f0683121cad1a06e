#include "ui/selecting_line_edit.h"

#include "ui/key_kinds.h"

namespace zp {

using finalcut::FKey;

void MoveFocusTo(finalcut::FWidget* from, finalcut::FWidget* target) {
  target->setFocus();
  target->redraw();
  if (from)
    from->redraw();
}

SelectingLineEdit::SelectingLineEdit(finalcut::FWidget* parent)
    : FLineEdit{parent} {
  setShadow(false);
}

void SelectingLineEdit::SetFocusTargets(finalcut::FWidget* up,
                                        finalcut::FWidget* down,
                                        bool page_keys_move) {
  up_target_ = up;
  down_target_ = down;
  page_keys_move_ = page_keys_move;
}

void SelectingLineEdit::FocusSelected() {
  MoveFocusTo(finalcut::FWidget::getFocusWidget(), this);
  select_all_ = !getText().isEmpty();
  ShowSelection();
}

void SelectingLineEdit::onFocusIn(finalcut::FFocusEvent* ev) {
  FLineEdit::onFocusIn(ev);
  SelectAllText();
}

void SelectingLineEdit::SelectAllText() {
  select_all_ = !getText().isEmpty();
  ShowSelection();
}

void SelectingLineEdit::onKeyPress(finalcut::FKeyEvent* ev) {
  if (MoveFocusByKey(ev->key()) || TakeSelection(ev->key())) {
    ev->accept();
    return;
  }
  FLineEdit::onKeyPress(ev);
}

bool SelectingLineEdit::MoveFocusByKey(FKey key) {
  finalcut::FWidget* target = nullptr;
  if (key == FKey::Up || (page_keys_move_ && key == FKey::Page_up))
    target = up_target_;
  if (key == FKey::Down || (page_keys_move_ && key == FKey::Page_down))
    target = down_target_;
  if (!target)
    return false;
  select_all_ = false;
  FocusLeaving();
  // setFocus sends no focus-in event: a box reached by a key selects its
  // text here.
  if (auto* box = dynamic_cast<SelectingLineEdit*>(target))
    box->FocusSelected();
  else
    MoveFocusTo(this, target);
  redraw();
  return true;
}

bool SelectingLineEdit::TakeSelection(FKey key) {
  if (!select_all_)
    return false;
  if (IsCursorKey(key)) {
    select_all_ = false;
    return false;
  }
  if (!IsCharacterKey(key) && !IsEraseKey(key))
    return false;
  select_all_ = false;
  setText("");
  if (!IsEraseKey(key))
    return false;
  redraw();
  return true;
}

void SelectingLineEdit::ShowSelection() {
  if (!select_all_ || !isShown())
    return;
  redraw();
  setColor(finalcut::FColor::Black, finalcut::FColor::Cyan);
  // FLineEdit draws its text after a one-cell margin.
  const auto visible = static_cast<std::size_t>(getWidth()) - 2;
  print() << finalcut::FPoint{2, 1} << getText().left(visible);
}

}  // namespace zp
