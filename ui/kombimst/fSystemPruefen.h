#ifndef ZP_UI_KOMBIMST_FSYSTEMPRUEFEN_H_
#define ZP_UI_KOMBIMST_FSYSTEMPRUEFEN_H_

#include <string>

#include <final/final.h>

#include "output/system_file_reader.h"
#include "systems/system_check.h"
#include "ui/shell/engine_window.h"
#include "ui/widgets/label.h"

namespace zp {

// "System prüfen": reads an ASC or KM3 file with its progress and proves
// the guarantee the user gave for the numbers; then shows the proof line.
// "&Abbrechen" stops the reading and closes.
class fSystemPruefen final : public EngineWindow {
 public:
  fSystemPruefen(AppState& state, ZpApp& app, finalcut::FWidget* parent);

  // Shows the window modally and checks the file at once.
  void Check(const SystemRequest& request, SystemFileKind kind,
             const std::string& path, const std::string& name);

 protected:
  void onTimer(finalcut::FTimerEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void Run();

  Label bzErgebnis{this};
  Label bzFortschritt{this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};

  SystemRequest request_;
  SystemFileKind kind_ = SystemFileKind::kNone;
  std::string path_;
  std::string name_;
};

}  // namespace zp

#endif  // ZP_UI_KOMBIMST_FSYSTEMPRUEFEN_H_
