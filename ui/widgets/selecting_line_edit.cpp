#include "ui/widgets/selecting_line_edit.h"

#include "ui/widgets/key_kinds.h"

namespace zp {

using finalcut::FKey;

void MoveFocusTo(finalcut::FWidget* from, finalcut::FWidget* target) {
  target->setFocus();
  target->redraw();
  if (from)
    from->redraw();
}

bool IsControlKey(FKey key) {
  return IsCharacterKey(key) || IsEraseKey(key) || IsCursorKey(key) ||
         finalcut::isFocusNextKey(key) || finalcut::isFocusPrevKey(key) ||
         key == FKey::Page_up || key == FKey::Page_down || key == FKey::Enter ||
         key == FKey::Return;
}

bool HandOnToFocus(const finalcut::FWidget& receiver, finalcut::FKeyEvent* ev) {
  finalcut::FWidget* focus = finalcut::FWidget::getFocusWidget();
  if (receiver.hasFocus() || !focus || focus == &receiver ||
      !IsControlKey(ev->key()))
    return false;
  ev->accept();
  finalcut::FApplication::setKeyboardWidget(focus);
  finalcut::FKeyEvent key{finalcut::Event::KeyPress, ev->key()};
  finalcut::FApplication::sendEvent(focus, &key);
  return true;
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

void SelectingLineEdit::SetEnterHandler(std::function<void()> handler) {
  on_enter_ = std::move(handler);
}

void SelectingLineEdit::SetLeaveHandler(std::function<void()> handler) {
  on_leave_ = std::move(handler);
}

void SelectingLineEdit::FocusSelected() {
  MoveFocusTo(finalcut::FWidget::getFocusWidget(), this);
  SelectAllText();
}

bool SelectingLineEdit::setFocus(bool enable) {
  const bool had_focus = hasFocus();
  const bool result = FLineEdit::setFocus(enable);
  if (had_focus && !hasFocus()) {
    select_all_ = false;
    FocusLeft();
  } else if (!had_focus && hasFocus()) {
    SelectAllText();
    if (on_enter_)
      on_enter_();
  }
  return result;
}

void SelectingLineEdit::FocusLeft() {
  if (on_leave_)
    on_leave_();
}

void SelectingLineEdit::SelectAllText() {
  select_all_ = !getText().isEmpty();
  ShowSelection();
}

void SelectingLineEdit::onKeyPress(finalcut::FKeyEvent* ev) {
  if (HandOnToFocus(*this, ev))
    return;
  if (MoveFocusByKey(ev->key()) || TakeSelection(ev->key())) {
    ev->accept();
    return;
  }
  FLineEdit::onKeyPress(ev);
}

void SelectingLineEdit::onMouseDown(finalcut::FMouseEvent* ev) {
  const bool had_focus = hasFocus();
  FLineEdit::onMouseDown(ev);
  if (had_focus)
    select_all_ = false;
  else
    ShowSelection();  // the click drew the box over the selection
}

bool SelectingLineEdit::MoveFocusByKey(FKey key) {
  finalcut::FWidget* target = nullptr;
  if (key == FKey::Up || (page_keys_move_ && key == FKey::Page_up))
    target = up_target_;
  if (key == FKey::Down || (page_keys_move_ && key == FKey::Page_down))
    target = down_target_;
  if (!target)
    return false;
  if (target->isEnabled())
    MoveFocusTo(this, target);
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
