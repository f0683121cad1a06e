/*
 * Asks for the number range and the start week of a new file and returns both, or nothing when
 * cancelled. The scroll bars hold the values themselves; their change handlers only rewrite the
 * caption that belongs to each bar. RunNewFileDialog reuses one dialog object, so it resets the
 * confirmed flag before each run and reads the bars only after OK.
 */
#include "ui/shell/fGrundDaten.h"

#include "core/draw.h"
#include "core/file_operations.h"
#include "core/screen.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FPoint;
using finalcut::FSize;

constexpr int kWidth = 46;
constexpr int kHeight = 12;
constexpr int kBarWidth = 40;

// One cell of slider: the bar stands for single values, not for pages.
void ShowSmallSlider(RangeScroll& bar) {
  // The first argument counts the values with both ends included: a range of 1 to 10 gives 10
  // positions, each one page long.
  bar.setPageSize(bar.Max() - bar.Min() + 1, 1);
}

}  // namespace

fGrundDaten::fGrundDaten(finalcut::FWidget* parent) : RedrawingDialog{parent} {
  InitLayout();
  InitCallbacks();
}

NewFileSettings fGrundDaten::Settings() const {
  // The order follows the fields of NewFileSettings: number range first, then start position.
  return {hbZaBereich.Value(), hbStart.Value()};
}

void fGrundDaten::onShow(finalcut::FShowEvent* ev) {
  // The base handler runs first, so the bars are drawn after whatever it puts on the window.
  RedrawingDialog::onShow(ev);
  hbZaBereich.redraw();
  hbStart.redraw();
}

void fGrundDaten::InitLayout() {
  setText("Neue Datei");
  // Window positions count from 1, hence the added 1: on 80 columns the left edge is 1 + (80 - 46)
  // / 2 = 18.
  setGeometry(FPoint{1 + (kScreenColumns - kWidth) / 2,
                     1 + (kScreenRows - kHeight) / 2},
              FSize{kWidth, kHeight}, false);
  bzZaBereich.setGeometry(FPoint{3, 2}, FSize{kBarWidth, 1}, false);
  hbZaBereich.setGeometry(FPoint{3, 3} + kScrollbarOffset, FSize{kBarWidth, 1},
                          false);
  bdLinie.setGeometry(FPoint{2, 4}, FSize{kWidth - 4, 1}, false);
  bdLinie.setText(finalcut::FString(kWidth - 4, L'─'));
  bzStart.setGeometry(FPoint{3, 5}, FSize{kBarWidth, 1}, false);
  hbStart.setGeometry(FPoint{3, 6} + kScrollbarOffset, FSize{kBarWidth, 1},
                      false);
  bOK.setGeometry(FPoint{8, 8}, FSize{12, 1}, false);
  bAbbrechen.setGeometry(FPoint{25, 8}, FSize{14, 1}, false);
  bOK.unsetShadow();
  bAbbrechen.unsetShadow();

  hbZaBereich.SetRange(kLowestNumberRange, kHighestNumber);
  hbZaBereich.SetSmallChange(1);
  hbZaBereich.SetLargeChange(1);
  hbZaBereich.SetValue(kHighestNumber);
  ShowSmallSlider(hbZaBereich);
  // The change handlers are attached later, in InitCallbacks, so the first captions are set by
  // hand and must match the values given to the bars.
  bzZaBereich.setText(Wide(NumberRangeCaption(kHighestNumber)));
  bzZaBereich.setAccelWidget(&hbZaBereich);

  hbStart.SetRange(kFirstRangePosition, kLastRangePosition);
  hbStart.SetSmallChange(1);
  // A large step moves the start by a whole year of weeks, a small one by a single week.
  hbStart.SetLargeChange(kWeeksPerYear);
  hbStart.SetValue(kFirstRangePosition);
  ShowSmallSlider(hbStart);
  bzStart.setText(kInitialStartCaption);
  bzStart.setAccelWidget(&hbStart);
}

void fGrundDaten::InitCallbacks() {
  bOK.addCallback("clicked", this, &fGrundDaten::cb_bOKClicked);
  bAbbrechen.addCallback("clicked", this, &fGrundDaten::cb_bAbbrechenClicked);
  hbZaBereich.SetChangeHandler([this] { cb_hbZaBereichChanged(); });
  hbStart.SetChangeHandler([this] { cb_hbStartChanged(); });
}

void fGrundDaten::cb_bOKClicked() {
  confirmed_ = true;
  hide();
}

void fGrundDaten::cb_bAbbrechenClicked() {
  confirmed_ = false;
  hide();
}

void fGrundDaten::cb_hbZaBereichChanged() {
  bzZaBereich.setText(Wide(NumberRangeCaption(hbZaBereich.Value())));
  bzZaBereich.redraw();
}

void fGrundDaten::cb_hbStartChanged() {
  bzStart.setText(Wide(StartCaption(hbStart.Value())));
  bzStart.redraw();
}

std::optional<NewFileSettings> RunNewFileDialog(ModalHost& host) {
  fGrundDaten& dialog = KeptDialog<fGrundDaten>(host);
  // The kept dialog may still be confirmed from its last use; without the reset, leaving it by Esc
  // would return settings.
  dialog.PrepareToShow();
  RunModal(host, dialog, dialog.FirstFocus());
  // Cancelling discards only the result: the bars keep their positions, and the dialog opens with
  // them next time.
  if (!dialog.Confirmed())
    return std::nullopt;
  return dialog.Settings();
}

}  // namespace zp
