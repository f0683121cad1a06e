/*
 * Holds the whole menu bar as one flat constant table and translates positions in the Zeigen menu
 * into commands. The main window walks the table once from top to bottom: a kMenu row opens a
 * column and the rows after it become that column's items, so the order of the rows is the order
 * on the screen. After that, items are found by CommandId and not by row, so moving a row within
 * its menu changes only where it appears.
 */
#include "ui/shell/menu_tree.h"

namespace zp {
namespace {

using Kind = MenuKind;
using Key = MenuShortcut;
using Id = CommandId;

// The first row must be a kMenu row, because the builder drops items that come before any menu.
// Each command belongs in one row only: a second row with the same id would replace the first in
// the window's lookup by id. The "&" stands before the access key. The "-" of a separator is not
// used as text, since the builder looks only at the kind. A shortcut takes effect on items and
// check items; rows without the fourth value get kNone. In the Zeigen column the separators count
// as elements, which is why the ids jump from kTreffer2 to kTreffer4.
constexpr MenuLine kTree[] = {
    {kNoCommand, Kind::kMenu, "&Datei"},
    {Id::kNeueDatei, Kind::kItem, "&Neue Datei..."},
    {Id::kDateiOeffnen, Kind::kItem, "Datei ö&ffnen..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kDateiSpeichern, Kind::kItem, "Datei &speichern"},
    {Id::kDateiSpeichernUnter, Kind::kItem, "Datei speichern &unter..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kDateiAuswerten, Kind::kItem, "Datei &auswerten..."},
    {Id::kDateiLoeschen, Kind::kItem, "Datei &löschen..."},
    {Id::kDateiDrucken, Kind::kItem, "Datei d&rucken..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kKombimeister, Kind::kItem, "&KOMBIMEISTER starten..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kBeenden, Kind::kItem, "ZAHLENPILOT &beenden..."},

    {kNoCommand, Kind::kMenu, "&Bearbeiten"},
    {Id::kReihenAnzeigen, Kind::kItem, "Ziehungen &anzeigen"},
    {Id::kReiheEditieren, Kind::kItem, "Ziehung &editieren..."},
    {Id::kReiheHinzufuegen, Kind::kItem, "Ziehung &hinzufügen...", Key::kCtrlH},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kMerkerBearbeiten, Kind::kItem, "&Zwischenspeicher bearbeiten",
     Key::kCtrlZ},

    {kNoCommand, Kind::kMenu, "&Zeigen"},
    {Id::kTreffer0, Kind::kCheck, " &Null Treffer"},
    {Id::kTreffer1, Kind::kCheck, " &Ein Treffer"},
    {Id::kTreffer2, Kind::kCheck, " &Zwei Treffer"},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kTreffer4, Kind::kCheck, " &Drei Treffer"},
    {Id::kTreffer5, Kind::kCheck, " &3+ Zusatzzahl"},
    {Id::kTreffer6, Kind::kCheck, " &Vier Treffer"},
    {Id::kTreffer7, Kind::kCheck, " &Fünf Treffer"},
    {Id::kTreffer8, Kind::kCheck, " &5+ Zusatzzahl"},
    {Id::kTreffer9, Kind::kCheck, " &Sechs Treffer"},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kTreffer11, Kind::kCheck, " &Alle Treffer", Key::kCtrlA},

    {kNoCommand, Kind::kMenu, "&Statistiken"},
    {Id::kWieOft, Kind::kItem, "Wie &oft gezogen..."},
    {Id::kWannZuletzt, Kind::kItem, "&Wann zuletzt gezogen..."},
    {Id::kWieOftWannZuletzt, Kind::kItem, "W&ie oft * Wann zuletzt..."},
    {Id::kWannWieder, Kind::kItem, "W&ann wieder gezogen..."},
    {Id::kWieOftDanach, Kind::kItem, "Wi&e oft danach gezogen..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kWochenverteilung, Kind::kItem, "Woc&henverteilung..."},
    {Id::kJahresverteilung, Kind::kItem, "&Jahresverteilung..."},
    {Id::kGruppenverteilung, Kind::kItem, "G&ruppenverteilung..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kZweierkombination, Kind::kItem, "&Zweierkombination..."},
    {Id::kDreierkombination, Kind::kItem, "&Dreierkombination..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kZahlengruppen, Kind::kItem, "Zahlen&gruppen..."},
    {Id::kWieOftAnPosition, Kind::kItem, "Wie oft an &Position..."},

    {kNoCommand, Kind::kMenu, "&Ermittlungen"},
    {Id::kPechzahlen, Kind::kItem, "&Pechzahlen..."},
    {Id::kGlueckszahlen, Kind::kItem, "&Glückszahlen..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kGewinnzahlen, Kind::kItem, "Gew&innzahlen..."},
    {Id::kZufallszahlen, Kind::kItem, "&Zufallszahlen..."},
    {Id::kKombinationszahlen, Kind::kItem, "&Kombinationszahlen..."},
    {Id::kSummenzahlen, Kind::kItem, "S&ummenzahlen..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kPrognosen, Kind::kItem, "P&rognosen..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kViererkombination, Kind::kItem, "&Viererwiederholungen..."},
    {Id::kFuenferkombination, Kind::kItem, "&Fünferwiederholungen..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kZiehungsabstand, Kind::kItem, "Ziehungs&abstand..."},
    {Id::kZerlegungspruefung, Kind::kItem, "Z&erlegungsprüfung..."},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kHoroskop, Kind::kItem, "&Horoskop..."},

    {kNoCommand, Kind::kMenu, "S&onstiges"},
    {Id::kAutoAuswerten, Kind::kCheck, "&Automatisch auswerten"},
    {Id::kAuswerten, Kind::kItem, "&Markierte Zahlen auswerten", Key::kF9},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kAuswertungDrucken, Kind::kItem, "Auswertung &drucken", Key::kF2},
    {Id::kAuswertungMerken, Kind::kItem, "Auswertung z&wischenspeichern",
     Key::kF4},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kAuswertebereich, Kind::kItem, "Auswerte&bereich...", Key::kCtrlB},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kFarben, Kind::kItem, "&Farben..."},

    {kNoCommand, Kind::kMenu, "&Hilfe"},
    {Id::kHilfeIndex, Kind::kItem, "Hilfe Inde&x"},
    {Id::kHilfeInhalt, Kind::kItem, "Hilfe &Inhalt", Key::kF1},
    {kNoCommand, Kind::kSeparator, "-"},
    {Id::kInfo, Kind::kItem, "In&fo"},
};

}  // namespace

// The span refers to the constant table itself, so nothing is copied and it stays valid for the
// whole run of the program, as do the caption pointers in its rows.
std::span<const MenuLine> MainMenuTree() {
  return kTree;
}

CommandId HitMenuCommand(int element) {
  // The range is tested on the signed value, before the cast that would turn -1 into a huge index.
  // Element 4 gives kTreffer4, element 3 gives kNoCommand from the array, and 12 gives kNoCommand
  // from this test. Callers can therefore loop over all elements and just skip kNoCommand.
  if (element < 0 || element >= static_cast<int>(kHitMenuCommands.size()))
    return kNoCommand;
  return kHitMenuCommands[static_cast<std::size_t>(element)];
}

}  // namespace zp
