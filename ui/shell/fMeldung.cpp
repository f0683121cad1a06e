#include "ui/shell/fMeldung.h"

#include <final/final.h>

#include "core/number_format.h"
#include "core/screen.h"

namespace zp {
fMeldung::fMeldung(finalcut::FWidget* parent) : FDialog{parent} {
  InitLayout();
}

void fMeldung::InitLayout() {
  setText("Meldung");
  // Half a row above the middle, as the window was always placed.
  const int left = RoundHalfEven((kScreenColumns - kWidth) / 2.0);
  const int top = RoundHalfEven((kScreenRows - kHeight) / 2.0 - 0.5);
  setGeometry({1 + left, 1 + top}, {kWidth, kHeight}, false);
  bzMeldung.setGeometry({6, 1}, {12, 1}, false);
}

}  // namespace zp
