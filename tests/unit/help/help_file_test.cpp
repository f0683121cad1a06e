#include "help/help_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/support/hang_guard.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

std::vector<std::string> Titles(const HelpFile& file) {
  std::vector<std::string> titles;
  for (const HelpTopicEntry& topic : file.Topics())
    titles.push_back(topic.title);
  return titles;
}

std::vector<std::string> TextOfTitle(const HelpFile& file,
                                     const std::string& title) {
  const HelpTopicEntry* topic = file.Find(title);
  EXPECT_NE(topic, nullptr) << title;
  return topic ? file.TextOf(*topic) : std::vector<std::string>{};
}

TEST(HelpFileTest, TopicsTitlesAndText) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> titles;
    std::vector<std::string> first_text;
  };
  const Case kCases[] = {
      {"text before the first topic is ignored",
       "Vorwort\n.TOPIC:\nInhalt\nerste Zeile\n",
       {"Inhalt"},
       {"erste Zeile"}},
      {"blanks after the mark, CR LF endings",
       ".TOPIC:   \r\nEins\r\na\r\n\r\nb\r\n.TOPIC:\r\nZwei\r\n",
       {"Eins", "Zwei"},
       {"a", "", "b"}},
      {"a mark with more on its line is text",
       ".TOPIC:\nEins\n.TOPIC: x\n .TOPIC:\n.topic:\n",
       {"Eins"},
       {".TOPIC: x", " .TOPIC:", ".topic:"}},
      {"the whole title line is the title, a topic may be empty",
       ".TOPIC:\n  Datei \x94&ffnen... \n.TOPIC:\nLeer",
       {"  Datei ö&ffnen... ", "Leer"},
       {}},
      {"a mark on the last line has no title",
       ".TOPIC:\nEins\nx\n.TOPIC:",
       {"Eins", ""},
       {"x"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const HelpFile file = HelpFile::Parse(c.bytes);
    EXPECT_EQ(Titles(file), c.titles);
    ASSERT_FALSE(file.Topics().empty());
    EXPECT_EQ(file.TextOf(file.Topics().front()), c.first_text);
  }
}

TEST(HelpFileTest, NoTopicStartIsNoHelpFile) {
  EXPECT_FALSE(HelpFile::Parse("").HasTopics());
  EXPECT_FALSE(HelpFile::Parse("Inhalt\n.TOPIC :\nText\n").HasTopics());
}

TEST(HelpFileTest, DecodesCodePage437AndLinkMarks) {
  const HelpFile file = HelpFile::Parse(
      ".TOPIC:\nGl\x81"
      "ckszahlen\n"
      "\xC9\xCD\xBB Gr\x94\xE1"
      "e \x11Inhalt\x10 \xB2\n");
  EXPECT_EQ(Titles(file), std::vector<std::string>{"Glückszahlen"});
  EXPECT_EQ(TextOfTitle(file, "Glückszahlen"),
            std::vector<std::string>{"╔═╗ Größe ◄Inhalt► ▓"});
}

HelpFile ParseUtf8(const std::string& text) {
  return HelpFile::Parse(EncodeHelpFile(text));
}

TEST(HelpFileTest, TitlesCompareWithoutCase) {
  const HelpFile file = ParseUtf8(
      ".TOPIC:\nDatei öffnen...\neins\n.TOPIC:\nInhalt \nzwei\n"
      ".TOPIC:\nINHALT\ndrei\n");
  struct Case {
    const char* asked;
    const char* expected_text;  // null: not found
  };
  const Case kCases[] = {
      {"Datei öffnen...", "eins"},  {"DATEI ÖFFNEN...", "eins"},
      {"datei Öffnen...", "eins"},  {"inhalt", "zwei"},
      {" Inhalt", "zwei"},          {"Datei öffnen", nullptr},
      {"Datei offnen...", nullptr}, {"", nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.asked);
    const HelpTopicEntry* topic = file.Find(c.asked);
    if (!c.expected_text) {
      EXPECT_EQ(topic, nullptr);
      continue;
    }
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(file.TextOf(*topic), std::vector<std::string>{c.expected_text});
  }
}

TEST(HelpFileTest, SortedTitlesPutUmlautsBesideTheirLetter) {
  const HelpFile file = ParseUtf8(
      ".TOPIC:\nZufallszahlen\n.TOPIC:\nÜber\n.TOPIC:\nauswerten\n"
      ".TOPIC:\nUnter\n.TOPIC:\nInhalt\n.TOPIC:\nAb\n");
  EXPECT_EQ(file.SortedTitles(),
            (std::vector<std::string>{"Ab", "auswerten", "Inhalt", "Über",
                                      "Unter", "Zufallszahlen"}));
}

TEST(HelpFileTest, CrossReferences) {
  struct Case {
    const char* line;
    std::vector<HelpLink> links;
  };
  const Case kCases[] = {
      {"kein Verweis", {}},
      {"siehe ◄Inhalt►.", {{0, 6, 14, "Inhalt", true}}},
      {"Größe ◄Wie oft gezogen...► und ◄Glückszahlen...►",
       {{0, 6, 26, "Wie oft gezogen...", true},
        {0, 31, 48, "Glückszahlen...", true}}},
      {"offen ◄Inhalt", {{0, 6, 13, "Inhalt", false}}},
      {"►nur Ende◄", {{0, 9, 10, "", false}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const std::vector<HelpLink> links = FindHelpLinks({c.line});
    ASSERT_EQ(links.size(), c.links.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
      EXPECT_EQ(links[i].line, c.links[i].line);
      EXPECT_EQ(links[i].begin, c.links[i].begin);
      EXPECT_EQ(links[i].end, c.links[i].end);
      EXPECT_EQ(links[i].title, c.links[i].title);
      EXPECT_EQ(links[i].closed, c.links[i].closed);
    }
  }
}

TEST(HelpFileTest, AReferenceEndsOnItsOwnLine) {
  const std::vector<HelpLink> links =
      FindHelpLinks({"erst ◄Inhalt", "dann► ◄Farben...►"});
  ASSERT_EQ(links.size(), 2u);
  EXPECT_FALSE(links[0].closed);
  EXPECT_EQ(links[0].title, "Inhalt");
  EXPECT_EQ(links[1].line, 1u);
  EXPECT_EQ(links[1].title, "Farben...");
  EXPECT_TRUE(links[1].closed);
}

TEST(HelpFileTest, EncodingWritesCodePage437WithLinkBytes) {
  const std::string source = ".TOPIC:\nInhalt\nFünf ◄Über►\n";
  const std::string bytes = EncodeHelpFile(source);
  EXPECT_EQ(bytes,
            ".TOPIC:\r\nInhalt\r\nF\x81nf \x11\x9A"
            "ber\x10\r\n");
  EXPECT_EQ(TextOfTitle(HelpFile::Parse(bytes), "Inhalt"),
            std::vector<std::string>{"Fünf ◄Über►"});
}

TEST(HelpFileTest, RegisterGivesTheMessages) {
  const test::TempDir dir;
  dir.Write("LEER.HLP", {'I', 'n', 'h', 'a', 'l', 't', '\n'});
  const std::string good = ".TOPIC:\nInhalt\nText\n";
  dir.Write("GUT.HLP", {good.begin(), good.end()});

  const HelpRegistration missing =
      HelpRegister(dir.path("ZPDOS.HLP"), "ZPDOS.HLP");
  EXPECT_FALSE(missing.file);
  EXPECT_EQ(missing.message, "Hilfedatei ZPDOS.HLP nicht gefunden.");

  const HelpRegistration invalid =
      HelpRegister(dir.path("LEER.HLP"), "LEER.HLP");
  EXPECT_FALSE(invalid.file);
  EXPECT_EQ(invalid.message, "LEER.HLP ist keine gültige Hilfedatei.");

  const HelpRegistration directory = HelpRegister(dir.dir(), "ZPDOS.HLP");
  EXPECT_FALSE(directory.file);
  EXPECT_EQ(directory.message, "Dateiname falsch");

  // A FIFO would hold the program until someone writes into it.
  const test::HangGuard guard;
  dir.Fifo("FIFO.HLP");
  const HelpRegistration fifo = HelpRegister(dir.path("FIFO.HLP"), "FIFO.HLP");
  EXPECT_FALSE(fifo.file);
  EXPECT_EQ(fifo.message, "Pfad/Datei-Zugriffsfehler");

  // Far larger than any help file: refused before it is held in memory.
  std::vector<unsigned char> huge(9u * 1024 * 1024, 'x');
  const std::string start = ".TOPIC:\nInhalt\n";
  std::copy(start.begin(), start.end(), huge.begin());
  dir.Write("GROSS.HLP", huge);
  EXPECT_EQ(HelpRegister(dir.path("GROSS.HLP"), "GROSS.HLP").message,
            "Nicht genügend Speicher zur Anzeige von Hilfe.");

  const HelpRegistration ok = HelpRegister(dir.path("GUT.HLP"), "GUT.HLP");
  ASSERT_TRUE(ok.file);
  EXPECT_EQ(ok.message, "");
  EXPECT_NE(ok.file->Find("Inhalt"), nullptr);
}

}  // namespace
}  // namespace zp
