/*
 * Checks a system file against a requested guarantee inside a modal window. Check keeps its
 * arguments in members, arms a timer and enters the modal loop; the first tick calls Run, which
 * reads and proves the file through RunEngine. A file error or a refusal is shown as a message and
 * closes the window, while a finished check replaces the waiting text with the proof.
 */
#include "ui/kombimst/fSystemPruefen.h"

#include "core/error_text.h"
#include "systems/system_texts.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 70;
constexpr int kHeight = 11;
constexpr int kInnerWidth = kWidth - 4;

}  // namespace

fSystemPruefen::fSystemPruefen(AppState& state, ZpApp& app,
                               finalcut::FWidget* parent)
    : EngineWindow{state, app, parent} {
  InitLayout();
  InitCallbacks();
}

void fSystemPruefen::InitLayout() {
  setText("System prüfen");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  bzErgebnis.setGeometry({2, 1}, {kInnerWidth, 4}, false);
  bzFortschritt.setGeometry({2, 6}, {kInnerWidth, 1}, false);
  SetProgressLabel(bzFortschritt);
  bAbbrechen.setGeometry({28, 8}, {14, 1}, false);
  bAbbrechen.unsetShadow();
}

void fSystemPruefen::InitCallbacks() {
  SetAbortButton(bAbbrechen);
}

void fSystemPruefen::Check(const SystemRequest& request, SystemFileKind kind,
                           const std::string& path, const std::string& name) {
  // Run starts from the timer and takes no arguments, so the request has to be in the members
  // before the modal loop begins.
  request_ = request;
  kind_ = kind;
  path_ = path;
  name_ = name;
  setText(Wide("System prüfen: " + name));
  bzErgebnis.setText("Die Reihen werden gelesen ...");
  addTimer(1);
  RunModal(app(), *this, &bAbbrechen);
}

void fSystemPruefen::onTimer(finalcut::FTimerEvent*) {
  // Deleted first because the timer repeats, and a second tick would read the file again.
  delOwnTimers();
  Run();
}

void fSystemPruefen::Run() {
  SystemCheckResult result;
  bool finished = false;
  try {
    finished = RunEngine([this, &result](EngineHost& host) {
      result = CheckSystemFile(request_, kind_, path_, name_, host);
    });
  } catch (const FileError& error) {
    ShowErrorMessage(app(), error.what());
    CloseDialog();
    return;
  }
  // Tested before the refusal and the proof, because an aborted check leaves no complete result to
  // show.
  if (!finished || result.stopped)
    return;  // aborted: the window has closed
  if (result.refusal) {
    ShowMessage(app(), *result.refusal, MsgButtons::kOk, "Hinweis");
    CloseDialog();
    return;
  }
  std::string text = SystemTitle(result.plan) + "\n";
  // The guarantee line appears for reduced systems only; with title, row count and a one-line
  // proof it fills the four rows of bzErgebnis.
  if (result.plan.kind == SystemKind::kReduced)
    text += "Garantie: " + GuaranteeText(result.plan) + "\n";
  text +=
      RowsText(result.proof.rows) + "\n" + ProofText(result.proof, result.plan);
  bzErgebnis.setText(Wide(text));
  bAbbrechen.setText("&Beenden");
  redraw();
}

}  // namespace zp
