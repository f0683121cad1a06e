/*
 * Lets the user choose where printing goes, a printer port or a file, and runs print jobs on a
 * channel to that place. PrintToChosenDestination is the way in for a job: it has the kept dialog
 * ask through Choose, which writes the answer to AppState::PrintDestination, and then opens the
 * channel. Inside the dialog chosen_option_ holds the selected option, and the file name box is
 * enabled just while the file option is selected.
 */
#include "ui/output/fDrucken.h"

#include <cstdint>

#include "core/error_text.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kFileOption = 3;  // the last one, after LPT1..LPT3
constexpr const char* kDefaultPrintFile = "DRUCK.PRN";
constexpr int kDialogWidth = 40;
constexpr int kDialogHeight = 12;

// The option of a printer port is its index.
int PortOption(const std::string& destination) {
  const int port = PrinterPortIndex(destination);
  // A destination that is not a port counts as a file name: a negative index becomes option 3.
  return port >= 0 ? port : kFileOption;
}

}  // namespace

fDrucken::fDrucken(finalcut::FWidget* parent) : RedrawingDialog{parent} {
  InitLayout();
  InitCallbacks();
}

void fDrucken::InitLayout() {
  setText("Druckausgabe");
  setGeometry(CentredPosition(*getParentWidget(), kDialogWidth, kDialogHeight),
              {kDialogWidth, kDialogHeight}, false);
  rDruck.setGeometry({2, 1}, {36, 6}, false);
  for (int i = 0; i < kOptionCount; ++i)
    Option(i).setGeometry({1, 1 + i}, {11, 1}, false);
  tDatei.setGeometry({13, 4}, {20, 1}, false);
  bOK.setGeometry({5, 8}, {12, 1}, false);
  bAbbrechen.setGeometry({21, 8}, {14, 1}, false);
  bOK.unsetShadow();
  bAbbrechen.unsetShadow();
  tDatei.setText(kDefaultPrintFile);
  tDatei.SetFocusTargets(&oDruck[0], &bOK);
  // Replaces nothing in the name box, since a port leaves the file name alone; DRUCK.PRN stays
  // there for the first switch to the file option.
  ShowDestination("LPT1");
}

void fDrucken::InitCallbacks() {
  for (int i = 0; i < kOptionCount; ++i)
    Option(i).addCallback("clicked", [this, i] { cb_oDruckClicked(i); });
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bAbbrechen.addCallback("clicked", [this] { hide(); });
  FollowChoice(oDruck, chosen_option_);
}

void fDrucken::cb_oDruckClicked(int option) {
  if (option != kFileOption) {
    tDatei.setDisable();
    tDatei.redraw();
    return;
  }
  // The box is enabled before it is given the focus, with its text selected for overtyping.
  tDatei.setEnable();
  tDatei.FocusSelected();
}

finalcut::FRadioButton& fDrucken::Option(int option) {
  return oDruck[static_cast<std::size_t>(option)];
}

void fDrucken::SelectOption(int option) {
  // Stored by hand, and the click handler is called below, so the key has the same effect as a
  // click without relying on setChecked to report one.
  chosen_option_ = option;
  auto& button = Option(option);
  button.setChecked();
  button.setFocus();
  rDruck.redraw();
  cb_oDruckClicked(option);
}

// Alt+1..Alt+3 do not reliably reach the toolkit's access keys of the digit
// captions (Alt+2 never did), so the dialog takes them before they are
// tried.
void fDrucken::onKeyPress(finalcut::FKeyEvent* ev) {
  const auto key = static_cast<std::uint32_t>(ev->key());
  const auto first = static_cast<std::uint32_t>(FKey::Meta_1);
  // Takes the key codes of Alt+1 to Alt+3 as consecutive: Alt+2 gives key - first = 1, the option
  // of LPT2. The file option has no digit and falls through to the base class.
  if (key >= first && key < first + kFileOption) {
    SelectOption(static_cast<int>(key - first));
    ev->accept();
    return;
  }
  RedrawingDialog::onKeyPress(ev);
}

void fDrucken::cb_bOKClicked() {
  confirmed_ = true;
  hide();
}

void fDrucken::ShowDestination(const std::string& destination) {
  const int option = PortOption(destination);
  chosen_option_ = option;
  Option(option).setChecked();
  if (option == kFileOption) {
    tDatei.setText(Wide(destination));
    tDatei.setEnable();
  } else {
    tDatei.setDisable();
  }
}

bool fDrucken::Choose(ModalHost& host, std::string& destination) {
  const finalcut::FString file_name = tDatei.getText();
  // The dialog outlives each use, so an earlier OK must not count as the answer to this one.
  confirmed_ = false;
  RunModal(host, *this, &oDruck[0]);
  if (!confirmed_) {
    // Cancelled: the fields show the destination that stays in force.
    tDatei.setText(file_name);
    // Comes after the name has been put back, because a file destination overwrites the box with
    // its own name, while a port leaves the restored name standing.
    ShowDestination(destination);
    return false;
  }
  destination =
      DestinationOfChoice(chosen_option_, tDatei.getText().toString());
  return true;
}

bool ChoosePrintDestination(ZpApp& app) {
  return KeptDialog<fDrucken>(app).Choose(app, app.state().PrintDestination);
}

bool PrintToChosenDestination(ZpApp& app,
                              const std::function<void(PrintChannel&)>& job) {
  if (!ChoosePrintDestination(app))
    return false;
  try {
    // Opened inside the try block, so a FileError from opening the channel is reported just like
    // one from the job. The chosen destination stays in force even then.
    PrintChannel channel(app.state().PrintDestination);
    job(channel);
    return true;
  } catch (const FileError& error) {
    ShowErrorMessage(app, error.what());
    return false;
  }
}

}  // namespace zp
