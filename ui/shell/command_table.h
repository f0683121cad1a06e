#ifndef ZP_UI_SHELL_COMMAND_TABLE_H_
#define ZP_UI_SHELL_COMMAND_TABLE_H_

#include <span>

#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

// A command: what a menu item runs. It gets its own id, so that a family of
// items (the statistics, the hit classes) shares one function.
using CommandHandler = void (*)(CommandId id, ZpApp& app);

struct CommandRow {
  CommandId id;
  CommandHandler run;
};

// Every command of ZPDOS, one row per menu item; the main window reads it.
std::span<const CommandRow> CommandTable();

// The handler of id in the table; null when it has none.
CommandHandler HandlerOf(CommandId id);

}  // namespace zp

#endif  // ZP_UI_SHELL_COMMAND_TABLE_H_
