#include "determinations/combination_search.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/number_format.h"
#include "determinations/kombi_nr.h"

namespace zp {
namespace {

constexpr int kKombiNrEndColumn = 19;
constexpr int kSumEndColumn = 10;
constexpr std::string_view kKombiNrLead = "KombiNr";
constexpr std::string_view kSumLead = "Summe";

// The row part of a line: "  3 11 19 25 38 45 / 12 - 23/95".
std::string RowPart(const DecodedDraw& draw) {
  std::string part;
  for (int n : draw.numbers)
    part += FormatCount3(n);
  part += " /";
  part += draw.zusatzzahl == kNoZusatzzahl ? std::string(" ..")
                                           : FormatCount3(draw.zusatzzahl);
  part += " -" + FormatCount3(draw.week) + "/" + FormatYear2(draw.year_code);
  return part;
}

// lead, then the value right-aligned to end_column, " : " and the row.
std::string SearchLine(std::string_view lead, const std::string& value,
                       int end_column, const DecodedDraw& draw) {
  const int blanks = end_column - static_cast<int>(lead.size()) -
                     static_cast<int>(value.size());
  return std::string(lead) + std::string(std::max(0, blanks), ' ') + value +
         " : " + RowPart(draw);
}

struct SearchKind {
  long long (*value)(const DecodedDraw& draw, int number_range);
  std::string (*line)(const DecodedDraw& draw, long long value);
};

constexpr SearchKind kByKombiNr = {
    [](const DecodedDraw& draw, int number_range) -> long long {
      return KombiNrOfRow(draw.numbers, number_range);
    },
    [](const DecodedDraw& draw, long long value) {
      return KombiNrSearchLine(draw, static_cast<std::int32_t>(value));
    },
};

constexpr SearchKind kBySum = {
    [](const DecodedDraw& draw, int) -> long long {
      long long sum = 0;
      for (int n : draw.numbers)
        sum += n;
      return sum;
    },
    [](const DecodedDraw& draw, long long value) {
      return SumSearchLine(draw, static_cast<int>(value));
    },
};

void InsertSorted(std::vector<std::string>& lines, std::string line) {
  const auto at = std::upper_bound(lines.begin(), lines.end(), line);
  lines.insert(at, std::move(line));
}

std::vector<std::string> RunSearch(const AppState& state,
                                   const CombinationSearchRequest& request,
                                   const SearchKind& kind,
                                   CombinationSearchHost& host) {
  std::vector<std::string> lines;
  const int total = CountRangeDraws(state);
  const std::string_view pattern = TrimBlanks(request.end_digits);
  int done = 0;
  for (int w = 0; state.DrawStore[w] != 0; w += kWordsPerDraw) {
    host.ShowFindings(lines);
    host.DoEvents();
    if (host.Stopped())
      break;
    if (!IsDrawInRange(state, w))
      continue;
    host.SetProgress(++done, total);
    const DecodedDraw draw = DecodeDrawAt(state, w);
    const long long value = kind.value(draw, state.NumberRangeMax);
    if (value < request.from || value > request.to ||
        !EndDigitsMatch(pattern, value)) {
      continue;
    }
    InsertSorted(lines, kind.line(draw, value));
    if (static_cast<int>(lines.size()) == kCombinationListLimit) {
      host.ShowFindings(lines);
      host.Message(kListLimitMessage, "");
      break;
    }
  }
  host.SetProgressText("");
  return lines;
}

}  // namespace

bool EndDigitsMatch(std::string_view pattern, long long value) {
  char buffer[24];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::llabs(value)).ptr;
  const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
  if (digits.size() < pattern.size())
    return false;
  const std::string_view tail = digits.substr(digits.size() - pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != tail[i])
      return false;
  }
  return true;
}

std::string KombiNrSearchLine(const DecodedDraw& draw, std::int32_t kombi_nr) {
  return SearchLine(kKombiNrLead, FormatKombiNr(kombi_nr), kKombiNrEndColumn,
                    draw);
}

std::string SumSearchLine(const DecodedDraw& draw, int sum) {
  return SearchLine(kSumLead, std::to_string(sum), kSumEndColumn, draw);
}

std::string CombinationCountText(int listed) {
  return listed > 0 ? "Anzahl = " + WithSign(listed) : std::string();
}

std::vector<std::string> SearchByKombiNr(
    const AppState& state, const CombinationSearchRequest& request,
    CombinationSearchHost& host) {
  return RunSearch(state, request, kByKombiNr, host);
}

std::vector<std::string> SearchBySum(const AppState& state,
                                     const CombinationSearchRequest& request,
                                     CombinationSearchHost& host) {
  return RunSearch(state, request, kBySum, host);
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace zp
