#include "ui/help/fHilfeListe.h"

#include "ui/widgets/run_modal.h"
#include "ui/widgets/wide_text.h"

namespace zp {
namespace {

constexpr int kWidth = 44;
constexpr int kHeight = 19;

finalcut::FColor Colour(int n) {
  return static_cast<finalcut::FColor>(n);
}

}  // namespace

fHilfeListe::fHilfeListe(const std::string& caption,
                         const std::vector<std::string>& titles,
                         const HelpColours& colours, finalcut::FWidget* parent)
    : FDialog{parent}, titles_{titles} {
  setText(Wide(caption));
  InitLayout(titles, colours);
  InitCallbacks();
}

void fHilfeListe::InitLayout(const std::vector<std::string>& titles,
                             const HelpColours& colours) {
  setGeometry(CentredPosition(*getParentWidget(), kWidth, kHeight),
              {kWidth, kHeight}, false);
  lThemen.setGeometry({2, 1}, {kWidth - 4, kHeight - 6}, false);
  lThemen.setText(Wide(titles.empty() ? "" : "Themen"));
  for (const std::string& title : titles)
    lThemen.insert(Wide(title));
  lThemen.setBackgroundColor(Colour(colours.list_back));
  lThemen.setForegroundColor(Colour(colours.list_fore));
  bOK.setGeometry({8, kHeight - 4}, {12, 1}, false);
  bAbbrechen.setGeometry({24, kHeight - 4}, {14, 1}, false);
  bOK.unsetShadow();
  bAbbrechen.unsetShadow();
}

void fHilfeListe::InitCallbacks() {
  lThemen.addCallback("clicked", [this] { cb_bOKClicked(); });
  bOK.addCallback("clicked", [this] { cb_bOKClicked(); });
  bAbbrechen.addCallback("clicked", [this] { hide(); });
}

void fHilfeListe::cb_bOKClicked() {
  const std::size_t current = lThemen.currentItem();
  if (current >= 1 && current <= titles_.size())
    chosen_ = titles_[current - 1];
  hide();
}

std::optional<std::string> fHilfeListe::Choose(ModalHost& host) {
  chosen_.reset();
  RunModal(host, *this, &lThemen);
  return chosen_;
}

}  // namespace zp
