#include "maintenance/draw_import.h"

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <optional>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/file_access.h"
#include "core/number_format.h"

namespace zp {
namespace {

std::string LineText(std::int64_t line, const std::string& text) {
  std::string result = "Zeile ";
  result.append(std::to_string(line)).append(": ").append(text);
  return result;
}

std::string RowText(const Row& row) {
  std::string text;
  for (int n : row)
    text.append(text.empty() ? "" : " ").append(std::to_string(n));
  return text;
}

std::string WeekText(const IsoWeek& w) {
  return FormatWeekYear(w.week, w.year - 1900);
}

int PositionOf(const IsoWeek& w) {
  return MakeRangePosition(w.week, w.year - 1900);
}

IsoWeek NextIsoWeek(const IsoWeek& w) {
  if (w.week >= IsoWeeksInYear(w.year))
    return {w.year + 1, 1};
  return {w.year, w.week + 1};
}

// The reason a line's draw cannot be stored, or "".
std::string DrawProblem(const CsvDrawLine& d, const IsoWeek& week,
                        int number_range) {
  const std::string range = " außerhalb 1.." + std::to_string(number_range);
  if (!IsValidDate(week.week, week.year - 1900))
    return "Datum " + FormatCalendarDate(d.date) + " außerhalb 1950..2049";
  for (int i = 0; i < kNumbersPerDraw; ++i) {
    const int n = d.numbers[i];
    if (n < 1 || n > number_range)
      return "Zahl " + std::to_string(n) + range;
    for (int j = 0; j < i; ++j) {
      if (d.numbers[j] == n)
        return "Zahl " + std::to_string(n) + " doppelt";
    }
  }
  if (!d.zusatzzahl)
    return "";
  const int z = *d.zusatzzahl;
  if (z < 1 || z > number_range)
    return "Zusatzzahl " + std::to_string(z) + range;
  if (std::find(d.numbers.begin(), d.numbers.end(), z) != d.numbers.end())
    return "Zusatzzahl " + std::to_string(z) + " unter den Zahlen";
  return "";
}

bool InSeries(const CalendarDate& date, DrawSeries series) {
  return (IsoWeekday(date) == kWednesday) == (series == DrawSeries::kWednesday);
}

struct StoredDraw {
  int position = 0;
  Row numbers{};
};

std::vector<StoredDraw> StoredDraws(const AppState& state) {
  std::vector<StoredDraw> stored;
  for (int w = 0, end = DrawStoreEnd(state); w < end; w += kWordsPerDraw) {
    const DecodedDraw d = DecodeDrawAt(state, w);
    stored.push_back({MakeRangePosition(d.week, d.year_code), d.numbers});
  }
  return stored;
}

// Draws of the file's span must be in the file, alike, in order of the week.
template <typename Conflict>
void CompareWithStore(const std::vector<StoredDraw>& stored,
                      const std::vector<ImportedDraw>& csv_draws,
                      ImportPlan& plan, Conflict conflict) {
  std::map<int, std::vector<const StoredDraw*>> by_week;
  for (const StoredDraw& s : stored)
    by_week[s.position].push_back(&s);
  std::map<int, std::size_t> used;
  for (const ImportedDraw& d : csv_draws) {
    const int position = PositionOf(d.week);
    const auto week = by_week.find(position);
    std::size_t& next = used[position];
    if (week == by_week.end() || next >= week->second.size()) {
      conflict(d.line, "Ziehung vom " + FormatCalendarDate(d.date) +
                           " (Woche " + WeekText(d.week) +
                           ") fehlt in der Lottodatei");
      continue;
    }
    const StoredDraw& s = *week->second[next++];
    if (s.numbers != d.numbers) {
      conflict(d.line, "Ziehung " + WeekText(d.week) + " der Lottodatei hat " +
                           RowText(s.numbers) + ", die CSV-Datei " +
                           RowText(d.numbers));
      continue;
    }
    ++plan.confirmed;
  }
}

std::string MissingWeeksNote(const IsoWeek& first, const IsoWeek& last) {
  if (first.year == last.year && first.week == last.week)
    return "Keine Ziehung in Woche " + WeekText(first);
  return "Keine Ziehung in den Wochen " + WeekText(first) + " bis " +
         WeekText(last);
}

// Gaps and doubled weeks along the series, starting after the file's last
// draw when the CSV begins behind it.
void NoteWeekSequence(const std::vector<ImportedDraw>& draws,
                      const IsoWeek* before, ImportPlan& plan) {
  std::optional<IsoWeek> previous;
  if (before)
    previous = *before;
  std::int64_t previous_line = 0;
  for (const ImportedDraw& d : draws) {
    if (previous) {
      const int p = PositionOf(*previous), q = PositionOf(d.week);
      if (p == q) {
        std::string note = "Zwei Ziehungen in Woche " + WeekText(d.week);
        if (previous_line > 0)
          note += " (Zeilen " + std::to_string(previous_line) + " und " +
                  std::to_string(d.line) + ")";
        plan.notes.push_back(note);
      } else if (q > p) {
        const IsoWeek expected = NextIsoWeek(*previous);
        if (PositionOf(expected) != q) {
          IsoWeek last = expected;
          while (PositionOf(NextIsoWeek(last)) < q)
            last = NextIsoWeek(last);
          plan.notes.push_back(MissingWeeksNote(expected, last));
        }
      }
    }
    previous = d.week;
    previous_line = d.line;
  }
}

void NoteImpossibleWeeks(const std::vector<StoredDraw>& stored,
                         ImportPlan& plan) {
  for (const StoredDraw& s : stored) {
    const WeekYear w = SplitRangePosition(s.position);
    const int year = w.year_code + 1900;
    if (w.week == kWeeksPerYear && IsoWeeksInYear(year) < kWeeksPerYear)
      plan.notes.push_back("Woche " + FormatWeekYear(w.week, w.year_code) +
                           " der Lottodatei: das Jahr " + std::to_string(year) +
                           " hat keine Woche 53");
  }
}

}  // namespace

ImportPlanner::ImportPlanner(const AppState& state, DrawSeries series)
    : state_(state), series_(series) {}

bool ImportPlanner::AddLine(const LineReader::Line& line) {
  if (line.too_long) {
    AddBadLine(line.number,
               "länger als " + std::to_string(kMaxCsvLineBytes) + " Zeichen");
  } else {
    CsvDrawLine draw;
    switch (parser_.Parse(line.text, line.number, draw)) {
      case DrawCsvParser::LineKind::kUnreadable:
        AddBadLine(line.number, "nicht lesbar");
        break;
      case DrawCsvParser::LineKind::kDraw:
        AddDraw(draw);
        break;
      default:
        break;
    }
  }
  return !plan_.too_many_bad_lines;
}

void ImportPlanner::AddDraw(const CsvDrawLine& d) {
  ++plan_.draws_read;
  if (!InSeries(d.date, series_)) {
    ++plan_.other_series;
    return;
  }
  const IsoWeek week = IsoWeekOf(d.date);
  const std::string problem = DrawProblem(d, week, state_.NumberRangeMax);
  if (!problem.empty()) {
    AddBadLine(d.line, problem);
    return;
  }
  ImportedDraw draw{
      d.line, d.date, week, {}, d.zusatzzahl.value_or(kNoZusatzzahl)};
  std::copy(d.numbers.begin(), d.numbers.end(), draw.numbers.begin());
  std::sort(draw.numbers.begin(), draw.numbers.end());
  const auto [at, added] = draws_.emplace(d.date, draw);
  if (!added)
    AddBadLine(d.line, "Datum " + FormatCalendarDate(d.date) +
                           " doppelt (wie Zeile " +
                           std::to_string(at->second.line) + ")");
}

void ImportPlanner::AddBadLine(std::int64_t line, const std::string& text) {
  ++plan_.bad_lines;
  if (plan_.bad_lines > kMaxBadLines) {
    plan_.too_many_bad_lines = true;
    return;
  }
  plan_.conflicts.push_back(LineText(line, text));
}

ImportPlan ImportPlanner::Finish() {
  ImportPlan& plan = plan_;
  plan.unused_columns = parser_.unused_columns();
  const std::vector<StoredDraw> stored = StoredDraws(state_);
  NoteImpossibleWeeks(stored, plan);

  std::vector<ImportedDraw> known, considered;
  for (const auto& [date, d] : draws_) {
    const int position = PositionOf(d.week);
    if (!stored.empty() && position < stored.front().position) {
      ++plan.older;
      continue;
    }
    considered.push_back(d);
    if (!stored.empty() && position <= stored.back().position)
      known.push_back(d);
    else
      plan.appended.push_back(d);
  }
  CompareWithStore(stored, known, plan,
                   [this](std::int64_t line, const std::string& text) {
                     AddBadLine(line, text);
                   });

  std::optional<IsoWeek> last_stored;
  if (!stored.empty() && known.empty() && !plan.appended.empty()) {
    const WeekYear w = SplitRangePosition(stored.back().position);
    last_stored = IsoWeek{w.year_code + 1900, w.week};
  }
  NoteWeekSequence(considered, last_stored ? &*last_stored : nullptr, plan);

  if (DrawCount(state_) + static_cast<std::int64_t>(plan.appended.size()) >
      kMaxDraws) {
    plan.store_full = true;
    plan.conflicts.push_back(std::string(kStoreFullMessage));
  }
  return std::move(plan_);
}

namespace {

ImportPlan PlanFromLines(const AppState& state, LineReader::Source source,
                         DrawSeries series) {
  ImportPlanner planner(state, series);
  LineReader reader(std::move(source), kMaxCsvLineBytes);
  LineReader::Line line;
  while (reader.Next(line) && planner.AddLine(line)) {
  }
  return planner.Finish();
}

}  // namespace

ImportPlan PlanDrawImport(const AppState& state, std::string_view csv,
                          DrawSeries series) {
  return PlanFromLines(state, TextSource(csv), series);
}

ImportPlan PlanDrawImportFromFile(const AppState& state,
                                  const std::string& csv_path,
                                  DrawSeries series) {
  FileHandle file = OpenFileByName(csv_path, O_RDONLY);
  ImportPlan plan =
      PlanFromLines(state, FileSource(file.fd(), csv_path), series);
  file.Close(csv_path);
  return plan;
}

void AppendImportedDraws(AppState& state, const ImportPlan& plan) {
  if (plan.appended.empty())
    return;
  const bool was_empty = DrawCount(state) == 0;
  int word_index = DrawStoreEnd(state);
  for (const ImportedDraw& d : plan.appended) {
    if (!StoreDraw(state, d.week.week, d.week.year - 1900, d.numbers,
                   d.zusatzzahl, word_index))
      break;
    word_index += kWordsPerDraw;
  }
  const ImportedDraw& last = plan.appended.back();
  const int start =
      was_empty ? PositionOf(plan.appended.front().week) : state.StartPosition;
  SetEvaluationRange(state, start, PositionOf(last.week));
  state.StoreIsNew = false;
  state.FileModified = true;
}

std::string ImportedDrawText(const ImportedDraw& d) {
  std::string text = WeekText(d.week) + "  " + FormatCalendarDate(d.date) + " ";
  for (int n : d.numbers)
    text.append(" ").append(FormatNumber2(n));
  text.append("  Zz ").append(d.zusatzzahl == kNoZusatzzahl
                                  ? std::string("..")
                                  : FormatNumber2(d.zusatzzahl));
  return text;
}

}  // namespace zp
