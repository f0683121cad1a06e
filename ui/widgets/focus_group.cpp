/*
 * Passes the focus through a container in both directions. onFocusIn hands it to the first or last
 * usable control, and onChildFocusOut sends it on once it would leave the end control. Both rely
 * on EndControl, which looks at the children afresh each time, so controls hidden or disabled
 * meanwhile are skipped.
 */
#include "ui/widgets/focus_group.h"

#include <vector>

#include "ui/widgets/key_kinds.h"

namespace zp {
namespace {

using finalcut::FocusTypes;

bool CanTakeFocus(const finalcut::FWidget& w) {
  return w.isShown() && w.isEnabled() && w.acceptFocus() && !w.isWindowWidget();
}

}  // namespace

FocusGroup::FocusGroup(finalcut::FWidget* parent) : FWidget{parent} {
  setFocusable(true);
}

// Refuses the focus although the constructor makes the group focusable, which keeps it a stop in
// the Tab order.
bool FocusGroup::setFocus(bool) {
  return false;
}

finalcut::FWidget* FocusGroup::EndControl(bool forward) const {
  std::vector<finalcut::FWidget*> controls;
  for (finalcut::FObject* child : getChildren()) {
    if (!child->isWidget())
      continue;
    auto* widget = static_cast<finalcut::FWidget*>(child);
    if (CanTakeFocus(*widget))
      controls.push_back(widget);
  }
  if (controls.empty())
    return nullptr;
  return forward ? controls.front() : controls.back();
}

void FocusGroup::onKeyPress(finalcut::FKeyEvent* ev) {
  const finalcut::FKey key = ev->key();
  if (finalcut::isFocusNextKey(key)) {
    ev->accept();
    focusNextChild();
  } else if (finalcut::isFocusPrevKey(key)) {
    ev->accept();
    focusPrevChild();
  }
}

void FocusGroup::onFocusIn(finalcut::FFocusEvent* ev) {
  const bool backward = ev->getFocusType() == FocusTypes::PreviousWidget;
  finalcut::FWidget* control = EndControl(!backward);
  if (control) {
    MoveFocusTo(finalcut::FWidget::getFocusWidget(), control);
    return;
  }
  // An empty group passes the focus on in the direction it came; other focus types, such as a
  // direct request, move nothing.
  if (ev->getFocusType() == FocusTypes::NextWidget)
    focusNextChild();
  else if (backward)
    focusPrevChild();
}

void FocusGroup::onChildFocusOut(finalcut::FFocusEvent* ev) {
  const bool forward = ev->getFocusType() == FocusTypes::NextWidget;
  if (!forward && ev->getFocusType() != FocusTypes::PreviousWidget)
    return;
  // Going forward, the end is the last control. With A, B and C, Tab leaves the group from C,
  // while from A or B the event stays unaccepted.
  if (finalcut::FWidget::getFocusWidget() != EndControl(!forward))
    return;
  ev->accept();
  if (forward)
    focusNextChild();
  else
    focusPrevChild();
}

}  // namespace zp
