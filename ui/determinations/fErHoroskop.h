#ifndef ZP_UI_DETERMINATIONS_FERHOROSKOP_H_
#define ZP_UI_DETERMINATIONS_FERHOROSKOP_H_

#include <array>
#include <memory>

#include <final/final.h>

#include "ui/shell/menu_tree.h"
#include "ui/widgets/option_button.h"

namespace zp {

class ZpApp;

// "Horoskop": the personal lucky numbers of a star sign.
class fErHoroskop final : public finalcut::FDialog {
 public:
  explicit fErHoroskop(finalcut::FWidget* parent);

  finalcut::FWidget& FirstFocus();
  // The option index of the sign chosen with "&OK" or a double click; -1
  // when the window was left otherwise.
  int ChosenSign() const { return chosen_; }

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  int SelectedSign() const;
  void Choose();

  int chosen_ = -1;

  finalcut::FButtonGroup Rahmen1{"Sternzeichen", this};
  std::array<std::unique_ptr<OptionButton>, 12> oSternzeichen{};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
};

// "&Horoskop": the sign chosen, the horoscope numbers are marked and
// evaluated.
void HoroscopeCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERHOROSKOP_H_
