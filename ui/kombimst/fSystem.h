#ifndef ZP_UI_KOMBIMST_FSYSTEM_H_
#define ZP_UI_KOMBIMST_FSYSTEM_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <final/final.h>

#include "systems/system_request.h"
#include "ui/widgets/count_box.h"
#include "ui/widgets/label.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/selecting_line_edit.h"

namespace zp {

// What the system dialog returns: the system asked for and the price of a
// row in cents.
struct SystemChoice {
  SystemRequest request;
  std::int64_t cents_per_row = 0;
};

// The system dialog: the kind ("&Vollsystem" or "Ver&kürztes System"), the
// guarantee t if m, the key numbers and the price per row. Kept for the
// whole run, so the last entries are offered again. "System prüfen" uses
// it without the price.
class fSystem final : public RedrawingDialog {
 public:
  fSystem(ModalHost& host, finalcut::FWidget* parent);

  // Shows the dialog for the numbers, with the keys picked in the number
  // field; the choice once "&OK" found it valid (bad input is refused with
  // a German message and the dialog stays), nullopt after "&Abbrechen" or
  // Esc. with_price asks for the price and, before a Vollsystem of more
  // than a million rows, whether to build it.
  std::optional<SystemChoice> Choose(const std::string& caption,
                                     const std::vector<int>& numbers,
                                     const std::vector<int>& keys,
                                     bool with_price);

 private:
  void InitLayout();
  void InitCallbacks();
  void ShowKind();
  std::optional<SystemChoice> ReadChoice();
  bool Refuse(const std::string& text, finalcut::FWidget& focus);
  void cb_oArtClicked();
  void cb_bOKClicked();

  ModalHost& host_;
  finalcut::FButtonGroup rArt{"Art", this};
  finalcut::FRadioButton oVoll{"&Vollsystem", &rArt};
  finalcut::FRadioButton oVerkuerzt{"Ver&kürztes System", &rArt};
  Label bzRichtige{"&Richtige (t):", this};
  CountBox tRichtige{this};
  Label bzGezogen{"&gezogen (m):", this};
  CountBox tGezogen{this};
  Label bzGarantie{this};
  Label bzBank{"&Bankzahlen:", this};
  SelectingLineEdit tBank{this};
  Label bzPreis{"&Preis je Reihe:", this};
  SelectingLineEdit tPreis{this};
  Label bzEuro{"€", this};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};

  std::vector<int> numbers_;
  bool with_price_ = true;
  std::optional<SystemChoice> choice_;
};

}  // namespace zp

#endif  // ZP_UI_KOMBIMST_FSYSTEM_H_
