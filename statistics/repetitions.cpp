#include "statistics/repetitions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/draw_store.h"
#include "core/number_format.h"
#include "determinations/position_combinations.h"

namespace zp {
namespace {

constexpr int kFourHits = 4;
constexpr int kFiveHits = 5;
constexpr int kSubsetsOfFour = 15;

// "Prüfe 23/95 - 4", written into a fixed buffer: it changes with every
// candidate draw.
class ProgressText {
 public:
  std::string_view Format(int week, int year_code, int lines) {
    char* out = Append(buffer_, "Prüfe ");
    out = AppendTwoDigits(out, week, ' ');
    *out++ = '/';
    out = AppendTwoDigits(out, year_code % 100, '0');
    out = Append(out, " - ");
    out = std::to_chars(out, buffer_ + sizeof buffer_, lines).ptr;
    return {buffer_, static_cast<std::size_t>(out - buffer_)};
  }

 private:
  static char* Append(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
  }
  // Two-digit values only, as weeks and two-digit years are.
  static char* AppendTwoDigits(char* out, int value, char pad) {
    *out++ = value < 10 ? pad : static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
  }

  char buffer_[48] = {};
};

// What both searches share: the candidate draws, the test of one subset,
// the list without repeated lines.
class RepetitionSearch {
 public:
  RepetitionSearch(const AppState& state, RepetitionHost& host)
      : state_(state), host_(host) {}

  bool Running() const { return !host_.Stopped(); }
  const HitCounts& Counts() const { return counts_; }
  int ListedCount() const { return static_cast<int>(result_.lines.size()); }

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

  bool IsEnd(int word_index) const {
    return word_index < 0 || state_.DrawStore[word_index] == 0;
  }

  // Scores the candidate's six numbers against the range.
  void ScoreCandidate(int word_index) {
    const std::uint16_t* w = &state_.DrawStore[word_index];
    host_.SetProgressText(
        progress_.Format(w[0] & 0xFF, w[0] >> 8, ListedCount()));
    Score({w[1], w[2], w[3], static_cast<std::uint16_t>(w[4] & 0xFF)});
  }

  // Shows the subset's numbers in the field, scores them and returns the
  // draws that hold all of them.
  int TestSubset(const Row& row, const PositionSubset& subset) {
    NumberMask mask{};
    for (int i = 0; i < subset.size; ++i)
      AddToMask(mask, row[subset.positions[i] - 1]);
    result_.last_subset = mask;
    host_.ShowRow(mask);
    Score(mask);
    return counts_[subset.size];
  }

  // Lists the subset unless it is listed already; true when it was added.
  bool AddOnce(const Row& row, const PositionSubset& subset, int count) {
    std::uint32_t key = 0;
    for (int i = 0; i < subset.size; ++i)
      key = key << 6 | static_cast<std::uint32_t>(row[subset.positions[i] - 1]);
    if (std::find(keys_.begin(), keys_.end(), key) != keys_.end())
      return false;
    keys_.push_back(key);
    result_.lines.push_back(Line(row, subset, count));
    return true;
  }

  void LimitReached() {
    host_.ShowFindings(result_.lines);
    host_.Message(kListLimitMessage, "");
  }

  RepetitionResult Take() { return std::move(result_); }

 private:
  void Score(const NumberMask& mask) {
    host_.ShowFindings(result_.lines);
    host_.DoEvents();
    counts_ = CountHitClasses(state_, mask);
    host_.ShowCounts(mask, counts_);
  }

  static std::string Line(const Row& row, const PositionSubset& subset,
                          int count) {
    std::string line;
    for (int i = 0; i < subset.size; ++i) {
      if (i > 0)
        line += ' ';
      line += FormatNumber2(row[subset.positions[i] - 1]);
    }
    line += "  = " + FormatNumber2(count) + " mal ";
    line += static_cast<char>('0' + subset.size);
    line += " Treffer";
    return line;
  }

  const AppState& state_;
  RepetitionHost& host_;
  RepetitionResult result_;
  HitCounts counts_{};
  // Every line listed is known by its numbers: within one search the same
  // numbers always give the same line.
  std::vector<std::uint32_t> keys_;
  ProgressText progress_;
};

// Another draw shares four numbers with the candidate at least R - 1 times,
// or five numbers at least once.
bool MayRepeatFour(const HitCounts& c, int repeat_count) {
  return c[kFourHits] >= repeat_count - 1 || c[kFiveHits] > 0 ||
         c[kClassFivePlusZusatz] > 0;
}

bool MayRepeatFive(const HitCounts& c) {
  return c[kFiveHits] > 0 || c[kClassFivePlusZusatz] > 0;
}

bool FourQualifies(int count, int repeat_count) {
  return repeat_count == 4 ? count >= 4 : count == repeat_count;
}

// The fifteen fours of one candidate; false when the list is full. The
// budget holds the draws the untested subsets can still share: each draw
// with five common numbers shares five fours, one with four shares one, the
// candidate itself shares each. When it falls so low that no untested
// subset can reach R draws, the rest is skipped.
bool TestFours(RepetitionSearch& search, const Row& row, int repeat_count) {
  const HitCounts& c = search.Counts();
  int budget = 5 * (c[kFiveHits] + c[kClassFivePlusZusatz]) + c[kFourHits] +
               kSubsetsOfFour;
  const auto subsets = PositionCombinations(4);
  for (int m = 1; m <= kSubsetsOfFour && search.Running(); ++m) {
    const PositionSubset& subset = subsets[m - 1];
    const int count = search.TestSubset(row, subset);
    if (FourQualifies(count, repeat_count) &&
        search.AddOnce(row, subset, count) &&
        search.ListedCount() == kFoursLineLimit) {
      return false;
    }
    budget -= count;
    if (repeat_count - m + 13 >= budget)
      break;
  }
  return true;
}

// The six fives of one candidate; false when the found limit is reached.
bool TestFives(RepetitionSearch& search, const Row& row, int& found) {
  for (const PositionSubset& subset : PositionCombinations(5)) {
    if (!search.Running())
      break;
    const int count = search.TestSubset(row, subset);
    if (count < 2)
      continue;
    search.AddOnce(row, subset, count);
    if (++found == kFivesFoundLimit)
      return false;
  }
  return true;
}

}  // namespace

int SearchStartYear(std::string_view text) {
  const std::string_view last_two =
      text.size() > 2 ? text.substr(text.size() - 2) : text;
  int value = 0;
  for (char c : last_two) {
    if (c < '0' || c > '9')
      break;
    value = value * 10 + (c - '0');
  }
  return YearCodeFromTwoDigits(value);
}

RepetitionResult SearchRepeatedFours(const AppState& state, int repeat_count,
                                     int start_year_code,
                                     RepetitionHost& host) {
  RepetitionSearch search(state, host);
  for (int w = search.FirstCandidate(start_year_code);
       !search.IsEnd(w) && search.Running(); w += kWordsPerDraw) {
    if (!IsDrawInRange(state, w))
      continue;
    search.ScoreCandidate(w);
    if (MayRepeatFour(search.Counts(), repeat_count) &&
        !TestFours(search, DecodeDrawAt(state, w).numbers, repeat_count)) {
      search.LimitReached();
      break;
    }
  }
  return search.Take();
}

RepetitionResult SearchRepeatedFives(const AppState& state, int start_year_code,
                                     RepetitionHost& host) {
  RepetitionSearch search(state, host);
  int found = 0;
  for (int w = search.FirstCandidate(start_year_code);
       !search.IsEnd(w) && search.Running(); w += kWordsPerDraw) {
    if (!IsDrawInRange(state, w))
      continue;
    search.ScoreCandidate(w);
    if (MayRepeatFive(search.Counts()) &&
        !TestFives(search, DecodeDrawAt(state, w).numbers, found)) {
      search.LimitReached();
      break;
    }
  }
  return search.Take();
}

}  // namespace zp
