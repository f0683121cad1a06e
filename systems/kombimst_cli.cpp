#include "systems/kombimst_cli.h"

#include <cstdint>
#include <iostream>
#include <optional>

#include "core/error_text.h"
#include "systems/system_builder.h"
#include "systems/system_report.h"
#include "systems/system_save.h"
#include "systems/system_texts.h"

namespace zp {
namespace {

constexpr std::int64_t kMaxSteps = 4'000'000'000'000;
constexpr double kMaxSeconds = 86'400;

constexpr const char* kUsage =
    "Aufruf: kombimst --zahlen 1,5,9,... [--bank 5,9] "
    "(--voll | --garantie T:M)\n"
    "                [--seed S] [--schritte N] [--sekunden S] "
    "[--preis 1,20]\n"
    "                (--km3 AUSGABE | --asc AUSGABE)\n"
    "       kombimst   (ohne Angaben: die Fenster von KOMBIMEISTER)";
constexpr const char* kHelp =
    "Bildet ein Lottosystem über die Zahlen (7 bis 49 Zahlen aus 1..49),\n"
    "prüft seine Garantie und speichert es als KM3- oder ASC-Datei.\n"
    "\n"
    "  --zahlen LISTE     die gespielten Zahlen, durch Kommas getrennt\n"
    "  --bank LISTE       Bankzahlen (1 bis 5 der Zahlen) in jeder Reihe\n"
    "  --voll             Vollsystem: alle Reihen der Zahlen\n"
    "  --garantie T:M     T Richtige, wenn M der Zahlen gezogen werden\n"
    "                     (2 <= T <= M <= 6)\n"
    "  --seed S           Startwert der Suche\n"
    "  --schritte N       Schritte der Suche, die sie ganz nutzt; gleiche\n"
    "                     Zahlen, Startwert und Schritte: gleiches System\n"
    "  --sekunden S       Suchzeit in Sekunden, die sie ganz nutzt\n"
    "                     (ohne beides endet die Suche, wenn sie nicht\n"
    "                     mehr weiterkommt)\n"
    "  --preis P          Preis je Reihe in Euro (1,20)\n"
    "  --km3 AUSGABE      als KM3-Datei speichern (für ZAHLENPILOT)\n"
    "  --asc AUSGABE      als ASC-Textdatei speichern\n"
    "  --help             zeigt diese Hilfe\n"
    "  --version          zeigt Name und Version\n"
    "\n"
    "Beendigungsstatus:\n"
    "  0  erledigt: das System ist gespeichert\n"
    "  1  nicht erledigt (abgebrochen oder Zeit um, bevor ein System fertig\n"
    "     war, Ausgabe nicht schreibbar); keine Datei wird verändert\n"
    "  2  falscher Aufruf oder unzulässige Eingabe (weniger als 7 Zahlen,\n"
    "     T größer als M, zu viele oder fremde Bankzahlen)\n";

constexpr OptionInfo kOptions[] = {
    {"--zahlen", true},   {"--bank", true},  {"--voll", false},
    {"--garantie", true}, {"--seed", true},  {"--schritte", true},
    {"--sekunden", true}, {"--preis", true}, {"--km3", true},
    {"--asc", true},
};

struct CliCall {
  SystemRequest request;
  BuildOptions options;
  std::int64_t cents_per_row = kDefaultCentsPerRow;
  std::string output;
  SystemFileFormat format = SystemFileFormat::kKm3;
};

std::optional<std::int64_t> ParseWhole(const std::string& text,
                                       std::int64_t max) {
  if (text.empty() || text.size() > 13)
    return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max)
    return std::nullopt;
  return value;
}

std::vector<int> ParseNumberList(const std::string& option,
                                 const std::string& text) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const auto value = ParseWhole(text.substr(start, comma - start), 99);
    if (!value)
      throw UsageError(option + ": unzulässige Zahlenliste \"" + text + "\"");
    numbers.push_back(static_cast<int>(*value));
    start = comma + 1;
  }
  return numbers;
}

// "T:M", as in --garantie 3:4.
void ParseGuarantee(const std::string& text, SystemRequest& request) {
  const std::size_t colon = text.find(':');
  const auto hits = ParseWhole(text.substr(0, colon), 99);
  const auto drawn = colon == std::string::npos
                         ? std::nullopt
                         : ParseWhole(text.substr(colon + 1), 99);
  if (!hits || !drawn)
    throw UsageError("--garantie: \"" + text +
                     "\" ist nicht von der Form T:M (z. B. 3:4)");
  request.hits = static_cast<int>(*hits);
  request.drawn = static_cast<int>(*drawn);
}

double ParseSeconds(const std::string& text) {
  std::size_t used = 0;
  double seconds = 0;
  try {
    seconds = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !(seconds > 0) || seconds > kMaxSeconds)
    throw UsageError("--sekunden: \"" + text + "\" ist keine Zeit in Sekunden");
  return seconds;
}

// Applies an option that takes a value.
void ApplyValue(CliCall& call, const std::string& option,
                const std::string& value) {
  if (option == "--zahlen") {
    call.request.numbers = ParseNumberList(option, value);
  } else if (option == "--bank") {
    call.request.keys = ParseNumberList(option, value);
  } else if (option == "--garantie") {
    call.request.kind = SystemKind::kReduced;
    ParseGuarantee(value, call.request);
  } else if (option == "--seed") {
    const auto seed = ParseWhole(value, kMaxSteps);
    if (!seed)
      throw UsageError("--seed: \"" + value + "\" ist keine ganze Zahl");
    call.options.seed = static_cast<std::uint64_t>(*seed);
  } else if (option == "--schritte") {
    const auto steps = ParseWhole(value, kMaxSteps);
    if (!steps || *steps == 0)
      throw UsageError("--schritte: \"" + value + "\" ist keine Schrittzahl");
    call.options.step_budget = *steps;
    call.options.patience = 0;
  } else if (option == "--sekunden") {
    call.options.seconds = ParseSeconds(value);
    call.options.patience = 0;
  } else if (option == "--preis") {
    const auto cents = ParseEuroCents(value);
    if (!cents)
      throw UsageError("--preis: \"" + value +
                       "\" ist kein Betrag (z. B. 1,20)");
    call.cents_per_row = *cents;
  } else if (option == "--km3") {
    call.format = SystemFileFormat::kKm3;
    call.output = value;
  } else if (option == "--asc") {
    call.format = SystemFileFormat::kAsc;
    call.output = value;
  }
}

CliCall ParseCall(const std::vector<std::string>& args) {
  const ParsedCall parsed = ParseCommandLine(args, kOptions);
  if (!parsed.operands.empty())
    throw UsageError("unbekannte Angabe \"" + parsed.operands.front() + "\"");
  if (parsed.Has("--voll") && parsed.Has("--garantie"))
    throw UsageError("--voll und --garantie schließen einander aus");
  if (parsed.Has("--km3") && parsed.Has("--asc"))
    throw UsageError("nur eine Ausgabe: --km3 oder --asc");
  CliCall call;
  if (parsed.Has("--voll"))
    call.request.kind = SystemKind::kVollsystem;
  // In the order of the table: a guarantee is read before anything else
  // that could depend on it.
  for (const OptionInfo& option : kOptions) {
    const auto value = parsed.Value(option.name);
    if (value && option.takes_value)
      ApplyValue(call, std::string(option.name), *value);
  }
  // A time alone lets the search use all of it.
  if (call.options.seconds > 0 && call.options.step_budget == 0)
    call.options.step_budget = kMaxSteps;
  if (!parsed.Has("--zahlen"))
    throw UsageError("--zahlen fehlt");
  if (!parsed.Has("--voll") && !parsed.Has("--garantie"))
    throw UsageError("--voll oder --garantie T:M fehlt");
  if (call.output.empty())
    throw UsageError("--km3 AUSGABE oder --asc AUSGABE fehlt");
  return call;
}

int Run(const CliCall& call, std::ostream& out, EngineHost& host) {
  const SystemResult system = BuildSystem(call.request, call.options, host);
  if (system.refusal)
    throw UsageError(*system.refusal);
  if (!system.built)
    throw JobFailed("", SystemFailureText(system));
  for (const std::string& line : SystemSummaryLines(system, call.cents_per_row))
    out << line << "\n";
  try {
    SaveSystem(system, call.format, call.output, host);
  } catch (const FileError& error) {
    throw JobFailed(call.output, error.what());
  }
  out << "Gespeichert: " << call.output << "\n";
  return kExitDone;
}

}  // namespace

const ToolInfo kKombimstTool = {"kombimst", kUsage, kHelp};

std::string KombimstUsage() {
  return std::string(kUsage) + "\n" + kHelp;
}

int RunKombimstJob(const std::vector<std::string>& args, std::ostream& out,
                   EngineHost& host) {
  return Run(ParseCall(args), out, host);
}

int RunKombimst(int argc, char** argv, EngineHost& host) {
  return RunTool(kKombimstTool, argc, argv,
                 [&host](const std::vector<std::string>& args) {
                   return RunKombimstJob(args, std::cout, host);
                 });
}

}  // namespace zp
