#ifndef ZP_STATISTICS_STATISTIC_TABLE_H_
#define ZP_STATISTICS_STATISTIC_TABLE_H_

#include <array>
#include <string>
#include <string_view>

#include "core/app_state_fwd.h"
#include "core/engine_host.h"
#include "statistics/frequency_statistics.h"

namespace zp {

inline constexpr std::string_view kInvalidInputMessage = "Unzulässige Eingabe";

// What a statistic asks of its two number fields.
enum class InputRule {
  kNone,        // no inputs
  kOneNumber,   // 1 <= value1 <= N
  kTwoNumbers,  // both 1..N and different
  kGroupSize,   // 2 <= value1 <= 6
  kPosition,    // 1 <= value1 <= 6
};

using StatisticEngine = StatisticResult (*)(const AppState&,
                                            const StatisticInputs&,
                                            EngineHost&);

// One command of the menu "&Statistiken" and the statistic it runs in the
// statistics window.
struct StatisticEntry {
  std::string_view code;  // "A".."L", the tag of the progress label
  std::string_view help_line;
  std::string_view caption;      // window caption and print title
  std::string_view input_frame;  // caption of the input frame; "" = hidden
  bool second_input;             // the second number field is shown
  std::string_view preset;       // text of the first number field
  bool zusatzzahl_frame;         // the Zusatzzahl options are shown
  bool group_legend;             // the legend of the groups is shown
  InputRule rule;
  StatisticEngine engine;
};

// The text of the second number field when the window opens.
inline constexpr std::string_view kSecondFieldText = " 2";

// clang-format off
inline constexpr std::array<StatisticEntry, 12> kStatistics = {{
    {"A", "Zeigt die Ziehungshäufigkeit der Zahlen",
     "Wie oft gezogen", "", false, " 1", true, false, InputRule::kNone,
     CountDrawnNumbers},
    {"B", "Ermittelt wann die Zahlen zuletzt auftraten",
     "Wann zuletzt gezogen", "", false, " 1", true, false, InputRule::kNone,
     WeeksSinceLastDrawn},
    {"C",
     "Ermittelt das Produkt aus 'Wann zuletzt' * 'Wie oft'",
     "Wie oft * Wann zuletzt", "", false, " 1", true, false, InputRule::kNone,
     FrequencyTimesRecency},
    {"D", "Zeigt wann eine Zahl wieder auftrat",
     "Wann wieder gezogen", "Auswertung Zahl", false, " 1", true, false,
     InputRule::kOneNumber, RedrawIntervals},
    {"E", "Zeigt wie oft Zahlen in der Folgewoche auftraten",
     "Wie oft danach gezogen", "Auswertung Zahl", false, " 1", true, false,
     InputRule::kOneNumber, FollowingDrawCounts},
    {"F",
     "Zeigt die Häufigkeitsübersicht einer Zahl wochenweise",
     "Wochenverteilung", "Auswertung Zahl", false, " 1", true, false,
     InputRule::kOneNumber, WeekDistribution},
    {"G",
     "Zeigt die Häufigkeitsübersicht einer Zahl jahresweise",
     "Jahresverteilung", "Auswertung Zahl", false, " 1", true, false,
     InputRule::kOneNumber, YearDistribution},
    {"H", "Berechnet die Gruppenverteilung",
     "Gruppenverteilung", "", false, " 1", false, true, InputRule::kNone,
     GroupDistribution},
    {"I", "Eine konstante Zahl mit den Anderen",
     "Zweierkombination", "Auswertung mit Zahl", false, " 1", false, false,
     InputRule::kOneNumber, PairCounts},
    {"J", "Zwei konstanze Zahlen mit allen Andern",
     "Dreierkombination", "Auswertung Zahlen", true, " 1", false, false,
     InputRule::kTwoNumbers, TripleCounts},
    {"K", "Zeigt Auftreten benachbarter Zahlen",
     "Zahlengruppen", "Auswertung Gruppe (2-6)", false, " 2", false, false,
     InputRule::kGroupSize, NeighbourGroupCounts},
    {"L",
     "Ermittelt wie oft eine Zahl an der Position auftrat",
     "Wie oft an Position", "Auswertung Position (1-6)", false, " 1", false,
     false, InputRule::kPosition, PositionCounts},
}};
// clang-format on

// The three lines "Gruppenverteilung" prints onto the window's background.
inline constexpr std::array<std::string_view, 3> kGroupLegend = {
    "",
    "  Eingabetaste drücken            T = Tief         H = Hoch",
    "        (Enter)                   U = Ungerade     G = Gerade",
};

// The statistic of a code letter; null for any other text.
const StatisticEntry* FindStatistic(std::string_view code);

// The value of a number field: its leading number (blanks before it are
// skipped), 0 when it holds none.
int NumberFieldValue(std::string_view text);

// The qualifier of a statistics printout's title: " Zahl  7" or
// " Zahlen  7 12" for the shown number fields (their texts as shown), then
// " ohne Zusatzzahl", " mit ..." or " nur ..." when the options are shown.
std::string StatisticSubtitle(const StatisticEntry& entry,
                              std::string_view first_field,
                              std::string_view second_field,
                              int zusatzzahl_mode);

// Whether the inputs pass the statistic's rule for the number range N.
bool InputsAcceptable(InputRule rule, const StatisticInputs& in,
                      int number_range);

}  // namespace zp

#endif  // ZP_STATISTICS_STATISTIC_TABLE_H_
