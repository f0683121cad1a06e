#ifndef ZP_UI_SHELL_RESULT_PANELS_H_
#define ZP_UI_SHELL_RESULT_PANELS_H_

#include <string>
#include <string_view>
#include <vector>

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "statistics/hit_analysis.h"
#include "ui/widgets/frame_box.h"
#include "ui/widgets/panel_scroll.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/range_scroll.h"
#include "ui/widgets/value_label_box.h"

namespace zp {

// The three lower panels of the number-field window in one place, one of
// them visible: the draws of the chosen hit class ("Reihen mit Treffer"),
// their week graph ("Wochengrafik der Treffer") and the information about
// the marked numbers ("Informationen").
//
// The number-field window holds them as a value member inside the area it
// gives them; graph_button is its "&Grafik"/"&Reihen" button, and clicks
// on the panels give the focus to focus_target.
class HitResultPanels final {
 public:
  HitResultPanels(finalcut::FWidget& area, finalcut::FSize area_size,
                  AppState& state, finalcut::FButton& graph_button,
                  finalcut::FButton& focus_target);
  HitResultPanels(const HitResultPanels&) = delete;
  HitResultPanels& operator=(const HitResultPanels&) = delete;

  // Empties the three pictures.
  void Clear();
  // After a scoring pass: hit-list scroll bar to 0, row info, hit rows,
  // week graph.
  void Redraw();
  // "&Grafik"/"&Reihen" and the keys G and R.
  void ToggleGraphPanel();
  // "&Info" and the key I.
  void ShowInfoPanel();
  // Page Up, Page Down, Home and End typed on the window's buttons.
  void ScrollResultPanel(finalcut::FKey key);
  // The field colours changed.
  void ApplyColours();

  // The Zeigen menu: the information panel gives way to the hit list.
  void LeaveInfoPanel();
  // "Reihen mit " and "Wochengrafik der " + the class text.
  void SetClassText(std::string_view class_text);

  void ShowHitRows();
  void ShowWeekHitChart();
  void ShowRowInfo();

 private:
  enum class Shown { kRows, kGraph, kInfo };

  void InitLayout(finalcut::FSize area_size);
  void InitCallbacks();
  void Show(Shown panel);
  void ShowGraphButtonCaption();
  void PrintHitRows();
  void BuildWeekChart();
  int ChosenHitClass() const;
  void ShowValueLabel(int x, int y);
  void HideValueLabel();
  void FocusKombiNr();
  finalcut::FColor FieldFore() const;
  finalcut::FColor FieldBack() const;
  finalcut::FColor MarkedFore() const;

  finalcut::FWidget& area_;
  AppState& state_;
  finalcut::FButton& graph_button_;
  finalcut::FButton& focus_target_;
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
  // List or graph: the view the graph button toggles between.
  bool graph_mode_ = false;
  // False from a reset of the panels until the next evaluation: the hit
  // classes stored in the draws belong to an earlier marked row then.
  bool results_valid_ = false;
  // The whole week graph of the last count, and the counts its value label
  // shows; scrolling only cuts from it.
  std::vector<std::string> week_chart_rows_;
  ResultValues week_counts_{};
  int week_chart_class_ = -1;
};

}  // namespace zp

#endif  // ZP_UI_SHELL_RESULT_PANELS_H_
