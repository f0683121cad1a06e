/*
 * Gathers result lines in lines_ and shows them in one area, either as two list boxes or as a
 * chart. Added lines reach the boxes through FillBoxes, which does nothing but set boxes_stale_
 * while the chart is in view; ToggleChart then does the filling when the lists return. The chart's
 * rows, size and values are kept in members, so DrawChart can rebuild the picture after a change
 * of data, position or colours, whether or not it is visible.
 */
#include "ui/statistics/result_lists.h"

#include "output/print_layout.h"
#include "ui/output/fDrucken.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

// The left list covers columns 1 to 30 and the right one 32 to 61, with column 31 as the gap,
// which adds up to the 61 columns of the area. The heading row and 12 list rows make its 13 rows.
constexpr int kListWidth = 30;
constexpr int kListHeight = 12;
constexpr int kHeadingWidth = 28;
constexpr int kSortedListLeft = 32;

}  // namespace

ResultLists::ResultLists(finalcut::FWidget& window, ZpApp& app)
    : app_{app},
      bdListe{&window},
      bzNormal{"&Normale Liste", &bdListe},
      lNormal{&bdListe},
      bzSortiert{"&Sortierte Liste", &bdListe},
      lUmSortiert{&bdListe},
      bdGrafik{&window},
      bzGrafik{&bdGrafik} {
  InitLayout();
  InitCallbacks();
}

void ResultLists::InitLayout() {
  bzNormal.setGeometry({3, 1}, {kHeadingWidth, 1}, false);
  lNormal.setGeometry({1, 2}, {kListWidth, kListHeight}, false);
  bzSortiert.setGeometry({kSortedListLeft + 2, 1}, {kHeadingWidth, 1}, false);
  lUmSortiert.setGeometry({kSortedListLeft, 2}, {kListWidth, kListHeight},
                          false);
  bzNormal.setAccelWidget(&lNormal);
  bzSortiert.setAccelWidget(&lUmSortiert);
  SetPosition(position_);
  bdGrafik.hide();
}

void ResultLists::InitCallbacks() {
  bdGrafik.SetPressHandlers(
      [this](int x, int y) {
        // The handler's coordinates are lowered by one to count from 0: a press reported at (5, 3)
        // looks up cell (4, 2).
        bzGrafik.ShowValue(StatisticChartValueLabel(chart_values_, x - 1, y - 1,
                                                    chart_column_offset_),
                           fore_, back_);
      },
      [this](int, int) { bzGrafik.HideValue(); });
}

void ResultLists::SetPosition(finalcut::FPoint position) {
  position_ = position;
  bdListe.setGeometry(position_, {kWidth, kHeight}, false);
  // The picture is not a child of bdListe, so it does not move with the group and has to be placed
  // again.
  DrawChart();
}

void ResultLists::Clear() {
  lines_.Clear();
  FillBoxes();
}

void ResultLists::Add(std::string line) {
  lines_.Add(std::move(line));
}

void ResultLists::ShowLists() {
  FillBoxes();
}

void ResultLists::FillBoxes() {
  // True while the chart hides the boxes, false otherwise, because the lines below then bring them
  // up to date.
  boxes_stale_ = chart_shown_;
  if (chart_shown_)
    return;
  FillBox(lNormal, lines_.Normal());
  FillBox(lUmSortiert, lines_.Sorted());
}

void ResultLists::FillBox(finalcut::FListBox& box,
                          const std::vector<std::string>& lines) {
  box.clear();
  for (const std::string& line : lines)
    box.insert(Wide(line));
  if (box.isShown())
    box.redraw();
}

void ResultLists::ShowChart(std::vector<std::string> rows, int columns,
                            int column_offset, const ResultValues& values) {
  chart_values_ = values;
  chart_rows_ = std::move(rows);
  chart_columns_ = columns;
  chart_column_offset_ = column_offset;
  DrawChart();
}

void ResultLists::ClearChart() {
  chart_rows_.clear();
  chart_columns_ = 0;
  chart_column_offset_ = 0;
  chart_values_ = {};
  DrawChart();
}

// A chart of m columns is m + 2 wide; its left edge is counted from the
// window's (client x 1). Without a chart the picture covers the area.
void ResultLists::DrawChart() {
  // A value label still open would belong to the chart being replaced.
  bzGrafik.hide();
  finalcut::FPoint place = position_;
  int width = kWidth;
  if (!chart_rows_.empty()) {
    // Only the column is replaced; the row stays that of position_. A chart of 10 columns gets a
    // picture 12 wide.
    place.setX(1 + StatisticChartLeft(chart_columns_));
    width = chart_columns_ + 2;
  }
  bdGrafik.setGeometry(place, {static_cast<std::size_t>(width), kHeight},
                       false);
  bdGrafik.Clear();
  bdGrafik.SetBackColour(back_);
  for (const std::string& row : chart_rows_)
    bdGrafik.PrintText(row, fore_);
  bdGrafik.RedrawIfShown();
}

void ResultLists::ToggleChart() {
  // The flag must change first, since FillBoxes tests it and would otherwise skip the filling
  // below.
  chart_shown_ = !chart_shown_;
  SetShownWithChildren(
      bdListe, {&bzNormal, &lNormal, &bzSortiert, &lUmSortiert}, !chart_shown_);
  if (chart_shown_) {
    bdGrafik.show();
    bdGrafik.redraw();
  } else {
    bzGrafik.hide();
    bdGrafik.hide();
    if (boxes_stale_)
      FillBoxes();
  }
  // Lists and chart can differ in width, so the window repaints the cells that the hidden one
  // leaves uncovered.
  if (finalcut::FWidget* window = bdListe.getParentWidget())
    window->redraw();
}

void ResultLists::ApplyColours(const ColourSettings& colours) {
  fore_ = PcColour(colours.FieldFore);
  back_ = PcColour(colours.FieldBack);
  DrawChart();
}

bool ResultLists::Print(const ReportTitles& titles) const {
  return PrintToChosenDestination(app_, [this, &titles](PrintChannel& channel) {
    // Prints from lines_, not from the boxes, so stale boxes do not matter. titles is captured by
    // reference, so this must run before Print returns.
    PrintStatisticLists(channel, app_.state(), titles, TodayDdMmYy(), lines_);
  });
}

}  // namespace zp
