#ifndef ZP_UI_WIDGETS_LABEL_H_
#define ZP_UI_WIDGETS_LABEL_H_

#include <final/final.h>

namespace zp {

// The label of every window. A toolkit label that names an accelerator
// widget registers a destroy callback on it; when the label died first, the
// widget called into freed memory as it was destroyed. This label removes
// that callback when it is destroyed, so the order in which a window
// declares its controls no longer matters.
class Label : public finalcut::FLabel {
 public:
  explicit Label(finalcut::FWidget* parent = nullptr);
  Label(const finalcut::FString& text, finalcut::FWidget* parent);
  ~Label() override;
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;
};

}  // namespace zp

#endif  // ZP_UI_WIDGETS_LABEL_H_
