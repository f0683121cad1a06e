#ifndef ZP_UI_SHELL_COMMAND_FRAME_H_
#define ZP_UI_SHELL_COMMAND_FRAME_H_

// The frame every menu command runs in. A command is a row of the command
// table (ui/shell/command_table.h): a function of its id and the application
// object, for example:
//
//   void WieOftCommand(CommandId id, ZpApp& app) {
//     const CommandFrame frame{app, id, "Zeigt die Ziehungshäufigkeit"};
//     if (frame.Refused()) return;
//     ...set up the window, RunModal(app, ...), evaluate the marked row...
//   }

#include <string>
#include <string_view>

#include "ui/shell/menu_tree.h"

namespace zp {

class ZpApp;

enum class NeedsDraws { kNo, kYes };

// For the lifetime of the object a command window counts as open, so menu
// shortcuts do nothing. The constructor writes the help line (an empty one
// leaves it as it is), refuses with "Ohne Datensatz nicht möglich!" when
// draws are needed and the store is empty (then Refused() is true), and
// sets HelpTopic to the menu caption without "&". The destructor restores
// the help line, empties a progress bar left behind and sets HelpTopic back
// to "Inhalt".
class CommandFrame {
 public:
  CommandFrame(ZpApp& app, CommandId id, std::string_view help_line,
               NeedsDraws needs_draws = NeedsDraws::kYes);
  ~CommandFrame();
  CommandFrame(const CommandFrame&) = delete;
  CommandFrame& operator=(const CommandFrame&) = delete;

  bool Refused() const { return refused_; }

 private:
  ZpApp& app_;
  bool refused_ = false;
};

// The store check: false after the message box "Ohne Datensatz nicht
// möglich!" (and the help line restored) when the store is empty.
bool RequireDraws(ZpApp& app);

// The caption with its first "&" removed.
std::string StripAccessKey(std::string_view caption);

}  // namespace zp

#endif  // ZP_UI_SHELL_COMMAND_FRAME_H_
