#ifndef ZP_UI_SELECTING_LINE_EDIT_H_
#define ZP_UI_SELECTING_LINE_EDIT_H_

#include <final/final.h>

namespace zp {

// A one-line text box whose text is selected on entry: the first character
// typed replaces it, Backspace or Delete clears it, a cursor key keeps it.
// Up/Page Up and Down/Page Down move the focus to the given controls.
//
// FLineEdit has no selection of its own; the selected text is shown by
// printing it over the box in the selection colours.
class SelectingLineEdit : public finalcut::FLineEdit {
 public:
  explicit SelectingLineEdit(finalcut::FWidget* parent = nullptr);

  // Either may be null: that key then stays with the box and its dialog.
  // Without page keys only Up and Down move.
  void SetFocusTargets(finalcut::FWidget* up, finalcut::FWidget* down,
                       bool page_keys_move = true);
  // Gives the box the focus with its whole text selected (setFocus from
  // code sends no focus-in event).
  void FocusSelected();

  void onFocusIn(finalcut::FFocusEvent* ev) override;
  // Focus moves and the selection first, then the line edit's own keys.
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 protected:
  // True when the key moved the focus away.
  bool MoveFocusByKey(finalcut::FKey key);
  // Runs when the focus leaves the box; called here when a key of the box
  // moves it away, which sends no focus-out event.
  virtual void FocusLeaving() {}
  // Applies the selection to a key before the line edit sees it; true when
  // the key is used up (an erase key that cleared the selected text).
  bool TakeSelection(finalcut::FKey key);
  // Selects the whole text, as entering the box does.
  void SelectAllText();

 private:
  void ShowSelection();

  finalcut::FWidget* up_target_ = nullptr;
  finalcut::FWidget* down_target_ = nullptr;
  bool page_keys_move_ = true;
  bool select_all_ = false;
};

}  // namespace zp

#endif  // ZP_UI_SELECTING_LINE_EDIT_H_
