#ifndef ZP_STATISTICS_STATUS_LINE_H_
#define ZP_STATISTICS_STATUS_LINE_H_

#include <string>

#include "core/app_state_fwd.h"

namespace zp {

// The texts of the number-field window's status lines; the progress line's
// idle text is ClipboardStatusText (output/clipboard.h).

// The idle help line after an evaluation: how many numbers were scored
// against how many draws of the range (with KombiNr and sum for six).
std::string IdleHelpText(const AppState& state);

// The title line: product, version, current file and evaluation range.
std::string TitleLineText(const AppState& state);

}  // namespace zp

#endif  // ZP_STATISTICS_STATUS_LINE_H_
