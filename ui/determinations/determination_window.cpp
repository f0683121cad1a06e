#include "ui/determinations/determination_window.h"

#include "core/draw_store.h"
#include "core/number_format.h"
#include "determinations/determination_series.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/wide_text.h"

namespace zp {

bool DeterminationWindow::MarkRow(const DeterminedRow& determined) {
  ShowPending();
  SetMarkedRow(state(), determined.row);
  app().number_window().EvaluateMarkedRow();
  if (determined.refusal.empty())
    return true;
  Message(determined.refusal, kNoRowTitle);
  return false;
}

void DeterminationWindow::SetProgressLabel(finalcut::FLabel& label) {
  own_progress_label_ = true;
  EngineWindow::SetProgressLabel(label);
}

void DeterminationWindow::SetProgressText(std::string_view text) {
  if (own_progress_label_)
    EngineWindow::SetProgressText(text);
  else
    app().number_window().SetProgressText(text);
}

void DeterminationWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  if (start_ && EnterRunsDefault(*ev, ButtonHasFocus(), start_))
    return;
  EngineWindow::onKeyPress(ev);
}

bool DeterminationWindow::RunSeries(
    int count, const std::function<bool(EngineHost&)>& determine) {
  return RunEngine([this, count, &determine](EngineHost& host) {
    RunDeterminationSeries(state(), host, count, [&host, &determine](int) {
      return determine(host);
    });
  });
}

void DeterminationWindow::ShowCaption(const std::string& caption) {
  setText(Wide(caption));
  if (isShown())
    redraw();
}

void SetBoxText(CountBox& box, const std::string& text) {
  box.setText(Wide(text));
  if (box.isShown())
    box.redraw();
}

void SetUpCountBox(CountBox& box, int digits, const std::string& text,
                   std::function<void()> after) {
  box.SetRules({.length = digits, .caret = digits - 1});
  box.setText(Wide(text));
  box.SetLeaveHandler([&box, digits, after = std::move(after)] {
    const int value = box.Value(0);
    SetBoxText(box, digits == 2 ? FormatNumber2(value) : FormatCount4(value));
    if (after)
      after();
  });
}

int CorrectedBoxValue(CountBox& box, int lowest, int highest) {
  const int value = box.Value(0);
  if (value < lowest) {
    SetBoxText(box, FormatNumber2(lowest));
    return lowest;
  }
  if (value > highest) {
    SetBoxText(box, FormatNumber2(highest));
    return highest;
  }
  return value;
}

}  // namespace zp
