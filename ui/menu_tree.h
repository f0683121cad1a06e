#ifndef ZP_UI_MENU_TREE_H_
#define ZP_UI_MENU_TREE_H_

#include <span>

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

// One line of the menu bar's tree: a menu (kMenu) opens a column, the lines
// after it up to the next menu are its items.
struct MenuLine {
  const char* name;
  MenuKind kind;
  const char* caption;
  MenuShortcut shortcut = MenuShortcut::kNone;
};

std::span<const MenuLine> MainMenuTree();

}  // namespace zp

#endif  // ZP_UI_MENU_TREE_H_
