#ifndef ZP_TESTS_UNIT_SUPPORT_SHIPPED_HELP_H_
#define ZP_TESTS_UNIT_SUPPORT_SHIPPED_HELP_H_

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/help_file.h"

namespace zp::test {

// A file of the source tree, whole.
inline std::string ReadSourceFile(const std::string& name) {
  std::string path = ZP_SOURCE_DIR;
  path += '/';
  path += name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The help file as shipped, parsed once.
inline const HelpFile& ShippedHelp() {
  static const HelpFile file =
      HelpFile::Parse(ReadSourceFile("help/ZPDOS.HLP"));
  return file;
}

// The titles a topic of the shipped help links to, in order.
inline std::vector<std::string> LinkTitles(const HelpTopicEntry& topic) {
  std::vector<std::string> titles;
  for (const HelpLink& link : FindHelpLinks(ShippedHelp().TextOf(topic)))
    titles.push_back(link.title);
  return titles;
}

}  // namespace zp::test

#endif  // ZP_TESTS_UNIT_SUPPORT_SHIPPED_HELP_H_
