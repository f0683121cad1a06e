#ifndef ZP_UI_SHELL_FMELDUNG_H_
#define ZP_UI_SHELL_FMELDUNG_H_

#include <final/final.h>

#include "ui/widgets/label.h"

namespace zp {

// The message window "Meldung" with "Arbeite ...", shown while the program
// hands over to another one.
class fMeldung final : public finalcut::FDialog {
 public:
  static constexpr int kWidth = 24;
  static constexpr int kHeight = 5;

  explicit fMeldung(finalcut::FWidget* parent);

 private:
  void InitLayout();

  Label bzMeldung{"Arbeite ...", this};
};

}  // namespace zp

#endif  // ZP_UI_SHELL_FMELDUNG_H_
