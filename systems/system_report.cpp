#include "systems/system_report.h"

#include "output/print_layout.h"
#include "systems/system_texts.h"
#include "systems/vollsystem.h"

namespace zp {
namespace {

constexpr int kRowsPerPrintLine = 3;

}  // namespace

std::vector<std::string> SystemSummaryLines(const SystemResult& system,
                                            std::int64_t cents_per_row) {
  const SystemPlan& plan = system.plan;
  std::vector<std::string> lines{SystemTitle(plan)};
  if (plan.kind == SystemKind::kReduced)
    lines.push_back("Garantie: " + GuaranteeText(plan));
  lines.push_back(RowsText(system.row_count));
  lines.push_back(BoundText(system.lower_bound));
  lines.push_back(ProofText(system.proof, plan));
  lines.push_back(StakeText(system.row_count, cents_per_row));
  if (system.method != "Suche" && system.method != "Vollsystem")
    lines.push_back("Aufbau: " + system.method);
  if (!system.note.empty())
    lines.push_back(system.note);
  if (system.end == BuildEnd::kTimeUp)
    lines.emplace_back(
        "Zeitgrenze erreicht: das kleinste bis dahin gefundene System.");
  if (system.end == BuildEnd::kAborted)
    lines.emplace_back("Abgebrochen: das kleinste bis dahin gefundene System.");
  return lines;
}

std::string SystemFailureText(const SystemResult& system) {
  switch (system.end) {
    case BuildEnd::kAborted:
      return kNothingBuiltText;
    case BuildEnd::kTimeUp:
      return kNoSystemInTimeText;
    case BuildEnd::kFinished:
      break;
  }
  return ProofText(system.proof, system.plan);
}

bool ForEachSystemRow(const SystemResult& system, const RowVisitor& visit) {
  if (!system.built)
    return true;
  if (system.all_rows)
    return ForEachVollsystemRow(system.plan, visit);
  for (PackedMask row : system.rows) {
    if (!visit(row))
      return false;
  }
  return true;
}

void PrintSystemReport(PrintChannel& channel, const AppState& state,
                       const SystemResult& system, std::int64_t cents_per_row,
                       const std::string& date_ddmmyy) {
  PagedReport report(channel, state,
                     {SystemTitle(system.plan), "", kHeaderFileOnly},
                     date_ddmmyy);
  report.Begin();
  for (const std::string& line : SystemSummaryLines(system, cents_per_row))
    report.BodyLine(FrameLine(line, ""));
  report.BodyLine(FrameLine("", ""));
  std::string text;
  int in_line = 0;
  ForEachSystemRow(system, [&](PackedMask row) {
    text += (in_line > 0 ? "   " : "") + RowNumbersText(row);
    if (++in_line == kRowsPerPrintLine) {
      report.BodyLine(CenteredFrameLine(text));
      text.clear();
      in_line = 0;
    }
    return true;
  });
  if (in_line > 0)
    report.BodyLine(CenteredFrameLine(text));
  report.Finish();
}

}  // namespace zp
