#include "core/system_info.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(SystemInfoTest, ParsesMemAvailableInBytes) {
  struct Case {
    const char* text;
    std::optional<long long> bytes;
  };
  const Case kCases[] = {
      {"MemTotal:  16000 kB\nMemFree:    100 kB\nMemAvailable:    2048 kB\n",
       2048LL * 1024},
      {"MemAvailable: 7 kB", 7LL * 1024},
      {"MemTotal:  16000 kB\nMemFree:    100 kB\n", std::nullopt},
      {"MemAvailable:\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseMemAvailable(c.text), c.bytes);
  }
}

TEST(SystemInfoTest, FreeMemoryIsPositiveOnThisMachine) {
  EXPECT_GT(FreeMemoryBytes(), 0);
}

}  // namespace
}  // namespace zp
