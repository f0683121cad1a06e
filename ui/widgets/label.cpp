/*
 * Removes the label's callback from its accelerator widget on destruction; a label without such a
 * widget has nothing to remove.
 */
#include "ui/widgets/label.h"

namespace zp {

Label::Label(finalcut::FWidget* parent) : FLabel{parent} {}

Label::Label(const finalcut::FString& text, finalcut::FWidget* parent)
    : FLabel{text, parent} {}

Label::~Label() {
  finalcut::FWidget* accel_widget = getAccelWidget();
  if (accel_widget)
    accel_widget->delCallback(static_cast<finalcut::FLabel*>(this));
}

}  // namespace zp
