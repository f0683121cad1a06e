#include "help/help_options.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(HelpOptionsTest, ColoursOutsideThePaletteLeaveTheSetting) {
  HelpColours colours{1, 2, 3, 4, 5, 6};
  HelpSetOptions(colours, {15, -1, 0, 16, 9, 100});
  EXPECT_EQ(colours, (HelpColours{15, 2, 0, 4, 9, 6}));
}

TEST(HelpOptionsTest, ReferencesTakeTheMarkedNumbersColour) {
  EXPECT_EQ(ProgramHelpColours(12), (HelpColours{7, 0, 7, 0, 7, 12}));
  EXPECT_EQ(ProgramHelpColours(-3).link_fore, HelpColours{}.link_fore);
}

}  // namespace
}  // namespace zp
