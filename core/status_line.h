#ifndef ZP_CORE_STATUS_LINE_H_
#define ZP_CORE_STATUS_LINE_H_

#include <string>

#include "core/app_state.h"

namespace zp {

// The idle help line after an evaluation: how many numbers were scored
// against how many draws of the range (with KombiNr and sum for six).
std::string IdleHelpText(const AppState& state);

// Size of the clipboard as the status line counts it: its characters minus
// the 59 of the empty clipboard's heading, never below 0.
int ClipboardSize(const AppState& state);

// The idle progress line: clipboard size and free memory in bytes.
std::string ClipboardStatusText(const AppState& state,
                                long long free_memory_bytes);

// The title line: product, version, current file and evaluation range.
std::string TitleLineText(const AppState& state);

}  // namespace zp

#endif  // ZP_CORE_STATUS_LINE_H_
