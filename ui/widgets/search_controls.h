#ifndef ZP_UI_WIDGETS_SEARCH_CONTROLS_H_
#define ZP_UI_WIDGETS_SEARCH_CONTROLS_H_

#include <string>
#include <string_view>
#include <vector>

#include <final/final.h>

namespace zp {

// How the lines of an engine change while it runs.
enum class LineGrowth { kAtEnd, kAnywhere };

// A list box that shows the lines an engine collects. During a run the
// lines only grow, so Mirror does nothing while their number stays; lines
// added at the end are appended, lines added anywhere fill the box anew.
// Empty the box when a new run starts.
class MirroredList final : public finalcut::FListBox {
 public:
  explicit MirroredList(finalcut::FWidget* parent = nullptr);

  void Mirror(const std::vector<std::string>& lines, LineGrowth growth);
  void Empty();

 private:
  std::size_t shown_ = 0;
};

// Sets a label's text filled with blanks to its width, so a shorter text
// (or none) covers the old one, and redraws it.
void ShowLabelText(finalcut::FLabel& label, std::string_view text);

}  // namespace zp

#endif  // ZP_UI_WIDGETS_SEARCH_CONTROLS_H_
