/*
 * Renders the hit list, the week graph and the row information from the shared AppState into text
 * pictures. results_valid_ gates the list and the graph: Clear drops it, Redraw sets it after an
 * evaluation, and while it is false both are drawn as empty fields. The graph takes two stages:
 * BuildWeekChart caches the counts and the full rows, then ShowWeekHitChart cuts them to the
 * scroll position. A scroll bar's change handler renders its panel again, so scrolling by key only
 * has to set the bar's value.
 */
#include "ui/shell/result_panels.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/hit_class.h"
#include "statistics/hit_analysis.h"
#include "ui/shell/command_frame.h"
#include "ui/widgets/colours.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kHitRowsShown = 10;
// One cell narrower than kPanelWidth, which leaves the last column to the vertical bar.
constexpr int kListWidth = 41;
constexpr int kPanelWidth = 42;
constexpr const char* kGraphCaption = "&Grafik";
constexpr const char* kRowsCaption = "&Reihen";

std::optional<ScrollKey> ScrollKeyOf(FKey key) {
  switch (key) {
    case FKey::Page_up:
      return ScrollKey::kPageUp;
    case FKey::Page_down:
      return ScrollKey::kPageDown;
    case FKey::Home:
      return ScrollKey::kHome;
    case FKey::End:
      return ScrollKey::kEnd;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Members are built in declaration order, so each frame exists before the picture and the bar that
// take it as parent. The callbacks capture this, so the object must stay at its address.
HitResultPanels::HitResultPanels(finalcut::FWidget& area,
                                 finalcut::FSize area_size, AppState& state,
                                 finalcut::FButton& graph_button,
                                 finalcut::FButton& focus_target)
    : area_{area},
      state_{state},
      graph_button_{graph_button},
      focus_target_{focus_target},
      rTreffer1{"Reihen mit Treffer", &area},
      vbTreffer{finalcut::Orientation::Vertical, &rTreffer1, focus_target},
      rGrafik{"Wochengrafik der Treffer", &area},
      hbGrafik{finalcut::Orientation::Horizontal, &rGrafik, focus_target},
      rInfo{"Informationen", &area} {
  InitLayout(area_size);
  InitCallbacks();
}

void HitResultPanels::InitLayout(finalcut::FSize area_size) {
  for (FrameBox* frame : {&rTreffer1, &rGrafik, &rInfo})
    frame->setGeometry({1, 1}, area_size, false);
  // The list covers inner columns 1 to 41. The bar's outer column 43 is inner column 42, directly
  // to the right of it.
  bdTreffer.setGeometry({1, 1}, {kListWidth, kHitRowsShown}, false);
  // Scroll bars are placed in outer coordinates of their frame.
  vbTreffer.setGeometry({kListWidth + 2, 2}, {1, kHitRowsShown}, false);
  vbTreffer.SetRange(0, 0);
  vbTreffer.SetSmallChange(1);
  vbTreffer.SetLargeChange(kHitRowsShown);
  bdGrafik.setGeometry({1, 1}, {kPanelWidth, 9}, false);
  hbGrafik.setGeometry({2, 11}, {kPanelWidth, 1}, false);
  hbGrafik.SetRange(0, kWeekGraphScrollMax);
  // Describes a graph kWeekGraphScrollMax columns wider than the 42 visible ones, in keeping with
  // the range set above.
  hbGrafik.setPageSize(kPanelWidth + kWeekGraphScrollMax, kPanelWidth);
  hbGrafik.SetSmallChange(1);
  hbGrafik.SetLargeChange(kHitRowsShown);
  bdInfo.setGeometry({1, 1}, {kPanelWidth, 10}, false);
  // Matches the initial shown_ of kRows; the three frames share one geometry.
  rGrafik.hide();
  rInfo.hide();
}

void HitResultPanels::InitCallbacks() {
  vbTreffer.SetChangeHandler([this] { ShowHitRows(); });
  hbGrafik.SetChangeHandler([this] { ShowWeekHitChart(); });
  for (PictureBox* picture : {&bdTreffer, &bdGrafik, &bdInfo})
    picture->SetClickHandler([this] { FocusKombiNr(); });
  bdGrafik.SetPressHandlers([this](int x, int y) { ShowValueLabel(x, y); },
                            [this](int, int) { HideValueLabel(); });
}

void HitResultPanels::Clear() {
  // Dropped along with the pictures, so that a later scroll or colour change does not bring the
  // old results back.
  results_valid_ = false;
  for (PictureBox* picture : {&bdTreffer, &bdGrafik, &bdInfo}) {
    picture->Clear();
    picture->RedrawIfShown();
  }
}

// The bar goes back to 0 while the results still count as invalid, so its
// change handler does not render the list that is rendered below.
void HitResultPanels::Redraw() {
  vbTreffer.SetValue(0);
  results_valid_ = true;
  // Built explicitly, because ShowWeekHitChart rebuilds only for another class and would keep old
  // counts when the same class is evaluated again.
  BuildWeekChart();
  ShowRowInfo();
  ShowHitRows();
  ShowWeekHitChart();
}

// From the information panel the toggle goes to whichever of list and
// graph was not shown last.
void HitResultPanels::ToggleGraphPanel() {
  graph_mode_ = !graph_mode_;
  Show(graph_mode_ ? Shown::kGraph : Shown::kRows);
  ShowGraphButtonCaption();
}

// The button offers the other view: "&Reihen" in graph mode.
void HitResultPanels::ShowGraphButtonCaption() {
  graph_button_.setText(graph_mode_ ? kRowsCaption : kGraphCaption);
  graph_button_.redraw();
}

void HitResultPanels::ShowInfoPanel() {
  // graph_mode_ and the button's caption stay as they are; the next toggle relies on them.
  Show(Shown::kInfo);
  ShowRowInfo();
}

void HitResultPanels::LeaveInfoPanel() {
  if (shown_ != Shown::kInfo)
    return;
  // Even if the graph was on view before the information panel, the list comes back, so flag and
  // caption must follow or the next toggle would show the list again.
  graph_mode_ = false;
  Show(Shown::kRows);
  ShowGraphButtonCaption();
}

void HitResultPanels::SetClassText(std::string_view class_text) {
  rTreffer1.SetCaption("Reihen mit " + std::string{class_text});
  rGrafik.SetCaption("Wochengrafik der " + std::string{class_text});
}

void HitResultPanels::ScrollResultPanel(FKey key) {
  const std::optional<ScrollKey> scroll = ScrollKeyOf(key);
  if (!scroll)
    return;
  // True for the information panel too: the keys then move the graph's bar.
  const bool graph = shown_ != Shown::kRows;
  PanelScroll& bar = graph ? hbGrafik : vbTreffer;
  bar.SetValue(ScrolledValue(*scroll, bar.Value(), bar.Max(), graph));
}

void HitResultPanels::ApplyColours() {
  for (PictureBox* picture : {&bdTreffer, &bdGrafik, &bdInfo})
    picture->SetBackColour(FieldBack());
  // The field's text colour as background sets the value label off from the graph beneath it.
  bzGrafik.SetBackColour(FieldFore());
  bzGrafik.RedrawIfShown();
  if (!results_valid_) {
    for (PictureBox* picture : {&bdTreffer, &bdGrafik, &bdInfo})
      picture->RedrawIfShown();
    return;
  }
  // Text is printed with its colour, so new field colours reach it only by printing it again.
  BuildWeekChart();
  ShowRowInfo();
  ShowHitRows();
  ShowWeekHitChart();
}

void HitResultPanels::ShowHitRows() {
  bdTreffer.Clear();
  bdTreffer.SetBackColour(FieldBack());
  if (results_valid_)
    PrintHitRows();
  bdTreffer.RedrawIfShown();
}

void HitResultPanels::PrintHitRows() {
  const int hit_class = ChosenHitClass();
  const int total = HitRowTotal(state_, hit_class);
  const ScrollBarState bar = HitRowsBar(total, vbTreffer.Value());
  vbTreffer.SetRange(0, bar.maximum);
  // With 4 hits the total is raised to 10, equal to the page; with 25 hits the page is 10 of 25.
  vbTreffer.setPageSize(std::max(total, kHitRowsShown), kHitRowsShown);
  for (int word_index :
       HitRowsPage(state_, hit_class, bar.value, kHitRowsShown)) {
    // The spans of one draw stay on one line, marked numbers in their own colour; the empty text
    // after the loop ends the line.
    for (const TextSpan& span : HitRowLine(state_, word_index))
      bdTreffer.PrintText(span.text, span.marked ? MarkedFore() : FieldFore(),
                          false);
    bdTreffer.PrintText("", FieldFore());
  }
}

void HitResultPanels::ShowWeekHitChart() {
  bdGrafik.Clear();
  bdGrafik.SetBackColour(FieldBack());
  if (results_valid_) {
    // A class chosen without a new evaluation shows at the next scroll.
    if (week_chart_class_ != ChosenHitClass())
      BuildWeekChart();
    for (const std::string& row :
         VisibleWeekChart(week_chart_rows_, hbGrafik.Value()))
      bdGrafik.PrintText(row, FieldFore());
  }
  bdGrafik.RedrawIfShown();
}

void HitResultPanels::BuildWeekChart() {
  // Class, counts and rows must change together: the rows are drawn, the value label reads the
  // counts, and the class tells whether both are still current.
  week_chart_class_ = ChosenHitClass();
  week_counts_ = CountWeekHits(state_, week_chart_class_);
  week_chart_rows_ = WeekChartRows(week_counts_);
}

// Does not look at results_valid_, as the lines come straight from the state.
void HitResultPanels::ShowRowInfo() {
  bdInfo.Clear();
  bdInfo.SetBackColour(FieldBack());
  for (const std::string& line : RowInfoLines(state_))
    bdInfo.PrintText(line, FieldFore());
  bdInfo.RedrawIfShown();
}

void HitResultPanels::Show(Shown panel) {
  shown_ = panel;
  SetShownWithChildren(rTreffer1, {&bdTreffer, &vbTreffer},
                       panel == Shown::kRows);
  SetShownWithChildren(rGrafik, {&bdGrafik, &hbGrafik}, panel == Shown::kGraph);
  SetShownWithChildren(rInfo, {&bdInfo}, panel == Shown::kInfo);
  // Comes last, once the visibility of all three frames is settled, because they cover the same
  // cells.
  area_.redraw();
}

int HitResultPanels::ChosenHitClass() const {
  const int code = CodeOfMenuElement(state_.ChosenHitElement);
  // A negative code counts as class 0. The result is therefore never -1, the initial
  // week_chart_class_, and the first valid drawing of the graph cannot mistake the empty cache for
  // a current one.
  return code < 0 ? 0 : code;
}

// The picture reports 1-based cells; the label works in cells from 0.
void HitResultPanels::ShowValueLabel(int x, int y) {
  // A press on cell (5, 3) with the bar at 12 asks for cell (4, 2) at scroll position 12.
  bzGrafik.ShowValue(
      WeekGraphValueLabel(week_counts_, x - 1, y - 1, hbGrafik.Value()),
      FieldFore(), FieldBack());
}

void HitResultPanels::HideValueLabel() {
  bzGrafik.HideValue();
}

void HitResultPanels::FocusKombiNr() {
  focus_target_.setFocus();
  focus_target_.redraw();
}

// Looked up at each call, so changed settings take effect at the next drawing.
finalcut::FColor HitResultPanels::FieldFore() const {
  return PcColour(state_.Colours.FieldFore);
}

finalcut::FColor HitResultPanels::FieldBack() const {
  return PcColour(state_.Colours.FieldBack);
}

finalcut::FColor HitResultPanels::MarkedFore() const {
  return PcColour(state_.Colours.MarkedFore);
}

}  // namespace zp
