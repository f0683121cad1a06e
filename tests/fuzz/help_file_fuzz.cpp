// ZPDOS.HLP: any bytes parse; every title is found again, every
// cross-reference lies on its line, and walking the topics by their titles
// and references never fails.
#include <algorithm>
#include <string_view>

#include "core/text_width.h"
#include "help/help_browser.h"
#include "help/help_file.h"
#include "tests/fuzz/fuzz_support.h"

using zp::fuzz::Check;

namespace {

void CheckLinks(const std::vector<std::string>& lines) {
  for (const zp::HelpLink& link : zp::FindHelpLinks(lines)) {
    Check(link.line < lines.size(), "a reference on a line of the topic");
    const auto width =
        static_cast<std::size_t>(zp::TextWidth(lines[link.line]));
    Check(link.begin < link.end && link.end <= width,
          "a reference inside its line");
  }
}

void Walk(const zp::HelpFile& file) {
  zp::HelpBrowser browser{file};
  for (const zp::HelpTopicEntry& topic : file.Topics()) {
    if (topic.title.find_first_not_of(' ') == std::string::npos) {
      Check(browser.Show(topic.title).has_value(), "an empty title refused");
      continue;
    }
    Check(!browser.Show(topic.title), "every title shows a topic");
    Check(zp::SameHelpTitle(browser.Title(), topic.title), "the same title");
    const std::size_t links = std::min<std::size_t>(browser.Links().size(), 8);
    for (std::size_t i = 0; i < links; ++i) {
      for (std::size_t k = 0; k <= i; ++k)
        browser.SelectNextLink();
      if (!browser.OpenSelectedLink())
        Check(browser.Back(), "back from a followed reference");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view bytes{reinterpret_cast<const char*>(data), size};
  const zp::HelpFile file = zp::HelpFile::Parse(bytes);
  Check(file.SortedTitles().size() == file.Topics().size(),
        "the index lists every title");
  for (const zp::HelpTopicEntry& topic : file.Topics()) {
    Check(file.Find(topic.title) != nullptr || topic.title.empty() ||
              topic.title.find_first_not_of(' ') == std::string::npos,
          "every title is found");
    CheckLinks(file.TextOf(topic));
  }
  Walk(file);
  return 0;
}
