#include "output/system_file_reader.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <sys/stat.h>

#include "core/draw_store.h"
#include "core/error_text.h"
#include "core/file_access.h"
#include "core/number_format.h"
#include "core/save_journal.h"
#include "output/km3_format.h"

namespace zp {
namespace {

constexpr std::size_t kReadChunkBytes = 1 << 16;
// The KM3 rows read one after the other go in blocks of 64 KiB.
constexpr std::int64_t kSequentialBlockRows = kReadChunkBytes / kKm3RecordBytes;
// The ASC bar counts whole blocks of this many bytes and grows to 44.
constexpr std::int64_t kAscProgressBlock = 128;
// A DOS text file may end in Ctrl+Z.
constexpr int kTextEndCharacter = 0x1A;
// Shortest ASC row: six one-digit numbers and their separators.
constexpr std::int64_t kShortestAscRowBytes = 12;

// An interrupted rewrite of the file is undone before it is read.
FileHandle OpenUndone(const std::string& path) {
  UndoInterruptedSaveQuietly(path);
  return OpenFileByName(path, O_RDONLY);
}

// A system file opened for reading, with its length.
class InputFile {
 public:
  explicit InputFile(const std::string& path)
      : path_(path), file_(OpenUndone(path)) {
    struct stat st {};
    if (::fstat(file_.fd(), &st) != 0)
      ThrowErrno(path);
    length_ = st.st_size;
  }

  std::int64_t length() const { return length_; }
  int fd() const { return file_.fd(); }
  const std::string& path() const { return path_; }

  // Up to size bytes; 0 at the end of the file.
  std::size_t Read(unsigned char* data, std::size_t size) {
    return ReadSome(file_.fd(), {data, size}, path_);
  }

 private:
  std::string path_;
  FileHandle file_;
  std::int64_t length_ = 0;
};

// Bytes of a file one at a time, read in large pieces.
class ByteInput {
 public:
  explicit ByteInput(InputFile& file) : file_(file), buffer_(kReadChunkBytes) {}

  // The next byte, or -1 at the end of the file.
  int Peek() {
    if (pos_ == end_ && !Refill())
      return -1;
    return buffer_[pos_];
  }
  void Skip() { ++pos_; }
  std::int64_t consumed() const {
    return before_ + static_cast<std::int64_t>(pos_);
  }

 private:
  bool Refill() {
    before_ += static_cast<std::int64_t>(end_);
    pos_ = 0;
    end_ = file_.Read(buffer_.data(), buffer_.size());
    return end_ > 0;
  }

  InputFile& file_;
  std::vector<unsigned char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::int64_t before_ = 0;
};

bool IsLineSpace(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EndsField(int c) {
  return c < 0 || c == kTextEndCharacter || c == ',' || IsLineSpace(c);
}

// Numbers separated by commas, blanks or line ends, read as free-format
// numeric input reads them: an empty field between two commas is 0.
class NumberFields {
 public:
  explicit NumberFields(InputFile& file) : in_(file) {}

  // False at the end of the file, before any further field.
  bool AtField() {
    while (IsLineSpace(in_.Peek()))
      in_.Skip();
    const int c = in_.Peek();
    return c >= 0 && c != kTextEndCharacter;
  }

  // The field at which AtField stopped. Values beyond any lottery number
  // are kept as 1000.
  int Read() {
    if (in_.Peek() == ',') {
      in_.Skip();
      return 0;
    }
    const int value = ReadWholeNumber();
    while (in_.Peek() == ' ' || in_.Peek() == '\t')
      in_.Skip();
    if (in_.Peek() == ',')
      in_.Skip();
    return value;
  }

  std::int64_t consumed() const { return in_.consumed(); }

 private:
  int ReadWholeNumber() {
    bool negative = false;
    if (in_.Peek() == '+' || in_.Peek() == '-') {
      negative = in_.Peek() == '-';
      in_.Skip();
    }
    int value = 0;
    int digits = 0;
    while (std::isdigit(in_.Peek())) {
      value = std::min(value * 10 + (in_.Peek() - '0'), 1000);
      in_.Skip();
      ++digits;
    }
    if (digits == 0 || !EndsField(in_.Peek()))
      throw FileError(kTypeMismatchText);
    return negative ? -value : value;
  }

  ByteInput in_;
};

class AscReader final : public SystemFileReader {
 public:
  AscReader(const std::string& path, std::string name)
      : file_(path), fields_(file_), name_(std::move(name)) {}

  // The first row is read before the end is tested, so a file without a
  // number is reading past its end; after a row, blanks and a Ctrl+Z end
  // the file.
  bool ReadRows(std::vector<PackedMask>& rows, std::size_t max_rows) override {
    const std::size_t before = rows.size();
    while (rows.size() - before < max_rows &&
           (row_number_ == 0 || fields_.AtField()))
      rows.push_back(ReadRow());
    return rows.size() > before;
  }

  void ShowProgress(EngineHost& host) const override {
    if (file_.length() == 0)
      return;
    const std::int64_t whole_blocks =
        fields_.consumed() / kAscProgressBlock * kAscProgressBlock;
    host.SetProgress(whole_blocks, file_.length());
  }

  std::int64_t MaxRows() const override {
    return file_.length() / kShortestAscRowBytes + 1;
  }

 private:
  PackedMask ReadRow() {
    ++row_number_;
    NumberMask mask{};
    for (int i = 0; i < 6; ++i) {
      if (!fields_.AtField())
        throw FileError(kEndOfFileText);
      const int n = fields_.Read();
      if (n < 0 || n > kHighestNumber)
        throw FileError(InvalidSystemFileText(name_, row_number_));
      AddToMask(mask, n);
    }
    return PackMask(mask);
  }

  InputFile file_;
  NumberFields fields_;
  std::string name_;
  std::int64_t row_number_ = 0;
};

// The file length over the record size, rounded half to even.
std::int64_t RecordCount(std::int64_t length) {
  const std::int64_t whole = length / kKm3RecordBytes;
  const std::int64_t rest = length % kKm3RecordBytes;
  const bool up = 2 * rest > kKm3RecordBytes ||
                  (2 * rest == kKm3RecordBytes && whole % 2 == 1);
  return whole + (up ? 1 : 0);
}

// " 12. Reihe von 13983816" and the four unscrambled words of the row.
std::string Km3ProgressText(std::int64_t row, std::int64_t row_count,
                            PackedMask last) {
  std::string text = WithSign(row) + ". Reihe von" + WithSign(row_count);
  for (std::uint16_t word : UnpackMask(last))
    text += WithSign(word);
  return text;
}

class Km3Reader final : public SystemFileReader, public RowBlockSource {
 public:
  Km3Reader(const std::string& path, std::string name)
      : file_(path),
        name_(std::move(name)),
        row_count_(RecordCount(file_.length())) {}

  bool ReadRows(std::vector<PackedMask>& rows, std::size_t max_rows) override {
    const std::size_t before = rows.size();
    while (rows.size() - before < max_rows) {
      if (taken_ == block_.rows.size()) {
        if (block_.end == RowBlock::End::kFailed)
          throw FileError(block_.error);
        if (block_.end == RowBlock::End::kEnded)
          break;
        ReadBlock(next_row_, kSequentialBlockRows, block_, bytes_);
        next_row_ += kSequentialBlockRows;
        taken_ = 0;
        continue;
      }
      const std::size_t n = std::min(max_rows - (rows.size() - before),
                                     block_.rows.size() - taken_);
      const auto from = block_.rows.begin() + static_cast<long>(taken_);
      rows.insert(rows.end(), from, from + static_cast<long>(n));
      taken_ += n;
      row_number_ += static_cast<std::int64_t>(n);
      last_ = rows.back();
    }
    return rows.size() > before;
  }

  void ShowProgress(EngineHost& host) const override {
    ShowProgressAt(host, row_number_, last_);
  }

  std::int64_t MaxRows() const override { return row_count_; }
  const RowBlockSource* Blocks() const override { return this; }

  void ReadBlock(std::int64_t first, std::int64_t count, RowBlock& block,
                 std::vector<unsigned char>& bytes) const override {
    block.rows.clear();
    block.end = RowBlock::End::kMore;
    block.error.clear();
    bytes.resize(static_cast<std::size_t>(count) * kKm3RecordBytes);
    std::size_t got = 0;
    try {
      got = ReadAllAt(file_.fd(), bytes, first * kKm3RecordBytes, file_.path());
    } catch (const FileError& error) {
      Fail(block, error.what());
      return;
    }
    const std::size_t records = got / kKm3RecordBytes;
    block.rows.resize(records);
    const Km3Decoder& decoder = Km3Decoding();
    const unsigned char* record = bytes.data();
    for (std::size_t i = 0; i < records; ++i, record += kKm3RecordBytes) {
      const PackedMask row = decoder.Row(Km3Word(record));
      block.rows[i] = row;
      if (row == Km3Decoder::kBadRecord) {
        block.rows.resize(i);
        const std::int64_t number = first + static_cast<std::int64_t>(i) + 1;
        Fail(block, InvalidSystemFileText(name_, number));
        return;
      }
      if (row == Km3Decoder::kEndRow) {
        block.rows.resize(i);
        block.end = RowBlock::End::kEnded;
        return;
      }
    }
    // A piece of a record at the end is reading past the end.
    if (got % kKm3RecordBytes != 0)
      Fail(block, kEndOfFileText);
    else if (got < bytes.size())
      block.end = RowBlock::End::kEnded;
  }

  void ShowProgressAt(EngineHost& host, std::int64_t rows,
                      PackedMask last) const override {
    if (rows > 0)
      host.SetProgressText(Km3ProgressText(rows, row_count_, last));
  }

 private:
  static void Fail(RowBlock& block, std::string text) {
    block.end = RowBlock::End::kFailed;
    block.error = std::move(text);
  }

  InputFile file_;
  std::string name_;
  std::int64_t row_count_ = 0;
  // The sequential reading: the block being handed out.
  RowBlock block_;
  std::vector<unsigned char> bytes_;
  std::size_t taken_ = 0;
  std::int64_t next_row_ = 0;
  std::int64_t row_number_ = 0;
  PackedMask last_ = 0;
};

}  // namespace

SystemFileReader::~SystemFileReader() = default;
RowBlockSource::~RowBlockSource() = default;

SystemFileKind SystemFileKindOf(std::string_view name) {
  if (name.size() < 3)
    return SystemFileKind::kNone;
  std::string extension(name.substr(name.size() - 3));
  for (char& c : extension)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (extension == "ASC")
    return SystemFileKind::kAsc;
  if (extension == "KM3")
    return SystemFileKind::kKm3;
  return SystemFileKind::kNone;
}

std::string InvalidSystemFileText(std::string_view name, std::int64_t row) {
  return "Die Datei " + std::string(name) +
         " ist keine gültige Systemdatei (Reihe " + std::to_string(row) + ").";
}

std::unique_ptr<SystemFileReader> OpenSystemFile(SystemFileKind kind,
                                                 const std::string& path,
                                                 const std::string& name) {
  if (kind == SystemFileKind::kKm3)
    return std::make_unique<Km3Reader>(path, name);
  return std::make_unique<AscReader>(path, name);
}

}  // namespace zp
