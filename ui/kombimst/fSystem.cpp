#include "ui/kombimst/fSystem.h"

#include "systems/number_pick.h"
#include "systems/system_builder.h"
#include "systems/system_texts.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 16;

constexpr const char* kKeysRefused =
    "Bankzahlen: nur Zahlen von 1 bis 49, jede einmal.";
constexpr const char* kPriceRefused =
    "Preis je Reihe: bitte einen Betrag wie 1,20 angeben.";

}  // namespace

fSystem::fSystem(ModalHost& host, finalcut::FWidget* parent)
    : RedrawingDialog{parent}, host_{host} {
  InitLayout();
  InitCallbacks();
}

void fSystem::InitLayout() {
  setText("System bilden");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  rArt.setGeometry({2, 1}, {kWidth - 4, 4}, false);
  oVoll.setGeometry({1, 1}, {20, 1}, false);
  oVerkuerzt.setGeometry({1, 2}, {26, 1}, false);
  oVerkuerzt.setChecked();
  bzRichtige.setGeometry({3, 6}, {15, 1}, false);
  bzRichtige.setAccelWidget(&tRichtige);
  tRichtige.setGeometry({18, 6}, {3, 1}, false);
  bzGezogen.setGeometry({26, 6}, {14, 1}, false);
  bzGezogen.setAccelWidget(&tGezogen);
  tGezogen.setGeometry({40, 6}, {3, 1}, false);
  for (CountBox* box : {&tRichtige, &tGezogen})
    box->SetRules({.length = 1, .caret = 0});
  tRichtige.setText("3");
  tGezogen.setText("4");
  bzGarantie.setGeometry({3, 7}, {kWidth - 6, 1}, false);
  bzGarantie.setText("t Richtige, wenn m der Zahlen gezogen werden");
  bzBank.setGeometry({3, 9}, {15, 1}, false);
  bzBank.setAccelWidget(&tBank);
  tBank.setGeometry({18, 9}, {30, 1}, false);
  bzPreis.setGeometry({3, 11}, {15, 1}, false);
  bzPreis.setAccelWidget(&tPreis);
  tPreis.setGeometry({18, 11}, {8, 1}, false);
  tPreis.setText(Wide(EuroText(kDefaultCentsPerRow)
                          .substr(0, EuroText(kDefaultCentsPerRow).find(' '))));
  bzEuro.setGeometry({27, 11}, {2, 1}, false);
  bOK.setGeometry({12, 13}, {12, 1}, false);
  bAbbrechen.setGeometry({32, 13}, {14, 1}, false);
  bOK.unsetShadow();
  bAbbrechen.unsetShadow();
  ShowKind();
}

void fSystem::InitCallbacks() {
  oVoll.addCallback("toggled", [this] { cb_oArtClicked(); });
  oVerkuerzt.addCallback("toggled", [this] { cb_oArtClicked(); });
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bAbbrechen.addCallback("clicked", [this] { hide(); });
}

// A Vollsystem has no guarantee to give.
void fSystem::ShowKind() {
  const bool reduced = oVerkuerzt.isChecked();
  for (finalcut::FWidget* w : {static_cast<finalcut::FWidget*>(&tRichtige),
                               static_cast<finalcut::FWidget*>(&tGezogen),
                               static_cast<finalcut::FWidget*>(&bzRichtige),
                               static_cast<finalcut::FWidget*>(&bzGezogen),
                               static_cast<finalcut::FWidget*>(&bzGarantie)}) {
    if (reduced)
      w->setEnable();
    else
      w->setDisable();
    if (isShown())
      w->redraw();
  }
}

void fSystem::cb_oArtClicked() {
  ShowKind();
}

bool fSystem::Refuse(const std::string& text, finalcut::FWidget& focus) {
  ShowMessage(host_, text, MsgButtons::kOk, "Hinweis");
  focus.setFocus();
  redraw();
  return false;
}

// The entries as a request the engine accepts, else nullopt after the
// German refusal.
std::optional<SystemChoice> fSystem::ReadChoice() {
  SystemChoice choice;
  SystemRequest& request = choice.request;
  request.numbers = numbers_;
  request.kind =
      oVoll.isChecked() ? SystemKind::kVollsystem : SystemKind::kReduced;
  if (request.kind == SystemKind::kReduced) {
    request.hits = tRichtige.Value(0);
    request.drawn = tGezogen.Value(0);
  }
  const auto keys = ParseNumberText(tBank.getText().toString());
  if (!keys) {
    Refuse(kKeysRefused, tBank);
    return std::nullopt;
  }
  request.keys = *keys;
  choice.cents_per_row = kDefaultCentsPerRow;
  if (with_price_) {
    const auto cents = ParseEuroCents(tPreis.getText().toString());
    if (!cents) {
      Refuse(kPriceRefused, tPreis);
      return std::nullopt;
    }
    choice.cents_per_row = *cents;
  }
  if (const auto refusal = CheckRequest(request)) {
    Refuse(*refusal, request.kind == SystemKind::kReduced
                         ? static_cast<finalcut::FWidget&>(tRichtige)
                         : static_cast<finalcut::FWidget&>(tBank));
    return std::nullopt;
  }
  return choice;
}

void fSystem::cb_bOKClicked() {
  auto choice = ReadChoice();
  if (!choice)
    return;
  if (with_price_) {
    if (const auto question = LargeSystemQuestionFor(choice->request)) {
      const MsgAnswer answer =
          ShowMessage(host_, *question, MsgButtons::kYesNo, "Hinweis");
      redraw();
      if (answer != MsgAnswer::kYes)
        return;
    }
  }
  choice_ = std::move(choice);
  hide();
}

std::optional<SystemChoice> fSystem::Choose(const std::string& caption,
                                            const std::vector<int>& numbers,
                                            const std::vector<int>& keys,
                                            bool with_price) {
  numbers_ = numbers;
  tBank.setText(Wide(NumberText(keys)));
  with_price_ = with_price;
  choice_.reset();
  setText(Wide(caption));
  if (with_price)
    tPreis.setEnable();
  else
    tPreis.setDisable();
  ShowKind();
  finalcut::FWidget* first = &oVoll;
  if (oVerkuerzt.isChecked())
    first = &tRichtige;
  RunModal(host_, *this, first);
  return choice_;
}

}  // namespace zp
