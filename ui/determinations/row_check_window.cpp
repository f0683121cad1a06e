#include "ui/determinations/row_check_window.h"

#include <cstdint>

#include "core/draw_store.h"
#include "output/print_layout.h"
#include "ui/output/fDrucken.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/wide_text.h"

namespace zp {

using finalcut::FKey;

RowCheckFrame::RowCheckFrame(ZpApp& app, CommandId id,
                             std::string_view help_line,
                             std::string_view refusal)
    : frame_{app, id, help_line} {
  if (frame_.Refused())
    return;
  AppState& state = app.state();
  ReadNumberField(state);
  allowed_ = state.MarkedCount == 6;
  if (!allowed_)
    ShowMessage(app, refusal);
}

RowCheckWindow::RowCheckWindow(AppState& state, ZpApp& app,
                               finalcut::FWidget* parent)
    : EngineWindow{state, app, parent} {}

void RowCheckWindow::Place(std::string_view caption, int width, int height) {
  caption_ = caption;
  setText(Wide(caption_));
  setGeometry(
      CentredPosition(*getParentWidget(), width, height),
      {static_cast<std::size_t>(width), static_cast<std::size_t>(height)},
      false);
}

void RowCheckWindow::WireControls(std::span<OptionButton> options,
                                  int first_value, finalcut::FButton& ok,
                                  finalcut::FButton& print,
                                  finalcut::FButton& cancel) {
  options_ = options;
  first_value_ = first_value;
  ok_ = &ok;
  print_ = &print;
  cancel_ = &cancel;
  print.setDisable();
  ok.addCallback("clicked", [this] { cb_bOKClicked(); });
  print.addCallback("clicked", [this] { cb_bDruckenClicked(); });
  SetAbortButton(cancel);
  for (OptionButton& option : options_) {
    option.addCallback("clicked", [this] { cb_OptionClicked(); });
    option.SetStartHandler([this] { cb_bOKClicked(); });
  }
  FollowChoice(options_, selected_option_);
}

finalcut::FWidget& RowCheckWindow::FirstFocus() {
  return options_[static_cast<std::size_t>(SelectedValue() - first_value_)];
}

void RowCheckWindow::SelectValue(int value) {
  selected_option_ = value - first_value_;
  auto& option = options_[static_cast<std::size_t>(selected_option_)];
  option.setChecked();
  if (isShown()) {
    option.setFocus();
    option.getParentWidget()->redraw();
  }
}

int RowCheckWindow::SelectedValue() const {
  return first_value_ + selected_option_;
}

void RowCheckWindow::cb_bOKClicked() {
  if (IsRunning() || app().EvaluationActive() != kEvaluationIdle)
    return;
  checked_value_ = SelectedValue();
  ClearResult();
  RunEngine([this](EngineHost& host) { RunCheck(host, checked_value_); });
  ShowResult();
  print_->setEnable();
  print_->redraw();
}

void RowCheckWindow::cb_bDruckenClicked() {
  const ListReport report = Report(checked_value_);
  const AppState& state = this->state();
  PrintToChosenDestination(app(), [&report, &state](PrintChannel& channel) {
    PrintListReport(channel, state, report, TodayDdMmYy());
  });
}

void RowCheckWindow::cb_OptionClicked() {
  if (IsRunning())
    return;
  print_->setDisable();
  print_->redraw();
  ClearResult();
}

// Enter runs the check unless a button has the focus; Alt and the digit of
// an option chooses it, as the toolkit's access keys of digit captions are
// not reliable.
void RowCheckWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  if (EnterRunsDefault(*ev, AnyHasFocus({print_, cancel_}),
                       [this] { cb_bOKClicked(); }))
    return;
  const FKey key = ev->key();
  const auto code = static_cast<std::uint32_t>(key);
  const auto first = static_cast<std::uint32_t>(FKey::Meta_0) +
                     static_cast<std::uint32_t>(first_value_);
  if (code >= first && code < first + options_.size()) {
    ev->accept();
    SelectValue(first_value_ + static_cast<int>(code - first));
    cb_OptionClicked();
    return;
  }
  EngineWindow::onKeyPress(ev);
}

}  // namespace zp
