// Feeds arbitrary bytes to the scenario reader: it must refuse them cleanly
// or read them, never touch memory outside its tables.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "scenario_file/scenario_reader.h"
#include "scenario_file/scenario_text.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One state for every run: it is large, and a dirty start is as good a test.
  static auto state = std::make_unique<GameState>();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view plain = plainScenarioImage(bytes);
  try {
    readScenarioText(plain, *state, 10);
  } catch (const ScenarioFileError&) {
  }
  return 0;
}
