#include "ui/fMeldung.h"

#include <final/final.h>

#include "core/number_format.h"
#include "ui/command_frame.h"
#include "ui/label.h"

namespace zp {
namespace {

constexpr int kScreenWidth = 80;
constexpr int kScreenHeight = 25;

class fMeldung final : public finalcut::FDialog {
 public:
  static constexpr int kWidth = 24;
  static constexpr int kHeight = 5;

  explicit fMeldung(finalcut::FWidget* parent) : FDialog{parent} {
    setText("Meldung");
    // Half a row above the middle, as the window was always placed.
    const int left = RoundHalfEven((kScreenWidth - kWidth) / 2.0);
    const int top = RoundHalfEven((kScreenHeight - kHeight) / 2.0 - 0.5);
    setGeometry({1 + left, 1 + top}, {kWidth, kHeight}, false);
    bzMeldung.setGeometry({6, 1}, {12, 1}, false);
  }

 private:
  Label bzMeldung{"Arbeite ...", this};
};

}  // namespace

void ShowWorkingMessage() {
  auto* window = new fMeldung(&MainWidget());
  window->show();
  window->redraw();
  window->updateTerminal();
  window->flush();
}

}  // namespace zp
