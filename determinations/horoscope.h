#ifndef ZP_DETERMINATIONS_HOROSCOPE_H_
#define ZP_DETERMINATIONS_HOROSCOPE_H_

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/engine_host.h"
#include "determinations/row_drawing.h"

namespace zp {

// The twelve signs in zodiac order, as the option captions show them.
inline constexpr std::array<std::string_view, 12> kStarSignCaptions = {
    "&Widder",  "&Stier",     "&Zwillinge",  "&Krebs",
    "&Löwe",    "&Jungfrau",  "Waa&ge",      "Sko&rpion",
    "Sc&hütze", "S&teinbock", "Wasser&mann", "&Fische"};
// Waage, selected when the window opens.
inline constexpr int kDefaultStarSign = 6;

// Position of the sign in the zodiac from its option index 0..11 (Widder
// 1 .. Fische 12), with Waage counted as 13; 0 for no sign (any other index).
int SignNumberOf(int option_index);

// (z * 11 * sign) mod N + 1 for the six numbers, then (z * 17 * sign) mod
// N + 1: ascending, each number once.
std::vector<int> HoroscopeNumbers(const Row& draw, int sign_number, int n);

// The numbers of the last draw of the store (whatever the range) for the
// sign, scored; nothing when the store is empty.
std::optional<DeterminedRow> ComputeHoroscopeNumbers(const AppState& state,
                                                     int sign_number,
                                                     EngineHost& host);

}  // namespace zp

#endif  // ZP_DETERMINATIONS_HOROSCOPE_H_
