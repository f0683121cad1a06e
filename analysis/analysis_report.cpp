#include "analysis/analysis_report.h"

#include <algorithm>
#include <cstdio>

#include "core/text_width.h"

namespace zp {
namespace {

std::string Fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string PValue(double p) {
  return Fixed(p, 4);
}

std::string Right(const std::string& s, int width) {
  return PadLeft(s, width);
}
std::string Left(const std::string& s, int width) {
  return PadRight(s, width);
}

std::string TestLine(const ChanceTest& t, ReportFormat format) {
  if (format == ReportFormat::kCsv)
    return t.name + ";" + Fixed(t.statistic, 2) + ";" +
           std::to_string(t.degrees_of_freedom) + ";" + PValue(t.p_value) +
           ";" + VerdictText(t.p_value) + "\n";
  return Left(t.name, 32) + Right(Fixed(t.statistic, 2), 10) +
         Right(std::to_string(t.degrees_of_freedom), 5) +
         Right(PValue(t.p_value), 9) + "   " + VerdictText(t.p_value) + "\n";
}

std::string NumberLine(const NumberDeviation& d, ReportFormat format) {
  if (format == ReportFormat::kCsv)
    return std::to_string(d.number) + ";" + std::to_string(d.count) + ";" +
           Fixed(d.expected, 1) + ";" + Fixed(d.deviation, 2) + ";" +
           PValue(d.p_value) + ";" + PValue(d.p_holm) + ";" +
           VerdictText(d.p_holm) + "\n";
  return Right(std::to_string(d.number), 4) +
         Right(std::to_string(d.count), 8) + Right(Fixed(d.expected, 1), 10) +
         Right(Fixed(d.deviation, 2), 12) + Right(PValue(d.p_value), 9) +
         Right(PValue(d.p_holm), 10) + "   " + VerdictText(d.p_holm) + "\n";
}

double SmallestHolm(const ChanceReport& report) {
  double p = 1;
  for (const NumberDeviation& d : report.numbers)
    p = std::min(p, d.p_holm);
  return p;
}

}  // namespace

std::string ChanceReportText(const ChanceReport& report,
                             const std::string& heading, ReportFormat format) {
  std::string text;
  if (format == ReportFormat::kCsv) {
    text = "test;statistik;fg;p;urteil\n";
    for (const ChanceTest& t : report.tests)
      text += TestLine(t, format);
    text += "\nzahl;anzahl;erwartet;abweichung;p;p_holm;urteil\n";
    for (const NumberDeviation& d : report.numbers)
      text += NumberLine(d, format);
    return text;
  }
  text = heading + "\n\n" + Left("Test", 32) + Right("Statistik", 10) +
         Right("FG", 5) + Right("p-Wert", 9) + "   Urteil\n";
  for (const ChanceTest& t : report.tests)
    text += TestLine(t, format);
  text += Left("Einzelne Zahlen (Holm)", 56) + "   " +
          VerdictText(SmallestHolm(report)) + "\n";
  text +=
      "Jeder Test irrt bei 5 %: unter zwanzig Tests weicht einer auch "
      "durch Zufall ab.\n\n";
  text += "Zahl  Anzahl  Erwartet  Abweichung   p-Wert  p (Holm)   Urteil\n";
  for (const NumberDeviation& d : report.numbers)
    text += NumberLine(d, format);
  return text;
}

std::string BacktestReportText(const BacktestResult& r,
                               const std::string& heading,
                               ReportFormat format) {
  const bool csv = format == ReportFormat::kCsv;
  std::string text = csv ? "treffer;beobachtet;erwartet\n"
                         : heading + "\n\nTreffer  Beobachtet   Erwartet\n";
  const auto row = [&](const std::string& hits, long long observed,
                       double expected) {
    text += csv ? hits + ";" + std::to_string(observed) + ";" +
                      Fixed(expected, 2) + "\n"
                : Right(hits, 7) + Right(std::to_string(observed), 12) +
                      Right(Fixed(expected, 2), 11) + "\n";
  };
  for (int k = 0; k < static_cast<int>(r.observed.size()); ++k)
    row(std::to_string(k), r.observed[k], r.expected[k]);
  row("3+", r.three_or_more, r.expected_three_or_more);
  const std::string verdict = VerdictText(r.test.p_value);
  if (csv)
    return text + "\nstatistik;fg;p;urteil\n" + Fixed(r.test.statistic, 2) +
           ";" + std::to_string(r.test.degrees_of_freedom) + ";" +
           PValue(r.test.p_value) + ";" + verdict + "\n";
  return text + "\nChi-Quadrat " + Fixed(r.test.statistic, 2) + ", FG " +
         std::to_string(r.test.degrees_of_freedom) + ", p-Wert " +
         PValue(r.test.p_value) + ": " + verdict + "\n";
}

}  // namespace zp
