#ifndef ZP_UI_DETERMINATIONS_ROW_CHECK_WINDOW_H_
#define ZP_UI_DETERMINATIONS_ROW_CHECK_WINDOW_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <final/final.h>

#include "output/search_reports.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/engine_window.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/option_choice.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/search_controls.h"

namespace zp {

// The base of the two checks of the six marked numbers: option buttons
// choose the check's number (their values run on from a first one), "&OK"
// or a double click on an option runs it, "&Drucken" is enabled after a run
// and disabled by any option click, which also empties the result.
class RowCheckWindow : public EngineWindow {
 public:
  // The selected option.
  finalcut::FWidget& FirstFocus();

  void onKeyPress(finalcut::FKeyEvent* ev) override;

 protected:
  RowCheckWindow(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  // The controls the base works with and handles, from the derived
  // InitCallbacks.
  void WireControls(std::span<OptionButton> options, int first_value,
                    finalcut::FButton& ok, finalcut::FButton& print,
                    finalcut::FButton& cancel);
  void SelectValue(int value);

  virtual void RunCheck(EngineHost& host, int value) = 0;
  // Empties the result and its controls.
  virtual void ClearResult() = 0;
  // Shows the result so far.
  virtual void ShowResult() = 0;
  virtual ListReport Report(int value) const = 0;

  // The caption (kept for the printed report) and the size of the window,
  // centred on its parent.
  void Place(std::string_view caption, int width, int height);
  const std::string& Caption() const { return caption_; }

 private:
  int SelectedValue() const;
  void cb_bOKClicked();
  void cb_bDruckenClicked();
  void cb_OptionClicked();

  std::span<OptionButton> options_;
  int first_value_ = 0;
  int selected_option_ = 0;  // index into options_
  int checked_value_ = 0;
  finalcut::FButton* ok_ = nullptr;
  finalcut::FButton* print_ = nullptr;
  finalcut::FButton* cancel_ = nullptr;
  std::string caption_;
};

// A check window whose engine lists its findings while it runs: the window
// keeps the last result and shows it. The derived window gives the engine
// call, the display of a result and the emptying of its lists.
template <class Result>
class FindingsCheckWindow : public RowCheckWindow {
 protected:
  using RowCheckWindow::RowCheckWindow;

  virtual std::optional<Result> Check(int value,
                                      FindingsHost<Result>& host) const = 0;
  virtual void Show(const Result& result) = 0;
  // Empties the lists (the result is empty by then).
  virtual void EmptyLists() = 0;

  const Result& result() const { return result_; }

 private:
  void RunCheck(EngineHost& /*host*/, int value) final {
    FindingsRelay<Result> relay{*this,
                                [this](const Result& so_far) { Show(so_far); }};
    result_ = Check(value, relay).value_or(Result{});
  }
  void ClearResult() final {
    result_ = {};
    EmptyLists();
  }
  void ShowResult() final { Show(result_); }

  Result result_;
};

// The frame of a check command: the command's frame, and the refusal
// message unless exactly six numbers are marked.
class RowCheckFrame {
 public:
  RowCheckFrame(ZpApp& app, CommandId id, std::string_view help_line,
                std::string_view refusal);
  bool Allowed() const { return allowed_; }

 private:
  CommandFrame frame_;
  bool allowed_ = false;
};

// The command of a check window: needs six marked numbers, then shows the
// window, built for this use.
template <class Window>
void RunRowCheckCommand(ZpApp& app, CommandId id, std::string_view help_line,
                        std::string_view refusal) {
  const RowCheckFrame frame{app, id, help_line, refusal};
  if (!frame.Allowed())
    return;
  RunPerUseDialog<Window>(
      app,
      [&app](Window& window) { RunModal(app, window, &window.FirstFocus()); },
      app.state(), app);
}

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_ROW_CHECK_WINDOW_H_
