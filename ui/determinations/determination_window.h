#ifndef ZP_UI_DETERMINATIONS_DETERMINATION_WINDOW_H_
#define ZP_UI_DETERMINATIONS_DETERMINATION_WINDOW_H_

#include <functional>
#include <string>
#include <string_view>

#include <final/final.h>

#include "determinations/row_drawing.h"
#include "ui/shell/engine_window.h"
#include "ui/widgets/count_box.h"

namespace zp {

// The base of the determination windows: an engine window that marks the
// row each determination returns and runs the evaluation refresh of the
// main window for it, and that runs series of determinations.
class DeterminationWindow : public EngineWindow {
 public:
  using EngineWindow::EngineWindow;

  // Into the window's own progress label when it has one; otherwise into
  // the main window's progress line, where the clipboard's size stands.
  void SetProgressText(std::string_view text) override;

  // Enter outside a button starts the window's run, as its OK button would.
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 protected:
  // Runs count determinations (RunDeterminationSeries) with this window as
  // the host; determine builds one row and returns false when none could
  // be built. True when the series ran to its end.
  bool RunSeries(int count, const std::function<bool(EngineHost&)>& determine);
  // Marks the row and runs the evaluation refresh; what is pending is drawn
  // first, so the refresh's help line stands last. A row the engine could
  // not build shows its refusal instead; then false.
  bool MarkRow(const DeterminedRow& determined);
  void SetProgressLabel(finalcut::FLabel& label);
  // What Enter in a box starts.
  void SetStartHandler(std::function<void()> start) {
    start_ = std::move(start);
  }
  // The window's caption, drawn at once.
  void ShowCaption(const std::string& caption);

 private:
  std::function<void()> start_;
  bool own_progress_label_ = false;
};

// A count box of two digits (rewritten by FormatNumber2 when the focus
// leaves it) or four (FormatCount4); after() runs next, if given.
void SetUpCountBox(CountBox& box, int digits, const std::string& text,
                   std::function<void()> after = nullptr);
// The box's value brought into lowest .. highest (an empty box counts as
// 0); a corrected value is written back by FormatNumber2.
int CorrectedBoxValue(CountBox& box, int lowest, int highest);
void SetBoxText(CountBox& box, const std::string& text);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_DETERMINATION_WINDOW_H_
