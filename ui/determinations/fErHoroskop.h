#ifndef ZP_UI_DETERMINATIONS_FERHOROSKOP_H_
#define ZP_UI_DETERMINATIONS_FERHOROSKOP_H_

#include <array>

#include <final/final.h>

#include "determinations/horoscope.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/control_array.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/option_choice.h"
#include "ui/widgets/wide_text.h"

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
  void Choose();

  int chosen_ = -1;
  int selected_sign_ = kDefaultStarSign;  // the checked oSternzeichen

  finalcut::FButtonGroup Rahmen1{"Sternzeichen", this};
  std::array<OptionButton, kStarSignCaptions.size()> oSternzeichen =
      ControlArray<OptionButton, kStarSignCaptions.size()>(
          [this](std::size_t i) {
            return OptionButton{Wide(kStarSignCaptions[i]), &Rahmen1};
          });
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
};

// "&Horoskop": the sign chosen, the horoscope numbers are marked and
// evaluated.
void HoroscopeCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERHOROSKOP_H_
