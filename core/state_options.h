#ifndef ZP_CORE_STATE_OPTIONS_H_
#define ZP_CORE_STATE_OPTIONS_H_

#include <string>

#include "core/colour_settings.h"

namespace zp {

// Element 11 of the Zeigen menu: every hit class.
constexpr int kAllHitsElement = 11;

// The user's choices that hold for the whole session.
struct OptionData {
  // The element 0..11 of the Zeigen menu that is checked; the lower panels
  // show its class.
  int ChosenHitElement = kAllHitsElement;
  // "Automatisch auswerten": every change of the number field evaluates.
  bool AutoEvaluate = true;
  std::string HelpTopic = "Inhalt";
  std::string ClipboardText;
  ColourSettings Colours;
  std::string PrintDestination = "LPT1";
};

}  // namespace zp

#endif  // ZP_CORE_STATE_OPTIONS_H_
