#ifndef ZP_UI_OUTPUT_FFILE_H_
#define ZP_UI_OUTPUT_FFILE_H_

#include <string>
#include <vector>

#include <final/final.h>

#include "output/file_listing.h"
#include "ui/widgets/file_dialog_widgets.h"
#include "ui/widgets/label.h"
#include "ui/widgets/run_modal.h"

namespace zp {

// What the file dialog returns: the chosen directory (always ending in "/")
// and the name as typed or picked; file_type is 0 for "ASC-Systeme" and 1
// for "KM3-Systeme" when the file types were shown.
struct FileDialogResult {
  bool confirmed = false;
  std::string directory;
  std::string name;
  int file_type = 0;
};

// The file selection dialog: a name box, the files of the directory that
// match the pattern, the directory tree, the drives and, for system files,
// the file types. It is kept between uses (RunFileDialog).
class fFile final : public RedrawingDialog {
 public:
  fFile(ModalHost& host, finalcut::FWidget* parent);

  // Caption, pattern of the file list and name box, file-type options.
  void Configure(const std::string& caption, const std::string& pattern,
                 bool show_file_types);
  FileDialogResult Result() const;
  finalcut::FWidget* FirstFocus() { return &tDatei; }

 protected:
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  void InitLayout();
  void InitCallbacks();
  void LayOut(finalcut::FWidget& w, int x, int y, int width, int height);

  void cb_bOKClicked();
  void cb_bAbbrechenClicked();
  void cb_dDateiRowChanged();
  void cb_dDateiClicked();
  void cb_vVerzClicked();
  void cb_lwLaufwerkRowChanged();
  void cb_oDateiartToggled(int index, bool checked);

  void ShowFileTypes(bool show);
  void Accept(const std::string& name);
  bool ChangeDirectory(const std::string& dir);
  void RereadLists();
  bool ApplyPattern(const std::string& pattern);
  void FillFileList(const std::vector<std::string>& files);
  void FillDirectoryList(const std::vector<DirectoryTreeEntry>& tree);
  void FillDriveList();
  void ShowDriveOfDirectory();
  std::string HighlightedDirectory() const;
  void ShowError(const std::string& text);
  void FocusNameBox();

  Label bzDateiname{"Datei&name:", this};
  NameBox tDatei{this};
  finalcut::FButton bOK{"&OK", this};
  finalcut::FButton bAbbrechen{"&Abbrechen", this};
  Label bzPfad{this};
  Label bzDatei{"&Dateien:", this};
  NeighbourListBox dDatei{this};
  Label bzVerz{"&Verzeichnisse:", this};
  NeighbourListBox vVerz{this};
  Label bzLaufwerk{"&Laufwerk:", this};
  DriveBox lwLaufwerk{this};
  finalcut::FButtonGroup rDateiart{"Da&teiart", this};
  finalcut::FRadioButton oDateiart0{"ASC-Systeme", &rDateiart};
  finalcut::FRadioButton oDateiart1{"KM3-Systeme", &rDateiart};

  std::string directory_;
  const std::string program_directory_;
  std::string pattern_ = "*.ZP6";
  std::vector<DirectoryTreeEntry> tree_;
  std::vector<std::string> drives_;
  bool accepted_ = false;
  std::string accepted_name_;
  bool filling_ = false;  // list updates from code fire no handlers
  int file_type_ = 0;     // the checked oDateiart
  ModalHost& host_;
};

// Shows the one file selection dialog modally with the given caption and
// file pattern (also put into the name box). The dialog is kept between
// uses, so the directory chosen last is where the next use starts. It only
// selects: whether the file exists is the caller's business.
FileDialogResult RunFileDialog(ModalHost& host, const std::string& caption,
                               const std::string& pattern,
                               bool show_file_types = false);

}  // namespace zp

#endif  // ZP_UI_OUTPUT_FFILE_H_
