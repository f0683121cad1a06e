#ifndef ZP_UI_SHELL_WINDOW_COLOURS_H_
#define ZP_UI_SHELL_WINDOW_COLOURS_H_

#include "core/colour_settings.h"

namespace zp {

class ZpApp;

// Puts every entry with a value into the toolkit's theme (menu bar and its
// drop-downs, selected item, access keys, active and inactive title bars)
// and repaints the menu bar.
void ApplyThemeColours(const WindowColourTable& table);

// The colour settings onto the window system's table and theme and onto the
// number-field window: fields, counts, panels, numbers and status lines.
void ApplyColours(ZpApp& app);

// At start-up: the settings file, when it is there and complete, decides
// the colours.
void LoadColourFile(ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_SHELL_WINDOW_COLOURS_H_
