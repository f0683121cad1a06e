#ifndef ZP_UI_STATISTICS_FSTLISTE_H_
#define ZP_UI_STATISTICS_FSTLISTE_H_

#include <array>
#include <string_view>

#include <final/final.h>

#include "statistics/statistic_table.h"
#include "ui/shell/engine_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/statistics/result_lists.h"
#include "ui/widgets/control_array.h"
#include "ui/widgets/count_box.h"
#include "ui/widgets/frame_box.h"
#include "ui/widgets/label.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/option_choice.h"
#include "ui/widgets/wide_text.h"

namespace zp {

// The window of the twelve frequency statistics, set up for one of them:
// its inputs, "&OK" to run it, the normal and the sorted list or the chart,
// "&Drucken" for both lists. Built per use, so every command finds it with
// its initial contents.
class fStListe final : public EngineWindow {
 public:
  fStListe(AppState& state, ZpApp& app, const StatisticEntry& entry,
           finalcut::FWidget* parent);

  // Where the focus goes when the window opens: the first number field, or
  // the chosen Zusatzzahl option, or "&OK".
  finalcut::FWidget& FirstFocus();

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  // Gives FirstFocus the focus, a number field with its text selected.
  void FocusFirst();
  void InitLayout();
  void LayoutNumberFields();
  void LayoutZusatzzahlOptions();
  void LayoutLegend();
  void LayoutButtons();
  void InitCallbacks();
  void cb_bOKClicked();
  void cb_bGrafikClicked();
  void cb_bDruckenClicked();
  void cb_InputChanged();

  StatisticInputs ReadInputs();
  ZusatzzahlMode ChosenZusatzzahlMode() const;
  void EnableResultButtons(bool enabled);
  void ShowResult(const StatisticResult& result);

  const StatisticEntry& entry_;
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bDrucken{"&Drucken", this};
  finalcut::FButton bGrafik{"&Grafik", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  Label bzFortschritt{this};
  std::array<Label, 2> bzLegende{Label{this}, Label{this}};
  FrameBox rEingabe{"", this, FrameBox::Content::kInputs};
  std::array<CountBox, 2> tEingabe{CountBox{&rEingabe}, CountBox{&rEingabe}};
  finalcut::FButtonGroup rZusatzzahl{"Auswertung Zusatzzahl", this};
  static constexpr std::array<std::string_view, 3> kZusatzzahlCaptions{
      "O&hne", "M&it", "N&ur"};
  // Indexed by Zusatzzahl mode.
  std::array<OptionButton, 3> oZusatzzahl =
      ControlArray<OptionButton, 3>([this](std::size_t i) {
        return OptionButton{Wide(kZusatzzahlCaptions[i]), &rZusatzzahl};
      });
  int zusatzzahl_mode_ = kWithoutZusatzzahl;  // the checked oZusatzzahl
  ResultLists lists_;
};

// An item of the menu "&Statistiken": opens fStListe for its statistic.
void StatisticCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_STATISTICS_FSTLISTE_H_
