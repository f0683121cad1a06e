#ifndef ZP_CORE_COLOUR_SETTINGS_H_
#define ZP_CORE_COLOUR_SETTINGS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zp {

// The thirteen colour settings (colour numbers 0..15 of the PC palette).
// The window-system entries have no value until the settings file was read
// or a choice was made; the toolkit's own colours stay in force until then.
struct ColourSettings {
  int FieldBack = 1;
  int FieldFore = 7;
  int MarkedFore = 14;
  int FieldChoice = 1;
  int TitleChoice = 5;
  int MenuChoice = 7;
  std::optional<int> MenuBack;
  std::optional<int> MenuFore;
  std::optional<int> Setting0Colour;
  std::optional<int> TitleBack;
  std::optional<int> TitleFore;
  std::optional<int> Setting1Colour;
  std::optional<int> Setting2Colour;

  bool operator==(const ColourSettings&) const = default;
};

// One element of the three colour groups of the colour dialog, drawn in its
// own colours.
struct ColourOption {
  std::string_view caption;
  int back;
  int fore;
};

inline constexpr std::array<ColourOption, 9> kColourOptions = {{
    {"schwarz", 0, 7},
    {"blau", 1, 7},
    {"grün", 2, 0},
    {"türkis", 3, 0},
    {"rot", 4, 7},
    {"violett", 5, 7},
    {"braun", 6, 7},
    {"weiß", 7, 0},
    {"grau", 8, 7},
}};

// The elements "Standard" selects: blue fields, magenta title, grey menu.
inline constexpr int kStandardFieldChoice = 1;
inline constexpr int kStandardTitleChoice = 5;
inline constexpr int kStandardMenuChoice = 7;

inline constexpr const char* kColourIniName = "ZPFARBEN.INI";
// Two short lines: a larger file is no settings file.
inline constexpr std::size_t kMaxColourIniBytes = 4096;

// Selecting element k (0..8) of a group sets that group's colours at once;
// the choice indexes themselves are stored when the dialog is confirmed.
// An element outside 0..8 changes nothing and gives false.
bool ChooseFieldColour(ColourSettings& colours, int k);
bool ChooseTitleColour(ColourSettings& colours, int k);
bool ChooseMenuColour(ColourSettings& colours, int k);
// The colours of the three standard elements (choice indexes untouched).
void RestoreStandardColours(ColourSettings& colours);

// The settings with every window-system entry that has no value yet filled
// in from the current choices, as choosing them again would set it.
ColourSettings WithImpliedColours(const ColourSettings& colours);

// The two lines of the settings file: each number with a sign position and
// one trailing blank, lines ended by CR LF. Entries without a value are
// written as implied by the choices.
std::string ColourIniText(const ColourSettings& colours);

// Reads the thirteen numbers (separated by blanks, commas or line ends) in
// file order into colours. False when the file is missing, unreadable, no
// regular file or larger than kMaxColourIniBytes, or when it ends or holds
// something else than a valid value before all thirteen were read; the values
// read up to then keep their new values. Colours must be 0..15 and choices
// 0..8.
bool ReadColourIni(const std::string& path, ColourSettings& colours);

// Writes the file through a temporary file renamed over it, so a failed
// write never leaves a broken file behind. Throws FileError.
void WriteColourIni(const std::string& path, const ColourSettings& colours);

// The window system's 18 colour settings; an entry without a value leaves the
// toolkit's own colour in force.
using WindowColourTable = std::array<std::optional<int>, 18>;

// What the entries stand for in the toolkit's theme.
inline constexpr int kWinAccessKeyFore = 0;  // access-key letter in menus
inline constexpr int kWinInactiveTitleBack = 1;
inline constexpr int kWinInactiveTitleFore = 2;
inline constexpr int kWinMenuBack = 9;  // menu bar; also bzHilfe
inline constexpr int kWinMenuFore = 10;
inline constexpr int kWinSelectedMenuBack = 11;  // selected item: inverted
inline constexpr int kWinSelectedMenuFore = 12;
inline constexpr int kWinTitleBack = 16;  // active title bar
inline constexpr int kWinTitleFore = 17;

// The table at start-up, before the settings file is read.
WindowColourTable StartupWindowColours();
// Writes the settings into the table's entries 0, 1, 2, 9, 10, 11, 12, 16
// and 17; a setting without a value leaves its entry as it was.
void ApplyWindowColours(WindowColourTable& table,
                        const ColourSettings& colours);

}  // namespace zp

#endif  // ZP_CORE_COLOUR_SETTINGS_H_
