// The menu against the help file that ships beside the program.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/help_file.h"
#include "tests/unit/support/shipped_help.h"
#include "ui/kombimst/kombimst_commands.h"
#include "ui/shell/menu_tree.h"

namespace zp {
namespace {

using test::LinkTitles;
using test::ShippedHelp;

// The title F1 asks for inside a command: its caption without "&".
std::string CommandTitle(const MenuLine& line) {
  std::string title = line.caption;
  const auto amp = title.find('&');
  if (amp != std::string::npos)
    title.erase(amp, 1);
  return title;
}

TEST(MenuHelpTest, EveryMenuCommandHasATopicLinkedFromTheContents) {
  const HelpTopicEntry* contents = ShippedHelp().Find(kHelpContentsTitle);
  ASSERT_NE(contents, nullptr);
  std::set<std::string> linked;
  for (const std::string& title : LinkTitles(*contents))
    linked.insert(title);
  for (const MenuLine& line : MainMenuTree()) {
    if (line.kind != MenuKind::kItem && line.kind != MenuKind::kCheck)
      continue;
    const std::string title = CommandTitle(line);
    SCOPED_TRACE(title);
    const HelpTopicEntry* topic = ShippedHelp().Find(title);
    ASSERT_NE(topic, nullptr);
    EXPECT_GT(topic->line_count, 2u) << "explains the command";
    bool reached = false;
    for (const std::string& link : linked)
      reached = reached || SameHelpTitle(link, title);
    EXPECT_TRUE(reached) << "no link from " << kHelpContentsTitle;
  }
}

// F1 in KOMBIMEISTER's windows.
TEST(MenuHelpTest, KombimeisterWindowsHaveTheirTopics) {
  for (const char* title :
       {kKombimeisterHelpTopic, kBuildHelpTopic, kCheckHelpTopic}) {
    SCOPED_TRACE(title);
    const HelpTopicEntry* topic = ShippedHelp().Find(title);
    ASSERT_NE(topic, nullptr);
    EXPECT_GT(topic->line_count, 2u);
  }
}

}  // namespace
}  // namespace zp
