#ifndef ZP_UI_SHELL_MENU_TREE_H_
#define ZP_UI_SHELL_MENU_TREE_H_

#include <array>
#include <cstdint>
#include <span>

#include "core/hit_class.h"

namespace zp {

enum class MenuKind { kMenu, kItem, kCheck, kSeparator };

// The keys shown beside menu captions.
enum class MenuShortcut {
  kNone,
  kCtrlH,
  kCtrlZ,
  kCtrlA,
  kCtrlB,
  kF1,
  kF2,
  kF4,
  kF9
};

// One id per menu item, named after the item (mWieOft is kWieOft, element
// i of the Zeigen menu kTreffer<i>). Commands register, run and check their
// items by these ids only, so a misspelt command does not compile.
enum class CommandId : std::uint8_t {
  // Datei
  kNeueDatei,
  kDateiOeffnen,
  kDateiSpeichern,
  kDateiSpeichernUnter,
  kDateiAuswerten,
  kDateiLoeschen,
  kDateiDrucken,
  kKombimeister,
  kBeenden,
  // Bearbeiten
  kReihenAnzeigen,
  kReiheEditieren,
  kReiheHinzufuegen,
  kMerkerBearbeiten,
  // Zeigen (elements 3 and 10 are separators)
  kTreffer0,
  kTreffer1,
  kTreffer2,
  kTreffer4,
  kTreffer5,
  kTreffer6,
  kTreffer7,
  kTreffer8,
  kTreffer9,
  kTreffer11,
  // Statistiken
  kWieOft,
  kWannZuletzt,
  kWieOftWannZuletzt,
  kWannWieder,
  kWieOftDanach,
  kWochenverteilung,
  kJahresverteilung,
  kGruppenverteilung,
  kZweierkombination,
  kDreierkombination,
  kZahlengruppen,
  kWieOftAnPosition,
  // Ermittlungen
  kPechzahlen,
  kGlueckszahlen,
  kGewinnzahlen,
  kZufallszahlen,
  kKombinationszahlen,
  kSummenzahlen,
  kPrognosen,
  kViererkombination,
  kFuenferkombination,
  kZiehungsabstand,
  kZerlegungspruefung,
  kHoroskop,
  // Sonstiges
  kAutoAuswerten,
  kAuswerten,
  kAuswertungDrucken,
  kAuswertungMerken,
  kAuswertebereich,
  kFarben,
  // Hilfe
  kHilfeIndex,
  kHilfeInhalt,
  kInfo,

  kCount
};

inline constexpr int kCommandCount = static_cast<int>(CommandId::kCount);
// The command of a menu title or separator line: none.
inline constexpr CommandId kNoCommand = CommandId::kCount;

constexpr int CommandIndex(CommandId id) {
  return static_cast<int>(id);
}

// One line of the menu bar's tree: a menu (kMenu) opens a column, the lines
// after it up to the next menu are its items.
struct MenuLine {
  CommandId command;
  MenuKind kind;
  const char* caption;
  MenuShortcut shortcut = MenuShortcut::kNone;
};

std::span<const MenuLine> MainMenuTree();

// Elements 0..11 of the Zeigen menu; kNoCommand for the two separators.
inline constexpr std::array<CommandId, kHitMenuElements> kHitMenuCommands = {
    CommandId::kTreffer0, CommandId::kTreffer1, CommandId::kTreffer2,
    kNoCommand,           CommandId::kTreffer4, CommandId::kTreffer5,
    CommandId::kTreffer6, CommandId::kTreffer7, CommandId::kTreffer8,
    CommandId::kTreffer9, kNoCommand,           CommandId::kTreffer11};

// The command of element 0..11 of the Zeigen menu; kNoCommand for a
// separator or an element outside 0..11.
CommandId HitMenuCommand(int element);

}  // namespace zp

#endif  // ZP_UI_SHELL_MENU_TREE_H_
