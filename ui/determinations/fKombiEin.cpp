#include "ui/determinations/fKombiEin.h"

#include <optional>
#include <string>

#include "core/random_source.h"
#include "core/text_width.h"
#include "determinations/kombi_nr_query.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kWidth = 36;
constexpr int kHeight = 10;
constexpr int kClientWidth = kWidth - 2;

}  // namespace

fKombiEin::fKombiEin(finalcut::FWidget* parent) : FDialog{parent} {
  InitLayout();
  InitCallbacks();
}

void fKombiEin::InitLayout() {
  setText("KombiNr");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  bzTitel.setGeometry({3, 1}, {20, 1}, false);
  bdLinie.setText(Wide(Repeat("─", kClientWidth)));
  bdLinie.setGeometry({1, 2}, {kClientWidth, 1}, false);
  bzKombiNr.setGeometry({5, 4}, {10, 1}, false);
  bzKombiNr.setAccelWidget(&tKombiNr);
  tKombiNr.setGeometry({15, 4}, {kKombiNrDigits + 2, 1}, false);
  tKombiNr.setMaxLength(kKombiNrDigits);
  tKombiNr.setText("13983816");
  tKombiNr.SetFocusTargets(&bAbbrechen, &bOK);
  bOK.setGeometry({5, 6}, {10, 1}, false);
  bAbbrechen.setGeometry({19, 6}, {13, 1}, false);
  for (finalcut::FButton* button : {&bOK, &bAbbrechen})
    button->unsetShadow();
}

void fKombiEin::InitCallbacks() {
  bOK.addCallback("clicked", [this] { Close(true); });
  bAbbrechen.addCallback("clicked", [this] { Close(false); });
}

// Enter in the box confirms, as the default button would. A key typed right
// after a focus move can still reach the box, so the focus decides.
void fKombiEin::onKeyPress(finalcut::FKeyEvent* ev) {
  if (EnterRunsDefault(*ev, false, [this] { Close(!bAbbrechen.hasFocus()); }))
    return;
  FDialog::onKeyPress(ev);
}

// The focus is set from code, which sends no focus event; the box needs one
// to select its text on entry.
void fKombiEin::onShow(finalcut::FShowEvent* ev) {
  FDialog::onShow(ev);
  tKombiNr.FocusSelected();
}

void fKombiEin::SetKombiNr(std::int32_t k) {
  tKombiNr.setText(Wide(std::to_string(k)));
}

std::int32_t fKombiEin::KombiNr() const {
  return tKombiNr.Value(0);
}

void fKombiEin::Close(bool confirmed) {
  confirmed_ = confirmed;
  hide();
}

void KombiNrQuery(ZpApp& app) {
  AppState& state = app.state();
  std::mt19937& generator = ProgramRandom();
  SeedFromClock(generator);
  const std::optional<std::int32_t> k =
      RunPerUseDialog<fKombiEin>(app, [&](fKombiEin& dialog) {
        dialog.setText("Abfrage der KombiNr");
        dialog.SetKombiNr(RandomKombiNr(generator, state.NumberRangeMax));
        RunModal(app, dialog, &dialog.FirstFocus());
        return dialog.Confirmed() ? std::optional{dialog.KombiNr()}
                                  : std::nullopt;
      });
  fStZahlen& number_window = app.number_window();
  if (k) {
    MarkRowOfKombiNr(state, *k);
    number_window.EvaluateMarkedRow();
  }
  number_window.KombiNrButton().setFocus();
  number_window.redraw();
}

}  // namespace zp
