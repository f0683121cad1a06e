#include "ui/help/fHilfe.h"

#include <algorithm>
#include <cwctype>
#include <new>
#include <optional>
#include <utility>

#include "core/text_width.h"
#include "help/help_file.h"
#include "ui/help/fHilfeListe.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;

constexpr int kWidth = 80;
constexpr int kHeight = 23;
constexpr int kTextRows = 18;
constexpr int kBarRow = 20;  // client row of the buttons

finalcut::FColor Colour(int n) {
  return static_cast<finalcut::FColor>(n);
}

constexpr int kMessageWidth = 64;

// Set while the viewer is open: F1 inside it opens no second one.
bool viewer_open = false;

// Long messages are broken at blanks, so that the box fits the screen.
std::string Wrapped(std::string_view text) {
  std::string out;
  int line_width = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos)
      end = text.size();
    const std::string_view word = text.substr(start, end - start);
    const int width = TextWidth(word);
    if (line_width > 0 && line_width + 1 + width > kMessageWidth) {
      out += '\n';
      line_width = 0;
    } else if (line_width > 0) {
      out += ' ';
      ++line_width;
    }
    out += word;
    line_width += width;
    start = end + 1;
  }
  return out;
}

void ShowHelpMessage(ModalHost& host, std::string_view text) {
  ShowMessage(host, Wrapped(text), MsgButtons::kOk, kHelpMessageTitle);
}

// Shows a topic; false after the message for a title it cannot show.
bool ShowOrTell(ModalHost& host, HelpBrowser& browser,
                const std::string& title) {
  const auto message = browser.Show(title);
  if (message)
    ShowHelpMessage(host, *message);
  return !message;
}

}  // namespace

fHilfe::fHilfe(ModalHost& host, HelpBrowser& browser,
               const HelpColours& colours, finalcut::FWidget* parent)
    : FDialog{parent}, host_{host}, browser_{browser}, colours_{colours} {
  InitLayout();
  InitCallbacks();
  ShowTopic();
}

void fHilfe::InitLayout() {
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  tText.setGeometry({1, 1}, {kWidth - 3, kTextRows}, false);
  tText.SetColours(colours_);
  // Scroll bars are placed in the dialog's outer coordinates.
  vbText.setGeometry({kWidth - 1, 3}, {1, kTextRows}, false);
  vbText.SetSmallChange(1);
  vbText.SetLargeChange(kTextRows);
  struct Place {
    finalcut::FButton* button;
    int x;
    int width;
  };
  const Place kButtons[] = {{&bInhalt, 3, 12},
                            {&bSuchen, 18, 13},
                            {&bZurueck, 34, 12},
                            {&bChronik, 48, 14},
                            {&bBeenden, 65, 12}};
  for (const Place& place : kButtons) {
    place.button->setGeometry(
        {place.x, kBarRow}, {static_cast<std::size_t>(place.width), 1}, false);
    place.button->unsetShadow();
  }
}

void fHilfe::InitCallbacks() {
  tText.SetOpenHandler([this] { cb_OpenLink(); });
  tText.SetScrollHandler([this] { vbText.SetValue(tText.Top()); });
  vbText.SetChangeHandler([this] { tText.SetTop(vbText.Value()); });
  bInhalt.addCallback("clicked", [this] { cb_bInhaltClicked(); });
  bSuchen.addCallback("clicked", [this] { cb_bSuchenClicked(); });
  bZurueck.addCallback("clicked", [this] { cb_bZurueckClicked(); });
  bChronik.addCallback("clicked", [this] { cb_bChronikClicked(); });
  bBeenden.addCallback("clicked", [this] { hide(); });
}

// A scroll bar is not drawn by the dialog's first showing.
void fHilfe::onShow(finalcut::FShowEvent* ev) {
  FDialog::onShow(ev);
  vbText.redraw();
}

void fHilfe::draw() {
  FDialog::draw();
  setColor(Colour(colours_.text_fore), Colour(colours_.bar_back));
  print() << finalcut::FPoint{2, kBarRow + 2}
          << finalcut::FString(static_cast<std::size_t>(kWidth - 2), L' ');
}

void fHilfe::ShowTopic() {
  setText(Wide("Hilfe: " + browser_.Title()));
  vbText.SetRange(0, tText.MaxTop());
  tText.Reset();
  vbText.SetValue(0);
  redraw();
}

void fHilfe::Show(const std::string& title) {
  if (ShowOrTell(host_, browser_, title))
    ShowTopic();
}

void fHilfe::onKeyPress(finalcut::FKeyEvent* ev) {
  const auto key = static_cast<std::uint32_t>(ev->key());
  const wchar_t letter =
      key < 0x80 ? static_cast<wchar_t>(std::towlower(key)) : L'\0';
  const std::pair<wchar_t, finalcut::FButton*> kLetters[] = {{L'i', &bInhalt},
                                                             {L's', &bSuchen},
                                                             {L'z', &bZurueck},
                                                             {L'c', &bChronik},
                                                             {L'b', &bBeenden}};
  for (const auto& [button_letter, button] : kLetters) {
    if (letter == button_letter) {
      ev->accept();
      button->emitCallback("clicked");
      return;
    }
  }
  FDialog::onKeyPress(ev);
}

void fHilfe::cb_bInhaltClicked() {
  Show(kHelpContentsTitle);
  FocusText();
}

void fHilfe::cb_bSuchenClicked() {
  ChooseFromList("Suchen", browser_.SortedTitles());
}

void fHilfe::cb_bZurueckClicked() {
  if (browser_.Back())
    ShowTopic();
  else
    Beep();
  FocusText();
}

void fHilfe::cb_bChronikClicked() {
  const auto& visited = browser_.History();
  ChooseFromList("Chronik", {visited.rbegin(), visited.rend()});
}

void fHilfe::cb_OpenLink() {
  if (browser_.SelectedLink() < 0)
    return;
  if (const auto message = browser_.OpenSelectedLink()) {
    ShowHelpMessage(host_, *message);
    return;
  }
  ShowTopic();
}

void fHilfe::ChooseFromList(const std::string& caption,
                            const std::vector<std::string>& titles) {
  const std::optional<std::string> chosen = RunPerUseDialog<fHilfeListe>(
      host_, [this](fHilfeListe& list) { return list.Choose(host_); }, caption,
      titles, colours_);
  if (chosen)
    Show(*chosen);
  FocusText();
}

void fHilfe::FocusText() {
  tText.setFocus();
  tText.redraw();
}

void fHilfe::Run() {
  RunModal(host_, *this, &tText);
}

namespace {

// Registers the help file: the file, or nothing after the message.
std::optional<HelpFile> RegisterHelp(ModalHost& host) {
  HelpRegistration registration = HelpRegister(kHelpFileName, kHelpFileName);
  if (!registration.file)
    ShowHelpMessage(host, registration.message);
  return std::move(registration.file);
}

HelpColours ColoursOf(const AppState& state) {
  return ProgramHelpColours(state.Colours.MarkedFore);
}

void RunViewer(ZpApp& app, HelpBrowser& browser) {
  RunPerUseDialog<fHilfe>(
      app, [](fHilfe& viewer) { viewer.Run(); }, app, browser,
      ColoursOf(app.state()));
}

// Registers the help file and runs the viewer when open shows something
// in it. False when the file could not be registered. An allocation
// failure anywhere gives the memory message.
bool WithViewer(ZpApp& app, const std::function<bool(HelpBrowser&)>& open) {
  if (viewer_open)
    return true;
  viewer_open = true;
  bool registered = false;
  try {
    if (auto file = RegisterHelp(app)) {
      registered = true;
      HelpBrowser browser{std::move(*file)};
      if (open(browser))
        RunViewer(app, browser);
    }
  } catch (const std::bad_alloc&) {
    registered = true;
    ShowHelpMessage(app, kHelpNoMemoryText);
  }
  viewer_open = false;
  return registered;
}

std::optional<std::string> ChooseTitle(ZpApp& app, const HelpBrowser& browser) {
  return RunPerUseDialog<fHilfeListe>(
      app, [&app](fHilfeListe& list) { return list.Choose(app); },
      std::string{"Suchen"}, browser.SortedTitles(), ColoursOf(app.state()));
}

}  // namespace

void ShowHelpTopic(ZpApp& app, const std::string& title) {
  WithViewer(app, [&app, &title](HelpBrowser& browser) {
    return ShowOrTell(app, browser, title);
  });
}

void HelpIndexCommand(CommandId, ZpApp& app) {
  const bool registered = WithViewer(app, [&app](HelpBrowser& browser) {
    const auto chosen = ChooseTitle(app, browser);
    return chosen && ShowOrTell(app, browser, *chosen);
  });
  if (!registered)
    ShowHelpMessage(app, kHelpSearchWithoutFileText);
}

void HelpContentsCommand(CommandId, ZpApp& app) {
  if (app.EvaluationActive() == kEvaluationRunning)
    return;
  ShowHelpTopic(app, app.state().HelpTopic);
}

}  // namespace zp
