#include "scenario_file/load_game.h"

#include <array>
#include <string>

#include "platform/failure_reason.h"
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

namespace {

// The file's values into the game, with the load's own corrections; false
// for a newer version. Shows nothing; on a failure the game may be partly
// filled.
bool readLoadImage(std::string& bytes) {
  const std::string_view plain = plainScenarioImage(bytes);
  game.EditMode = 0;
  const ScenarioRead read = readScenarioText(plain, game, kFirstVersionLine);
  if (read.newer) return false;
  refuseMisplacedUnits(game);
  detachFromFreeHeadquarters(game);
  refillEngineVars(game, kLoadRefills);
  if (read.version < kFileVersion) doubleFrontsizeLimit(game);
  return true;
}

// What a load does once the game holds the file. The game's own tables are
// settled before the box, so that a box that fails leaves no game half-made.
void finishLoad() {
  fillGraphicsSetTables();
  updateAllUnitStats();
  if (engineVar(Ev::Campaign) == 0) frontend().message("Loaded");
  frontend().scenarioLoaded();
}

}  // namespace

bool loadGame(const std::filesystem::path& fileName, const std::function<void()>& clearFirst) {
  std::optional<std::string> bytes = readScenarioFile(fileName);
  if (!bytes) return false;
  // A file refused half-way leaves the game as it was.
  const bool read = changeGameOrPutBack([&] {
    if (clearFirst) clearFirst();
    return readLoadImage(*bytes);
  });
  bytes.reset();
  if (!read) {
    refuseNewerVersion();
    return false;
  }
  afterLoad("finishing the load", finishLoad);
  return true;
}

void afterLoad(std::string_view step, const std::function<void()>& run) {
  try {
    run();
  } catch (const AfterLoadFailure&) {
    throw;
  } catch (const std::exception& failure) {
    std::string text = "The file was loaded, but ";
    text.append(step).append(" failed.\n").append(failureReason(failure));
    throw AfterLoadFailure(text);
  }
}
