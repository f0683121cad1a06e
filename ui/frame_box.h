#ifndef ZP_UI_FRAME_BOX_H_
#define ZP_UI_FRAME_BOX_H_

#include <string>

#include <final/final.h>

namespace zp {

// A frame with a caption in its top border, for grouping result controls.
// Children are placed in client coordinates inside the border: (1, 1) is
// the first cell inside it. Not focusable.
class FrameBox : public finalcut::FWidget {
 public:
  explicit FrameBox(std::string caption, finalcut::FWidget* parent = nullptr);

  void SetCaption(std::string caption);

 protected:
  void draw() override;

 private:
  std::string caption_;
};

}  // namespace zp

#endif  // ZP_UI_FRAME_BOX_H_
