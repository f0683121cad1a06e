/*
 * Runs whole system files through EvaluateSystemFile and checks the outcome, the row count, the
 * totals and what the user is shown. The fixture holds a store of random draws, a range of 100 of
 * them, a temporary folder and a recording host; a test writes a file, calls Evaluate and then
 * reads the host. Totals are checked against a plain reference pass, against the other file format
 * or against per-row scoring. The readers and the KM3 decoder are also tested directly, without
 * the evaluation around them.
 */
#include "output/system_file_evaluation.h"

#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/lookup_tables.h"
#include "determinations/kombi_nr.h"
#include "output/km3_format.h"
#include "output/km3_writer.h"
#include "output/system_file_reader.h"
#include "output/system_scoring.h"
#include "tests/unit/support/reference_score.h"
#include "tests/unit/support/temp_dir.h"

namespace zp {
namespace {

// Records what the evaluation shows; a pump may stop the run as the abort
// button does.
class RecordingHost final : public EngineHost, public SystemFileView {
 public:
  // Pumps are counted from 1, so the default abort_at_pump of 0 never matches and the run goes to
  // its end. Once set, the stop stays set for the life of the host; each test gets a new one with
  // its fixture.
  void DoEvents() override {
    ++pumps;
    if (abort_at_pump == pumps)
      stopped_ = true;
  }
  bool Stopped() const override { return stopped_; }
  void SetProgressText(std::string_view text) override {
    progress_texts.emplace_back(text);
  }
  void SetProgress(long long done, long long total) override {
    bars.emplace_back(done, total);
  }
  // Title and text are joined into one string, which is why the expected errors below start with
  // "Fehlermeldung: ".
  void Message(std::string_view text, std::string_view title) override {
    messages.push_back(std::string(title) + ": " + std::string(text));
  }
  // Keeps the whole history, so a test can look at the first totals shown as well as the last.
  void ShowTotals(const HitTotals& totals) override {
    shown_totals.push_back(totals);
  }

  int pumps = 0;
  int abort_at_pump = 0;
  std::vector<std::string> progress_texts;
  std::vector<std::pair<long long, long long>> bars;
  std::vector<std::string> messages;
  std::vector<HitTotals> shown_totals;

 private:
  bool stopped_ = false;
};

std::vector<unsigned char> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Scores each row on its own with the reference scorer and adds up the classes, so the expected
// totals do not depend on the scoring under test.
HitTotals ReferenceTotals(const AppState& state,
                          const std::vector<NumberMask>& rows) {
  HitTotals totals{};
  for (const NumberMask& row : rows) {
    const HitCounts counts = test::ReferenceScore(state, row);
    for (int c = 0; c < kHitClassCount; ++c)
      totals[c] += counts[c];
  }
  return totals;
}

std::int64_t Sum(const HitTotals& totals) {
  std::int64_t sum = 0;
  for (std::int64_t t : totals)
    sum += t;
  return sum;
}

class SystemFileEvaluationTest : public testing::Test {
 protected:
  SystemFileEvaluationTest() {
    // The fixed seed gives the same draws on each run, so a failure can be repeated.
    std::mt19937 random(5);
    test::FillRandomStore(state_, random, 150);
    // 100 draws in range: 11/1950 .. 4/1952 (53 + 53 weeks a year).
    SetEvaluationRange(state_, kFirstRangePosition + 10,
                       kFirstRangePosition + 109);
  }

  // The one host is passed twice, once for each of the two interfaces it implements.
  SystemFileResult Evaluate(const std::string& name) {
    return EvaluateSystemFile(state_, dir_.dir(), name, host_, host_);
  }

  void WriteKm3(const std::string& name, const std::vector<PackedMask>& rows) {
    Km3Writer writer(dir_.path(name));
    for (PackedMask row : rows)
      writer.Add(row);
    writer.Finish();
  }

  AppState state_;
  RecordingHost host_;
  test::TempDir dir_;
};

// The case of the extension does not matter. "ASCX" and "KM" have no dot and so no extension,
// which gives kNone.
TEST(SystemFileKindTest, ExtensionInCapitals) {
  EXPECT_EQ(SystemFileKindOf("LOTTO.ASC"), SystemFileKind::kAsc);
  EXPECT_EQ(SystemFileKindOf("reihen.asc"), SystemFileKind::kAsc);
  EXPECT_EQ(SystemFileKindOf("VOLL.KM3"), SystemFileKind::kKm3);
  EXPECT_EQ(SystemFileKindOf("voll.Km3"), SystemFileKind::kKm3);
  EXPECT_EQ(SystemFileKindOf("SYSTEM.TXT"), SystemFileKind::kNone);
  EXPECT_EQ(SystemFileKindOf("ASCX"), SystemFileKind::kNone);
  EXPECT_EQ(SystemFileKindOf("KM"), SystemFileKind::kNone);
}

// The content would be a valid ASC row, so it is the name alone that decides here. An ignored file
// leaves no trace on the host: no message, no progress text and no totals.
TEST_F(SystemFileEvaluationTest, OtherExtensionDoesNothing) {
  dir_.Write("SYSTEM.TXT", Bytes("1 2 3 4 5 6\n"));
  const SystemFileResult result = Evaluate("SYSTEM.TXT");
  EXPECT_EQ(result.outcome, SystemFileOutcome::kIgnored);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.progress_texts.empty());
  EXPECT_TRUE(host_.shown_totals.empty());
}

TEST_F(SystemFileEvaluationTest, OneRowTotalsAddUpToTheDrawsInRange) {
  dir_.Write("EINE.ASC", Bytes("1,2,3,4,5,6\r\n"));
  const SystemFileResult result = Evaluate("EINE.ASC");
  ASSERT_EQ(result.outcome, SystemFileOutcome::kFinished);
  EXPECT_EQ(result.rows, 1);
  // Each draw falls into exactly one hit class of a row, so the classes add up to rows x draws,
  // here 1 x 100.
  EXPECT_EQ(Sum(result.totals), 100);
  EXPECT_EQ(result.totals,
            ReferenceTotals(state_, {MaskOf({1, 2, 3, 4, 5, 6})}));
  ASSERT_FALSE(host_.shown_totals.empty());
  // Zero totals are shown before any row is scored, which clears the display of an earlier run;
  // the final ones come last.
  EXPECT_EQ(host_.shown_totals.front(), HitTotals{});
  EXPECT_EQ(host_.shown_totals.back(), result.totals);
  EXPECT_EQ(host_.progress_texts.back(), "");
}

// After a full row, blank lines or a Ctrl+Z end the file as its end does.
TEST_F(SystemFileEvaluationTest, AscEndsAtBlanksOrCtrlZAfterARow) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {{"LINIEN.ASC", "1 2 3 4 5 6\r\n\r\n  \r\n"},
               {"STRGZ.ASC", "1 2 3 4 5 6\r\n\x1A"},
               {"OHNEENDE.ASC", "1 2 3 4 5 6"}};
  for (const auto& c : cases) {
    dir_.Write(c.name, Bytes(c.text));
    const SystemFileResult result = Evaluate(c.name);
    ASSERT_EQ(result.outcome, SystemFileOutcome::kFinished) << c.name;
    EXPECT_EQ(result.rows, 1) << c.name;
    EXPECT_EQ(Sum(result.totals), 100) << c.name;
  }
}

// Free-format input: commas, blanks, tabs and line ends separate; an empty
// field between commas, a 0 and a repeated number give no further bit; a
// Ctrl+Z ends the text.
TEST_F(SystemFileEvaluationTest, AscFieldsAsFreeFormatInput) {
  // The first row runs over three lines and ends at 12, in the middle of the last one. The empty
  // field counts as one of the six fields of the second row, so that row ends at 6. The "99 x"
  // behind the Ctrl+Z would be a type error if it were read.
  dir_.Write("FREI.ASC", Bytes("  7, 8 ,9\t10\n\n11 12,1,,3,4,5,6\r\n"
                               "0 0 20 20 20 21\n\x1A"
                               "99 x"));
  const SystemFileResult result = Evaluate("FREI.ASC");
  ASSERT_EQ(result.outcome, SystemFileOutcome::kFinished) << host_.messages[0];
  EXPECT_EQ(result.rows, 3);
  // The repeated 6 and 21 add no bit, so the second mask holds five numbers and the third only 20
  // and 21.
  EXPECT_EQ(result.totals,
            ReferenceTotals(state_, {MaskOf({7, 8, 9, 10, 11, 12}),
                                     MaskOf({1, 3, 4, 5, 6, 6}),
                                     MaskOf({20, 21, 21, 21, 21, 21})}));
}

TEST_F(SystemFileEvaluationTest, AscAndKm3OfTheSameRowsGiveTheSameTotals) {
  std::mt19937 random(11);
  std::string text;
  std::vector<NumberMask> masks;
  for (int r = 0; r < 500; ++r) {
    const std::vector<int> numbers = test::RandomNumbers(random, 6);
    // The last number is recognised by its value, so the line ends in the right place only if the
    // six numbers of a row differ.
    for (int n : numbers)
      text += std::to_string(n) + (n == numbers.back() ? "\r\n" : ",");
    masks.push_back(test::MaskOfNumbers(numbers));
  }
  dir_.Write("REIHEN.ASC", Bytes(text));
  std::vector<PackedMask> rows;
  const auto asc = OpenSystemFile(SystemFileKind::kAsc, dir_.path("REIHEN.ASC"),
                                  "REIHEN.ASC");
  // ReadRows appends to the vector and returns false at the end, so the loop needs no body.
  while (asc->ReadRows(rows, 64)) {
  }
  ASSERT_EQ(rows.size(), 500u);
  WriteKm3("REIHEN.KM3", rows);

  std::vector<PackedMask> back;
  const auto km3 = OpenSystemFile(SystemFileKind::kKm3, dir_.path("REIHEN.KM3"),
                                  "REIHEN.KM3");
  EXPECT_EQ(km3->MaxRows(), 500);
  while (km3->ReadRows(back, 100)) {
  }
  EXPECT_EQ(back, rows);

  const SystemFileResult from_asc = Evaluate("REIHEN.ASC");
  const SystemFileResult from_km3 = Evaluate("REIHEN.KM3");
  ASSERT_EQ(from_km3.outcome, SystemFileOutcome::kFinished);
  EXPECT_EQ(from_asc.totals, ReferenceTotals(state_, masks));
  EXPECT_EQ(from_km3.totals, from_asc.totals);
  // 500 rows against 100 draws give 50000 results, one class for each pair.
  EXPECT_EQ(Sum(from_km3.totals), 500 * 100);
}

// The last progress text names the last row read, the row count of the
// file and the row's unscrambled words.
TEST_F(SystemFileEvaluationTest, Km3ProgressText) {
  WriteKm3("ZWEI.KM3", {PackMask(MaskOf({1, 2, 3, 4, 5, 6})),
                        PackMask(MaskOf({1, 15, 29, 43, 44, 49}))});
  ASSERT_EQ(Evaluate("ZWEI.KM3").outcome, SystemFileOutcome::kFinished);
  ASSERT_GE(host_.progress_texts.size(), 2u);
  // The very last text is the empty one that clears the display, so the text to check is the one
  // before it. The first three words hold 14 numbers each, so 1, 15 and 29 are each bit 0 of their
  // word; 43, 44 and 49 are bits 0, 1 and 6 of the fourth, 1 + 2 + 64 = 67.
  EXPECT_EQ(host_.progress_texts[host_.progress_texts.size() - 2],
            " 2. Reihe von 2 1 1 1 67");
}

TEST_F(SystemFileEvaluationTest, AscBarCountsWholeBlocksOf128Bytes) {
  std::string text;
  for (int r = 0; r < 30; ++r)
    text += "1, 2, 3, 4, 5, 6\n";  // 17 bytes a row, 510 in all
  dir_.Write("BALKEN.ASC", Bytes(text));
  ASSERT_EQ(Evaluate("BALKEN.ASC").outcome, SystemFileOutcome::kFinished);
  ASSERT_FALSE(host_.bars.empty());
  // 510 bytes hold three whole blocks of 128, so the bar stops at 3 x 128 = 384 and does not reach
  // the total.
  EXPECT_EQ(host_.bars.back(), (std::pair<long long, long long>(384, 510)));
}

TEST_F(SystemFileEvaluationTest, Km3ZeroRowEndsTheList) {
  // The bad record behind the end row would be refused if it were looked at; the empty message
  // list shows that reading stops before it.
  std::vector<unsigned char> bytes(8, 0);            // the end row first
  const Km3Record bad = {1, 2, 3, 4, 5, 6, 0, 200};  // key index 200
  bytes.insert(bytes.end(), bad.begin(), bad.end());
  dir_.Write("LEER.KM3", bytes);
  const SystemFileResult result = Evaluate("LEER.KM3");
  EXPECT_EQ(result.outcome, SystemFileOutcome::kFinished);
  EXPECT_EQ(result.rows, 0);
  EXPECT_EQ(result.totals, HitTotals{});
  EXPECT_TRUE(host_.messages.empty());
}

struct Refusal {
  const char* name;
  std::vector<unsigned char> content;
  const char* message;
};

// Joins the records as they are and adds no end row, so such a file ends by its length alone.
std::vector<unsigned char> Km3Bytes(const std::vector<Km3Record>& records) {
  std::vector<unsigned char> bytes;
  for (const Km3Record& r : records)
    bytes.insert(bytes.end(), r.begin(), r.end());
  return bytes;
}

// Replaces one of the four words, 0 to 3, low byte first. The record is a copy, so the caller's
// stays usable for further cases. For word 3 the value 128 << 8 puts 0 into byte 6 and the key
// index 128 into byte 7.
Km3Record WithWord(Km3Record record, int word, std::uint16_t value) {
  record[2 * word] = static_cast<unsigned char>(value & 0xFF);
  record[2 * word + 1] = static_cast<unsigned char>(value >> 8);
  return record;
}

TEST_F(SystemFileEvaluationTest, RefusesBadFilesWithGermanMessages) {
  const Km3Record good = EncodeKm3Row(PackMask(MaskOf({1, 2, 3, 4, 5, 6})), 5);
  // The numbers 1 to 6 all lie in word 0, so words 1 and 2 of the good record are the bare key.
  // Writing key5 ^ 0x0080 there unscrambles to bit 7 alone, and key5 ^ 0x8000 to bit 15 alone;
  // neither stands for a number.
  const std::uint16_t key5 = Tables().RowKeyTable[5];
  std::vector<unsigned char> short_record = Km3Bytes({good});
  // Growing the 8 bytes to 12 leaves one whole record and half of a second one.
  short_record.resize(12);
  // Row numbers in the messages count from 1. Key index 128 is the first one past the table. In
  // FUENFZIG.KM3 the low byte of word 3 has bit 7 set; 43 is bit 0 there, so this bit would be
  // number 50.
  const Refusal cases[] = {
      {"WORT.ASC", Bytes("1,2,3,4,5,6\n1,2,x,4,5,6\n"), "Typen unverträglich"},
      {"KOMMA.ASC", Bytes("1.5,2,3,4,5,6\n"), "Typen unverträglich"},
      {"KURZ.ASC", Bytes("1 2 3 4 5 6\n7 8 9\n"), "Eingabe hinter Dateiende"},
      // The first row is read before the end is tested.
      {"LEER.ASC", Bytes(""), "Eingabe hinter Dateiende"},
      {"BLANK.ASC", Bytes(" \r\n\r\n\t \n"), "Eingabe hinter Dateiende"},
      {"ENDE.ASC",
       Bytes("\r\n\x1A"
             "1 2 3 4 5 6\r\n"),
       "Eingabe hinter Dateiende"},
      {"GROSS.ASC", Bytes("1 2 3 4 5 6\n7 8 9 10 11 50\n"),
       "Die Datei GROSS.ASC ist keine gültige Systemdatei (Reihe 2)."},
      {"MINUS.ASC", Bytes("-1 2 3 4 5 6\n"),
       "Die Datei MINUS.ASC ist keine gültige Systemdatei (Reihe 1)."},
      {"SCHLUESSEL.KM3", Km3Bytes({good, good, WithWord(good, 3, 128 << 8)}),
       "Die Datei SCHLUESSEL.KM3 ist keine gültige Systemdatei (Reihe 3)."},
      {"BIT7.KM3", Km3Bytes({WithWord(good, 1, key5 ^ 0x0080)}),
       "Die Datei BIT7.KM3 ist keine gültige Systemdatei (Reihe 1)."},
      {"BIT15.KM3", Km3Bytes({good, WithWord(good, 2, key5 ^ 0x8000)}),
       "Die Datei BIT15.KM3 ist keine gültige Systemdatei (Reihe 2)."},
      {"FUENFZIG.KM3", Km3Bytes({WithWord(good, 3, 5 << 8 | 0x80)}),
       "Die Datei FUENFZIG.KM3 ist keine gültige Systemdatei (Reihe 1)."},
      {"HALB.KM3", short_record, "Eingabe hinter Dateiende"},
  };
  for (const Refusal& c : cases) {
    dir_.Write(c.name, c.content);
    // The cases share one host, so the list is emptied to prove that each file gives exactly one
    // message.
    host_.messages.clear();
    const SystemFileResult result = Evaluate(c.name);
    EXPECT_EQ(result.outcome, SystemFileOutcome::kFailed) << c.name;
    EXPECT_EQ(
        host_.messages,
        std::vector<std::string>{std::string("Fehlermeldung: ") + c.message})
        << c.name;
    EXPECT_EQ(host_.progress_texts.back(), "") << c.name;
  }
}

// A missing file, a folder and a FIFO are refused before any total is
// shown; the FIFO does not hang the reading.
TEST_F(SystemFileEvaluationTest, FilesThatCannotBeReadAreRefusedAtOnce) {
  std::filesystem::create_directory(dir_.path("ORDNER.ASC"));
  // A plain open of a FIFO for reading waits for a writer, and there is none here, so a reader
  // that just opened the file would never return.
  ASSERT_EQ(::mkfifo(dir_.path("ROHR.KM3").c_str(), 0600), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"FEHLT.KM3", "Datei nicht gefunden"},
      {"ORDNER.ASC", "Dateiname falsch"},
      {"ROHR.KM3", "Pfad/Datei-Zugriffsfehler"},
  };
  for (const auto& [name, text] : cases) {
    host_.messages.clear();
    host_.shown_totals.clear();
    EXPECT_EQ(Evaluate(name).outcome, SystemFileOutcome::kFailed) << name;
    EXPECT_EQ(host_.messages,
              std::vector<std::string>{std::string("Fehlermeldung: ") + text})
        << name;
    // A readable file first shows zero totals, so an empty list proves that the refusal came
    // before that step.
    EXPECT_TRUE(host_.shown_totals.empty()) << name;
  }
}

// The abort button stops the run during a pump: reading stops
// after that block and no result is given.
TEST_F(SystemFileEvaluationTest, AbortStopsAfterTheCurrentBlock) {
  std::vector<PackedMask> rows;
  Row row = {1, 2, 3, 4, 5, 6};
  for (int r = 0; r < 300000; ++r) {
    rows.push_back(PackMask(MaskOf(row)));
    // There are 13983816 rows of six from 49 numbers, so the order does not run out within these
    // 300000 steps.
    NextRowInOrder(row, kHighestNumber);
  }
  WriteKm3("GROSS.KM3", rows);
  host_.abort_at_pump = 1;
  const SystemFileResult result = Evaluate("GROSS.KM3");
  EXPECT_EQ(result.outcome, SystemFileOutcome::kAborted);
  // Some rows must have been read before the stop but not all of them, so the file has to stay
  // larger than what is read up to the first pump.
  EXPECT_GT(result.rows, 0);
  EXPECT_LT(result.rows, 300000);
  // A second pump would mean that the run went on after the stop.
  EXPECT_EQ(host_.pumps, 1);
  EXPECT_EQ(host_.progress_texts.back(), "");
}

// A system large enough for the subset counts: all rows of "6 aus 20"
// against the 100 draws, exactly as the reference pass.
TEST_F(SystemFileEvaluationTest, LargeSystemMatchesTheReferencePass) {
  std::vector<PackedMask> rows;
  std::vector<NumberMask> masks;
  Row row = {1, 2, 3, 4, 5, 6};
  // The row is stored before it is stepped, so 1 to 6 is included; the step returns false after 15
  // to 20. That gives C(20,6) = 38760 rows.
  do {
    rows.push_back(PackMask(MaskOf(row)));
    masks.push_back(MaskOf(row));
  } while (NextRowInOrder(row, 20));
  WriteKm3("ZWANZIG.KM3", rows);
  const SystemFileResult result = Evaluate("ZWANZIG.KM3");
  ASSERT_EQ(result.outcome, SystemFileOutcome::kFinished);
  EXPECT_EQ(result.rows, 38760);
  EXPECT_EQ(result.totals, ReferenceTotals(state_, masks));
}

// The decoder unscrambles as designed, word by word: four zero words end
// the list, a key index above 127 or a bit that stands for no number is a
// bad record.
TEST(Km3DecoderTest, AgreesWithTheWordByWordUnscrambling) {
  std::mt19937_64 random(3);
  const Km3Decoder& decoder = Km3Decoding();
  for (int i = 0; i < 40000; ++i) {
    // Kind 3 matches no branch below, so its record keeps these zeros and tests the end row. Kind
    // 0 is 64 random bits, kind 1 a valid record and kind 2 a valid record with one bit changed.
    Km3Record record{};
    const int kind = static_cast<int>(random() % 4);
    if (kind == 0) {
      const std::uint64_t bits = random();
      for (int b = 0; b < kKm3RecordBytes; ++b)
        record[b] = static_cast<unsigned char>(bits >> (8 * b));
    } else if (kind < 3) {
      std::mt19937 numbers(static_cast<unsigned>(random()));
      // Sizes 0 to 7 also cover the empty row and one of more than six numbers; the decoder checks
      // bits, not how many numbers there are.
      const int size = static_cast<int>(random() % 8);
      record = EncodeKm3Row(
          PackMask(test::MaskOfNumbers(test::RandomNumbers(numbers, size))),
          static_cast<int>(random() % kKm3KeyCount));
      // The changed bit may give another valid row, a bit without a number or another key. The top
      // bit of byte 7, for example, lifts the key index to 128 or more, which is a bad record.
      if (kind == 2)  // one bit off
        record[random() % kKm3RecordBytes] ^= 1u << (random() % 8);
    }
    std::uint16_t w[4];
    for (int k = 0; k < 4; ++k)
      w[k] = static_cast<std::uint16_t>(record[2 * k] | record[2 * k + 1] << 8);
    PackedMask expected = Km3Decoder::kBadRecord;
    // This test has to come before the key lookup: four zero words also carry key index 0, which
    // is in range, and would otherwise be unscrambled like a normal row.
    if ((w[0] | w[1] | w[2] | w[3]) == 0) {
      expected = Km3Decoder::kEndRow;
    } else if ((w[3] >> 8) < kKm3KeyCount) {
      const std::uint16_t key = Tables().RowKeyTable[w[3] >> 8];
      // Only the first three words are scrambled. The fourth has the key index in its high byte,
      // which must be masked off before its numbers are used.
      const NumberMask mask = {static_cast<std::uint16_t>(w[0] ^ key),
                               static_cast<std::uint16_t>(w[1] ^ key),
                               static_cast<std::uint16_t>(w[2] ^ key),
                               static_cast<std::uint16_t>(w[3] & 0xFF)};
      // 0x8080 picks bits 7 and 15, which leaves 14 numbers in each of the first three words. The
      // fourth has 7 in its low byte: 3 x 14 + 7 = 49.
      if (((mask[0] | mask[1] | mask[2] | mask[3]) & 0x8080) == 0)
        expected = PackMask(mask);
    }
    ASSERT_EQ(decoder.Row(Km3Word(record.data())), expected) << i;
  }
}

// Large KM3 files are read in blocks on several threads; whatever block
// holds the end row, a bad record or a piece of a record, the outcome is
// that of reading the rows in order.
TEST_F(SystemFileEvaluationTest, Km3BlocksEndAsAReadingInOrder) {
  std::vector<PackedMask> rows;
  Row row = {1, 2, 3, 4, 5, 6};
  for (int r = 0; r < 400000; ++r) {
    rows.push_back(PackMask(MaskOf(row)));
    NextRowInOrder(row, kHighestNumber);
  }
  WriteKm3("ALLE.KM3", rows);
  const std::vector<unsigned char> all = dir_.Read("ALLE.KM3");
  const Km3Record bad = {1, 2, 3, 4, 5, 6, 0, 200};  // key index 200
  const Km3Record end = {};
  // Builds a file from the first rows_kept records, overwrites single ones and appends extra_bytes
  // of value 7. The positions in "at" count from 0 and must lie below rows_kept: 350000 changes
  // the 8 bytes from 2800000 on and is reported as row 350001.
  auto with = [&all](std::vector<std::pair<std::size_t, Km3Record>> at,
                     std::size_t rows_kept, std::size_t extra_bytes) {
    std::vector<unsigned char> bytes(
        all.begin(), all.begin() + static_cast<long>(rows_kept * 8));
    for (const auto& [row, record] : at)
      std::copy(record.begin(), record.end(), bytes.begin() + row * 8);
    bytes.resize(bytes.size() + extra_bytes, 7);
    return bytes;
  };
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    std::int64_t rows;  // evaluated, when finished
    const char* message;
  };
  // An end row before the bad record hides it, so ENDEVOR.KM3 finishes with 140000 rows; in
  // ERST.KM3 the bad record comes first and wins. STUECK.KM3 has half a record at its end, and
  // GRENZE.KM3 is exactly 2 MiB of whole records.
  const Case cases[] = {
      {"SPAET.KM3", with({{350000, bad}}, 400000, 0), 0,
       "Die Datei SPAET.KM3 ist keine gültige Systemdatei (Reihe 350001)."},
      {"ENDEVOR.KM3", with({{140000, end}, {350000, bad}}, 400000, 0), 140000,
       nullptr},
      {"ERST.KM3", with({{1000, bad}, {140000, end}}, 400000, 0), 0,
       "Die Datei ERST.KM3 ist keine gültige Systemdatei (Reihe 1001)."},
      {"STUECK.KM3", with({}, 300000, 4), 0, "Eingabe hinter Dateiende"},
      {"GRENZE.KM3", with({}, 262144, 0), 262144, nullptr},
      {"VOLL.KM3", with({}, 400000, 0), 400000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.Write(c.name, c.bytes);
    host_.messages.clear();
    const SystemFileResult result = Evaluate(c.name);
    // A null message marks a file that must finish. For the others the row count in the table is
    // not used, as the loop goes on before it is compared.
    if (c.message) {
      EXPECT_EQ(result.outcome, SystemFileOutcome::kFailed);
      EXPECT_EQ(
          host_.messages,
          std::vector<std::string>{std::string("Fehlermeldung: ") + c.message});
      continue;
    }
    ASSERT_EQ(result.outcome, SystemFileOutcome::kFinished);
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(result.rows, c.rows);
    // The pass per row, itself checked against the plain one elsewhere.
    SystemScorer per_row(state_, c.rows, SystemScoring::kPerRow);
    // The changed records lie behind the rows that count, so the first c.rows masks of the
    // original list are just what the file holds up to its end.
    per_row.Score({rows.begin(), rows.begin() + c.rows});
    EXPECT_EQ(result.totals, per_row.Totals());
    EXPECT_EQ(host_.shown_totals.back(), result.totals);
    // The last progress text before the empty one names the last row.
    ASSERT_GE(host_.progress_texts.size(), 2u);
    const NumberMask last =
        UnpackMask(rows[static_cast<std::size_t>(c.rows - 1)]);
    // The total in the text comes from the file size, not from the rows evaluated: ENDEVOR.KM3
    // ends with row 140000 of 400000.
    EXPECT_EQ(host_.progress_texts[host_.progress_texts.size() - 2],
              " " + std::to_string(c.rows) + ". Reihe von " +
                  std::to_string((c.bytes.size() + 4) / 8) + " " +
                  std::to_string(last[0]) + " " + std::to_string(last[1]) +
                  " " + std::to_string(last[2]) + " " +
                  std::to_string(last[3]));
  }
}

}  // namespace
}  // namespace zp
