#include "scenario_file/load_game.h"

#include <array>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/frontend.h"
#include "scenario_file/scenario_reader.h"
#include "scenario_file/scenario_text.h"
#include "state/game_state.h"
#include "state/unit_slots.h"

namespace {

inline constexpr int kEvCampaign = 704;
inline constexpr int32_t kFirstVersionLine = 10;

// Engine variables that older files leave at 0, with the value each gets.
constexpr std::array<EngineVarRefill, 16> kLoadRefills{{
    {234, 40}, {544, 50}, {545, 25}, {546, 20}, {547, 20}, {28, 1}, {235, 4000}, {236, 10},
    {111, 250}, {112, 750}, {113, 1500}, {121, 90}, {122, 60}, {123, 30}, {707, 350}, {237, 3},
}};

}  // namespace

bool loadGame(const std::filesystem::path& fileName) {
  std::optional<std::string> bytes = readScenarioFile(fileName);
  if (!bytes) return false;
  const std::string_view plain = plainScenarioImage(*bytes);

  // Read into a copy, so that a file refused half-way leaves the game alone.
  auto staged = std::make_unique<GameState>(game);
  staged->EditMode = 0;
  const ScenarioRead read = readScenarioText(plain, *staged, kFirstVersionLine);
  if (read.newer) {
    refuseNewerVersion();
    return false;
  }
  refillEngineVars(*staged, kLoadRefills);
  if (read.version < kFileVersion) doubleFrontsizeLimit(*staged);
  game = std::move(*staged);
  staged.reset();

  if (game.EngineVar[kEvCampaign] == 0) frontend().message("Loaded");
  for (int32_t u = 1; u <= kMaxUnits; ++u) {
    if (game.UnitRegime[u] > 0) updateUnitStats(u);
  }
  frontend().scenarioLoaded();
  return true;
}
