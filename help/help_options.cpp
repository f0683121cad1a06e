#include "help/help_options.h"

namespace zp {
namespace {

void TakeColour(int& setting, int wanted) {
  if (wanted >= 0 && wanted <= 15)
    setting = wanted;
}

}  // namespace

void HelpSetOptions(HelpColours& colours, const HelpColours& wanted) {
  TakeColour(colours.text_back, wanted.text_back);
  TakeColour(colours.text_fore, wanted.text_fore);
  TakeColour(colours.list_back, wanted.list_back);
  TakeColour(colours.list_fore, wanted.list_fore);
  TakeColour(colours.bar_back, wanted.bar_back);
  TakeColour(colours.link_fore, wanted.link_fore);
}

HelpColours ProgramHelpColours(int marked_fore) {
  HelpColours colours;
  HelpSetOptions(colours, {7, 0, 7, 0, 7, marked_fore});
  return colours;
}

}  // namespace zp
