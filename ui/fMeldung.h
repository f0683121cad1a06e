#ifndef ZP_UI_FMELDUNG_H_
#define ZP_UI_FMELDUNG_H_

namespace zp {

// Shows the message window "Meldung" with "Arbeite ..." centred on the
// screen and draws it at once; it stays until the application ends.
void ShowWorkingMessage();

}  // namespace zp

#endif  // ZP_UI_FMELDUNG_H_
