#ifndef ZP_UI_WIDGETS_FRAME_BOX_H_
#define ZP_UI_WIDGETS_FRAME_BOX_H_

#include <string>

#include <final/final.h>

#include "ui/widgets/focus_group.h"

namespace zp {

// A frame with a caption in its top border. Children are placed in client
// coordinates inside the border: (1, 1) is the first cell inside it.
class FrameBox : public FocusGroup {
 public:
  // A frame of results is passed over by Tab; the controls of a frame of
  // inputs take their place in the window's Tab order (FocusGroup).
  enum class Content { kResults, kInputs };

  explicit FrameBox(std::string caption, finalcut::FWidget* parent = nullptr,
                    Content content = Content::kResults);

  void SetCaption(std::string caption);

 protected:
  void draw() override;

 private:
  std::string caption_;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_FRAME_BOX_H_
