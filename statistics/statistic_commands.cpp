// The menu "&Statistiken": each of its twelve items opens the statistics
// window for its statistic.
#include <algorithm>
#include <array>
#include <vector>

#include "core/draw_store.h"
#include "core/hit_class.h"
#include "statistics/fStListe.h"
#include "statistics/hit_analysis.h"
#include "statistics/statistic_table.h"
#include "ui/command_frame.h"
#include "ui/run_modal.h"

namespace zp {
namespace {

// The menu items, in the order of kStatistics.
constexpr std::array<CommandId, kStatistics.size()> kStatisticItems = {
    CommandId::kWieOft,
    CommandId::kWannZuletzt,
    CommandId::kWieOftWannZuletzt,
    CommandId::kWannWieder,
    CommandId::kWieOftDanach,
    CommandId::kWochenverteilung,
    CommandId::kJahresverteilung,
    CommandId::kGruppenverteilung,
    CommandId::kZweierkombination,
    CommandId::kDreierkombination,
    CommandId::kZahlengruppen,
    CommandId::kWieOftAnPosition,
};

void StatisticCommand(CommandId id, const StatisticSpec& spec) {
  const CommandFrame frame{id, spec.help_line};
  if (frame.Refused())
    return;
  ClearResultCounts(State());
  RunPerUseDialog<fStListe>(
      [](fStListe& window) { RunModal(window, &window.FirstFocus()); }, spec);
  // The week graph of the number-field window shows its value label from
  // the counters the statistic used: they get the weeks back.
  CountWeekHits(State(), std::max(0, CodeOfMenuElement(ChosenHitClassItem())));
}

std::vector<CommandRegistration> RegisterStatistics() {
  std::vector<CommandRegistration> registrations;
  for (std::size_t i = 0; i < kStatistics.size(); ++i) {
    const CommandId id = kStatisticItems[i];
    const StatisticSpec& spec = kStatistics[i];
    registrations.emplace_back(id, [id, &spec] { StatisticCommand(id, spec); });
  }
  return registrations;
}

const std::vector<CommandRegistration> kRegistrations = RegisterStatistics();

}  // namespace
}  // namespace zp
