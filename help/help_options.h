#ifndef ZP_HELP_HELP_OPTIONS_H_
#define ZP_HELP_HELP_OPTIONS_H_

namespace zp {

// The colours of the help viewer, colour numbers 0..15: the topic text, a
// second pair for the lists of topics, the button bar, and the fore colour
// of the cross-references.
struct HelpColours {
  int text_back = 7;
  int text_fore = 0;
  int list_back = 7;
  int list_fore = 0;
  int bar_back = 7;
  int link_fore = 14;

  bool operator==(const HelpColours&) const = default;
};

// Takes each colour of wanted that lies in 0..15; a colour outside that
// range leaves its setting as it was.
void HelpSetOptions(HelpColours& colours, const HelpColours& wanted);

// The colours the program asks for: black on grey, cross-references in the
// colour of the marked numbers.
HelpColours ProgramHelpColours(int marked_fore);

}  // namespace zp

#endif  // ZP_HELP_HELP_OPTIONS_H_
