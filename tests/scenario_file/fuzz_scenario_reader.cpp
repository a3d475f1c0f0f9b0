// Feeds arbitrary bytes to the load: it must refuse them cleanly or read them,
// never touch memory outside its tables. What loads then plays a turn of
// every regime by the computer, as the main timer ends a computer's turn, so
// that a figure the reader lets through but the rules cannot work with shows
// here too: in the turn start, the computer player's steps, its battles, air
// strikes, purchases and transfers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/errors.h"
#include "scenario_file/load_game.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "turn/end_turn.h"
#include "turn/turn_handover.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz_scenario_" + std::to_string(getpid()) + ".vh1");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  // The file is needed only for the load; a long run leaves nothing in the
  // temporary folder.
  struct RemoveFile {
    ~RemoveFile() {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
  } removeFile;
  // The Load command clears the game before it reads the file.
  onlyclear();
  try {
    if (!loadGame(file)) return 0;
  } catch (const PlatformError&) {
    return 0;
  }
  for (int r = 0; r <= kMaxRegimeIndex; ++r) game.RegimeAI[r] = 1;
  // A game not begun opens its first round; a running one ends the turn of
  // the regime whose turn it is.
  for (int t = 0; t < game.RegimeCount; ++t) {
    if (t == 0 && game.Turn == 0)
      doNextTurn();
    else
      pubendturn();
  }
  return 0;
}
