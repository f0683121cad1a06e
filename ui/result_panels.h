#ifndef ZP_UI_RESULT_PANELS_H_
#define ZP_UI_RESULT_PANELS_H_

#include <string>
#include <string_view>
#include <vector>

#include <final/final.h>

#include "core/app_state.h"
#include "ui/fStZahlen.h"
#include "ui/frame_box.h"
#include "ui/picture_box.h"
#include "ui/range_scroll.h"
#include "ui/value_label_box.h"

namespace zp {

// A scroll bar of the result panels: the keyboard stays with the window's
// buttons, so a click on the bar hands the focus back to bKombiNr.
class PanelScroll final : public RangeScroll {
 public:
  PanelScroll(finalcut::Orientation orientation, finalcut::FWidget* parent,
              finalcut::FWidget& focus_target);

  void onMouseDown(finalcut::FMouseEvent* ev) override;

 private:
  finalcut::FWidget& focus_target_;
};

// The three lower panels of the number-field window in one place, one of
// them visible: the draws of the chosen hit class ("Reihen mit Treffer"),
// their week graph ("Wochengrafik der Treffer") and the information about
// the marked numbers ("Informationen").
class HitResultPanels final : public ResultPanels {
 public:
  HitResultPanels(fStZahlen& window, finalcut::FWidget& area, AppState& state);
  HitResultPanels(const HitResultPanels&) = delete;
  HitResultPanels& operator=(const HitResultPanels&) = delete;

  void Clear() override;
  void Redraw() override;
  void ToggleGraphPanel() override;
  void ShowInfoPanel() override;
  void ScrollResultPanel(finalcut::FKey key) override;
  void ApplyColours() override;

  // The Zeigen menu: the information panel gives way to the hit list.
  void LeaveInfoPanel() override;
  // "Reihen mit " and "Wochengrafik der " + the class text.
  void SetClassText(std::string_view class_text) override;

  void ShowHitRows();
  void ShowWeekHitChart();
  void ShowRowInfo();

 private:
  enum class Shown { kRows, kGraph, kInfo };

  void InitLayout(finalcut::FWidget& area);
  void InitCallbacks();
  void Show(Shown panel);
  void PrintHitRows();
  void BuildWeekChart();
  int ChosenHitClass() const;
  void ShowValueLabel(int x, int y);
  void HideValueLabel();
  void FocusKombiNr();
  finalcut::FColor FieldFore() const;
  finalcut::FColor FieldBack() const;
  finalcut::FColor MarkedFore() const;

  fStZahlen& window_;
  AppState& state_;
  FrameBox rTreffer1;
  PictureBox bdTreffer{&rTreffer1};
  PanelScroll vbTreffer;
  FrameBox rGrafik;
  PictureBox bdGrafik{&rGrafik};
  PanelScroll hbGrafik;
  ValueLabelBox bzGrafik{&bdGrafik};
  FrameBox rInfo;
  PictureBox bdInfo{&rInfo};
  Shown shown_ = Shown::kRows;
  // False from a reset of the panels until the next evaluation: the hit
  // classes stored in the draws belong to an earlier marked row then.
  bool results_valid_ = false;
  // The whole week graph of the last count; scrolling only cuts from it.
  std::vector<std::string> week_chart_rows_;
  int week_chart_class_ = -1;
};

}  // namespace zp

#endif  // ZP_UI_RESULT_PANELS_H_
