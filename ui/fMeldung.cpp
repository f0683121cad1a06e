#include "ui/fMeldung.h"

#include <final/final.h>

#include "core/number_format.h"
#include "ui/command_frame.h"

namespace zp {
namespace {

constexpr int kScreenWidth = 80;
constexpr int kScreenHeight = 25;

}  // namespace

fMeldung::fMeldung(finalcut::FWidget* parent) : FDialog{parent} {
  InitLayout();
}

void fMeldung::InitLayout() {
  setText("Meldung");
  // Half a row above the middle, as the window was always placed.
  const int left = RoundHalfEven((kScreenWidth - kWidth) / 2.0);
  const int top = RoundHalfEven((kScreenHeight - kHeight) / 2.0 - 0.5);
  setGeometry({1 + left, 1 + top}, {kWidth, kHeight}, false);
  bzMeldung.setGeometry({6, 1}, {12, 1}, false);
}

void ShowWorkingMessage() {
  auto* window = new fMeldung(&MainWidget());
  window->show();
  window->redraw();
  window->updateTerminal();
  window->flush();
}

}  // namespace zp
