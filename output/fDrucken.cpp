#include "output/fDrucken.h"

#include <cstdint>

#include "core/error_text.h"
#include "ui/command_frame.h"
#include "ui/message_box.h"
#include "ui/run_modal.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kFileOption = 3;
constexpr const char* kDefaultPrintFile = "DRUCK.PRN";
constexpr int kDialogWidth = 40;
constexpr int kDialogHeight = 12;

bool IsCharacterKey(FKey key) {
  return key >= FKey(0x20) && key < FKey(0x10000) && key != FKey(0x7F);
}

bool IsEraseKey(FKey key) {
  return key == FKey::Backspace || key == FKey::Erase || key == FKey::Del_char;
}

bool IsCursorKey(FKey key) {
  return key == FKey::Left || key == FKey::Right || key == FKey::Home ||
         key == FKey::End;
}

int PortOption(const std::string& destination) {
  for (int option = 0; option < kFileOption; ++option) {
    if (DestinationOfChoice(option, "") == destination)
      return option;
  }
  return kFileOption;
}

}  // namespace

PrintFileBox::PrintFileBox(finalcut::FWidget* parent) : FLineEdit{parent} {
  setShadow(false);
}

void PrintFileBox::SetFocusTargets(finalcut::FWidget* up,
                                   finalcut::FWidget* down) {
  up_target_ = up;
  down_target_ = down;
}

bool PrintFileBox::MoveFocus(FKey key) {
  finalcut::FWidget* target = nullptr;
  if (key == FKey::Up || key == FKey::Page_up)
    target = up_target_;
  if (key == FKey::Down || key == FKey::Page_down)
    target = down_target_;
  if (!target)
    return false;
  select_all_ = false;
  target->setFocus();
  target->redraw();
  redraw();
  return true;
}

void PrintFileBox::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey key = ev->key();
  if (MoveFocus(key)) {
    ev->accept();
    return;
  }
  if (select_all_ && IsCursorKey(key))
    select_all_ = false;
  if (select_all_ && (IsCharacterKey(key) || IsEraseKey(key))) {
    select_all_ = false;
    setText("");
    if (IsEraseKey(key)) {
      ev->accept();
      redraw();
      return;
    }
  }
  FLineEdit::onKeyPress(ev);
}

void PrintFileBox::onFocusIn(finalcut::FFocusEvent* ev) {
  FLineEdit::onFocusIn(ev);
  select_all_ = !getText().isEmpty();
  ShowSelection();
}

// setFocus() sends no focus event, so the selection is set here.
void PrintFileBox::FocusSelected() {
  setFocus();
  select_all_ = !getText().isEmpty();
  redraw();
  ShowSelection();
}

// FLineEdit has no selection of its own: the selected text is printed over
// the box in selection colours.
void PrintFileBox::ShowSelection() {
  if (!select_all_ || !isShown())
    return;
  redraw();
  setColor(finalcut::FColor::Black, finalcut::FColor::Cyan);
  // The box shows its text after one blank.
  print() << finalcut::FPoint{2, 1} << getText();
}

fDrucken::fDrucken(finalcut::FWidget* parent) : FDialog{parent} {
  setText("Druckausgabe");
  Layout();
  InitCallbacks();
  tDatei.setText(kDefaultPrintFile);
  tDatei.SetFocusTargets(&oDruck[0], &bOK);
  ShowDestination("LPT1");
}

void fDrucken::Layout() {
  setGeometry(CentredPosition(kDialogWidth, kDialogHeight),
              {kDialogWidth, kDialogHeight}, false);
  rDruck.setGeometry({2, 1}, {36, 6}, false);
  for (int i = 0; i < 4; ++i) {
    oDruck[static_cast<std::size_t>(i)].setGeometry({1, 1 + i}, {11, 1}, false);
  }
  tDatei.setGeometry({13, 4}, {20, 1}, false);
  bOK.setGeometry({5, 8}, {12, 1}, false);
  bAbbrechen.setGeometry({21, 8}, {14, 1}, false);
  bOK.unsetShadow();
  bAbbrechen.unsetShadow();
}

void fDrucken::InitCallbacks() {
  for (int i = 0; i < 4; ++i) {
    oDruck[static_cast<std::size_t>(i)].addCallback(
        "clicked", [this, i] { cb_oDruckClicked(i); });
  }
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bAbbrechen.addCallback("clicked", [this] { hide(); });
}

void fDrucken::cb_oDruckClicked(int option) {
  if (option != kFileOption) {
    tDatei.setDisable();
    tDatei.redraw();
    return;
  }
  tDatei.setEnable();
  tDatei.FocusSelected();
}

void fDrucken::SelectOption(int option) {
  auto& button = oDruck[static_cast<std::size_t>(option)];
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
  if (key >= first && key < first + kFileOption) {
    SelectOption(static_cast<int>(key - first));
    ev->accept();
    return;
  }
  FDialog::onKeyPress(ev);
}

void fDrucken::cb_bOKClicked() {
  confirmed_ = true;
  hide();
}

void fDrucken::ShowDestination(const std::string& destination) {
  const int option = PortOption(destination);
  oDruck[static_cast<std::size_t>(option)].setChecked();
  if (option == kFileOption) {
    tDatei.setText(finalcut::FString{destination});
    tDatei.setEnable();
  } else {
    tDatei.setDisable();
  }
}

int fDrucken::ChosenOption() const {
  for (int i = 0; i < 4; ++i) {
    if (oDruck[static_cast<std::size_t>(i)].isChecked())
      return i;
  }
  return 0;
}

bool fDrucken::Choose(std::string& destination) {
  const finalcut::FString file_name = tDatei.getText();
  confirmed_ = false;
  RunModal(*this, &oDruck[0]);
  if (!confirmed_) {
    // Cancelled: the fields show the destination that stays in force.
    tDatei.setText(file_name);
    ShowDestination(destination);
    return false;
  }
  destination =
      DestinationOfChoice(ChosenOption(), tDatei.getText().toString());
  return true;
}

void fDrucken::onShow(finalcut::FShowEvent* ev) {
  FDialog::onShow(ev);
  redraw();
}

bool ChoosePrintDestination() {
  static fDrucken* dialog = nullptr;
  if (!dialog) {
    const ActivationKeeper keeper;  // constructing a dialog activates it
    dialog = new fDrucken(&MainWidget());
  }
  return dialog->Choose(State().PrintDestination);
}

bool PrintToChosenDestination(const std::function<void(PrintChannel&)>& job) {
  if (!ChoosePrintDestination())
    return false;
  try {
    PrintChannel channel(State().PrintDestination);
    job(channel);
    return true;
  } catch (const FileError& error) {
    ShowErrorMessage(error.what());
    return false;
  }
}

}  // namespace zp
