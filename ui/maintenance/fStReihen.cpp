#include "ui/maintenance/fStReihen.h"

#include <algorithm>

#include "output/print_layout.h"
#include "ui/output/fDrucken.h"
#include "ui/shell/command_frame.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

constexpr int kWidth = 74;
constexpr int kHeight = 18;
constexpr int kListWidth = 71;
constexpr int kListHeight = 12;
constexpr int kButtonRow = 15;

struct KeyMove {
  FKey key;
  DrawListMove move;
};
constexpr KeyMove kKeyMoves[] = {
    {FKey::Up, DrawListMove::kLineUp},
    {FKey::Down, DrawListMove::kLineDown},
    {FKey::Page_up, DrawListMove::kPageUp},
    {FKey::Page_down, DrawListMove::kPageDown},
    {FKey::Home, DrawListMove::kFirst},
    {FKey::End, DrawListMove::kLast},
};

}  // namespace

fStReihen::fStReihen(AppState& state, ZpApp& app, finalcut::FWidget* parent)
    : finalcut::FDialog{parent}, state_{state}, app_{app} {
  InitLayout();
  InitCallbacks();
}

void fStReihen::InitLayout() {
  setText("Reihen anzeigen");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              FSize{kWidth, kHeight}, false);
  bdReihen.setGeometry(FPoint{1, 1}, FSize{kListWidth, kListHeight}, false);
  bdReihen.setFocusable(true);
  bdReihen.SetBackColour(PcColour(state_.Colours.FieldBack));
  vbReihen.setGeometry(FPoint{kListWidth + 1, 1} + kScrollbarOffset,
                       FSize{1, kListHeight}, false);
  vbReihen.SetRange(0, std::max(0, state_.LastDrawIndex));
  vbReihen.SetSmallChange(1);
  vbReihen.SetLargeChange(kDrawPageStep);
  vbReihen.setPageSize(std::max(1, state_.LastDrawIndex + 1), 1);
  Bild1.setGeometry(FPoint{1, kListHeight + 1}, FSize{kListWidth + 1, 1},
                    false);
  Bild1.setText(finalcut::FString(kListWidth + 1, L'▀'));
  struct Place {
    finalcut::FButton* button;
    int column;
    std::size_t width;
  };
  const Place places[] = {{&bGrafik, 3, 12},
                          {&bDrucken, 17, 11},
                          {&bJahrZurueck, 30, 12},
                          {&bJahrVor, 44, 12},
                          {&bAbbrechen, 58, 13}};
  for (const Place& p : places) {
    p.button->setGeometry(FPoint{p.column, kButtonRow}, FSize{p.width, 1},
                          false);
    p.button->unsetShadow();
  }
}

void fStReihen::InitCallbacks() {
  const auto keys = [this](FKey key) { return MoveByKey(key); };
  bdReihen.on_key = keys;
  for (auto* button :
       {&bGrafik, &bDrucken, &bJahrZurueck, &bJahrVor, &bAbbrechen}) {
    button->on_key = keys;
  }
  vbReihen.SetChangeHandler([this] { ShowDrawPage(); });
  bGrafik.addCallback("clicked", [this] { cb_bGrafikClicked(); });
  bDrucken.addCallback("clicked", [this] { cb_bDruckenClicked(); });
  bJahrZurueck.addCallback("clicked",
                           [this] { Move(DrawListMove::kYearBack); });
  bJahrVor.addCallback("clicked", [this] { Move(DrawListMove::kYearForward); });
  bAbbrechen.addCallback("clicked", [this] { cb_bAbbrechenClicked(); });
}

void fStReihen::onShow(finalcut::FShowEvent* ev) {
  FDialog::onShow(ev);
  vbReihen.redraw();
}

void fStReihen::Run() {
  ShowDrawPage();
  RunModal(app_, *this, &bdReihen);
}

void fStReihen::ShowDrawPage() {
  const AppState& state = state_;
  const auto lines = DrawPageLines(state, vbReihen.Value(), draw_list_mode_);
  if (lines.empty())
    return;
  bdReihen.Clear();
  bdReihen.SetBackColour(PcColour(state.Colours.FieldBack));
  bdReihen.PrintText(lines.front(), PcColour(state.Colours.MarkedFore));
  const finalcut::FColor fore = PcColour(state.Colours.FieldFore);
  for (std::size_t i = 1; i < lines.size(); ++i)
    bdReihen.PrintText(lines[i], fore);
  bdReihen.RedrawIfShown();
}

bool fStReihen::MoveByKey(FKey key) {
  for (const KeyMove& k : kKeyMoves) {
    if (k.key == key) {
      Move(k.move);
      return true;
    }
  }
  return false;
}

void fStReihen::Move(DrawListMove move) {
  vbReihen.SetValue(
      MoveDrawListPosition(move, vbReihen.Value(), vbReihen.Max()));
  FocusList();
}

void fStReihen::FocusList() {
  finalcut::FWidget* focused = getFocusWidget();
  bdReihen.setFocus();
  if (focused && focused != &bdReihen)
    focused->redraw();
}

void fStReihen::cb_bGrafikClicked() {
  const bool to_decades = draw_list_mode_ == DrawListMode::kNumbers;
  draw_list_mode_ =
      to_decades ? DrawListMode::kDecades : DrawListMode::kNumbers;
  bGrafik.setText(to_decades ? "&Reihen" : "&Grafik");
  bGrafik.redraw();
  ShowDrawPage();
  FocusList();
}

void fStReihen::cb_bDruckenClicked() {
  const int first = vbReihen.Value();
  const DrawListMode mode = draw_list_mode_;
  const AppState& state = state_;
  PrintToChosenDestination(app_, [first, mode, &state](PrintChannel& channel) {
    PrintDrawList(channel, state, first, mode, TodayDdMmYy());
  });
  FocusList();
}

void fStReihen::cb_bAbbrechenClicked() {
  app_.SetEvaluationActive(kEvaluationIdle);
  hide();
}

void ShowDrawsCommand(CommandId id, ZpApp& app) {
  const CommandFrame frame{app, id, "Anzeigen der geladenen Lottodatei"};
  if (frame.Refused())
    return;
  RunPerUseDialog<fStReihen>(
      app, [](fStReihen& window) { window.Run(); }, app.state(), app);
}

}  // namespace zp
