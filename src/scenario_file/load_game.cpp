#include "scenario_file/load_game.h"

#include <array>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/frontend.h"
#include "scenario_file/scenario_reader.h"
#include "scenario_file/scenario_text.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/unit_slots.h"

namespace {
inline constexpr int32_t kFirstVersionLine = 10;

// Engine variables that older files leave at 0, with the value each gets.
constexpr std::array<EngineVarRefill, 16> kLoadRefills{{
    {Ev::ThqSupplyDistanceFar, 40}, {Ev::NewCommanderDisruption, 50}, {Ev::NewUnitDisruption, 25},
    {Ev::RetreatDisruption, 20}, {Ev::BreakOffDisruption, 20}, {Ev::SupplyWeight, 1},
    {Ev::ProdPointsPerFame, 4000}, {Ev::ArtilleryReadinessLossPerRound, 10}, {Ev::EntrenchCostLevel1, 250},
    {Ev::EntrenchCostLevel2, 750}, {Ev::EntrenchCostLevel3, 1500}, {Ev::EntrenchAttackModLevel1, 90},
    {Ev::EntrenchAttackModLevel2, 60}, {Ev::EntrenchAttackModLevel3, 30}, {Ev::ExperienceDrainModifier, 350},
    {Ev::SupplyProductionMultiplier, 3},
}};

}  // namespace

int32_t engineVarAsLoaded(int number, int32_t value) {
  if (value != 0) return value;
  for (const EngineVarRefill& refill : kLoadRefills)
    if (static_cast<int>(refill.number) == number) return refill.value;
  return value;
}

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

  if (engineVar(Ev::Campaign) == 0) frontend().message("Loaded");
  fillGraphicsSetTables();
  updateAllUnitStats();
  frontend().scenarioLoaded();
  return true;
}
