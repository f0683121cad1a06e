#ifndef ZP_UI_DETERMINATIONS_FKOMBIEIN_H_
#define ZP_UI_DETERMINATIONS_FKOMBIEIN_H_

#include <cstdint>

#include <final/final.h>

#include "ui/widgets/label.h"
#include "ui/widgets/number_box.h"

namespace zp {

class ZpApp;

// The small input window for a combination number.
class fKombiEin final : public finalcut::FDialog {
 public:
  explicit fKombiEin(finalcut::FWidget* parent);

  void SetKombiNr(std::int32_t k);
  // The typed number; 0 for an empty box.
  std::int32_t KombiNr() const;
  bool Confirmed() const { return confirmed_; }
  finalcut::FWidget& FirstFocus() { return tKombiNr; }

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void Close(bool confirmed);

  Label bdLinie{this};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  Label bzTitel{"Bitte eingeben", this};
  Label bzKombiNr{"&KombiNr:", this};
  NumberBox tKombiNr{this};
  bool confirmed_ = false;
};

// Asks for a KombiNr (prefilled with a random one) and replaces the marked
// row by its row; the row is evaluated at once.
void KombiNrQuery(ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FKOMBIEIN_H_
