#ifndef ZP_TESTS_UNIT_SUPPORT_REPETITION_REFERENCE_H_
#define ZP_TESTS_UNIT_SUPPORT_REPETITION_REFERENCE_H_

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/lookup_tables.h"
#include "tests/unit/support/reference_score.h"

namespace zp::test {

// What the repetition searches find when every subset is tested with a
// plain scoring pass over all draws, step by step as designed.
struct ReferenceRepetitions {
  std::vector<std::string> lines;
  bool limit_reached = false;
  bool has_subset = false;
  NumberMask subset{};
  HitCounts subset_counts{};
  HitCounts last_counts{};
  // Word index of every candidate scored, in order.
  std::vector<int> candidates;
};

class ReferenceRepetitionSearch {
 public:
  // stop_at: the candidate (counting from 1) at whose scoring pass the
  // stop button is seen; 0 for none.
  ReferenceRepetitionSearch(const AppState& state, int stop_at)
      : state_(state), stop_at_(stop_at) {
    for (int w = 0; state.DrawStore[w] != 0; w += kWordsPerDraw) {
      if (IsDrawInRange(state, w))
        in_range_.push_back(&state.DrawStore[w]);
    }
  }

  ReferenceRepetitions Fours(int repeat_count, int start_year_code) {
    int found = 0;
    Walk(start_year_code, [&](const HitCounts& c, const Row& six) {
      if (!(c[4] >= repeat_count - 1 || c[5] > 0 || c[7] > 0))
        return true;
      int budget = 5 * (c[5] + c[7]) + c[4] + 15;
      int m = 0;
      for (const std::vector<int>& four : Subsets(six, 4)) {
        ++m;
        if (!running_)
          break;
        const int k = Test(four)[4];
        const bool qualifies = repeat_count == 4 ? k >= 4 : k == repeat_count;
        if (qualifies && AddOnce(Line(four, k)) && ++found == 550) {
          result_.limit_reached = true;
          return false;
        }
        budget -= k;
        if (repeat_count - m + 13 >= budget)
          break;
      }
      return true;
    });
    return Finish();
  }

  ReferenceRepetitions Fives(int start_year_code) {
    int counter = 0;
    Walk(start_year_code, [&](const HitCounts& c, const Row& six) {
      if (!(c[5] > 0 || c[7] > 0))
        return true;
      for (const std::vector<int>& five : Subsets(six, 5)) {
        if (!running_)
          break;
        const int k = Test(five)[5];
        if (k < 2)
          continue;
        AddOnce(Line(five, k));
        if (++counter == 275) {
          result_.limit_reached = true;
          return false;
        }
      }
      return true;
    });
    return Finish();
  }

 private:
  // The common start, then each candidate of the range scored with its six
  // numbers; body returns false to end the search.
  template <typename Body>
  void Walk(int start_year_code, Body body) {
    const std::vector<std::uint16_t>& store = state_.DrawStore;
    const int year = std::max(start_year_code, state_.StartYearCode);
    int first = -1;
    for (int w = 0; store[w] != 0 && first < 0; w += kWordsPerDraw) {
      if (store[w] >> 8 == year)
        first = w;
    }
    if (first < 0)
      return;
    for (int w = first; store[w] != 0 && running_; w += kWordsPerDraw) {
      if (!IsDrawInRange(state_, w))
        continue;
      result_.candidates.push_back(w);
      const NumberMask six = {store[w + 1], store[w + 2], store[w + 3],
                              static_cast<std::uint16_t>(store[w + 4] & 255)};
      last_mask_ = six;
      const HitCounts counts = Score(six);
      if (static_cast<int>(result_.candidates.size()) == stop_at_)
        running_ = false;
      if (!body(counts, DecodeDraw(&store[w]).numbers))
        return;
    }
  }

  HitCounts Test(const std::vector<int>& numbers) {
    NumberMask mask{};
    for (int n : numbers)
      AddToMask(mask, n);
    last_mask_ = mask;
    result_.has_subset = true;
    result_.subset = mask;
    return Score(mask);
  }

  // The scoring pass over the draws of the range: four look-ups in the
  // bit-count table, then the Zusatzzahl rule. Plain loops over plain
  // arrays, so that it stays quick in a build without optimisation.
  HitCounts Score(const NumberMask& mask) const {
    const std::uint8_t* bits = Tables().BitCountTable.data();
    bool marked[256] = {};
    for (int n = 1; n <= 49; ++n)
      marked[n] = MaskContains(n, mask) != 0;
    const std::uint16_t m1 = mask[0], m2 = mask[1], m3 = mask[2],
                        m4 = mask[3] & 255;
    int counts[kHitClassCount] = {};
    const std::uint16_t* const* draw = in_range_.data();
    const std::uint16_t* const* end = draw + in_range_.size();
    for (; draw != end; ++draw) {
      const std::uint16_t* w = *draw;
      const int hits =
          bits[w[1] & m1] + bits[w[2] & m2] + bits[w[3] & m3] + bits[w[4] & m4];
      const bool zusatz = marked[w[4] >> 8];
      ++counts[hits == 3 && zusatz   ? kClassThreePlusZusatz
               : hits == 5 && zusatz ? kClassFivePlusZusatz
                                     : hits];
    }
    HitCounts result{};
    std::copy(counts, counts + kHitClassCount, result.begin());
    return result;
  }

  // An exact comparison with every line listed.
  bool AddOnce(const std::string& line) {
    if (std::find(result_.lines.begin(), result_.lines.end(), line) !=
        result_.lines.end()) {
      return false;
    }
    result_.lines.push_back(line);
    return true;
  }

  ReferenceRepetitions Finish() {
    if (!result_.candidates.empty())
      result_.last_counts = ReferenceScore(state_, last_mask_);
    if (result_.has_subset)
      result_.subset_counts = ReferenceScore(state_, result_.subset);
    return result_;
  }

  // The subsets of a six-number row in the lexicographic order of their
  // positions.
  static std::vector<std::vector<int>> Subsets(const Row& six, int size) {
    std::vector<std::vector<int>> all;
    std::vector<bool> pick(6, false);
    std::fill(pick.begin(), pick.begin() + size, true);
    do {
      std::vector<int> numbers;
      for (int i = 0; i < 6; ++i) {
        if (pick[i])
          numbers.push_back(six[i]);
      }
      all.push_back(numbers);
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return all;
  }

  static std::string Line(const std::vector<int>& numbers, int count) {
    std::string line;
    char cell[8];
    for (int n : numbers) {
      std::snprintf(cell, sizeof cell, line.empty() ? "%2d" : " %2d", n);
      line += cell;
    }
    std::snprintf(cell, sizeof cell, "%2d", count);
    return line + "  = " + cell + " mal " + std::to_string(numbers.size()) +
           " Treffer";
  }

  const AppState& state_;
  const int stop_at_;
  std::vector<const std::uint16_t*> in_range_;
  bool running_ = true;
  NumberMask last_mask_{};
  ReferenceRepetitions result_;
};

inline ReferenceRepetitions ReferenceFours(const AppState& state,
                                           int repeat_count,
                                           int start_year_code,
                                           int stop_at = 0) {
  return ReferenceRepetitionSearch(state, stop_at)
      .Fours(repeat_count, start_year_code);
}

inline ReferenceRepetitions ReferenceFives(const AppState& state,
                                           int start_year_code,
                                           int stop_at = 0) {
  return ReferenceRepetitionSearch(state, stop_at).Fives(start_year_code);
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_REPETITION_REFERENCE_H_
