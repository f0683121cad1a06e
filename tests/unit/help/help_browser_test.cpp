#include "help/help_browser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zp {
namespace {

HelpBrowser SmallHelp() {
  return HelpBrowser{HelpFile::Parse(
      EncodeHelpFile(".TOPIC:\nInhalt\n◄Farben...► und ◄Wie oft gezogen...►\n"
                     "◄Fehlt► ◄Offen\n"
                     ".TOPIC:\nFarben...\nzurück zum ◄Inhalt►\n"
                     ".TOPIC:\nWie oft gezogen...\nZählt.\n"))};
}

TEST(HelpBrowserTest, ShowGivesTheMessagesAndKeepsTheTopic) {
  HelpBrowser help = SmallHelp();
  EXPECT_FALSE(help.HasTopic());
  EXPECT_EQ(help.Show("inhalt"), std::nullopt);
  EXPECT_EQ(help.Title(), "Inhalt");
  EXPECT_EQ(help.Show(""), "ein Hilfethema muß vorhanden sein");
  EXPECT_EQ(help.Show("  "), "ein Hilfethema muß vorhanden sein");
  EXPECT_EQ(help.Show("Drucken"), "Hilfethema Drucken nicht gefunden.");
  EXPECT_EQ(help.Title(), "Inhalt");
  EXPECT_FALSE(help.Back());
}

TEST(HelpBrowserTest, TabMovesBetweenReferencesAndEnterFollows) {
  HelpBrowser help = SmallHelp();
  help.Show("Inhalt");
  ASSERT_EQ(help.Links().size(), 4u);
  EXPECT_EQ(help.SelectedLink(), -1);
  EXPECT_EQ(help.OpenSelectedLink(), std::nullopt);  // nothing selected
  EXPECT_EQ(help.Title(), "Inhalt");

  help.SelectPreviousLink();
  EXPECT_EQ(help.SelectedLink(), 3);
  EXPECT_EQ(help.OpenSelectedLink(), "Kein Themenende-Kennzeichen gefunden.");
  help.SelectNextLink();
  EXPECT_EQ(help.SelectedLink(), 0) << "wraps round";
  help.SelectNextLink();
  help.SelectNextLink();
  EXPECT_EQ(help.SelectedLink(), 2);
  EXPECT_EQ(help.OpenSelectedLink(), "Hilfethema Fehlt nicht gefunden.");
  EXPECT_EQ(help.Title(), "Inhalt");

  help.SelectPreviousLink();
  EXPECT_EQ(help.OpenSelectedLink(), std::nullopt);
  EXPECT_EQ(help.Title(), "Wie oft gezogen...");
  EXPECT_EQ(help.Lines(), std::vector<std::string>{"Zählt."});
  EXPECT_EQ(help.SelectedLink(), -1);
  help.SelectNextLink();  // a topic without references
  EXPECT_EQ(help.SelectedLink(), -1);
}

TEST(HelpBrowserTest, ReferenceUnderTheMouse) {
  HelpBrowser help = SmallHelp();
  help.Show("Inhalt");
  struct Case {
    std::size_t line, column;
    int selected;
  };
  const Case kCases[] = {{0, 0, 0},  {0, 10, 0},  {0, 11, -1},
                         {0, 16, 1}, {1, 0, 2},   {1, 8, 3},
                         {1, 13, 3}, {1, 14, -1}, {2, 0, -1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.column));
    HelpBrowser fresh = SmallHelp();
    fresh.Show("Inhalt");
    EXPECT_EQ(fresh.SelectLinkAt(c.line, c.column), c.selected >= 0);
    EXPECT_EQ(fresh.SelectedLink(), c.selected);
  }
}

TEST(HelpBrowserTest, BackAndHistory) {
  HelpBrowser help = SmallHelp();
  help.Show("Inhalt");
  help.Show("Farben...");
  help.Show("INHALT");
  help.Show("Wie oft gezogen...");
  EXPECT_EQ(help.History(), (std::vector<std::string>{"Farben...", "Inhalt",
                                                      "Wie oft gezogen..."}));
  std::vector<std::string> back;
  while (help.Back())
    back.push_back(help.Title());
  EXPECT_EQ(back, (std::vector<std::string>{"Inhalt", "Farben...", "Inhalt"}));
  EXPECT_EQ(help.History().back(), "Inhalt");
}

}  // namespace
}  // namespace zp
