#ifndef ZP_MAINTENANCE_DRAW_LIST_H_
#define ZP_MAINTENANCE_DRAW_LIST_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "output/print_channel.h"

namespace zp {

// The two layouts of the draw list (DrawListMode).
enum class DrawListMode { kNumbers = 1, kDecades = 2 };

// Draw lines shown on one page of the list, below its header.
inline constexpr int kDrawPageLines = 11;
// Draw lines of one printout.
inline constexpr int kPrintedDrawLines = 53;
// A printed line keeps this many characters: the KombiNr stays off paper.
inline constexpr int kPrintedDrawChars = 60;
// The year buttons step by this many draws.
inline constexpr int kDrawsPerYearStep = 53;
inline constexpr int kDrawPageStep = 10;

// One draw as a line of the list: week/year prefix, the layout's 49
// characters and the KombiNr right-aligned in 12. number_range is N, of
// which the KombiNr is the position among all rows.
std::string FormatDrawLine(const DecodedDraw& draw, DrawListMode mode,
                           int number_range = kHighestNumber);
std::string DrawListHeader(DrawListMode mode);
std::string DrawListPrintHeader(DrawListMode mode);

// The page from draw index first: header and up to 11 draw lines; empty
// when first is not a draw of the store (the page then stays as it was).
std::vector<std::string> DrawPageLines(const AppState& state, int first,
                                       DrawListMode mode);

// How the list's position moves.
enum class DrawListMove {
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kFirst,
  kLast,
  kYearBack,
  kYearForward
};
// The new position (0..last) after a move from position.
int MoveDrawListPosition(DrawListMove move, int position, int last);

// The framed print lines (without the margin): the print header and up to
// 53 draw lines from draw index first, each cut to 60 characters.
std::vector<std::string> DrawListPrintLines(const AppState& state, int first,
                                            DrawListMode mode);
// The whole job: report head without the range, the list, foot and page
// feeds. Throws FileError when printing fails.
void PrintDrawList(PrintChannel& channel, const AppState& state, int first,
                   DrawListMode mode, const std::string& date_ddmmyy);

}  // namespace zp

#endif  // ZP_MAINTENANCE_DRAW_LIST_H_
