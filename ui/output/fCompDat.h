#ifndef ZP_UI_OUTPUT_FCOMPDAT_H_
#define ZP_UI_OUTPUT_FCOMPDAT_H_

#include <array>
#include <string>

#include <final/final.h>

#include "core/draw.h"
#include "output/system_file_evaluation.h"
#include "output/system_file_reader.h"
#include "ui/shell/engine_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/control_array.h"
#include "ui/widgets/frame_box.h"
#include "ui/widgets/label.h"

namespace zp {

// "Dateiauswertung": reads a system file while showing the running totals
// and the progress, then shows the totals of all its rows under the caption
// "Auswerteergebnis der Datei " + name and can print them. "&Abbrechen"
// stops the reading and closes; afterwards it closes.
class fCompDat final : public EngineWindow, public SystemFileView {
 public:
  fCompDat(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  // Shows the window modally and evaluates the open file at once.
  void Evaluate(SystemFileReader& reader, const std::string& name);

  // SystemFileView.
  void ShowTotals(const HitTotals& totals) override;
  // The ASC bar grows to 44 characters in a label wide enough for the KM3
  // progress text.
  void SetProgress(long long done, long long total) override;

 protected:
  void onTimer(finalcut::FTimerEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void PlaceTotals(int value_width);
  void Run();
  void cb_bDruckenClicked();

  Label bzFortschritt{this};
  FrameBox rTreffer{"Anzahl Treffer", this};
  // Indexed by class code.
  std::array<ClickLabel, kHitClassCount> bzErgebnis =
      ControlArray<ClickLabel, kHitClassCount>(
          [this](std::size_t) { return ClickLabel{&rTreffer}; });
  std::array<ClickLabel, kHitClassCount> Ergebnis =
      ControlArray<ClickLabel, kHitClassCount>(
          [this](std::size_t) { return ClickLabel{&rTreffer}; });
  finalcut::FButton bDrucken{"&Drucken", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};

  SystemFileReader* reader_ = nullptr;
  std::string name_;
  HitTotals totals_{};
  int value_width_ = 0;
};

// "Datei &auswerten": a system file chosen and evaluated.
void EvaluateSystemFileCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_OUTPUT_FCOMPDAT_H_
