#include "ui/shell/command_table.h"

#include <algorithm>
#include <array>

#include "ui/determinations/fErAbstand.h"
#include "ui/determinations/fErGewinn.h"
#include "ui/determinations/fErGlueck.h"
#include "ui/determinations/fErHoroskop.h"
#include "ui/determinations/fErKombiNr.h"
#include "ui/determinations/fErPrognose.h"
#include "ui/determinations/fErZerleg.h"
#include "ui/determinations/fErZufall.h"
#include "ui/help/fHilfe.h"
#include "ui/maintenance/fEdZahlen.h"
#include "ui/maintenance/fInZahlen.h"
#include "ui/maintenance/fStBereich.h"
#include "ui/maintenance/fStReihen.h"
#include "ui/output/fCompDat.h"
#include "ui/output/print_commands.h"
#include "ui/shell/evaluation_commands.h"
#include "ui/shell/fFarben.h"
#include "ui/shell/fInfo.h"
#include "ui/shell/file_menu_commands.h"
#include "ui/shell/hit_class_commands.h"
#include "ui/shell/program_end.h"
#include "ui/statistics/fStListe.h"
#include "ui/statistics/repetition_window.h"

namespace zp {
namespace {

using C = CommandId;

// In the order of the menus.
constexpr std::array kCommands = {
    CommandRow{C::kNeueDatei, NewFileCommand},
    CommandRow{C::kDateiOeffnen, OpenFileCommand},
    CommandRow{C::kDateiSpeichern, SaveCommand},
    CommandRow{C::kDateiSpeichernUnter, SaveAsCommand},
    CommandRow{C::kDateiAuswerten, EvaluateSystemFileCommand},
    CommandRow{C::kDateiLoeschen, DeleteFileCommand},
    CommandRow{C::kDateiDrucken, PrintFileCommand},
    CommandRow{C::kKombimeister, KombimeisterCommand},
    CommandRow{C::kBeenden, ExitCommand},

    CommandRow{C::kReihenAnzeigen, ShowDrawsCommand},
    CommandRow{C::kReiheEditieren, CorrectDrawCommand},
    CommandRow{C::kReiheHinzufuegen, AddDrawCommand},
    CommandRow{C::kMerkerBearbeiten, EditClipboardCommand},

    CommandRow{C::kTreffer0, HitClassCommand},
    CommandRow{C::kTreffer1, HitClassCommand},
    CommandRow{C::kTreffer2, HitClassCommand},
    CommandRow{C::kTreffer4, HitClassCommand},
    CommandRow{C::kTreffer5, HitClassCommand},
    CommandRow{C::kTreffer6, HitClassCommand},
    CommandRow{C::kTreffer7, HitClassCommand},
    CommandRow{C::kTreffer8, HitClassCommand},
    CommandRow{C::kTreffer9, HitClassCommand},
    CommandRow{C::kTreffer11, HitClassCommand},

    CommandRow{C::kWieOft, StatisticCommand},
    CommandRow{C::kWannZuletzt, StatisticCommand},
    CommandRow{C::kWieOftWannZuletzt, StatisticCommand},
    CommandRow{C::kWannWieder, StatisticCommand},
    CommandRow{C::kWieOftDanach, StatisticCommand},
    CommandRow{C::kWochenverteilung, StatisticCommand},
    CommandRow{C::kJahresverteilung, StatisticCommand},
    CommandRow{C::kGruppenverteilung, StatisticCommand},
    CommandRow{C::kZweierkombination, StatisticCommand},
    CommandRow{C::kDreierkombination, StatisticCommand},
    CommandRow{C::kZahlengruppen, StatisticCommand},
    CommandRow{C::kWieOftAnPosition, StatisticCommand},

    CommandRow{C::kPechzahlen, LuckyNumbersCommand},
    CommandRow{C::kGlueckszahlen, LuckyNumbersCommand},
    CommandRow{C::kGewinnzahlen, WinningNumbersCommand},
    CommandRow{C::kZufallszahlen, RandomNumbersCommand},
    CommandRow{C::kKombinationszahlen, CombinationSearchCommand},
    CommandRow{C::kSummenzahlen, CombinationSearchCommand},
    CommandRow{C::kPrognosen, PrognosisCommand},
    CommandRow{C::kViererkombination, RepetitionCommand},
    CommandRow{C::kFuenferkombination, RepetitionCommand},
    CommandRow{C::kZiehungsabstand, DrawGapsCommand},
    CommandRow{C::kZerlegungspruefung, DecompositionCommand},
    CommandRow{C::kHoroskop, HoroscopeCommand},

    CommandRow{C::kAutoAuswerten, AutoEvaluateCommand},
    CommandRow{C::kAuswerten, EvaluateCommand},
    CommandRow{C::kAuswertungDrucken, PrintEvaluationCommand},
    CommandRow{C::kAuswertungMerken, StoreEvaluationCommand},
    CommandRow{C::kAuswertebereich, EvaluationRangeCommand},
    CommandRow{C::kFarben, ColoursCommand},

    CommandRow{C::kHilfeIndex, HelpIndexCommand},
    CommandRow{C::kHilfeInhalt, HelpContentsCommand},
    CommandRow{C::kInfo, InfoCommand},
};

}  // namespace

std::span<const CommandRow> CommandTable() {
  return kCommands;
}

CommandHandler HandlerOf(CommandId id) {
  const auto row =
      std::find_if(kCommands.begin(), kCommands.end(),
                   [id](const CommandRow& r) { return r.id == id; });
  return row == kCommands.end() ? nullptr : row->run;
}

}  // namespace zp
