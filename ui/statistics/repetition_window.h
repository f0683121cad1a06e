#ifndef ZP_UI_STATISTICS_REPETITION_WINDOW_H_
#define ZP_UI_STATISTICS_REPETITION_WINDOW_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <final/final.h>

#include "ui/shell/engine_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/count_box.h"
#include "ui/widgets/hit_count_panel.h"
#include "ui/widgets/label.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/option_choice.h"
#include "ui/widgets/search_controls.h"

namespace zp {

enum class RepetitionKind { kFours, kFives };

// The two windows of the repetition searches, alike but for the choice of
// the repeat count, which only the fours have. The start button turns into
// "&Stop" while a search runs; pressing it then stops the search.
class RepetitionWindow : public EngineWindow {
 public:
  finalcut::FWidget& FirstFocus() { return tStartjahr; }

  // The last progress text stays after the search: it tells where the
  // search ended or was stopped.
  void SetProgressText(std::string_view text) override;

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onShow(finalcut::FShowEvent* ev) override;

 protected:
  RepetitionWindow(AppState& state, ZpApp& app, RepetitionKind kind,
                   std::string_view caption, finalcut::FWidget* parent);

 private:
  void InitLayout();
  void InitCallbacks();
  int RepeatCount() const;
  void SelectRepeatCount(int repeat_count);
  void ShowSearchState(bool searching);
  void cb_bSuchenClicked();
  void cb_bDruckenClicked();

  const RepetitionKind kind_;
  const std::string caption_;
  HitCountPanel rTreffer{this, kResultWindowCounts};
  Label bzStartjahr{this};
  CountBox tStartjahr{this};
  Label bzWocheJahr{this};
  finalcut::FButtonGroup rWiederholung{this};
  Label bzAnzahl{"Anzahl ", &rWiederholung};
  std::array<OptionButton, 3> oWiederholung{
      OptionButton{"&2 x", &rWiederholung},
      OptionButton{"&3 x", &rWiederholung},
      OptionButton{"&4 x", &rWiederholung}};
  MirroredList lListe{this};
  finalcut::FButton bSuchen{"&OK", this};
  finalcut::FButton bDrucken{"&Drucken", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};

  std::vector<std::string> lines_;
  std::string progress_text_;
  int searched_repeat_count_ = 0;
  int repeat_option_ = 0;  // index into oWiederholung
};

// "Viererwiederholungen": four-number sets found in 2, 3 or 4 and more draws.
class fStVierer final : public RepetitionWindow {
 public:
  fStVierer(AppState& state, ZpApp& app, finalcut::FWidget* parent);
};

// "Fünferwiederholungen": five-number sets found in two and more draws.
class fStFuenfer final : public RepetitionWindow {
 public:
  fStFuenfer(AppState& state, ZpApp& app, finalcut::FWidget* parent);
};

// "Viererkombination" and "Fünferkombination": opens the window of the
// search.
void RepetitionCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_STATISTICS_REPETITION_WINDOW_H_
