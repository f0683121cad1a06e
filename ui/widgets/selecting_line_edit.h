#ifndef ZP_UI_WIDGETS_SELECTING_LINE_EDIT_H_
#define ZP_UI_WIDGETS_SELECTING_LINE_EDIT_H_

#include <functional>

#include <final/final.h>

namespace zp {

// A one-line text box whose text is selected whenever it gets the focus:
// the first character typed replaces it, Backspace or Delete clears it, a
// cursor key keeps it. Up/Page Up and Down/Page Down move the focus to the
// given controls.
//
// Entering and leaving are seen however the focus moves: Tab and Shift+Tab,
// an arrow or page key, an access key, a mouse click or code. The toolkit
// sends focus events for Tab only, so both are taken from setFocus, which
// every way of moving the focus goes through (the box that loses the focus
// is unset by the one that gets it).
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
  // Run after the box got the focus (its text is selected by then) and
  // after the focus left it.
  void SetEnterHandler(std::function<void()> handler);
  void SetLeaveHandler(std::function<void()> handler);
  // Gives the box the focus with its whole text selected, also when it
  // has the focus already.
  void FocusSelected();

  bool setFocus(bool enable = true) override;
  // Focus moves and the selection first, then the line edit's own keys.
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  // A click that enters the box keeps the text selected; a click inside
  // the box that has the focus places the cursor.
  void onMouseDown(finalcut::FMouseEvent* ev) override;

 protected:
  // True when the key moved the focus away.
  bool MoveFocusByKey(finalcut::FKey key);
  // Runs once the focus has left the box, before the control that gets it
  // is drawn. An override that rewrites the text calls this one after.
  virtual void FocusLeft();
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
  std::function<void()> on_enter_;
  std::function<void()> on_leave_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_SELECTING_LINE_EDIT_H_
