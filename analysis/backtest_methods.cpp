#include "analysis/backtest_methods.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "determinations/hit_score.h"
#include "determinations/horoscope.h"
#include "determinations/lucky_row.h"
#include "determinations/prognosis.h"
#include "determinations/random_rows.h"

namespace zp {
namespace {

constexpr const char* kMethods =
    "prognose, glueck, pech, horoskop, haeufig, selten, ueberfaellig, zufall";

std::vector<int> NumbersOf(const NumberMask& row) {
  std::vector<int> numbers;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (MaskContains(n, row))
      numbers.push_back(n);
  }
  return numbers;
}

// Lets the random rows' engine draw one whole row: it stops between rows
// once it has pumped.
class OneRowHost final : public EngineHost {
 public:
  void DoEvents() override { stopped_ = true; }
  bool Stopped() const override { return stopped_; }

 private:
  bool stopped_ = false;
};

std::string Folded(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '&')
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// The option index of a sign named as in the window ("Waage", "Löwe") or
// in plain letters ("loewe", "schuetze").
std::optional<int> StarSignIndex(const std::string& name) {
  std::string wanted = Folded(name);
  for (int i = 0; i < static_cast<int>(kStarSignCaptions.size()); ++i) {
    std::string caption = Folded(kStarSignCaptions[i]);
    std::string plain;
    for (std::size_t p = 0; p < caption.size(); ++p) {
      if (caption.compare(p, 2, "ö") == 0) {
        plain += "oe";
        ++p;
      } else if (caption.compare(p, 2, "ü") == 0) {
        plain += "ue";
        ++p;
      } else {
        plain += caption[p];
      }
    }
    if (wanted == caption || wanted == plain)
      return i;
  }
  return std::nullopt;
}

std::optional<PrognosisKind> PrognosisKindOf(const std::string& name) {
  if (name == "haeufigkeit")
    return PrognosisKind::kFrequent;
  if (name == "ausbleiber")
    return PrognosisKind::kRare;
  if (name == "ausgleich")
    return PrognosisKind::kBalanced;
  return std::nullopt;
}

std::vector<int> LuckRow(const AppState& history, std::mt19937& random, int k,
                         LuckMode mode) {
  const auto determine =
      mode == LuckMode::kLucky ? DetermineLuckyRow : DetermineUnluckyRow;
  return NumbersOf(determine(history, random, k, RowStart::kRandomTriple,
                             kAllClassesConsidered, NullHost())
                       .row);
}

}  // namespace

BacktestMethod MakeBacktestMethod(const std::string& name,
                                  const MethodSettings& settings,
                                  std::string& problem) {
  const int k = settings.row_size;
  if (name == "haeufig")
    return [k](const AppState& h, std::mt19937&) {
      return MostDrawnNumbers(h, k);
    };
  if (name == "selten")
    return [k](const AppState& h, std::mt19937&) {
      return LeastDrawnNumbers(h, k);
    };
  if (name == "ueberfaellig")
    return [k](const AppState& h, std::mt19937&) {
      return LongestAbsentNumbers(h, k);
    };
  if (name == "zufall")
    return [k](const AppState& h, std::mt19937& random) {
      OneRowHost host;
      const auto shuffled = ShuffleRandomRow(h, random, k, host);
      return shuffled ? NumbersOf(shuffled->row) : std::vector<int>{};
    };
  if (name == "glueck" || name == "pech") {
    const LuckMode mode =
        name == "glueck" ? LuckMode::kLucky : LuckMode::kUnlucky;
    return [k, mode](const AppState& h, std::mt19937& random) {
      return LuckRow(h, random, k, mode);
    };
  }
  if (name == "prognose") {
    const auto kind = PrognosisKindOf(settings.prognosis);
    if (!kind) {
      problem = "Unbekannte Prognoseart: " + settings.prognosis +
                " (haeufigkeit, ausbleiber, ausgleich)";
      return {};
    }
    return [kind = *kind](const AppState& h, std::mt19937&) {
      FollowTable follow;
      CountFollowers(h, NullHost(), DrawCount(h), follow);
      return PrognosisNumbers(follow, h.NumberRangeMax, kind);
    };
  }
  if (name == "horoskop") {
    const auto sign = StarSignIndex(settings.star_sign);
    if (!sign) {
      problem = "Unbekanntes Sternzeichen: " + settings.star_sign;
      return {};
    }
    const int sign_number = SignNumberOf(*sign);
    return [sign_number](const AppState& h, std::mt19937&) -> std::vector<int> {
      const int end = DrawStoreEnd(h);
      if (end == 0)
        return {};
      const Row last = DecodeDrawAt(h, end - kWordsPerDraw).numbers;
      return HoroscopeNumbers(last, sign_number, h.NumberRangeMax);
    };
  }
  problem = "Unbekannte Methode: " + name + " (" + kMethods + ")";
  return {};
}

std::string MethodDescription(const std::string& name,
                              const MethodSettings& settings) {
  if (name == "prognose")
    return name + " (" + settings.prognosis + ")";
  if (name == "horoskop")
    return name + " (" + settings.star_sign + ")";
  return name + ", " + std::to_string(settings.row_size) + " Zahlen";
}

}  // namespace zp
