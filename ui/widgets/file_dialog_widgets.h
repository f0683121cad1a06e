#ifndef ZP_UI_WIDGETS_FILE_DIALOG_WIDGETS_H_
#define ZP_UI_WIDGETS_FILE_DIALOG_WIDGETS_H_

#include <functional>
#include <string>

#include <final/final.h>

#include "ui/widgets/selecting_line_edit.h"

namespace zp {

// The name box: any text, selected on entry (the first character typed
// replaces it, Backspace or Delete clears it); Down moves to the file list.
class NameBox final : public SelectingLineEdit {
 public:
  explicit NameBox(finalcut::FWidget* parent);

  void SetDownTarget(finalcut::FWidget* down) {
    SetFocusTargets(nullptr, down, false);
  }
  std::string Text() const { return getText().toString(); }
};

// Left/Right to the neighbours when set; true when the key was used.
bool MoveToNeighbour(finalcut::FWidget* self, finalcut::FKeyEvent* ev,
                     finalcut::FWidget* left, finalcut::FWidget* right);

// A control whose Left and Right keys move the focus to its neighbours.
template <class Control>
class NeighbourKeys : public Control {
 public:
  using Control::Control;

  void SetNeighbours(finalcut::FWidget* left, finalcut::FWidget* right) {
    left_ = left;
    right_ = right;
  }

  void onKeyPress(finalcut::FKeyEvent* ev) override {
    if (!MoveToNeighbour(this, ev, left_, right_))
      Control::onKeyPress(ev);
  }

 private:
  finalcut::FWidget* left_ = nullptr;
  finalcut::FWidget* right_ = nullptr;
};

// The file and directory lists.
class NeighbourListBox final : public NeighbourKeys<finalcut::FListBox> {
 public:
  explicit NeighbourListBox(finalcut::FWidget* parent);

  // Runs after every left click on an item, also on the highlighted one
  // (which sends no "row-changed").
  void SetClickHandler(std::function<void()> handler);
  // Text of the highlighted item, "" when the list is empty.
  std::string CurrentText() const;

  void onMouseUp(finalcut::FMouseEvent* ev) override;

 private:
  std::function<void()> on_click_;
};

// The drop-down drive list, with the same Left and Right moves.
class DriveBox final : public NeighbourKeys<finalcut::FComboBox> {
 public:
  explicit DriveBox(finalcut::FWidget* parent);
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_FILE_DIALOG_WIDGETS_H_
