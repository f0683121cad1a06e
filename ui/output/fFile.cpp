/*
 * Shows the file selection dialog and reports the directory and name chosen in it. RunFileDialog
 * configures the kept dialog, runs it modally and collects the result; onShow fills the lists from
 * directory_ and pattern_. OK and Enter in the name box go through DecideConfirm, which accepts a
 * name, changes the directory, sets a new pattern or reports an error. ChangeDirectory is the one
 * place that moves directory_, and it brings the lists, path label and drive box into line with
 * it. While filling_ is set, the list handlers ignore changes made by code.
 */
#include "ui/output/fFile.h"

#include <string>
#include <unistd.h>
#include <vector>

#include <final/final.h>

#include "core/error_text.h"
#include "core/text_width.h"
#include "ui/shell/command_frame.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

using finalcut::FPoint;
using finalcut::FSize;

constexpr int kWidth = 60;
constexpr int kHeight = 18;
constexpr int kPathLabelWidth = 26;
constexpr const char* kFileTypePatterns[] = {"*.ASC", "*.KM3"};

// Gives the working directory at the time of the call, so it holds for the dialog's start
// directory only because the constructor asks once and keeps it. The root stands in when the path
// cannot be had or does not fit into the buffer.
std::string ProgramDirectory() {
  std::vector<char> buffer(4096);
  if (::getcwd(buffer.data(), buffer.size()) == nullptr)
    return "/";
  return NormalizePath(buffer.data());
}

// The directory label keeps the end of a long path, where the names are.
std::string PathLabelText(const std::string& dir) {
  const std::string text = WithTrailingSlash(dir);
  const int excess = TextWidth(text) - kPathLabelWidth;
  // One character more than the excess is dropped to make room for the ellipsis. A path of 30
  // single-column characters has an excess of 4, loses 5 and ends up 26 wide again.
  return excess <= 0 ? text : "…" + DropChars(text, excess + 1);
}

}  // namespace

// program_directory_ is copied from directory_, which works because directory_ is declared first
// in the class and so is initialised first.
fFile::fFile(ModalHost& host, finalcut::FWidget* parent)
    : RedrawingDialog{parent},
      directory_{ProgramDirectory()},
      program_directory_{directory_},
      host_{host} {
  InitLayout();
  InitCallbacks();
}

void fFile::LayOut(finalcut::FWidget& w, int x, int y, int width, int height) {
  w.setGeometry(FPoint{x, y}, FSize(static_cast<std::size_t>(width),
                                    static_cast<std::size_t>(height)));
}

void fFile::InitLayout() {
  setText("Datei öffnen");
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              FSize{kWidth, kHeight}, false);
  LayOut(bzDateiname, 2, 2, 11, 1);
  LayOut(tDatei, 13, 2, 27, 1);
  LayOut(bOK, 42, 2, 13, 1);
  LayOut(bAbbrechen, 42, 5, 13, 1);
  LayOut(bzDatei, 3, 4, 10, 1);
  LayOut(bzPfad, 14, 4, kPathLabelWidth, 1);
  LayOut(dDatei, 2, 5, 16, 11);
  LayOut(bzVerz, 23, 6, 15, 1);
  LayOut(vVerz, 22, 7, 16, 9);
  LayOut(bzLaufwerk, 42, 8, 13, 1);
  LayOut(lwLaufwerk, 42, 9, 13, 1);
  // Its options stand at column 42, inside the frame's border.
  LayOut(rDateiart, 41, 11, 17, 4);
  LayOut(oDateiart0, 1, 1, 15, 1);
  LayOut(oDateiart1, 1, 2, 15, 1);
  bOK.unsetShadow();
  bAbbrechen.unsetShadow();
  bzDateiname.setAccelWidget(&tDatei);
  bzDatei.setAccelWidget(&dDatei);
  bzVerz.setAccelWidget(&vVerz);
  bzLaufwerk.setAccelWidget(&lwLaufwerk);
  tDatei.SetDownTarget(&dDatei);
  dDatei.SetNeighbours(&tDatei, &vVerz);
  vVerz.SetNeighbours(&dDatei, &lwLaufwerk);
  lwLaufwerk.SetNeighbours(&vVerz, &bOK);
  ShowFileTypes(false);
  bzPfad.setText(PathLabelText(directory_));
}

void fFile::InitCallbacks() {
  bOK.addCallback("clicked", this, &fFile::cb_bOKClicked);
  tDatei.addCallback("activate", this, &fFile::cb_bOKClicked);
  bAbbrechen.addCallback("clicked", this, &fFile::cb_bAbbrechenClicked);
  dDatei.addCallback("row-changed", this, &fFile::cb_dDateiRowChanged);
  // A click on the row that is already current changes no row, yet it should bring that name back
  // into the name box after something else was typed there.
  dDatei.SetClickHandler([this] { cb_dDateiRowChanged(); });
  dDatei.addCallback("clicked", this, &fFile::cb_dDateiClicked);
  vVerz.addCallback("clicked", this, &fFile::cb_vVerzClicked);
  lwLaufwerk.addCallback("row-changed", this, &fFile::cb_lwLaufwerkRowChanged);
  oDateiart0.addCallback(
      "toggled", [this] { cb_oDateiartToggled(0, oDateiart0.isChecked()); });
  oDateiart1.addCallback(
      "toggled", [this] { cb_oDateiartToggled(1, oDateiart1.isChecked()); });
}

// Prepares the dialog for its next showing and clears the previous answer. The lists are not
// touched here; onShow reads them with the new pattern.
void fFile::Configure(const std::string& caption, const std::string& pattern,
                      bool show_file_types) {
  setText(caption);
  pattern_ = pattern;
  tDatei.setText(pattern);
  accepted_ = false;
  accepted_name_.clear();
  // Keeps the toggle handler from searching for the ASC pattern at once. The handler still records
  // file type 0, as it does so before it looks at filling_.
  filling_ = true;
  oDateiart0.setChecked();
  filling_ = false;
  ShowFileTypes(show_file_types);
}

// A hidden group keeps its access key: Alt+T would move the focus into it.
void fFile::ShowFileTypes(bool show) {
  if (show) {
    rDateiart.setEnable();
    rDateiart.setText("Da&teiart");  // registers the access key again
    rDateiart.show();
    oDateiart0.show();  // hiding the group hid its buttons
    oDateiart1.show();
  } else {
    rDateiart.hide();
    rDateiart.setDisable();
    rDateiart.delAccelerator();
  }
}

FileDialogResult fFile::Result() const {
  FileDialogResult result;
  result.confirmed = accepted_;
  // After a cancelled dialog the directory is still filled in and the name is empty, so callers
  // must look at confirmed first.
  result.directory = WithTrailingSlash(directory_);
  result.name = accepted_name_;
  result.file_type = file_type_;
  return result;
}

// Every showing re-reads the drives and the directory, which may have
// changed meanwhile.
void fFile::onShow(finalcut::FShowEvent* ev) {
  RedrawingDialog::onShow(ev);
  // Must come before the directory is read, since ChangeDirectory picks the current drive out of
  // drives_.
  FillDriveList();  // media may have come or gone
  // If the last directory can no longer be read, its error is shown and the start directory takes
  // its place.
  if (!ChangeDirectory(directory_))
    ChangeDirectory(program_directory_);
  // Needed when both moves failed, as a failed ChangeDirectory leaves the name box as it was.
  tDatei.setText(pattern_);
  redraw();
  FocusNameBox();
}

void fFile::cb_bOKClicked() {
  // The decision is a value of its own, so the moves below may refill the lists it was drawn from.
  const ConfirmDecision decision =
      DecideConfirm({tDatei.Text(), dDatei.CurrentText(), directory_,
                     HighlightedDirectory()});
  switch (decision.action) {
    case ConfirmAction::kAccept:
      Accept(decision.name);
      break;
    case ConfirmAction::kChangeDirectory:
      ChangeDirectory(decision.directory);
      FocusNameBox();
      break;
    case ConfirmAction::kNewPattern:
      ApplyPattern(decision.pattern);
      FocusNameBox();
      break;
    case ConfirmAction::kError:
      ShowError(decision.error_text);
      break;
  }
}

void fFile::cb_bAbbrechenClicked() {
  bOK.setFocus();
  accepted_ = false;
  hide();
}

void fFile::cb_dDateiRowChanged() {
  // Filling the list can move its current row, which would otherwise overwrite the pattern in the
  // name box with a file name.
  if (filling_ || dDatei.getCount() == 0)
    return;
  tDatei.setText(dDatei.CurrentText());
  tDatei.redraw();
}

void fFile::cb_dDateiClicked() {
  if (dDatei.getCount() > 0)
    Accept(dDatei.CurrentText());
}

void fFile::cb_vVerzClicked() {
  if (filling_ || tree_.empty())
    return;
  ChangeDirectory(HighlightedDirectory());
}

void fFile::cb_lwLaufwerkRowChanged() {
  if (filling_)
    return;
  const std::string drive = lwLaufwerk.getText().toString();
  // Picking the drive already in use keeps the current directory instead of jumping to that
  // drive's start directory.
  if (drive == DriveOf(directory_, drives_))
    return;
  if (!ChangeDirectory(
          DriveStartDirectory(drive, program_directory_, drives_))) {
    // ChangeDirectory leaves the drive box alone when it fails, so the box is set back from the
    // drive just picked to the one still in use.
    ShowDriveOfDirectory();
  }
}

void fFile::cb_oDateiartToggled(int index, bool checked) {
  if (checked)
    file_type_ = index;
  // A switch of type also toggles the button that goes off; acting only on the checked one avoids
  // a second search.
  if (filling_ || !checked || !rDateiart.isShown())
    return;
  tDatei.setText(kFileTypePatterns[index]);
  // Acts as if the pattern had been typed and confirmed: choosing type 1 puts *.KM3 into the name
  // box and lets DecideConfirm handle it.
  cb_bOKClicked();
}

void fFile::Accept(const std::string& name) {
  accepted_ = true;
  accepted_name_ = name;
  hide();
}

// Moves the lists into dir; on failure shows the error and keeps the old
// directory.
bool fFile::ChangeDirectory(const std::string& dir) {
  DirectoryListing listing;
  try {
    // Read in full before any member changes, so an error leaves directory_ at the old place.
    listing = ListDirectory(dir, pattern_);
  } catch (const FileError& e) {
    ShowError(e.what());
    RereadLists();
    return false;
  }
  // Set before the label and the drive box are updated, as both are derived from it.
  directory_ = dir;
  FillDirectoryList(DirectoryTree(dir, listing.subdirectories));
  FillFileList(listing.files);
  bzPfad.setText(PathLabelText(directory_));
  bzPfad.redraw();
  tDatei.setText(pattern_);
  tDatei.redraw();
  ShowDriveOfDirectory();
  return true;
}

// After a failed move the old directory may have changed too (a vanished
// subdirectory): show it afresh, or as it was when it cannot be read.
void fFile::RereadLists() {
  try {
    const DirectoryListing listing = ListDirectory(directory_, pattern_);
    FillDirectoryList(DirectoryTree(directory_, listing.subdirectories));
    FillFileList(listing.files);
  } catch (const FileError&) {
    // Passes tree_ to a method that assigns its argument to tree_; copying a vector onto itself
    // leaves it intact. The highlight returns to the current directory, and the file list stays as
    // it was.
    FillDirectoryList(tree_);
  }
}

bool fFile::ApplyPattern(const std::string& pattern) {
  try {
    FillFileList(ListMatchingFiles(directory_, pattern));
  } catch (const FileError& e) {
    ShowError(e.what());
    return false;
  }
  // Stored only after the listing succeeded, so a pattern that fails is not used again by the next
  // change of directory.
  pattern_ = pattern;
  return true;
}

void fFile::FillFileList(const std::vector<std::string>& files) {
  filling_ = true;
  dDatei.clear();
  for (const std::string& name : files)
    dDatei.insert(Wide(name));
  filling_ = false;
  dDatei.redraw();
}

void fFile::FillDirectoryList(const std::vector<DirectoryTreeEntry>& tree) {
  filling_ = true;
  tree_ = tree;
  vVerz.clear();
  // List items count from 1 and tree_ from 0: if tree_[2] is the current directory, item 3 is
  // highlighted. Without a current entry the first item is.
  std::size_t current = 1;
  for (std::size_t i = 0; i < tree_.size(); ++i) {
    vVerz.insert(Wide(tree_[i].label));
    if (tree_[i].is_current)
      current = i + 1;
  }
  if (!tree_.empty())
    vVerz.setCurrentItem(current);
  filling_ = false;
  vVerz.redraw();
}

void fFile::FillDriveList() {
  filling_ = true;
  drives_ = ListDrives();
  lwLaufwerk.clear();
  for (const std::string& drive : drives_) {
    lwLaufwerk.insert(Wide(drive));
  }
  filling_ = false;
  // Called after filling_ has been cleared, because it sets and clears the flag itself.
  ShowDriveOfDirectory();
}

void fFile::ShowDriveOfDirectory() {
  // If no entry of drives_ matches, the box keeps its selection.
  const std::string drive = DriveOf(directory_, drives_);
  for (std::size_t i = 0; i < drives_.size(); ++i) {
    if (drives_[i] != drive)
      continue;
    filling_ = true;
    lwLaufwerk.setCurrentItem(i + 1);
    lwLaufwerk.setText(Wide(drive));
    filling_ = false;
  }
  lwLaufwerk.redraw();
}

std::string fFile::HighlightedDirectory() const {
  if (tree_.empty() || vVerz.getCount() == 0)
    return "";
  // Turns the item number back into an index. This holds because FillDirectoryList inserts one
  // item for each entry of tree_, in the same order.
  return tree_[vVerz.currentItem() - 1].path;
}

void fFile::ShowError(const std::string& text) {
  ShowMessage(host_, text, MsgButtons::kOk, "Fehler");
  // The message box took the focus; the user can now correct the name straight away.
  FocusNameBox();
}

void fFile::FocusNameBox() {
  tDatei.FocusSelected();
}

FileDialogResult RunFileDialog(ModalHost& host, const std::string& caption,
                               const std::string& pattern,
                               bool show_file_types) {
  fFile& dialog = KeptDialog<fFile>(host, host);
  dialog.Configure(caption, pattern, show_file_types);
  RunModal(host, dialog, dialog.FirstFocus());
  // Must be taken before the next Configure, which clears the accepted name and the confirmation.
  FileDialogResult result = dialog.Result();
  dialog.Configure(caption, pattern, false);
  return result;
}

}  // namespace zp
