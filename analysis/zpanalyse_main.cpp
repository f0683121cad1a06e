// ZPANALYSE: does what the statistics and determinations show differ from
// chance? Tests of the draws against their exact probabilities, and a
// walk-forward backtest of the determinations.
//
//   zpanalyse chance LOTTODATEI [--von WW/JJJJ] [--bis WW/JJJJ] [--zahl P]
//   zpanalyse backtest LOTTODATEI --methode M [--art A] [--sternzeichen S]
//                    [--ab JJJJ] [--zahlen K]
//   both with [--csv PRÄFIX|-] [--tabelle NAME]

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "analysis/analysis_report.h"
#include "analysis/backtest_methods.h"
#include "core/app_state.h"
#include "core/command_line.h"
#include "core/draw_store.h"
#include "core/error_text.h"
#include "core/file_access.h"
#include "core/lottery_file.h"
#include "core/number_format.h"
#include "core/replacing_write.h"

namespace {

constexpr const char* kUsage =
    "Aufruf: zpanalyse chance LOTTODATEI [--von WW/JJJJ] [--bis WW/JJJJ] "
    "[--zahl P]\n"
    "                 [--csv PRÄFIX|-] [--tabelle NAME]\n"
    "        zpanalyse backtest LOTTODATEI --methode METHODE [--art ART]\n"
    "                 [--sternzeichen NAME] [--ab JJJJ] [--zahlen K]\n"
    "                 [--csv PRÄFIX|-] [--tabelle NAME]";
constexpr const char* kHelp =
    "Prüft, ob die Ziehungen einer Lottodatei vom Zufall abweichen. Jeder "
    "Test endet\n"
    "im Urteil \"im Rahmen des Zufalls\" oder \"weicht vom Zufall ab\" "
    "(5-%-Niveau).\n"
    "\n"
    "chance: die Ziehungen eines Bereichs gegen ihre genauen "
    "Wahrscheinlichkeiten:\n"
    "die Häufigkeit der Zahlen, jede Zahl allein (Holm), die Partner einer "
    "Zahl,\n"
    "die Gruppen, die Zahlen nach Position und die Abstände.\n"
    "  --von WW/JJJJ       erste Woche des Bereichs (voreingestellt: die "
    "erste\n"
    "                      Ziehung)\n"
    "  --bis WW/JJJJ       letzte Woche des Bereichs (voreingestellt: die "
    "letzte)\n"
    "  --zahl P            auch die Partner der Zahl P prüfen\n"
    "\n"
    "backtest: geht vorwärts durch die Ziehungen; vor jeder Ziehung bildet "
    "die\n"
    "Methode ihre Reihe nur aus den früheren Ziehungen, und ihre Treffer "
    "werden mit\n"
    "denen zufälliger Reihen gleicher Größe verglichen.\n"
    "  --methode METHODE   prognose, glueck, pech, horoskop, haeufig, "
    "selten,\n"
    "                      ueberfaellig, zufall\n"
    "  --art ART           die Prognose: haeufigkeit, ausbleiber "
    "(voreingestellt),\n"
    "                      ausgleich\n"
    "  --sternzeichen NAME das Sternzeichen des Horoskops (voreingestellt "
    "Waage)\n"
    "  --ab JJJJ           ab diesem Jahr (voreingestellt: das zweite der "
    "Datei)\n"
    "  --zahlen K          Zahlen je Reihe (voreingestellt 6)\n"
    "\n"
    "Für beide:\n"
    "  --csv PRÄFIX        schreibt dazu jede Tabelle in die Datei "
    "PRÄFIX-NAME.csv\n"
    "                      (chance: tests, zahlen; backtest: treffer, test)\n"
    "  --csv -             schreibt statt des Berichts eine Tabelle auf die\n"
    "                      Standardausgabe (voreingestellt die erste)\n"
    "  --tabelle NAME      mit --csv: nur diese Tabelle\n"
    "  --help              diese Hilfe zeigen\n"
    "  --version           Name und Version zeigen\n"
    "\n"
    "Die Tabellen haben eine Kopfzeile, \";\" als Trenner und \".\" vor den\n"
    "Dezimalstellen. Ein Test mit weniger als einem Freiheitsgrad oder mit "
    "einer\n"
    "Zelle, die nach dem Zusammenlegen weniger als 5 erwartet, wird nicht\n"
    "gerechnet: \"zu wenige Ziehungen für diesen Test\", in der Tabelle eine "
    "Zeile\n"
    "mit leeren Wertfeldern.\n"
    "\n"
    "Beendigungsstatus:\n"
    "  0  erledigt, auch wenn Tests mangels Ziehungen entfallen\n"
    "  1  nicht erledigt (eine fehlerhafte, fehlende oder leere Lottodatei, "
    "keine\n"
    "     Ziehung im Bereich, eine nicht schreibbare Datei, ein "
    "Schreibfehler, zu\n"
    "     wenig Speicher)\n"
    "  2  falscher Aufruf\n";
constexpr zp::ToolInfo kTool = {"zpanalyse", kUsage, kHelp};
constexpr zp::OptionInfo kOptions[] = {
    {"--von", true},     {"--bis", true},    {"--zahl", true},
    {"--methode", true}, {"--art", true},    {"--sternzeichen", true},
    {"--ab", true},      {"--zahlen", true}, {"--csv", true},
    {"--tabelle", true}};
constexpr const char* kStandardOutput = "-";

struct Command {
  const char* name;
  std::vector<std::string> options;  // besides --csv and --tabelle
  const char* required;              // an option it needs, or nullptr
  std::vector<std::string> tables;   // as the report builds them
};

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"chance", {"--von", "--bis", "--zahl"}, nullptr, {"tests", "zahlen"}},
      {"backtest",
       {"--methode", "--art", "--sternzeichen", "--ab", "--zahlen"},
       "--methode",
       {"treffer", "test"}},
  };
  return commands;
}

struct Call {
  const Command* command = nullptr;
  std::string file;
  zp::ParsedCall parsed;
  std::optional<std::string> csv;   // "-" or the prefix of the files
  std::vector<std::string> tables;  // those to write

  std::optional<std::string> Option(const std::string& name) const {
    return parsed.Value(name);
  }
};

const Command& CommandOf(const std::string& name) {
  for (const Command& c : Commands()) {
    if (name == c.name)
      return c;
  }
  throw zp::UsageError("Unbekannter Befehl " + name + " (chance, backtest)");
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names)
    text += (text.empty() ? "" : ", ") + n;
  return text;
}

void CheckOptionsOf(const Call& call) {
  for (const auto& [name, value] : call.parsed.options) {
    const auto& own = call.command->options;
    if (name != "--csv" && name != "--tabelle" &&
        std::find(own.begin(), own.end(), name) == own.end())
      throw zp::UsageError("Die Option " + name + " gilt nicht für " +
                           call.command->name);
  }
  const char* required = call.command->required;
  if (required && !call.parsed.Has(required))
    throw zp::UsageError("Die Option " + std::string(required) + " fehlt");
}

// The tables to write: the one named, else all of them into files or the
// first to standard output.
std::vector<std::string> ChosenTables(const Call& call) {
  const std::vector<std::string>& all = call.command->tables;
  const auto table = call.Option("--tabelle");
  if (table && !call.csv)
    throw zp::UsageError("Die Option --tabelle gilt nur mit --csv");
  if (!table)
    return *call.csv == kStandardOutput ? std::vector{all.front()} : all;
  if (std::find(all.begin(), all.end(), *table) == all.end())
    throw zp::UsageError("Unbekannte Tabelle " + *table + " (" + Joined(all) +
                         ")");
  return {*table};
}

std::string TablePath(const std::string& prefix, const std::string& table) {
  return prefix + "-" + table + ".csv";
}

// A table written over the lottery file would destroy what it was made
// from.
void RequireOtherFiles(const Call& call) {
  struct stat input {
  }, output{};
  if (!call.csv || *call.csv == kStandardOutput ||
      ::stat(call.file.c_str(), &input) != 0)
    return;
  for (const std::string& table : call.tables) {
    const std::string path = TablePath(*call.csv, table);
    if (::stat(path.c_str(), &output) == 0 && output.st_dev == input.st_dev &&
        output.st_ino == input.st_ino)
      throw zp::UsageError("Eingabe und Ausgabe sind dieselbe Datei", path);
  }
}

Call ReadCall(const std::vector<std::string>& args) {
  Call call;
  call.parsed = zp::ParseCommandLine(args, kOptions);
  if (call.parsed.operands.size() != 2)
    throw zp::UsageError("Befehl und Lottodatei erwartet");
  call.command = &CommandOf(call.parsed.operands[0]);
  call.file = call.parsed.operands[1];
  CheckOptionsOf(call);
  call.csv = call.Option("--csv");
  if (call.csv || call.Option("--tabelle"))
    call.tables = ChosenTables(call);
  RequireOtherFiles(call);
  return call;
}

int ParseNumber(const std::string& text, int low, int high,
                const std::string& what) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || text.empty() || value < low || value > high)
    throw zp::UsageError("Ungültige Angabe " + what + ": " + text);
  return value;
}

// "07/1996" as a range position.
int ParseWeekYear(const std::string& text, const std::string& what) {
  const auto slash = text.find('/');
  try {
    if (slash == std::string::npos)
      throw zp::UsageError("");
    const int week =
        ParseNumber(text.substr(0, slash), 1, zp::kWeeksPerYear, what);
    const int year =
        ParseNumber(text.substr(slash + 1), 1900 + zp::kLowestYearCode,
                    1900 + zp::kHighestYearCode, what);
    return zp::MakeRangePosition(week, year - 1900);
  } catch (const zp::ToolError&) {
    throw zp::UsageError("Ungültige Angabe " + what + ": " + text +
                         " (erwartet WW/JJJJ, 1950 bis 2049)");
  }
}

void Load(zp::AppState& state, const std::string& file) {
  zp::BuildLookupTables(state);
  try {
    for (const std::string& notice :
         zp::LoadLotteryFile(state, "", file, zp::NullHost(),
                             {nullptr, zp::JournalUse::kRefuse}))
      std::cerr << notice << "\n";
  } catch (const zp::FileError& e) {
    throw zp::JobFailed(file, e.what());
  }
  if (zp::DrawCount(state) == 0)
    throw zp::JobFailed(file, "Die Lottodatei enthält keine Ziehungen.");
}

void WriteTable(const std::string& path, const std::string& text) {
  try {
    zp::WriteFileReplacing(
        path,
        {reinterpret_cast<const unsigned char*>(text.data()), text.size()},
        ".zpcsv-", zp::NewFileMode());
  } catch (const zp::FileError& e) {
    throw zp::JobFailed(path, e.what());
  }
}

// The report on standard output, the tables as asked for.
void Emit(const Call& call, const std::string& report,
          const std::vector<zp::CsvTable>& tables) {
  if (call.csv && *call.csv == kStandardOutput) {
    for (const zp::CsvTable& t : tables) {
      if (t.name == call.tables.front())
        std::cout << t.text;
    }
    return;
  }
  std::cout << report;
  for (const zp::CsvTable& t : tables) {
    if (std::find(call.tables.begin(), call.tables.end(), t.name) !=
        call.tables.end())
      WriteTable(TablePath(*call.csv, t.name), t.text);
  }
}

std::string DrawsText(int count) {
  return std::to_string(count) + (count == 1 ? " Ziehung" : " Ziehungen");
}

std::string RangeHeading(const zp::AppState& state) {
  return zp::FormatWeekYear(state.StartWeek, state.StartYearCode) + " bis " +
         zp::FormatWeekYear(state.EndWeek, state.EndYearCode);
}

int RunChance(const Call& call) {
  int start = 0, end = 0;
  if (const auto von = call.Option("--von"))
    start = ParseWeekYear(*von, "--von");
  if (const auto bis = call.Option("--bis"))
    end = ParseWeekYear(*bis, "--bis");
  zp::AppState state;
  Load(state, call.file);
  start = start ? start : state.StartPosition;
  end = end ? end : state.EndPosition;
  if (start > end)
    throw zp::UsageError(
        "Ungültiger Bereich: der Anfang liegt hinter dem "
        "Ende.");
  zp::SetEvaluationRange(state, start, end);
  int partner = 0;
  if (const auto zahl = call.Option("--zahl"))
    partner = ParseNumber(*zahl, 1, state.NumberRangeMax, "--zahl");
  const zp::ChanceReport report = zp::AnalyseChance(state, partner);
  if (report.draws == 0)
    throw zp::JobFailed(call.file, "Im Bereich " + RangeHeading(state) +
                                       " liegen keine Ziehungen.");
  const std::string heading =
      "Zufallstest: " + call.file + ", " + DrawsText(report.draws) + " von " +
      RangeHeading(state) + ", 6 aus " + std::to_string(state.NumberRangeMax);
  Emit(call, zp::ChanceReportText(report, heading),
       zp::ChanceReportTables(report));
  return zp::kExitDone;
}

// The store index of the first draw of a year or later.
int FirstDrawFrom(const zp::AppState& state, int year,
                  const std::string& file) {
  for (int t = 0; t < zp::DrawCount(state); ++t) {
    if (zp::DecodeDrawAt(state, t * zp::kWordsPerDraw).year_code + 1900 >= year)
      return t;
  }
  throw zp::JobFailed(file, "Die Lottodatei enthält keine Ziehung ab " +
                                std::to_string(year) + ".");
}

void ShowProgress(int done, int total) {
  constexpr int kWidth = 40;
  const int filled = total > 0 ? done * kWidth / total : kWidth;
  std::cerr << "\r[" << std::string(filled, '#')
            << std::string(kWidth - filled, ' ') << "] " << done << "/" << total
            << (done == total ? "\n" : "") << std::flush;
}

zp::BacktestMethod MethodOf(const Call& call, const zp::AppState& state,
                            zp::MethodSettings& settings) {
  const std::string method_name = *call.Option("--methode");
  if (const auto k = call.Option("--zahlen"))
    settings.row_size =
        ParseNumber(*k, 1, state.NumberRangeMax - 1, "--zahlen");
  if (const auto art = call.Option("--art"))
    settings.prognosis = *art;
  if (const auto sign = call.Option("--sternzeichen"))
    settings.star_sign = *sign;
  std::string problem;
  zp::BacktestMethod method =
      zp::MakeBacktestMethod(method_name, settings, problem);
  if (!method)
    throw zp::UsageError(problem);
  return method;
}

int RunBacktestCommand(const Call& call) {
  zp::AppState state;
  Load(state, call.file);
  zp::MethodSettings settings;
  const zp::BacktestMethod method = MethodOf(call, state, settings);
  const int first_year = zp::DecodeDrawAt(state, 0).year_code + 1900 + 1;
  const int from = call.Option("--ab")
                       ? ParseNumber(*call.Option("--ab"), 1950, 2049, "--ab")
                       : first_year;
  zp::BacktestOptions options;
  options.first_draw = FirstDrawFrom(state, from, call.file);
  options.threads = 2;
  if (::isatty(STDERR_FILENO))
    options.progress = ShowProgress;
  const zp::BacktestResult result = zp::RunBacktest(state, method, options);
  const std::string heading =
      "Rückblick: Methode " +
      zp::MethodDescription(*call.Option("--methode"), settings) + ", " +
      call.file + ", " + DrawsText(result.draws) + " ab " +
      std::to_string(from);
  Emit(call, zp::BacktestReportText(result, heading),
       zp::BacktestReportTables(result));
  return zp::kExitDone;
}

int Run(const std::vector<std::string>& args) {
  const Call call = ReadCall(args);
  if (call.command->name == std::string("chance"))
    return RunChance(call);
  return RunBacktestCommand(call);
}

}  // namespace

int main(int argc, char** argv) {
  zp::IgnoreFileSizeSignal();
  return zp::RunTool(kTool, argc, argv, Run);
}
