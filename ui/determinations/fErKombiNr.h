#ifndef ZP_UI_DETERMINATIONS_FERKOMBINR_H_
#define ZP_UI_DETERMINATIONS_FERKOMBINR_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <final/final.h>

#include "ui/shell/engine_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/count_box.h"
#include "ui/widgets/label.h"
#include "ui/widgets/search_controls.h"

namespace zp {

// What the window searches: draws by KombiNr ("Kombinationszahlen") or by
// the sum of their numbers ("Summenzahlen").
enum class CombinationMode { kKombiNr, kSum };

// The window of both searches: bounds, an end-digit pattern and the list of
// the draws found, ordered by the value tested.
class fErKombiNr final : public EngineWindow {
 public:
  fErKombiNr(AppState& state, ZpApp& app, CombinationMode mode,
             finalcut::FWidget* parent);

  finalcut::FWidget& FirstFocus() { return tVon; }

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  const char* Caption() const;
  void InitLayout();
  void InitCallbacks();
  void ShowFound(const std::vector<std::string>& lines);
  void cb_bOKClicked();
  void cb_bDruckenClicked();
  void cb_InputChanged();

  const CombinationMode mode_;
  Label bzFortschritt{this};
  std::array<Label, 2> bzEingabe{Label{this}, Label{this}};
  Label bzStrich{"-", this};
  MirroredList lListe{this};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  finalcut::FButton bDrucken{"&Drucken", this};
  Label bzAnzahl{this};
  CountBox tVon{this};
  CountBox tBis{this};
  CountBox tEndziffer{this};

  std::vector<std::string> lines_;
  std::string searched_end_digits_;
};

// "&Kombinationszahlen" and "&Summenzahlen".
void CombinationSearchCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_DETERMINATIONS_FERKOMBINR_H_
