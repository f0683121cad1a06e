/*
 * Passes colours down a chain: settings file, state, window colour table, toolkit theme, and
 * finally the menus and the number window. LoadColourFile enters at the top, ApplyColours at the
 * state, and ApplyThemeColours at the table, which is enough when only the table has been filled.
 */
#include "ui/shell/window_colours.h"

#include <final/final.h>

#include "ui/shell/fStZahlen.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/colours.h"

namespace zp {
namespace {

constexpr int kBlack = 0;
constexpr int kDarkGrey = 8;

// An entry without a value leaves the theme's colour as it was.
void SetIfGiven(finalcut::FColor& target, const std::optional<int>& entry) {
  if (entry)
    target = PcColour(*entry);
}

// Disabled items are written in dark grey, on a dark grey menu in black, so
// they stay readable on every menu colour.
std::optional<int> DisabledMenuFore(const std::optional<int>& menu_back) {
  if (!menu_back)
    return std::nullopt;
  // A menu background of 8 gives 0, any other gives 8.
  return *menu_back == kDarkGrey ? kBlack : kDarkGrey;
}

// Descends through submenus at any depth; items without a menu are skipped.
void ResetMenuColours(finalcut::FMenuList& list) {
  for (finalcut::FMenuItem* item : list.getItemList()) {
    if (finalcut::FMenu* menu = item->getMenu()) {
      menu->resetColors();
      ResetMenuColours(*menu);
    }
  }
}

}  // namespace

void LoadColourFile(ZpApp& app) {
  // If reading fails, the colours already applied stay in force.
  if (ReadColourIni(kColourIniName, app.state().Colours))
    ApplyColours(app);
}

void ApplyThemeColours(const WindowColourTable& table) {
  auto& theme = finalcut::FWidget::getColorTheme();
  SetIfGiven(theme->menu_hotkey_fg, table[kWinAccessKeyFore]);
  SetIfGiven(theme->titlebar_inactive_bg, table[kWinInactiveTitleBack]);
  SetIfGiven(theme->titlebar_inactive_fg, table[kWinInactiveTitleFore]);
  SetIfGiven(theme->menu_active_bg, table[kWinMenuBack]);
  SetIfGiven(theme->menu_inactive_bg, table[kWinMenuBack]);
  SetIfGiven(theme->menu_inactive_fg, DisabledMenuFore(table[kWinMenuBack]));
  SetIfGiven(theme->menu_hotkey_bg, table[kWinMenuBack]);
  SetIfGiven(theme->menu_active_fg, table[kWinMenuFore]);
  SetIfGiven(theme->menu_active_focus_bg, table[kWinSelectedMenuBack]);
  SetIfGiven(theme->menu_active_focus_fg, table[kWinSelectedMenuFore]);
  SetIfGiven(theme->titlebar_active_bg, table[kWinTitleBack]);
  SetIfGiven(theme->titlebar_active_fg, table[kWinTitleFore]);
  finalcut::FMenuBar* menu_bar = finalcut::FWidget::getMenuBar();
  if (!menu_bar)
    return;
  // The theme alone does not recolour existing menus; each has to take its colours from it again.
  menu_bar->resetColors();
  ResetMenuColours(*menu_bar);
  if (menu_bar->isShown())
    menu_bar->redraw();
}

void ApplyColours(ZpApp& app) {
  // The table must be filled first, since the theme is set from it.
  ApplyWindowColours(app.window_colours(), app.state().Colours);
  ApplyThemeColours(app.window_colours());
  app.number_window().ApplyColours();
}

}  // namespace zp
