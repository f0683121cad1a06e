#include "statistics/repetitions.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

#include "core/draw_store.h"
#include "core/score_kernel.h"
#include "statistics/repetition_counts.h"

namespace zp {
namespace {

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

// Runs a search with the host: the progress text, the lines so far and a
// pump per candidate draw, the subset under test as it comes.
class HostedSearch {
 public:
  explicit HostedSearch(RepetitionHost& host) : host_(host) {}

  RepetitionStepper Stepper() {
    return [this](const RepetitionStep& step) {
      host_.ShowFindings(*step.lines);
      if (step.has_subset)
        ShowSubset(step.subset);
      host_.SetProgressText(progress_.Format(
          step.week, step.year_code, static_cast<int>(step.lines->size())));
      host_.DoEvents();
      return !host_.Stopped();
    };
  }

  RepetitionResult Finish(RepetitionFindings found) {
    if (found.has_subset)
      ShowSubset(found.subset);
    // A test counts at least its candidate: all 0 means none ran.
    if (found.last_counts != HitCounts{})
      host_.ShowCounts(found.subset, found.last_counts);
    if (found.limit_reached) {
      host_.ShowFindings(found.lines);
      host_.Message(kListLimitMessage, "");
    }
    RepetitionResult result{std::move(found.lines), std::nullopt};
    if (found.has_subset)
      result.last_subset = found.subset;
    return result;
  }

 private:
  void ShowSubset(const NumberMask& subset) {
    if (shown_subset_ && *shown_subset_ == subset)
      return;
    shown_subset_ = subset;
    host_.ShowRow(subset);
  }

  RepetitionHost& host_;
  std::optional<NumberMask> shown_subset_;
  ProgressText progress_;
};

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
  HostedSearch search(host);
  return search.Finish(FindRepeatedFours(state, repeat_count, start_year_code,
                                         search.Stepper()));
}

RepetitionResult SearchRepeatedFives(const AppState& state, int start_year_code,
                                     RepetitionHost& host) {
  HostedSearch search(host);
  return search.Finish(
      FindRepeatedFives(state, start_year_code, search.Stepper()));
}

}  // namespace zp
