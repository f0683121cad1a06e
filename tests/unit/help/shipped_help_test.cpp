// The help file that ships beside the program.
#include "tests/unit/support/shipped_help.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text_width.h"
#include "help/help_file.h"

namespace zp {
namespace {

using test::LinkTitles;
using test::ReadSourceFile;
using test::ShippedHelp;

TEST(ShippedHelpTest, FileIsBuiltFromItsSource) {
  const std::string source = ReadSourceFile("help/zpdos_help.txt");
  EXPECT_EQ(HelpSourceCharactersWithoutCp437(source), "");
  EXPECT_TRUE(ReadSourceFile("help/ZPDOS.HLP") == EncodeHelpFile(source))
      << "run make_help_file help/zpdos_help.txt help/ZPDOS.HLP";
}

TEST(ShippedHelpTest, EveryCrossReferenceNamesATopic) {
  for (const HelpTopicEntry& topic : ShippedHelp().Topics()) {
    SCOPED_TRACE(topic.title);
    for (const HelpLink& link : FindHelpLinks(ShippedHelp().TextOf(topic))) {
      EXPECT_TRUE(link.closed) << "line " << link.line << ": " << link.title;
      EXPECT_NE(ShippedHelp().Find(link.title), nullptr) << link.title;
    }
  }
}

TEST(ShippedHelpTest, TitlesAreUniqueAndLinesFitTheViewer) {
  std::set<std::string> seen;
  for (const HelpTopicEntry& topic : ShippedHelp().Topics()) {
    SCOPED_TRACE(topic.title);
    for (const std::string& other : seen)
      EXPECT_FALSE(SameHelpTitle(other, topic.title)) << other;
    seen.insert(topic.title);
    for (const std::string& text : ShippedHelp().TextOf(topic))
      EXPECT_LE(TextWidth(text), kHelpLineWidth) << text;
  }
}

TEST(ShippedHelpTest, EveryTopicCanBeReachedFromTheContents) {
  std::set<std::string> reached{kHelpContentsTitle};
  std::vector<const HelpTopicEntry*> todo{
      ShippedHelp().Find(kHelpContentsTitle)};
  while (!todo.empty()) {
    const HelpTopicEntry* topic = todo.back();
    todo.pop_back();
    for (const std::string& title : LinkTitles(*topic)) {
      const HelpTopicEntry* target = ShippedHelp().Find(title);
      if (target && reached.insert(target->title).second)
        todo.push_back(target);
    }
  }
  for (const HelpTopicEntry& topic : ShippedHelp().Topics())
    EXPECT_TRUE(reached.count(topic.title)) << topic.title;
}

}  // namespace
}  // namespace zp
