#ifndef ZP_UI_WIDGETS_MESSAGE_BOX_H_
#define ZP_UI_WIDGETS_MESSAGE_BOX_H_

#include <optional>
#include <string_view>

namespace zp {

class ModalHost;

enum class MsgButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class MsgAnswer { kOk, kCancel, kYes, kNo };

// A modal message box with German buttons ("&OK", "&Abbrechen", "&Ja",
// "&Nein"), centred on the 80 x 25 screen. Lines of text are split at "\n".
// Esc answers Cancel, No for Yes/No, and OK for a box with OK alone. The
// focus starts on the first button, or on the one that gives
// default_answer.
MsgAnswer ShowMessage(ModalHost& host, std::string_view text,
                      MsgButtons buttons = MsgButtons::kOk,
                      std::string_view title = "",
                      std::optional<MsgAnswer> default_answer = std::nullopt);

// The error box of every file, printer and clipboard command: OK only,
// title "Fehlermeldung".
void ShowErrorMessage(ModalHost& host, std::string_view text);

// The terminal bell.
void Beep();

}  // namespace zp

#endif  // ZP_UI_WIDGETS_MESSAGE_BOX_H_
