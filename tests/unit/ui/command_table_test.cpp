#include "ui/shell/command_table.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace zp {
namespace {

// The caption of the menu item of id, for the failure messages.
std::string CaptionOf(CommandId id) {
  for (const MenuLine& line : MainMenuTree()) {
    if (line.command == id && line.kind != MenuKind::kMenu)
      return line.caption;
  }
  return "CommandId " + std::to_string(CommandIndex(id));
}

TEST(CommandTableTest, EveryCommandHasExactlyOneHandler) {
  std::array<int, kCommandCount> rows{};
  for (const CommandRow& row : CommandTable()) {
    const int index = CommandIndex(row.id);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, kCommandCount) << "a row for no command";
    EXPECT_NE(row.run, nullptr) << CaptionOf(row.id);
    ++rows[static_cast<std::size_t>(index)];
  }
  for (int index = 0; index < kCommandCount; ++index) {
    const CommandId id = static_cast<CommandId>(index);
    EXPECT_EQ(rows[static_cast<std::size_t>(index)], 1) << CaptionOf(id);
  }
}

TEST(CommandTableTest, EveryMenuItemRunsItsCommand) {
  for (const MenuLine& line : MainMenuTree()) {
    if (line.kind == MenuKind::kMenu || line.kind == MenuKind::kSeparator)
      continue;
    SCOPED_TRACE(line.caption);
    EXPECT_NE(HandlerOf(line.command), nullptr);
  }
  EXPECT_EQ(HandlerOf(kNoCommand), nullptr);
}

}  // namespace
}  // namespace zp
