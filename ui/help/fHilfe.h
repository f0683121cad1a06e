#ifndef ZP_UI_HELP_FHILFE_H_
#define ZP_UI_HELP_FHILFE_H_

#include <functional>
#include <string>

#include <final/final.h>

#include "help/help_browser.h"
#include "help/help_options.h"
#include "ui/shell/menu_tree.h"
#include "ui/widgets/help_text_view.h"
#include "ui/widgets/range_scroll.h"
#include "ui/widgets/run_modal.h"

namespace zp {

class ZpApp;

// The help viewer "Hilfe: " + title: the topic text, a scroll bar and the
// buttons "&Inhalt", "&Suchen...", "&Zurück", "&Chronik..." and
// "&Beenden", whose letters also work without Alt.
class fHilfe final : public finalcut::FDialog {
 public:
  fHilfe(ModalHost& host, HelpBrowser& browser, const HelpColours& colours,
         finalcut::FWidget* parent);

  // Shows the viewer modally until "&Beenden" or Esc.
  void Run();

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onShow(finalcut::FShowEvent* ev) override;
  void draw() override;

 private:
  void InitLayout();
  void InitCallbacks();
  void ShowTopic();
  void Show(const std::string& title);
  void cb_bInhaltClicked();
  void cb_bSuchenClicked();
  void cb_bZurueckClicked();
  void cb_bChronikClicked();
  void cb_OpenLink();
  void ChooseFromList(const std::string& caption,
                      const std::vector<std::string>& titles);
  void FocusText();

  ModalHost& host_;
  HelpBrowser& browser_;
  HelpColours colours_;
  HelpTextView tText{browser_, this};
  RangeScroll vbText{finalcut::Orientation::Vertical, this};
  finalcut::FButton bInhalt{"&Inhalt", this};
  finalcut::FButton bSuchen{"&Suchen...", this};
  finalcut::FButton bZurueck{"&Zurück", this};
  finalcut::FButton bChronik{"&Chronik...", this};
  finalcut::FButton bBeenden{"&Beenden", this};
};

// The help of the program: registers ZPDOS.HLP from the current directory
// and shows the topic of a title, or the list of all titles; every failure
// is a message box titled "Hilfe". Nothing happens while the viewer is
// already open.
void ShowHelpTopic(ZpApp& app, const std::string& title);
// "&Index": the list of all titles, then the topic chosen.
void HelpIndexCommand(CommandId id, ZpApp& app);
// "&Inhalt" (F1): the topic of the command window open, else "Inhalt";
// nothing while an evaluation runs.
void HelpContentsCommand(CommandId id, ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_HELP_FHILFE_H_
