#ifndef ZP_UI_KOMBIMST_KOMBIMST_COMMANDS_H_
#define ZP_UI_KOMBIMST_KOMBIMST_COMMANDS_H_

namespace zp {

class ZpApp;
class fKombiZahlen;

// The help topic of KOMBIMEISTER's main window, which F1 shows when no
// other window is open.
inline constexpr const char* kKombimeisterHelpTopic = "KOMBIMEISTER";
// The topics of the windows of the two jobs, F1's while they are open.
inline constexpr const char* kBuildHelpTopic = "System bilden";
inline constexpr const char* kCheckHelpTopic = "System prüfen";

// "System &bilden...": the system dialog for the picked numbers, then the
// building and the result window. Fewer than seven numbers are refused.
void BuildSystemCommand(ZpApp& app, fKombiZahlen& numbers);
// "System &prüfen...": the guarantee for the picked numbers, a system file,
// and the proof.
void CheckSystemCommand(ZpApp& app, fKombiZahlen& numbers);
// "&Zurück zu ZAHLENPILOT": ends and hands over to ZPSTART.EXE (else
// zpstart) in the current folder; without either the program just ends.
void BackToZahlenpilotCommand(ZpApp& app);
// "KOMBIMEISTER &beenden...": asks, then ends.
void QuitKombimeisterCommand(ZpApp& app);

}  // namespace zp

#endif  // ZP_UI_KOMBIMST_KOMBIMST_COMMANDS_H_
