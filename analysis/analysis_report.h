#ifndef ZP_ANALYSIS_ANALYSIS_REPORT_H_
#define ZP_ANALYSIS_ANALYSIS_REPORT_H_

#include <string>

#include "analysis/backtest.h"
#include "analysis/chance_analysis.h"

namespace zp {

enum class ReportFormat { kTable, kCsv };

// The tests with their verdicts, then the numbers one by one. The CSV form
// has the same content: a table "test;statistik;fg;p;urteil", an empty
// line, then "zahl;anzahl;erwartet;abweichung;p;p_holm;urteil".
std::string ChanceReportText(const ChanceReport& report,
                             const std::string& heading, ReportFormat format);

// The hit counts beside their expectation, the draws with three or more
// hits and the verdict. CSV: "treffer;beobachtet;erwartet" with the rows
// 0..6 and "3+", an empty line, then "statistik;fg;p;urteil".
std::string BacktestReportText(const BacktestResult& result,
                               const std::string& heading, ReportFormat format);

}  // namespace zp

#endif  // ZP_ANALYSIS_ANALYSIS_REPORT_H_
