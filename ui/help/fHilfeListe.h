#ifndef ZP_UI_HELP_FHILFELISTE_H_
#define ZP_UI_HELP_FHILFELISTE_H_

#include <optional>
#include <string>
#include <vector>

#include <final/final.h>

#include "help/help_options.h"
#include "ui/widgets/run_modal.h"

namespace zp {

// The help viewer's list of topics: "Suchen" lists every title, "Chronik"
// the visited ones. Enter, a double click or "&OK" chooses the highlighted
// title; Esc or "&Abbrechen" chooses nothing.
class fHilfeListe final : public finalcut::FDialog {
 public:
  fHilfeListe(const std::string& caption,
              const std::vector<std::string>& titles,
              const HelpColours& colours, finalcut::FWidget* parent);

  // Shows the list modally; the chosen title, or nothing.
  std::optional<std::string> Choose(ModalHost& host);

 private:
  void InitLayout(const std::vector<std::string>& titles,
                  const HelpColours& colours);
  void InitCallbacks();
  void cb_bOKClicked();

  finalcut::FListBox lThemen{this};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  std::vector<std::string> titles_;
  std::optional<std::string> chosen_;
};

}  // namespace zp

#endif  // ZP_UI_HELP_FHILFELISTE_H_
