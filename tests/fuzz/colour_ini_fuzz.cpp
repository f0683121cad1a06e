// ZPFARBEN.INI: any bytes are read or refused; settings read whole are
// written and read back as the same colours.
#include "core/colour_settings.h"
#include "tests/fuzz/fuzz_support.h"

using zp::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string path = zp::fuzz::WriteScratch("ZPFARBEN.INI", data, size);
  zp::ColourSettings colours;
  if (!zp::ReadColourIni(path, colours))
    return 0;
  const std::string text = zp::ColourIniText(colours);
  zp::WriteColourIni(zp::fuzz::ScratchDir() + "OUT.INI", colours);
  zp::ColourSettings again;
  Check(zp::ReadColourIni(zp::fuzz::ScratchDir() + "OUT.INI", again),
        "a written file reads back");
  Check(zp::ColourIniText(again) == text, "the same colours");
  return 0;
}
