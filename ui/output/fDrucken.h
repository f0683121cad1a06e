#ifndef ZP_UI_OUTPUT_FDRUCKEN_H_
#define ZP_UI_OUTPUT_FDRUCKEN_H_

#include <array>
#include <functional>
#include <string>

#include <final/final.h>

#include "output/print_channel.h"
#include "ui/widgets/option_choice.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/selecting_line_edit.h"

namespace zp {

class ZpApp;

// The print destination dialog "Druckausgabe". It is kept for the whole
// run, so the chosen port or file name is offered again next time.
class fDrucken final : public RedrawingDialog {
 public:
  explicit fDrucken(finalcut::FWidget* parent);

  // Shows the dialog with the given destination; true when "&OK" was
  // chosen, and destination is then the new one. Cancelling leaves both the
  // destination and the dialog's fields as they were.
  bool Choose(ModalHost& host, std::string& destination);

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  static constexpr int kOptionCount = 4;

  void InitLayout();
  void InitCallbacks();
  finalcut::FRadioButton& Option(int option);
  void SelectOption(int option);
  void ShowDestination(const std::string& destination);
  void cb_oDruckClicked(int option);
  void cb_bOKClicked();

  finalcut::FButtonGroup rDruck{"Nach", this};
  std::array<finalcut::FRadioButton, kOptionCount> oDruck{
      finalcut::FRadioButton{"LPT&1", &rDruck},
      finalcut::FRadioButton{"LPT&2", &rDruck},
      finalcut::FRadioButton{"LPT&3", &rDruck},
      finalcut::FRadioButton{"&Datei:", &rDruck}};
  SelectingLineEdit tDatei{&rDruck};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  bool confirmed_ = false;
  int chosen_option_ = 0;  // the checked oDruck
};

// Shows fDrucken; true when confirmed, with AppState::PrintDestination set.
bool ChoosePrintDestination(ZpApp& app);

// Every printing command: asks for the destination and, when confirmed,
// runs job on a channel to it. A print error is shown with
// ShowErrorMessage and ends the job. False when cancelled or failed.
bool PrintToChosenDestination(ZpApp& app,
                              const std::function<void(PrintChannel&)>& job);

}  // namespace zp

#endif  // ZP_UI_OUTPUT_FDRUCKEN_H_
