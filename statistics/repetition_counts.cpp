#include "statistics/repetition_counts.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"
#include "core/score_kernel.h"
#include "determinations/position_combinations.h"

namespace zp {
namespace {

constexpr int kSubsetsOfFour = 15;
constexpr int kSubsetsOfFive = 6;
constexpr int kSubsetsOfSix = 1;
// Five common numbers hold C(5, 4) common fours.
constexpr int kFoursInFive = 5;

// The fours' counters keep their "listed" mark in the top bit.
constexpr std::uint16_t kListedFour = 0x8000;
static_assert(kMaxDraws < kListedFour);

PackedMask BitOf(int n) {
  return PackedMask{1} << PackedBitOf(n);
}

// The numbers of a mask, ascending, at most `capacity`; returns how many.
int NumbersOf(PackedMask mask, int* out, int capacity) {
  int count = 0;
  for (; mask != 0 && count < capacity; ++count) {
    out[count] = NumberAtPackedBit(std::countr_zero(mask));
    mask &= mask - 1;
  }
  return count;
}

// Colex rank of four ascending numbers 1..49: 0..C(49, 4) - 1.
std::uint32_t FourRank(const int* n) {
  return kChoose[n[0] - 1][1] + kChoose[n[1] - 1][2] + kChoose[n[2] - 1][3] +
         kChoose[n[3] - 1][4];
}

// Five- and six-number sets by their mask, with how many draws of the range
// hold them.
class SetCounts {
 public:
  struct Entry {
    PackedMask key = 0;
    std::uint16_t draws = 0;
    // Draws among them whose Zusatzzahl is one of the set's numbers: for a
    // five such a draw is "5 + Zusatzzahl", not five hits.
    std::uint16_t zusatz_inside = 0;
    bool listed = false;
  };

  explicit SetCounts(std::size_t keys)
      : slots_(std::bit_ceil(std::max<std::size_t>(16, 2 * keys))),
        shift_(64 - std::countr_zero(slots_.size())) {}

  Entry& Insert(PackedMask key) {
    std::size_t i = Home(key);
    while (slots_[i].key != 0 && slots_[i].key != key)
      i = (i + 1) & (slots_.size() - 1);
    slots_[i].key = key;
    return slots_[i];
  }

  // Null when no draw holds the set.
  Entry* Find(PackedMask key) {
    for (std::size_t i = Home(key); slots_[i].key != 0;
         i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].key == key)
        return &slots_[i];
    }
    return nullptr;
  }

  int Draws(PackedMask key) {
    const Entry* entry = Find(key);
    return entry ? entry->draws : 0;
  }

 private:
  std::size_t Home(PackedMask key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift_);
  }

  std::vector<Entry> slots_;
  int shift_;
};

// Every four-, five- and six-number subset of the draws of the range, with
// how many draws hold it.
class RangeSubsets {
 public:
  explicit RangeSubsets(const RangeDraws& draws)
      : fours_(kChoose[kHighestNumber][4]),
        fives_(static_cast<std::size_t>(draws.size()) * kSubsetsOfFive),
        sixes_(static_cast<std::size_t>(draws.size()) * kSubsetsOfSix) {
    for (std::uint64_t word : draws.words())
      Add(word);
  }

  // The draws that hold all four numbers (ascending).
  int Fours(const int* four) const {
    return fours_[FourRank(four)] & ~kListedFour;
  }
  // Marks the four as listed; false when it was listed already.
  bool ListFour(const int* four) {
    std::uint16_t& counter = fours_[FourRank(four)];
    const bool first = !(counter & kListedFour);
    counter |= kListedFour;
    return first;
  }
  SetCounts& fives() { return fives_; }
  SetCounts& sixes() { return sixes_; }

 private:
  void Add(std::uint64_t word) {
    const PackedMask six = word & kPackedNumberBits;
    int n[kNumbersPerDraw];
    const int m = NumbersOf(six, n, kNumbersPerDraw);
    const int zusatz = static_cast<int>(word >> 56);
    const PackedMask zusatz_bit =
        zusatz >= 1 && zusatz <= kHighestNumber ? BitOf(zusatz) & six : 0;
    if (m < kNumbersPerDraw) {
      AddSubsetsOfFewer(n, m, zusatz_bit);
      return;
    }
    for (const PositionSubset& s : PositionCombinations(4)) {
      const int four[4] = {n[s.positions[0] - 1], n[s.positions[1] - 1],
                           n[s.positions[2] - 1], n[s.positions[3] - 1]};
      ++fours_[FourRank(four)];
    }
    for (int drop : n)
      AddSet(fives_, six & ~BitOf(drop), zusatz_bit);
    AddSet(sixes_, six, zusatz_bit);
  }

  static void AddSet(SetCounts& sets, PackedMask key, PackedMask zusatz_bit) {
    SetCounts::Entry& entry = sets.Insert(key);
    ++entry.draws;
    if (key & zusatz_bit)
      ++entry.zusatz_inside;
  }

  // A draw of fewer than six numbers, which no file holds: its four- and
  // five-number subsets.
  void AddSubsetsOfFewer(const int* n, int m, PackedMask zusatz_bit) {
    if (m == 4) {
      ++fours_[FourRank(n)];
      return;
    }
    if (m != 5)
      return;
    PackedMask five = 0;
    for (int i = 0; i < 5; ++i)
      five |= BitOf(n[i]);
    AddSet(fives_, five, zusatz_bit);
    for (int drop = 0; drop < 5; ++drop) {
      int four[4];
      for (int i = 0, k = 0; i < 5; ++i) {
        if (i != drop)
          four[k++] = n[i];
      }
      ++fours_[FourRank(four)];
    }
  }

  std::vector<std::uint16_t> fours_;
  SetCounts fives_;
  SetCounts sixes_;
};

// How many draws of the range share four and five numbers with a
// candidate: HitClassCounts[4] and [5] + [7] of its scoring pass. Each
// draw D with h numbers in common holds C(h, 4) of the candidate's fours
// and C(h, 5) of its fives, the draws equal to it (the candidate among
// them) all fifteen and six.
struct SharedCounts {
  int four = 0;
  int five = 0;
};

SharedCounts SharedWith(RangeSubsets& subsets, const Row& row) {
  int fours = 0;
  for (const PositionSubset& s : PositionCombinations(4)) {
    int four[4];
    for (int i = 0; i < 4; ++i)
      four[i] = row[s.positions[i] - 1];
    fours += subsets.Fours(four);
  }
  PackedMask six = 0;
  for (int n : row)
    six |= BitOf(n);
  int fives = 0;
  for (int drop = 0; drop < kNumbersPerDraw; ++drop)
    fives += subsets.fives().Draws(six & ~BitOf(row[drop]));
  const int equal = subsets.sixes().Draws(six);
  SharedCounts shared;
  shared.five = fives - kSubsetsOfFive * equal;
  shared.four = fours - kFoursInFive * shared.five - kSubsetsOfFour * equal;
  return shared;
}

std::string Line(const int* numbers, int size, int count) {
  std::string line;
  for (int i = 0; i < size; ++i) {
    if (i > 0)
      line += ' ';
    line += FormatNumber2(numbers[i]);
  }
  line += "  = " + FormatNumber2(count) + " mal ";
  line += static_cast<char>('0' + size);
  line += " Treffer";
  return line;
}

HitCounts CountsOf(const RangeDraws& draws, PackedMask row) {
  ScoreCounts scores{};
  draws.Score(row, scores);
  HitTotals totals{};
  AddScoreCounts(scores, totals);
  HitCounts counts{};
  std::copy(totals.begin(), totals.end(), counts.begin());
  return counts;
}

// The walk over the candidates that both searches share, and what it
// tested last.
class CandidateWalk {
 public:
  CandidateWalk(const AppState& state, const RepetitionStepper& step)
      : state_(state), step_(step) {}

  // Calls test(row) for each candidate from the first draw of the start
  // year while the stepper agrees; test returns false to end the search.
  template <typename Test>
  void Run(int start_year_code, RepetitionFindings& found, Test&& test) {
    const std::vector<std::uint16_t>& store = state_.DrawStore;
    for (int w = FirstCandidate(start_year_code); w >= 0 && store[w] != 0;
         w += kWordsPerDraw) {
      if (!IsDrawInRange(state_, w))
        continue;
      const std::uint16_t* draw = &store[w];
      last_test_ = DrawNumbersWord(draw) & kPackedNumberBits;
      tested_ = true;
      if (step_ && !step_(Step(w, found)))
        return;
      if (std::popcount(last_test_) != kNumbersPerDraw)
        continue;  // not a draw of six numbers: it has no subsets to test
      Row row;
      NumbersOf(last_test_, row.data(), kNumbersPerDraw);
      if (!test(row))
        return;
    }
  }

  // A subset is about to be tested.
  void Testing(PackedMask subset) {
    last_test_ = subset;
    last_subset_ = subset;
    has_subset_ = true;
  }

  void Finish(const RangeDraws& draws, RepetitionFindings& found) const {
    found.has_subset = has_subset_;
    found.subset = UnpackMask(last_subset_);
    if (has_subset_)
      found.subset_counts = CountsOf(draws, last_subset_);
    if (tested_)
      found.last_counts = CountsOf(draws, last_test_);
  }

 private:
  // Word index of the first draw of the start year (raised to the range
  // start's year); -1 when no draw has that year.
  int FirstCandidate(int start_year_code) const {
    const int year = std::max(start_year_code, state_.StartYearCode);
    for (int w = 0; state_.DrawStore[w] != 0; w += kWordsPerDraw) {
      if (state_.DrawStore[w] >> 8 == year)
        return w;
    }
    return -1;
  }

  RepetitionStep Step(int w, const RepetitionFindings& found) const {
    RepetitionStep step;
    step.word_index = w;
    step.week = state_.DrawStore[w] & 0xFF;
    step.year_code = state_.DrawStore[w] >> 8;
    step.lines = &found.lines;
    step.has_subset = has_subset_;
    step.subset = UnpackMask(last_subset_);
    return step;
  }

  const AppState& state_;
  const RepetitionStepper& step_;
  PackedMask last_test_ = 0;
  PackedMask last_subset_ = 0;
  bool tested_ = false;
  bool has_subset_ = false;
};

bool FourQualifies(int count, int repeat_count) {
  return repeat_count == 4 ? count >= 4 : count == repeat_count;
}

}  // namespace

RepetitionFindings FindRepeatedFours(const AppState& state, int repeat_count,
                                     int start_year_code,
                                     const RepetitionStepper& step) {
  const RangeDraws draws(state);
  RangeSubsets subsets(draws);
  RepetitionFindings found;
  CandidateWalk walk(state, step);
  walk.Run(start_year_code, found, [&](const Row& row) {
    // Another draw shares four numbers with the candidate at least R - 1
    // times, or five numbers at least once.
    const SharedCounts shared = SharedWith(subsets, row);
    if (shared.four < repeat_count - 1 && shared.five == 0)
      return true;
    // The draws the untested fours can still share: each draw with five
    // common numbers shares five fours, one with four shares one, the
    // candidate itself each. When the rest can no longer reach R, the
    // remaining fours are skipped.
    int budget = kFoursInFive * shared.five + shared.four + kSubsetsOfFour;
    const auto fours = PositionCombinations(4);
    for (int m = 1; m <= kSubsetsOfFour; ++m) {
      int four[4];
      PackedMask key = 0;
      for (int i = 0; i < 4; ++i) {
        four[i] = row[fours[m - 1].positions[i] - 1];
        key |= BitOf(four[i]);
      }
      walk.Testing(key);
      const int count = subsets.Fours(four);
      if (FourQualifies(count, repeat_count) && subsets.ListFour(four)) {
        found.lines.push_back(Line(four, 4, count));
        if (static_cast<int>(found.lines.size()) == kFoursLineLimit) {
          found.limit_reached = true;
          return false;
        }
      }
      budget -= count;
      if (repeat_count - m + 13 >= budget)
        break;
    }
    return true;
  });
  walk.Finish(draws, found);
  return found;
}

RepetitionFindings FindRepeatedFives(const AppState& state, int start_year_code,
                                     const RepetitionStepper& step) {
  const RangeDraws draws(state);
  RangeSubsets subsets(draws);
  RepetitionFindings found;
  CandidateWalk walk(state, step);
  int finds = 0;
  walk.Run(start_year_code, found, [&](const Row& row) {
    if (SharedWith(subsets, row).five == 0)
      return true;
    for (const PositionSubset& s : PositionCombinations(5)) {
      int five[5];
      PackedMask key = 0;
      for (int i = 0; i < 5; ++i) {
        five[i] = row[s.positions[i] - 1];
        key |= BitOf(five[i]);
      }
      walk.Testing(key);
      SetCounts::Entry* entry = subsets.fives().Find(key);
      const int count = entry->draws - entry->zusatz_inside;
      if (count < 2)
        continue;
      if (!entry->listed) {
        entry->listed = true;
        found.lines.push_back(Line(five, 5, count));
      }
      if (++finds == kFivesFoundLimit) {
        found.limit_reached = true;
        return false;
      }
    }
    return true;
  });
  walk.Finish(draws, found);
  return found;
}

}  // namespace zp
