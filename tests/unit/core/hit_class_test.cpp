#include "core/hit_class.h"

#include <string>

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(HitClassTest, LabelsAndTextsInPresentationOrder) {
  std::string labels;
  std::string texts;
  for (int code : kPresentationOrder) {
    labels += std::string(HitClassLabel(code)) + "|";
    texts += std::string(ClassText(code)) + "|";
  }
  EXPECT_EQ(labels,
            "Null :|Ein  :|Zwei :|Drei :|3+ Zu:|Vier :|Fünf :|5+ Zu:|Sechs:|");
  EXPECT_EQ(texts,
            "null Treffer|ein Treffer|zwei Treffer|drei Treffer|"
            "3+ Zusatzzahl|vier Treffer|fünf Treffer|5+ Zusatzzahl|"
            "sechs Treffer|");
  EXPECT_EQ(ClassText(9), "Treffer");
  EXPECT_EQ(HitClassLabel(9), "");
  EXPECT_EQ(HitClassLabel(-1), "");
  EXPECT_EQ(ClassText(10), "");
}

TEST(HitClassTest, MenuElements) {
  struct Case {
    int element;
    int code;
    const char* caption;
  };
  constexpr Case kCases[] = {
      {0, 0, " &Null Treffer"},
      {1, 1, " &Ein Treffer"},
      {2, 2, " &Zwei Treffer"},
      {3, -1, "-"},
      {4, 3, " &Drei Treffer"},
      {5, 8, " &3+ Zusatzzahl"},
      {6, 4, " &Vier Treffer"},
      {7, 5, " &Fünf Treffer"},
      {8, 7, " &5+ Zusatzzahl"},
      {9, 6, " &Sechs Treffer"},
      {10, -1, "-"},
      {11, 9, " &Alle Treffer"},
      {-1, -1, ""},
      {12, -1, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.element);
    EXPECT_EQ(CodeOfMenuElement(c.element), c.code);
    EXPECT_EQ(HitMenuCaption(c.element), c.caption);
    if (c.code >= 0) {
      EXPECT_EQ(MenuElementOfCode(c.code), c.element);
    }
  }
  EXPECT_EQ(MenuElementOfCode(-1), -1);
  EXPECT_EQ(MenuElementOfCode(10), -1);
}

TEST(HitClassTest, EveryCodeHasOneMenuElement) {
  for (int code = 0; code <= 9; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(CodeOfMenuElement(MenuElementOfCode(code)), code);
  }
}

TEST(HitClassTest, OnlyThreeAndFiveHitsCountTheZusatzzahl) {
  constexpr int kWithout[] = {0, 1, 2, 3, 4, 5, 6};
  constexpr int kWith[] = {0, 1, 2, 8, 4, 7, 6};
  for (int hits = 0; hits <= 6; ++hits) {
    SCOPED_TRACE(hits);
    EXPECT_EQ(HitClassOf(hits, false), kWithout[hits]);
    EXPECT_EQ(HitClassOf(hits, true), kWith[hits]);
  }
  static_assert(HitClassOf(3, true) == kClassThreePlusZusatz);
}

}  // namespace
}  // namespace zp
