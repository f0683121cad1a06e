/*
 * Builds a modal message box, runs it and returns the answer. The box sizes itself from its text
 * and buttons in its constructor, and show() returns once the box is hidden. Buttons, Esc and
 * closing the window all end in Answer, which stores the result for ShowMessage to read.
 */
#include "ui/widgets/message_box.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <final/final.h>

#include "core/text_width.h"
#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

struct ButtonChoice {
  const char* caption;
  MsgAnswer answer;
};

// The order here is the order on screen, from left to right. kOk leaves the switch for the return
// at the end.
std::vector<ButtonChoice> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::kOkCancel:
      return {{"&OK", MsgAnswer::kOk}, {"&Abbrechen", MsgAnswer::kCancel}};
    case MsgButtons::kYesNo:
      return {{"&Ja", MsgAnswer::kYes}, {"&Nein", MsgAnswer::kNo}};
    case MsgButtons::kYesNoCancel:
      return {{"&Ja", MsgAnswer::kYes},
              {"&Nein", MsgAnswer::kNo},
              {"&Abbrechen", MsgAnswer::kCancel}};
    case MsgButtons::kOk:
      break;
  }
  return {{"&OK", MsgAnswer::kOk}};
}

MsgAnswer EscapeAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::kOk:
      return MsgAnswer::kOk;
    case MsgButtons::kYesNo:
      return MsgAnswer::kNo;
    default:
      return MsgAnswer::kCancel;
  }
}

// Keeps empty lines: "a\n\nb" gives three. An empty text gives one empty line, so the result is
// never empty.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // On the last line end is npos, and substr cuts the oversized length down to what is left.
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  return lines;
}

constexpr int kButtonWidth = 12;
constexpr int kButtonGap = 2;

class MsgBox final : public finalcut::FDialog {
 public:
  MsgBox(std::string_view text, MsgButtons buttons, std::string_view title,
         std::optional<MsgAnswer> default_answer, finalcut::FWidget* parent)
      : FDialog{parent},
        lines_{SplitLines(text)},
        escape_answer_{EscapeAnswer(buttons)},
        answer_{escape_answer_} {
    setText(Wide(title));
    for (const ButtonChoice& choice : ButtonsOf(buttons)) {
      // Read before the button is added, when the size is the index it will get. Without a
      // matching default answer, index 0 stays.
      if (default_answer == choice.answer)
        default_button_ = buttons_.size();
      AddButton(choice);
    }
    // Needs the finished buttons, since their number enters into the width.
    Layout();
    setModal();
  }

  MsgAnswer answer() const { return answer_; }

  void onShow(finalcut::FShowEvent*) override {
    buttons_[default_button_].setFocus();
    redraw();
  }

  void onKeyPress(finalcut::FKeyEvent* ev) override {
    if (ev->key() == finalcut::FKey::Escape) {
      ev->accept();
      Answer(escape_answer_);
      return;
    }
    FDialog::onKeyPress(ev);
  }

 protected:
  void draw() override {
    FDialog::draw();
    setColor();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      print() << finalcut::FPoint{3, 3 + static_cast<int>(i)}
              << finalcut::FString{lines_[i]};
    }
  }

  void onClose(finalcut::FCloseEvent* ev) override {
    // The box is a local of ShowMessage, so closing it only hides it, with the same answer as Esc.
    ev->ignore();
    Answer(escape_answer_);
  }

 private:
  void AddButton(const ButtonChoice& choice) {
    finalcut::FButton& button =
        buttons_.emplace_back(finalcut::FString{choice.caption}, this);
    button.unsetShadow();
    // Copied because choice belongs to a temporary list that is gone by the time of a click.
    const MsgAnswer answer = choice.answer;
    button.addCallback("clicked", [this, answer] { Answer(answer); });
  }

  void Layout() {
    int text_width = 0;
    for (const std::string& line : lines_)
      text_width = std::max(text_width, TextWidth(line));
    const int count = static_cast<int>(buttons_.size());
    const int buttons_width = count * kButtonWidth + (count - 1) * kButtonGap;
    // Three buttons take 3 * 12 + 2 * 2 = 40 columns and ask for a width of 44; a text 50 wide
    // raises it to 56.
    const int width = std::max({text_width + 6, buttons_width + 4, 20});
    const int height = static_cast<int>(lines_.size()) + 6;
    setGeometry(
        CentredPosition(*getParentWidget(), width, height),
        {static_cast<std::size_t>(width), static_cast<std::size_t>(height)},
        false);
    // Centres the row inside the borders: at width 56 and 40 columns of buttons, x starts at 1 +
    // 14 / 2 = 8.
    int x = 1 + (width - 2 - buttons_width) / 2;
    const int y = static_cast<int>(lines_.size()) + 2;
    for (finalcut::FButton& button : buttons_) {
      button.setGeometry({x, y}, {kButtonWidth, 1}, false);
      x += kButtonWidth + kButtonGap;
    }
  }

  void Answer(MsgAnswer answer) {
    // Stored before hide(), which ends the modal loop.
    answer_ = answer;
    hide();
  }

  std::vector<std::string> lines_;
  // Built in place; a deque never moves them.
  std::deque<finalcut::FButton> buttons_;
  std::size_t default_button_ = 0;
  MsgAnswer escape_answer_;
  MsgAnswer answer_;
};

}  // namespace

MsgAnswer ShowMessage(ModalHost& host, std::string_view text,
                      MsgButtons buttons, std::string_view title,
                      std::optional<MsgAnswer> default_answer) {
  // These three are destroyed in reverse order: the loop scope ends while its box still exists,
  // and the keeper goes last, after the box.
  const ActivationKeeper keeper;
  MsgBox box{text, buttons, title, default_answer, &host.DialogParent()};
  const ModalLoopScope loop{host, box};
  box.show();
  return box.answer();
}

void ShowErrorMessage(ModalHost& host, std::string_view text) {
  ShowMessage(host, text, MsgButtons::kOk, "Fehlermeldung");
}

void Beep() {
  finalcut::FVTerm::getFOutput()->beep();
}

}  // namespace zp
