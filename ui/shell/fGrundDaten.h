#ifndef ZP_UI_SHELL_FGRUNDDATEN_H_
#define ZP_UI_SHELL_FGRUNDDATEN_H_

#include <optional>
#include <string>

#include <final/final.h>

#include "ui/widgets/label.h"
#include "ui/widgets/range_scroll.h"
#include "ui/widgets/run_modal.h"

namespace zp {

// What the new-file dialog was confirmed with.
struct NewFileSettings {
  int number_range = 49;
  int start_position = 0;  // RangePosition of the first week
};

// The dialog "Neue Datei": the number range N and the start week of the new
// lottery file, each on a scroll bar. Kept between uses, so it opens with
// the values chosen last.
class fGrundDaten final : public RedrawingDialog {
 public:
  explicit fGrundDaten(finalcut::FWidget* parent);

  // True once "&OK" closed the dialog; false after "&Abbrechen" and Esc.
  bool Confirmed() const { return confirmed_; }
  NewFileSettings Settings() const;
  finalcut::FWidget* FirstFocus() { return &hbZaBereich; }
  // Cancelled until OK is pressed.
  void PrepareToShow() { confirmed_ = false; }

 protected:
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void cb_bOKClicked();
  void cb_bAbbrechenClicked();
  void cb_hbZaBereichChanged();
  void cb_hbStartChanged();

  finalcut::FButton bOK{"&OK", this};
  Label bzZaBereich{this};
  RangeScroll hbZaBereich{finalcut::Orientation::Horizontal, this};
  Label bdLinie{this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  Label bzStart{this};
  RangeScroll hbStart{finalcut::Orientation::Horizontal, this};

  bool confirmed_ = false;
};

// Shows the dialog modally; the settings when confirmed.
std::optional<NewFileSettings> RunNewFileDialog(ModalHost& host);

}  // namespace zp

#endif  // ZP_UI_SHELL_FGRUNDDATEN_H_
