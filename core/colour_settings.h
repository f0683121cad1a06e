#ifndef ZP_CORE_COLOUR_SETTINGS_H_
#define ZP_CORE_COLOUR_SETTINGS_H_

#include <optional>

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

}  // namespace zp

#endif  // ZP_CORE_COLOUR_SETTINGS_H_
