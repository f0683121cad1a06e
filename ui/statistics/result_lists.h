#ifndef ZP_UI_STATISTICS_RESULT_LISTS_H_
#define ZP_UI_STATISTICS_RESULT_LISTS_H_

#include <string>
#include <vector>

#include <final/final.h>

#include "core/app_state_fwd.h"
#include "core/colour_settings.h"
#include "output/print_channel.h"
#include "statistics/statistic_lists.h"
#include "ui/widgets/focus_group.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/value_label_box.h"

namespace zp {

class ZpApp;

// The result area of a statistics-shaped window, held as a value member:
// the normal list (lNormal, "&Normale Liste"), the sorted list
// (lUmSortiert, "&Sortierte Liste", largest count first) and, in the same
// place, the chart picture (bdGrafik) with its value label (bzGrafik) shown
// while the mouse button is held on a column. Lines are collected during a
// run and shown once with ShowLists. Declare it after the window's inputs:
// its lists come last in the tab order. List boxes draw themselves when
// emptied, shown or not, so while the chart is shown they are filled only
// once the lists come back into view.
class ResultLists {
 public:
  // 13 rows of 61 columns.
  static constexpr int kWidth = kStatisticChartWidth;
  static constexpr int kHeight = kStatisticChartRows;

  ResultLists(finalcut::FWidget& window, ZpApp& app);
  ResultLists(const ResultLists&) = delete;
  ResultLists& operator=(const ResultLists&) = delete;

  // The top-left corner of the area, in the window's child coordinates.
  void SetPosition(finalcut::FPoint position);

  // Empties both lists (and their boxes).
  void Clear();
  // One result line; shown at the next ShowLists.
  void Add(std::string line);
  // Fills both list boxes from the lines added.
  void ShowLists();
  const StatisticLines& Lines() const { return lines_; }

  // The chart rows (StatisticChartRows) of a chart of this many columns,
  // centred over the window's 61 columns (StatisticChartLeft from the
  // window's left edge); its column c shows values[c + column_offset] in
  // the value label. ClearChart empties the picture.
  void ShowChart(std::vector<std::string> rows, int columns, int column_offset,
                 const ResultValues& values);
  void ClearChart();
  // Lists or chart; the view stays as toggled until the window goes.
  void ToggleChart();
  bool ChartShown() const { return chart_shown_; }

  // The field colours for the chart (and its value label).
  void ApplyColours(const ColourSettings& colours);

  // Asks for the destination and prints both lists side by side under the
  // titles; false when cancelled or failed (the error was shown).
  bool Print(const ReportTitles& titles) const;

  finalcut::FListBox& NormalList() { return lNormal; }
  finalcut::FListBox& SortedList() { return lUmSortiert; }

 private:
  void InitLayout();
  void InitCallbacks();
  void DrawChart();
  // Both boxes from the lines, when the lists are in view.
  void FillBoxes();
  void FillBox(finalcut::FListBox& box, const std::vector<std::string>& lines);

  ZpApp& app_;
  FocusGroup bdListe;
  Label bzNormal;
  finalcut::FListBox lNormal;
  Label bzSortiert;
  finalcut::FListBox lUmSortiert;
  PictureBox bdGrafik;
  ValueLabelBox bzGrafik;

  StatisticLines lines_;
  std::vector<std::string> chart_rows_;
  finalcut::FPoint position_{1, 1};
  int chart_columns_ = 0;
  int chart_column_offset_ = 0;
  ResultValues chart_values_{};
  bool chart_shown_ = false;
  bool boxes_stale_ = false;
  finalcut::FColor fore_ = finalcut::FColor::Black;
  finalcut::FColor back_ = finalcut::FColor::LightGray;
};

}  // namespace zp

#endif  // ZP_UI_STATISTICS_RESULT_LISTS_H_
