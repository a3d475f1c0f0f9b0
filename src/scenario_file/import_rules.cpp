#include "scenario_file/import_rules.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "scenario_file/scenario_reader.h"
#include "scenario_file/scenario_text.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/unit_slots.h"

namespace {

// The import has always taken a first value of 10 for an old file's FogOfWar.
inline constexpr int32_t kFirstVersionLine = 11;

constexpr std::array<EngineVarRefill, 16> kImportRefills{{
    {Ev::ThqSupplyDistanceFar, 40}, {Ev::NewCommanderDisruption, 50}, {Ev::NewUnitDisruption, 25},
    {Ev::RetreatDisruption, 20}, {Ev::BreakOffDisruption, 20}, {Ev::ArtilleryReadinessLossPerRound, 10},
    {Ev::SupplyWeight, 1}, {Ev::ProdPointsPerFame, 2000}, {Ev::EntrenchCostLevel1, 250},
    {Ev::EntrenchCostLevel2, 750}, {Ev::EntrenchCostLevel3, 1500}, {Ev::EntrenchAttackModLevel1, 90},
    {Ev::EntrenchAttackModLevel2, 60}, {Ev::EntrenchAttackModLevel3, 30}, {Ev::ExperienceDrainModifier, 350},
    {Ev::SupplyProductionMultiplier, 3},
}};

// The first unit, SHQ pool or town of the game `to` that names a unit type
// or a people the file `from` lacks, said as the refusal of the import says
// it; empty when the file has all of them. Taking that file's rules would leave
// the game's troops, pools and towns naming types and peoples that no longer
// exist.
std::string whatTheFileLacks(const ScenarioRuleTables& from, const GameState& to) {
  const auto lacksType = [&](int32_t t) { return t > from.TypeCount; };
  const auto lacksPeople = [&](int32_t p) { return p > from.PeopleCount; };
  const auto noType = [](int32_t t) { return "The file has no type " + plainNumberText(t) + ", which is still "; };
  for (int32_t u = 1; u <= kMaxUnits; ++u) {
    if (to.UnitRegime[u] == 0) continue;
    for (const auto* slotTypes : {&to.UnitInfType, &to.UnitMobType, &to.UnitArtType, &to.UnitArmType})
      if (const int32_t t = (*slotTypes)[u]; lacksType(t))
        return noType(t) + "in the troops of unit " + plainNumberText(u);
  }
  for (int32_t r = 1; r <= std::clamp(to.RegimeCount, 0, kMaxRegimes); ++r)
    for (int32_t s = 1; s <= kMaxSHQSlots; ++s)
      for (int32_t k = 1; k <= kMaxPoolSlots; ++k)
        if (const int32_t t = to.SHQPoolType[r][s][k]; lacksType(t))
          return noType(t) + "in an SHQ pool of regime " + plainNumberText(r);
  const int32_t width = std::clamp(to.MapWidth, 0, kMaxMap);
  const int32_t height = std::clamp(to.MapHeight, 0, kMaxMap);
  for (int32_t x = 1; x <= width; ++x)
    for (int32_t y = 1; y <= height; ++y) {
      const auto town = [&] { return "the town at " + plainNumberText(x) + "," + plainNumberText(y); };
      if (const int32_t t = to.HexProdSetting[x][y]; lacksType(t)) return noType(t) + "produced by " + town();
      if (const int32_t p = to.HexPeople[x][y]; lacksPeople(p))
        return "The file has no people " + plainNumberText(p) + ", which is still the people of " + town();
    }
  return {};
}

void takeRules(const ScenarioRuleTables& from, int32_t peopleRecords, GameState& to) {
  to.MapDir = from.MapDir;
  to.ColorCodeDir = from.ColorCodeDir;
  to.SoundDir = from.SoundDir;
  to.TypeDir = from.TypeDir;
  to.CustomDirs = from.CustomDirs;
  to.OfficerDir = from.OfficerDir;

  // Records past the imported counts keep what they held.
  const int32_t people = from.PeopleCount;
  to.PeopleCount = people;
  for (int p = 1; p <= peopleRecords; ++p) {
    to.PeopleName[p] = from.PeopleName[p];
    to.PeopleFirstName[p] = from.PeopleFirstName[p];
    to.PeopleLastName[p] = from.PeopleLastName[p];
    to.PeopleUrbanSprite[p] = from.PeopleUrbanSprite[p];
  }

  for (int f = 1; f <= kMaxResearch; ++f) {
    to.ResearchName[f] = from.ResearchName[f];
    to.ResearchCost[f] = from.ResearchCost[f];
    to.ResearchNeed1[f] = from.ResearchNeed1[f];
    to.ResearchNeed2[f] = from.ResearchNeed2[f];
    to.ResearchMemo[f] = from.ResearchMemo[f];
  }

  to.TypeCount = from.TypeCount;
  for (int t = 1; t <= from.TypeCount; ++t) {
    to.TypeName[t] = from.TypeName[t];
    to.TypeClass[t] = from.TypeClass[t];
    to.TypeData[t] = from.TypeData[t];
    to.TypeText[t] = from.TypeText[t];
    to.TypeSprite[t] = from.TypeSprite[t];
    to.TypeCost[t] = from.TypeCost[t];
    for (int p = 1; p <= people; ++p) {
      to.TypePeopleLiving[t][p] = from.TypePeopleLiving[t][p];
      to.TypePeopleOwning[t][p] = from.TypePeopleOwning[t][p];
    }
    to.TypeTheater[t] = from.TypeTheater[t];
    to.TypeResearchNeeded[t] = from.TypeResearchNeeded[t];
    to.TypeCounterOverride[t] = from.TypeCounterOverride[t];
  }

  for (int n = 1; n <= kMaxEngineVars; ++n) setEngineVarByNumber(to, n, engineVarByNumber(from, n));
}

}  // namespace

std::optional<ScenarioRules> readScenarioRules(const std::filesystem::path& fileName) {
  std::optional<std::string> bytes = readScenarioFile(fileName);
  if (!bytes) return std::nullopt;
  const std::string_view plain = plainScenarioImage(*bytes);

  // The whole file is read (and checked) on its own; only the rules are
  // taken from it, and only once all of it has been read.
  const auto whole = std::make_unique<GameState>();
  const ScenarioRead read = readScenarioText(plain, *whole, kFirstVersionLine);
  if (read.newer) {
    // A newer layout would be read wrongly from its first changed field on.
    refuseNewerVersion();
    return std::nullopt;
  }
  // The file's bytes go before its rules are kept beside the whole read.
  bytes.reset();
  return ScenarioRules{std::make_unique<ScenarioRuleTables>(*whole), read.peopleRecords, read.version};
}

void takeScenarioRules(const ScenarioRules& rules, GameState& to) {
  to.EditMode = 1;
  takeRules(*rules.file, rules.peopleRecords, to);
  refillEngineVars(to, kImportRefills);
  if (rules.version < kFileVersion) doubleFrontsizeLimit(to);
}

bool importRules(const std::filesystem::path& fileName) {
  std::optional<ScenarioRules> rules = readScenarioRules(fileName);
  if (!rules) return false;
  if (const std::string lacking = whatTheFileLacks(*rules->file, game); !lacking.empty()) {
    frontend().message(lacking);
    return false;
  }

  takeScenarioRules(*rules, game);
  rules.reset();
  fillGraphicsSetTables();
  updateAllUnitStats();
  frontend().scenarioLoaded();
  return true;
}
