#ifndef ZP_UI_SHELL_FFARBEN_H_
#define ZP_UI_SHELL_FFARBEN_H_

#include <array>
#include <utility>

#include <final/final.h>

#include "core/colour_settings.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/colour_option_button.h"
#include "ui/widgets/option_choice.h"

namespace zp {

class ZpApp;

// The dialog "Farbeinstellung": three groups of nine colours for the
// picture fields, the title bar and the menu bar. A choice changes the
// settings at once; the caller restores them when the dialog was cancelled.
class fFarben final : public finalcut::FDialog {
 public:
  fFarben(ColourSettings& colours, finalcut::FWidget* parent);

  bool Confirmed() const { return confirmed_; }
  // The selected "Bildfelder" element, which takes the focus first.
  finalcut::FWidget& FirstFocus();

 private:
  using Options = std::array<ColourOptionButton, kColourOptions.size()>;
  using Chooser = bool (*)(ColourSettings&, int);

  // The nine options of a group, built in place.
  template <std::size_t... K>
  static Options MakeOptions(finalcut::FButtonGroup& group,
                             std::index_sequence<K...>) {
    return {ColourOptionButton{kColourOptions[K], &group}...};
  }
  static Options MakeOptions(finalcut::FButtonGroup& group) {
    return MakeOptions(group,
                       std::make_index_sequence<kColourOptions.size()>{});
  }

  void InitLayout();
  void InitCallbacks();
  void PlaceGroup(finalcut::FButtonGroup& group, Options& options, int x);
  void ChooseOnToggle(Options& options, Chooser choose, int& chosen);
  void Select(Options& options, Chooser choose, int k, int& chosen);
  void SelectChoices(int field, int title, int menu);
  void Close(bool confirmed);

  ColourSettings& colours_;
  finalcut::FButtonGroup Rahmen1{"&Bildfelder", this};
  finalcut::FButtonGroup Rahmen2{"&Titelzeile", this};
  finalcut::FButtonGroup Rahmen3{"&Menüleiste", this};
  Options oBildFarbe = MakeOptions(Rahmen1);
  Options oTitelFarbe = MakeOptions(Rahmen2);
  Options oMenueFarbe = MakeOptions(Rahmen3);
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bStandart{"&Standard", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  bool confirmed_ = false;
  // The element chosen in each group.
  int field_chosen_ = 0;
  int title_chosen_ = 0;
  int menu_chosen_ = 0;
};

// "&Farben": the colour dialog; the settings are applied when confirmed and
// saved to ZPFARBEN.INI when the user wants.
void ColoursCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_SHELL_FFARBEN_H_
