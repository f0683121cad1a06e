#ifndef ZP_UI_SHELL_FINFO_H_
#define ZP_UI_SHELL_FINFO_H_

#include <final/final.h>

#include "ui/shell/menu_tree.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

namespace zp {

class ZpApp;

inline constexpr int kInfoStartupTimeoutMs = 5000;
inline constexpr int kInfoMenuTimeoutMs = 10000;

// The about box "Information zum Programm": the emblem, name and version;
// it closes by OK or after its time-out.
class fInfo final : public finalcut::FDialog {
 public:
  fInfo(int timeout_ms, finalcut::FWidget* parent);

  void onShow(finalcut::FShowEvent* ev) override;
  void onTimer(finalcut::FTimerEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void Close();

  int timeout_ms_;
  PictureBox bdBild{this};
  Label bzInfo0{"ZAHLENPILOT", this};
  Label bzInfo1{"Version 6.0", this};
  finalcut::FButton bOK{"&OK", this};
};

// Shows fInfo modally until OK or timeout_ms.
void ShowInfoBox(ZpApp& app, int timeout_ms);

// "&Info": the about box for ten seconds, help doing nothing meanwhile.
void InfoCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_SHELL_FINFO_H_
