#include "output/search_reports.h"

#include <algorithm>

#include "core/text_width.h"
#include "output/print_layout.h"

namespace zp {
namespace {

constexpr int kEndDigitsWidth = 12;

std::vector<std::string> CentredLines(const std::vector<std::string>& lines) {
  std::vector<std::string> framed;
  framed.reserve(lines.size());
  for (const std::string& line : lines)
    framed.push_back(CenteredFrameLine(line));
  return framed;
}

// The first head carries the qualifier; the following ones only the caption.
ListReport CheckReport(std::string_view caption, std::string qualifier,
                       std::vector<std::string> body) {
  const std::string title(caption);
  return {{title, std::move(qualifier), kHeaderWithNumbers},
          {title, "", kHeaderWithNumbers},
          std::move(body)};
}

}  // namespace

void PrintListReport(PrintChannel& channel, const AppState& state,
                     const ListReport& report, const std::string& date_ddmmyy) {
  PagedReport paged(channel, state, report.first, date_ddmmyy);
  paged.SetContinuationTitles(report.continuation);
  paged.Begin();
  paged.BodyLines(report.body);
  paged.Finish();
}

ListReport RepetitionReport(std::string_view caption, int repeat_count,
                            const std::vector<std::string>& lines) {
  const ReportTitles titles{
      std::string(caption),
      repeat_count > 0 ? std::to_string(repeat_count) + "er Wiederholung"
                       : std::string("Wiederholungen"),
      kHeaderWithRange};
  return {titles, titles, CentredLines(lines)};
}

ListReport CombinationSearchReport(std::string_view caption,
                                   std::string_view end_digits,
                                   const std::vector<std::string>& lines) {
  const std::string title(caption);
  return {{title, "Endziffer:" + PadLeft(end_digits, kEndDigitsWidth),
           kHeaderWithRange},
          {title, "", kHeaderWithRange},
          CentredLines(lines)};
}

ListReport DrawGapReport(std::string_view caption, int equal_gaps,
                         const std::vector<std::string>& lines) {
  return CheckReport(caption, std::to_string(equal_gaps) + " gleiche Abstände",
                     CentredLines(lines));
}

ListReport DecompositionReport(std::string_view caption, int subset_size,
                               const std::vector<std::string>& normal,
                               const std::vector<std::string>& sorted) {
  std::vector<std::string> body;
  const std::size_t rows = std::max(normal.size(), sorted.size());
  for (std::size_t i = 0; i < rows; ++i) {
    body.push_back(TwoColumnFrameLine(i < normal.size() ? normal[i] : "",
                                      i < sorted.size() ? sorted[i] : ""));
  }
  return CheckReport(caption, std::to_string(subset_size) + "er Zerlegung",
                     std::move(body));
}

}  // namespace zp
