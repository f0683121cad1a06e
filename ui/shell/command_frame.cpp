#include "ui/shell/command_frame.h"

#include "core/draw_store.h"
#include "ui/shell/fStZahlen.h"
#include "ui/shell/fZPMDI.h"
#include "ui/shell/zp_app.h"
#include "ui/widgets/message_box.h"

namespace zp {
namespace {

constexpr std::string_view kNoDrawsMessage = "Ohne Datensatz nicht möglich!";

}  // namespace

std::string StripAccessKey(std::string_view caption) {
  std::string text{caption};
  const std::size_t amp = text.find('&');
  if (amp != std::string::npos)
    text.erase(amp, 1);
  return text;
}

CommandFrame::CommandFrame(ZpApp& app, CommandId id, std::string_view help_line,
                           NeedsDraws needs_draws)
    : app_{app} {
  app_.OpenModalWindow();
  if (!help_line.empty())
    app_.number_window().SetHelpLine(help_line);
  if (needs_draws == NeedsDraws::kYes && !RequireDraws(app_)) {
    refused_ = true;
    return;
  }
  app_.state().HelpTopic = StripAccessKey(app_.main_window().MenuCaption(id));
}

CommandFrame::~CommandFrame() {
  fStZahlen& number_window = app_.number_window();
  number_window.RestoreHelpLine();
  number_window.RestoreProgressLine();
  app_.state().HelpTopic = "Inhalt";
  app_.CloseModalWindow();
}

bool RequireDraws(ZpApp& app) {
  if (DrawStoreEnd(app.state()) != 0)
    return true;
  ShowMessage(app, kNoDrawsMessage);
  app.number_window().RestoreHelpLine();
  return false;
}

}  // namespace zp
