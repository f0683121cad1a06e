#include "determinations/prognosis.h"

#include <algorithm>
#include <memory>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"
#include "determinations/row_drawing.h"

namespace zp {
namespace {

// Numbers marked by the frequent and the rare forecast; the balanced one
// takes the next twelve of each side.
constexpr int kForecastSize = 24;
constexpr int kBalancedHalf = 12;

using Ranking = std::vector<std::string>;

std::vector<int> Ratings(const FollowTable& follow, int n, bool highest) {
  std::vector<int> ratings(n + 1, 0);
  for (int y = 1; y <= n; ++y) {
    int value = follow.table[follow.base[0]][y];
    for (int base : follow.base) {
      const int t = follow.table[base][y];
      value = highest ? std::max(value, t) : std::min(value, t);
    }
    ratings[y] = value;
  }
  return ratings;
}

void AddEntries(Ranking& ranking, const std::vector<int>& ratings) {
  for (int y = 1; y < static_cast<int>(ratings.size()); ++y)
    ranking.push_back(RankingEntry(ratings[y], y));
  std::sort(ranking.begin(), ranking.end());
}

int NumberOf(const std::string& entry) {
  return std::stoi(entry.substr(entry.size() - 2));
}

// The numbers at positions first .. last (either direction); positions
// outside the ranking are skipped.
void TakePositions(const Ranking& ranking, int first, int last,
                   std::vector<int>& numbers) {
  const int step = first <= last ? 1 : -1;
  for (int p = first;; p += step) {
    if (p >= 0 && p < static_cast<int>(ranking.size()))
      numbers.push_back(NumberOf(ranking[p]));
    if (p == last)
      break;
  }
}

}  // namespace

bool CountFollowers(const AppState& state, EngineHost& host, int total,
                    FollowTable& follow) {
  const int end = DrawStoreEnd(state);
  for (int k = 0; k + kWordsPerDraw < end; k += kWordsPerDraw) {
    host.DoEvents();
    if (host.Stopped())
      return false;
    if (!IsDrawInRange(state, k))
      continue;
    host.SetProgress(follow.pairs, total);
    const Row prev = DecodeDrawAt(state, k).numbers;
    follow.base = DecodeDrawAt(state, k + kWordsPerDraw).numbers;
    for (int x : prev) {
      for (int y : follow.base)
        ++follow.table[x][y];
    }
    ++follow.pairs;
  }
  return true;
}

std::string RankingEntry(int rating, int number) {
  return FormatCount3(rating) + FormatNumber2(number);
}

std::vector<int> PrognosisNumbers(const FollowTable& follow, int n,
                                  PrognosisKind kind) {
  Ranking ranking;
  std::vector<int> numbers;
  switch (kind) {
    case PrognosisKind::kFrequent:
      AddEntries(ranking, Ratings(follow, n, true));
      TakePositions(ranking, n - 1, n - kForecastSize, numbers);
      break;
    case PrognosisKind::kRare:
      AddEntries(ranking, Ratings(follow, n, false));
      TakePositions(ranking, 0, kForecastSize - 1, numbers);
      break;
    case PrognosisKind::kBalanced:
      AddEntries(ranking, Ratings(follow, n, true));
      TakePositions(ranking, n - kForecastSize - 1,
                    n - kForecastSize - kBalancedHalf, numbers);
      ranking.erase(
          ranking.begin(),
          ranking.begin() + std::min<int>(kBalancedHalf, ranking.size()));
      AddEntries(ranking, Ratings(follow, n, false));
      TakePositions(ranking, kForecastSize, kForecastSize + kBalancedHalf - 1,
                    numbers);
      break;
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

DeterminedRow ComputePrognosis(const AppState& state, PrognosisKind kind,
                               EngineHost& host) {
  // 10 KiB of counters: kept off the stack.
  const auto follow = std::make_unique<FollowTable>();
  const int total = CountRangeDraws(state);
  NumberMask row{};
  ScoreRowUnderTest(state, row, host);
  const bool counted = CountFollowers(state, host, total, *follow);
  if (counted) {
    for (int number : PrognosisNumbers(*follow, state.NumberRangeMax, kind))
      AddToMask(row, number);
  }
  host.SetProgressText("");
  return FinishRow(state, row, host, counted);
}

}  // namespace zp
