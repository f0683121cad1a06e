// The CSV reader of zpimport: any text is read line by line; the plan for a
// small store never appends a draw before the store's end or twice a day,
// and what it appends saves and reloads.
#include <algorithm>
#include <string_view>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/lottery_file.h"
#include "maintenance/draw_import.h"
#include "tests/fuzz/fuzz_support.h"

using zp::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zp::CsvDraws csv = zp::ReadDrawCsv(text);
  const long lines = 1 + std::count(text.begin(), text.end(), '\n');
  for (std::int64_t line : csv.unreadable_lines)
    Check(line >= 1 && line <= lines, "unreadable line numbers exist");

  // One draw in week 27/2026, built once: the stores are large.
  static const zp::AppState state = [] {
    zp::AppState s;
    zp::BuildLookupTables(s);
    zp::StoreDraw(s, 27, 126, zp::Row{1, 2, 3, 4, 5, 6}, zp::kNoZusatzzahl, 0);
    zp::SetEvaluationRange(s, zp::MakeRangePosition(27, 126),
                           zp::MakeRangePosition(27, 126));
    s.StoreIsNew = false;
    return s;
  }();
  static zp::AppState grown, again;
  for (zp::DrawSeries series :
       {zp::DrawSeries::kWeekend, zp::DrawSeries::kWednesday}) {
    const zp::ImportPlan plan = zp::PlanDrawImport(state, text, series);
    Check(plan.conflicts.size() <= zp::kMaxBadLines + 1u,
          "at most the bad lines and a full store are conflicts");
    for (std::size_t i = 1; i < plan.appended.size(); ++i)
      Check(plan.appended[i - 1].date < plan.appended[i].date,
            "appended draws ascend by date");
    if (plan.appended.empty() || plan.store_full)
      continue;
    grown = state;
    zp::AppendImportedDraws(grown, plan);
    Check(zp::DrawCount(grown) == 1 + static_cast<int>(plan.appended.size()),
          "every planned draw appended");
    zp::SaveLotteryFile(grown, zp::fuzz::ScratchDir(), "CSV.ZP6");
    zp::LoadLotteryFile(again, zp::fuzz::ScratchDir(), "CSV.ZP6");
    Check(zp::DrawCount(again) == zp::DrawCount(grown),
          "the grown file reloads");
  }
  return 0;
}
