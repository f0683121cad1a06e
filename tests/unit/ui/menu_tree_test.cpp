#include "ui/shell/menu_tree.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zp {
namespace {

// Every command id names exactly one item of the menu bar, and only items
// carry one: an id added without its menu line, or a line that reuses an
// id, would leave a command without a way to run it.
TEST(MenuTreeTest, EveryCommandIdNamesExactlyOneItem) {
  std::vector<int> uses(kCommandCount, 0);
  std::vector<std::string> misplaced;
  for (const MenuLine& line : MainMenuTree()) {
    const bool is_item =
        line.kind == MenuKind::kItem || line.kind == MenuKind::kCheck;
    if (!is_item) {
      if (line.command != kNoCommand)
        misplaced.push_back(line.caption);
      continue;
    }
    if (line.command == kNoCommand) {
      misplaced.push_back(line.caption);
      continue;
    }
    ++uses[static_cast<std::size_t>(CommandIndex(line.command))];
  }
  EXPECT_EQ(misplaced, std::vector<std::string>{});
  for (int id = 0; id < kCommandCount; ++id)
    EXPECT_EQ(uses[static_cast<std::size_t>(id)], 1) << "command id " << id;
}

// The Zeigen menu's elements, in menu order, are the hit-class elements:
// same captions, separators where the classes have none.
TEST(MenuTreeTest, ZeigenElementsFollowTheHitClassMenu) {
  const auto tree = MainMenuTree();
  std::size_t line = 0;
  while (line < tree.size() && std::string{tree[line].caption} != "&Zeigen") {
    ++line;
  }
  ASSERT_LT(line, tree.size());
  for (int element = 0; element < kHitMenuElements; ++element) {
    const MenuLine& item = tree[line + 1 + static_cast<std::size_t>(element)];
    EXPECT_EQ(std::string{item.caption}, std::string{HitMenuCaption(element)})
        << "element " << element;
    EXPECT_EQ(item.command, HitMenuCommand(element)) << "element " << element;
    EXPECT_EQ(HitMenuCommand(element) == kNoCommand,
              CodeOfMenuElement(element) < 0)
        << "element " << element;
  }
  EXPECT_EQ(HitMenuCommand(-1), kNoCommand);
  EXPECT_EQ(HitMenuCommand(kHitMenuElements), kNoCommand);
}

}  // namespace
}  // namespace zp
