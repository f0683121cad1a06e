#ifndef ZP_UI_WIDGETS_PICTURE_BOX_H_
#define ZP_UI_WIDGETS_PICTURE_BOX_H_

#include <functional>
#include <string_view>
#include <vector>

#include <final/final.h>

namespace zp {

// A picture box that receives coloured text lines: each PrintText appends
// to the current line in the given fore colour, a newline starts the next
// line. The text stays in the model and is drawn cell by cell on the back
// colour, clipped at the widget's size. Clear, PrintText and SetBackColour
// only change the model, so a caller filling many pieces draws once, with
// RedrawIfShown. Not focusable; a left click runs the click handler, mouse
// down/up the press handlers (1-based cell coordinates).
class PictureBox : public finalcut::FWidget {
 public:
  explicit PictureBox(finalcut::FWidget* parent = nullptr);

  void Clear();
  void PrintText(std::string_view text, finalcut::FColor fore,
                 bool newline = true);
  void SetBackColour(finalcut::FColor back);
  void RedrawIfShown();
  int LineCount() const { return static_cast<int>(lines_.size()); }

  void SetClickHandler(std::function<void()> handler);
  void SetPressHandlers(std::function<void(int x, int y)> down,
                        std::function<void(int x, int y)> up);

  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onMouseUp(finalcut::FMouseEvent* ev) override;

 protected:
  void draw() override;

 private:
  struct Cell {
    wchar_t ch;
    finalcut::FColor fore;
  };

  std::vector<std::vector<Cell>> lines_{1};
  finalcut::FColor back_ = finalcut::FColor::Blue;
  std::function<void()> on_click_;
  std::function<void(int, int)> on_down_;
  std::function<void(int, int)> on_up_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_PICTURE_BOX_H_
