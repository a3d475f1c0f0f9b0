// Feeds arbitrary bytes to the load: it must refuse them cleanly or read them,
// never touch memory outside its tables. What loads then begins a turn of
// every regime, so that a figure the reader lets through but the rules cannot
// work with shows here too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/errors.h"
#include "scenario_file/load_game.h"
#include "state/game_state.h"
#include "turn/turn_handover.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz_scenario_" + std::to_string(getpid()) + ".vh1");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  try {
    if (!loadGame(file)) return 0;
  } catch (const PlatformError&) {
    return 0;
  }
  // People play every regime: the computer player is not the subject here.
  for (int r = 0; r <= kMaxRegimeIndex; ++r) game.RegimeAI[r] = 0;
  for (int r = 1; r <= game.RegimeCount; ++r) doNextTurn();
  return 0;
}
