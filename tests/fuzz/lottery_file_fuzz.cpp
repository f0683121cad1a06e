// The lottery file reader: any bytes are refused with a German text or
// accepted; an accepted file saves as its accepted part (the header and one
// record per draw, byte for byte) and reloads to the same store.
#include <algorithm>

#include "core/app_state.h"
#include "core/draw_store.h"
#include "core/error_text.h"
#include "core/lottery_file.h"
#include "tests/fuzz/fuzz_support.h"

using zp::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static zp::AppState state = [] {
    zp::AppState s;
    zp::BuildLookupTables(s);
    return s;
  }();
  zp::fuzz::WriteScratch("IN.ZP6", data, size);
  try {
    zp::LoadLotteryFile(state, zp::fuzz::ScratchDir(), "IN.ZP6");
  } catch (const zp::FileError& e) {
    Check(std::string(e.what()).size() > 0, "a refusal names its reason");
    Check(zp::DrawCount(state) == 0, "a refused file leaves an empty store");
    return 0;
  }
  const int draws = zp::DrawCount(state);
  const std::size_t accepted = 2 + 10 * static_cast<std::size_t>(draws);
  Check(accepted <= size, "no more draws than records");
  zp::SaveLotteryFile(state, zp::fuzz::ScratchDir(), "OUT.ZP6");
  const std::vector<std::uint8_t> saved = zp::fuzz::ReadScratch("OUT.ZP6");
  Check(saved.size() == accepted, "saved size is 2 + 10 x draws");
  Check(std::equal(saved.begin(), saved.end(), data),
        "saved bytes are the accepted part");

  static zp::AppState again;
  zp::LoadLotteryFile(again, zp::fuzz::ScratchDir(), "OUT.ZP6");
  Check(again.NumberRangeMax == state.NumberRangeMax, "same number range");
  Check(zp::DrawCount(again) == draws, "same draw count");
  for (int w = 0; w < draws * zp::kWordsPerDraw; w += zp::kWordsPerDraw)
    Check(std::equal(&again.DrawStore[w], &again.DrawStore[w] + 5,
                     &state.DrawStore[w]),
          "same draws");
  Check(again.StartPosition == state.StartPosition &&
            again.EndPosition == state.EndPosition,
        "same evaluation range");
  return 0;
}
