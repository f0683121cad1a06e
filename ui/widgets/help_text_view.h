#ifndef ZP_UI_WIDGETS_HELP_TEXT_VIEW_H_
#define ZP_UI_WIDGETS_HELP_TEXT_VIEW_H_

#include <functional>

#include <final/final.h>

#include "help/help_browser.h"
#include "help/help_options.h"

namespace zp {

// The text of the shown topic, with its cross-references in the link
// colour and the selected one inverted. Arrows, PgUp/PgDn, Home/End and
// the mouse wheel scroll; Tab and Shift+Tab select a cross-reference,
// Enter or a click opens it through the open handler.
class HelpTextView final : public finalcut::FWidget {
 public:
  HelpTextView(HelpBrowser& browser, finalcut::FWidget* parent);

  void SetColours(const HelpColours& colours) { colours_ = colours; }
  void SetOpenHandler(std::function<void()> handler);
  void SetScrollHandler(std::function<void()> handler);
  // After a new topic: from the top.
  void Reset();
  int Top() const { return top_; }
  int MaxTop() const;
  void SetTop(int top);

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onWheel(finalcut::FWheelEvent* ev) override;

 protected:
  void draw() override;

 private:
  int Rows() const { return static_cast<int>(getHeight()); }
  bool Scroll(finalcut::FKey key);
  void ShowSelectedLink();
  void DrawLine(int row, int line);

  HelpBrowser& browser_;
  HelpColours colours_;
  int top_ = 0;
  std::function<void()> on_open_;
  std::function<void()> on_scroll_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_HELP_TEXT_VIEW_H_
