#ifndef ZP_OUTPUT_PRINT_CHANNEL_H_
#define ZP_OUTPUT_PRINT_CHANNEL_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state_fwd.h"
#include "core/draw.h"
#include "core/file_access.h"

namespace zp {

// Where the printer ports live: LPT1..LPT3 are lp0..lp2 in this directory.
inline constexpr std::string_view kDeviceDirectory = "/dev/";
inline constexpr std::string_view kDeviceMissingText = "Gerät nicht verfügbar";

// 0, 1 and 2 for "LPT1", "LPT2" and "LPT3"; -1 for any other destination.
int PrinterPortIndex(std::string_view destination);
// True for "LPT1", "LPT2" and "LPT3".
bool IsPrinterPort(std::string_view destination);
// The destination name of the print dialog: "LPT1".."LPT3" for options
// 0..2, the file name as typed for option 3.
std::string DestinationOfChoice(int option, std::string_view file_name);

// The printer output of one print job. It opens on the first output and
// appends, so a print file grows with every job; a five-character name
// ending in ":" is a device name of the old kind and is opened for plain
// output. Lines end in CR LF. A print file receives UTF-8, a printer port
// code page 437. Every failure throws FileError with its German text; a
// missing printer port is "Gerät nicht verfügbar".
class PrintChannel {
 public:
  explicit PrintChannel(
      std::string destination,
      std::string device_directory = std::string(kDeviceDirectory));
  ~PrintChannel();
  PrintChannel(const PrintChannel&) = delete;
  PrintChannel& operator=(const PrintChannel&) = delete;

  void PrintLine(std::string_view line);
  // One page feed: the form-feed character.
  void PageFeed();
  // Closes the output; a later output opens it again.
  void Close();

  // The file the destination names ("/dev/lp0" for LPT1).
  const std::string& path() const { return path_; }

 private:
  void Open();
  void Write(std::string_view text);

  std::string path_;
  bool is_device_ = false;
  FileHandle file_;
};

// Ends a print job: two page feeds, then the channel is closed.
void FinishPrintJob(PrintChannel& channel);

// Head, foot and the framed body lines of a report, with the margin.
void PrintReportHeader(PrintChannel& channel, const AppState& state,
                       std::string_view title_left,
                       std::string_view title_right, int header_kind,
                       const std::string& date_ddmmyy);
void PrintReportFooter(PrintChannel& channel);
void PrintFramedLine(PrintChannel& channel, std::string_view framed_line);

// The titles of a report head.
struct ReportTitles {
  std::string left;
  std::string right;
  int header_kind = 0;
};

// A framed printout that runs over pages: every printout that can be longer
// than a page prints its body through this. After every 55th body line it
// prints the foot, one page feed and the head again (with the continuation
// titles, by default the first ones); Finish prints the foot and ends the
// job.
class PagedReport {
 public:
  PagedReport(PrintChannel& channel, const AppState& state, ReportTitles titles,
              std::string date_ddmmyy);
  void SetContinuationTitles(ReportTitles titles);

  // The first head.
  void Begin();
  void BodyLine(std::string_view framed_line);
  void BodyLines(const std::vector<std::string>& framed_lines);
  void Finish();

 private:
  PrintChannel& channel_;
  const AppState& state_;
  ReportTitles titles_;
  ReportTitles continuation_;
  std::string date_;
  int lines_on_page_ = 0;
};

// The body of "Auswertung drucken".
void PrintEvaluation(PrintChannel& channel, const AppState& state);
// The whole job of "Auswertung drucken": head, body, foot, page feeds.
void PrintEvaluationReport(PrintChannel& channel, const AppState& state,
                           const std::string& date_ddmmyy);

// The print of the system file result: head with the window caption as
// title (head kind 1), the hit table of the totals, foot, page feeds.
void PrintSystemFileResult(PrintChannel& channel, const AppState& state,
                           std::string_view caption, const HitTotals& totals,
                           const std::string& date_ddmmyy);

// "Datei drucken": every line of the file, unchanged and without head, foot
// or page feeds, then the channel is closed. The file is read completely
// first, so printing a print file onto itself ends.
void PrintFileRaw(const std::string& file_path, PrintChannel& channel);

// The clipboard: every line (separated by CR, a last line without one
// included) after the margin, then two page feeds.
void PrintClipboardText(std::string_view text, PrintChannel& channel);

}  // namespace zp

#endif  // ZP_OUTPUT_PRINT_CHANNEL_H_
