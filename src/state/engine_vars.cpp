/*
 * Holds every named rule parameter with its default value, editor group and editor name, and
 * checks that table while compiling. initEngineVars copies each row into the game's value, name
 * and group arrays at the row's number, and leaves every unnamed number as it was. The by-number
 * accessors serve the scenario file and the editor, and they stop at the ends of the
 * 1..kMaxEngineVars range. The range helpers read one parameter from a run of consecutive numbers
 * by its offset from the run's first number. Each of them reads the game itself, never a staged
 * copy, and gives 0 when the offset falls outside its run.
 */
#include "state/engine_vars.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "state/game_state.h"

namespace {

// One row of the parameter table: the number it is stored under, the editor group it is listed in,
// its default value and its editor name.
struct EngineVarDefault {
  // Used directly as the index into the game's EngineVar, EngineVarName and EngineVarGroup arrays,
  // so it must stay the number the scenario file and the editor know.
  Ev number;
  // The editor's group for the parameter; tableIsWellFormed holds it to 1..15.
  int16_t group;
  // Written into the game only by initEngineVars; a loaded scenario can later replace it.
  int32_t value;
  std::string_view name;  // the editor's text, exactly as players know it
};

// Every named rule parameter in one place. Numbers with no row here exist and
// are saved with the scenario, but the editor does not list them.
constexpr std::array<EngineVarDefault, 166> kEngineVars{{
    {Ev::LandMoveGrass,  1,     1, "Grass Movement Cost for Land Unit"},
    {Ev::LandMoveForest,  1,     2, "Forest Movement Cost for Land Unit"},
    {Ev::LandMoveUrban,  1,     1, "Urban Movement Cost for Land unit"},
    {Ev::LandMoveSea,  1,   999, "Sea Movement Cost for Land unit"},
    {Ev::LandMoveSwamp,  1,     2, "Swamp Movement Cost for Land unit"},
    {Ev::LandMoveMountain,  1,   999, "Mountain Movement Cost for Land unit"},
    {Ev::MobileForestExtraMove,  1,     2, "Extra MP for mobile unit in forest"},
    {Ev::RiverCrossingExtraMove,  1,     2, "Extra MP for land unit to cross river"},
    {Ev::EnemyLandExtraMove,  1,     1, "Extra MP for entering enemy land"},
    {Ev::SeaUnitMoveUrban,  1,     1, "Sea Movement Cost for Sea Unit"},
    {Ev::SeaUnitMoveSea,  1,     1, "Urban Movement Cost for Sea Unit"},
    {Ev::AirMovePerHex,  1,     1, "Air Movement Cost per Hex"},
    {Ev::SupplyMoveGrass,  2,     1, "Supply MP cost for Grass"},
    {Ev::SupplyMoveForest,  2,     1, "Supply MP cost for Forest"},
    {Ev::SupplyMoveUrban,  2,     1, "Supply MP cost for Urban"},
    {Ev::SupplyMoveSea,  2,     1, "Supply MP cost for Sea"},
    {Ev::SupplyMoveSwamp,  2,     1, "Supply MP cost for Swamp"},
    {Ev::SupplyMoveMountain,  2,   999, "Supply MP cost for Mountain"},
    {Ev::SupplyMoveRoad,  2,     1, "Supply MP cost for Road"},
    {Ev::SupplyWeight,  2,     1, "Weight of Supply"},
    {Ev::MinSoftAttackToOccupy,  3,   250, "Minimal Soft Att value to occupy enemy land"},
    {Ev::MaxUnitWeight,  3, 50000, "Maximum Unit Size in Weight Pts"},
    {Ev::EntrenchCostLevel1,  3,   250, "Supply cost for Level 1 Entrenchment"},
    {Ev::EntrenchCostLevel2,  3,   750, "Supply cost for Level 2 Entrenchment"},
    {Ev::EntrenchCostLevel3,  3,  1500, "Supply cost for Level 3 Entrenchment"},
    {Ev::EntrenchAttackModLevel1,  3,    90, "/100 = Attack modifier versus lvl 1 entrenchment"},
    {Ev::EntrenchAttackModLevel2,  3,    60, "/100 = Attack modifier versus lvl 2 entrenchment"},
    {Ev::EntrenchAttackModLevel3,  3,    40, "/100 = Attack modifier versus lvl 3 entrenchment"},
    {Ev::PopulationDivider,  4,    10, "Population Divider (POP / PD = Supply production)"},
    {Ev::ThqSupplyDistance0,  4,   100, "Distance 0 from THQ.. Supply %"},
    {Ev::ThqSupplyDistance1,  4,   100, "Distance 1 from THQ.. Supply %"},
    {Ev::ThqSupplyDistance2,  4,    90, "Distance 2 from THQ.. Supply %"},
    {Ev::ThqSupplyDistance3,  4,    80, "Distance 3 from THQ.. Supply %"},
    {Ev::ThqSupplyDistance4,  4,    70, "Distance 4 from THQ.. Supply %"},
    {Ev::ThqSupplyDistance5,  4,    60, "Distance 5 from THQ.. Supply %"},
    {Ev::ShoreSupplyPct,  4,    50, "Supply% if no supply through port but through shore"},
    {Ev::ShqStockMultiplier,  4,     2, "Supply generated for SHQ * This value = max supply stock"},
    {Ev::ShqAlwaysAllowedStock,  4,  1000, "Always allowed supply stock for SHQ"},
    {Ev::ReadinessAttritionInSupply,  4,    10, "Readiness Attrition if IN supply"},
    {Ev::ReadinessAttritionOutOfSupply,  4,    20, "Readiness Attrition if  OUT of supply"},
    {Ev::ReadinessGainXpDivider,  4,    15, "Always readiness gain XP / THIS VALUE"},
    {Ev::MinReadinessOutOfSupply,  4,    10, "Minimal Readiness allowed if OUT of supply"},
    {Ev::MinReadinessInSupply,  4,    30, "Minimal Readiness allowed if IN supply"},
    {Ev::ReadinessGainBySupply,  4,    30, "Basic Readiness gain by supply"},
    {Ev::ReadinessBonusXpDivider,  4,     5, "Bonus Readiness gain by XP / This Value"},
    {Ev::AutoXpLimit,  4,    50, "Automatic XP increase until this XP Value"},
    {Ev::AutoXpGain,  4,     6, "Automatic XP increase"},
    {Ev::ShqRange,  4,    30, "SHQ Range .. min 10 or so.. and max 50 (longer calcs with longer range)"},
    {Ev::PopPerPoliticalPoint,  4,  2000, "Pop needed for 1 Political Point production"},
    {Ev::ReconPointsPerHex,  4,  1000, "Recon Points needed to look 1 hex away. Succesive exp."},
    {Ev::HexDamageRecovery,  4,     5, "Hex Dammage recup in %pts per round."},
    {Ev::ThqSupplyDistanceFar,  4,    40, "Distance >5 from THQ.. Supply %"},
    {Ev::ProdPointsPerFame,  4,  4000, "Ammount of ProdPoints to destroy to get 1 Fame Point."},
    {Ev::ArtilleryReadinessLossPerRound,  4,    10, "/100 = extra readiness loss absolute for artillery per combat round."},
    {Ev::SupplyProductionMultiplier,  5,     3, "Multiplier of supply if you set supply production."},
    {Ev::UnitDivider,  5,   250, "Unitdivider; Unit softatt+hardatt/etc.. /unitdivider= counter"},
    {Ev::LandInterdictedDefenderReadinessLoss,  6,   150, "Readiness loss modifier% for unit that is interdicted"},
    {Ev::LandInterdictedAttackerReadinessLoss,  6,    80, "Readiness loss modifier% for unit that interdicts itself"},
    {Ev::LandInterdictedDefenderXpGain,  6,    20, "XP gain modifier% for unit that is interdicted"},
    {Ev::LandInterdictedAttackerXpGain,  6,   100, "XP gain modifier% for unit that interdicts itself"},
    {Ev::LandBattleDefenderReadinessLoss,  6,   100, "Read loss modifier for attacked unit in normal land battle"},
    {Ev::LandBattleAttackerReadinessLoss,  6,   100, "Read loss modifier for unit attacking itself in normal land battle"},
    {Ev::LandBattleDefenderXpGain,  6,   100, "Xp gain modifier for attacked unit in normal land battle"},
    {Ev::LandBattleAttackerXpGain,  6,   100, "Xp gain modifier for unit attacking itself in normal land battle"},
    {Ev::LandVsArtilleryDefenderReadinessLoss,  6,   150, "Read loss modifier for land unit attacked by artillery"},
    {Ev::LandVsArtilleryAttackerReadinessLoss,  6,    80, "Read loss modifier for artillery unit attacking land unit"},
    {Ev::LandVsArtilleryDefenderXpGain,  6,    20, "XP gain modifier for  land unit attacked by artillery"},
    {Ev::LandVsArtilleryAttackerXpGain,  6,   100, "XP gain modifier for artillery unit attacking land unit"},
    {Ev::SeaInterdictedDefenderReadinessLoss,  7,   150, "Sea unit attacked by interdict. Read loss mod%"},
    {Ev::SeaInterdictedAttackerReadinessLoss,  7,    80, "Unit interdiciting sea unit. Read loss mod%"},
    {Ev::SeaInterdictedDefenderXpGain,  7,    20, "Sea unit attacked by interdict. Xp gain mod%"},
    {Ev::SeaInterdictedAttackerXpGain,  7,   100, "Unit interdicting sea unit. Xp gain mod%"},
    {Ev::SeaInHarbourDefenderReadinessLoss,  7,   100, "Sea unit attacked in harbour by land unit. Read loss mod%"},
    {Ev::SeaInHarbourAttackerReadinessLoss,  7,    50, "Land unit attacking sea unit in harbour. Read loss mod%"},
    {Ev::SeaInHarbourDefenderXpGain,  7,    20, "Sea unit attacked in harbour by land unit. Xp gain mod%"},
    {Ev::SeaInHarbourAttackerXpGain,  7,    50, "Land unit attacking sea unit in harbour. Xp gain mod%"},
    {Ev::SeaBattleDefenderReadinessLoss,  7,   100, "Sea unit attacked by sea unit. Read loss mod%"},
    {Ev::SeaBattleAttackerReadinessLoss,  7,   100, "Sea unit attacking sea unit. Read loss mod%"},
    {Ev::SeaBattleDefenderXpGain,  7,   100, "Sea unit attacked by sea unit. Xp gain mod%"},
    {Ev::SeaBattleAttackerXpGain,  7,   100, "Sea unit attacking sea unit. Xp gain mod%"},
    {Ev::SeaVsArtilleryDefenderReadinessLoss,  7,   150, "Sea unit attacked by artillery attack. Read loss mod%"},
    {Ev::SeaVsArtilleryAttackerReadinessLoss,  7,    80, "Unit artillery attacking Sea unit. Read loss mod%"},
    {Ev::SeaVsArtilleryDefenderXpGain,  7,    20, "Sea unit attacked by artillery attack. Xp gain mod%"},
    {Ev::SeaVsArtilleryAttackerXpGain,  7,   100, "Unit artillery attacking Sea unit. Xp gain mod%"},
    {Ev::AirInterdictedOnLandDefenderReadinessLoss,  8,   150, "Air unit interdicted on land. Read loss mod%"},
    {Ev::AirInterdictedOnLandAttackerReadinessLoss,  8,    80, "Interdicting unit attacking air on land. Read loss mod%"},
    {Ev::AirInterdictedOnLandDefenderXpGain,  8,    20, "Air unit interdicted on land. Xp gain mod%"},
    {Ev::AirInterdictedOnLandAttackerXpGain,  8,   100, "Interdicting unit attacking air on land. Xp gain mod%"},
    {Ev::DogfightDefenderReadinessLoss,  8,   100, "Dogfighting attacked. Read loss%"},
    {Ev::DogfightAttackerReadinessLoss,  8,   100, "Dofighting attacker. Read loss%"},
    {Ev::DogfightDefenderXpGain,  8,   100, "Dogfighting attacked. Xp gain mod%"},
    {Ev::DogfightAttackerXpGain,  8,   100, "Dogfighting attacker. Xp gain mod%"},
    {Ev::AirAttackedOnLandDefenderReadinessLoss,  8,   100, "Air unit attacked on land. Read loss mod%"},
    {Ev::AirAttackedOnLandAttackerReadinessLoss,  8,    50, "Land unit attacking Air unit on land. Read loss mod%"},
    {Ev::AirAttackedOnLandDefenderXpGain,  8,    20, "Air unit attacked on land. Xp gain mod%"},
    {Ev::AirAttackedOnLandAttackerXpGain,  8,    25, "Land unit attacking Air unit on land. Xp gain mod%"},
    {Ev::AirVsArtilleryDefenderReadinessLoss,  8,   150, "Air unit attacked by artillery/AA. Read loss mod%"},
    {Ev::AirVsArtilleryAttackerReadinessLoss,  8,    80, "Unit artillery/AA attacking air unit. Read loss mod%"},
    {Ev::AirVsArtilleryDefenderXpGain,  8,    20, "Air unit attacked by arty/AA. Xp Gain mod%"},
    {Ev::AirVsArtilleryAttackerXpGain,  8,   100, "Unit artillery/AA attacking air unit. Xp Gain mod%"},
    {Ev::XpGainModXp75To100,  9,    50, "Xp gain modifier if Xp 75-100"},
    {Ev::XpGainModXp101To150,  9,    25, "Xp gain modifier if Xp 101-150"},
    {Ev::ReadinessLossModBelow30,  9,    40, "Read loss modifier for units with readiness<30"},
    {Ev::ReadinessLossMod30To60,  9,    70, "Read loss modifier for units with readiness 30-60"},
    {Ev::TownSpritePop1, 10,   750, "Minimum pop for almost smallest town sprite"},
    {Ev::TownSpritePop2, 10,  1250, "Minimum pop for small town sprite"},
    {Ev::TownSpritePop3, 10,  2000, "Minimum pop for medium town sprite"},
    {Ev::TownSpritePop4, 10,  3500, "Minimum pop for large town sprite"},
    {Ev::TownSpritePop5, 10,  6000, "Minimum pop for largest town sprite"},
    {Ev::OfficerSkillThreshold1, 11,     5, "Officer Skill Creation. d100.. below this number skill= 8 or 9"},
    {Ev::OfficerSkillThreshold2, 11,    15, "Officer Skill Creation. d100.. below this number skill= 7"},
    {Ev::OfficerSkillThreshold3, 11,    30, "Officer Skill Creation. d100.. below this number skill= 6"},
    {Ev::OfficerSkillThreshold4, 11,    50, "Officer Skill Creation. d100.. below this number skill= 5"},
    {Ev::OfficerSkillThreshold5, 11,    65, "Officer Skill Creation. d100.. below this number skill= 4"},
    {Ev::OfficerSkillThreshold6, 11,    80, "Officer Skill Creation. d100.. below this number skill= 3 or 2. above=1"},
    {Ev::OfficerRetreatBase, 11,    20, "Officer creation. Basic retreat %"},
    {Ev::OfficerRetreatRandom, 11,    60, "Offcier creation. + Random retreat % (retreat=basic+random)"},
    {Ev::InterdictionRange, 12,     5, "Air Wing interdicts within this many hexes range.. min 1... Max 5"},
    {Ev::AntiAirRange, 12,     1, "AA guns participate from hex distance...Min 0 ... Max 5"},
    {Ev::SubDiveDivider, 12,     2, "Sub dive chance divider if attacked by aircraft"},
    {Ev::SoftDefenseModGrass, 12,   100, "Softdef modifier for Grass"},
    {Ev::SoftDefenseModForest, 12,   130, "Softdef modifier for Forest"},
    {Ev::SoftDefenseModUrban, 12,   160, "Softdef modifier for Urban"},
    {Ev::SoftDefenseModSea, 12,   100, "Softdef modifier for Sea"},
    {Ev::SoftDefenseModSwamp, 12,   130, "Softdef modifier for Swamp"},
    {Ev::SoftDefenseModMountain, 12,   100, "Softdef modifier for Mountain"},
    {Ev::HardAttackModGrass, 12,   100, "HardAtt mod for Grass"},
    {Ev::HardAttackModForest, 12,   100, "HardAtt mod for Forest"},
    {Ev::HardAttackModUrban, 12,   100, "HardAtt mod for Urban"},
    {Ev::HardAttackModSea, 12,   100, "HardAtt mod for Sea"},
    {Ev::HardAttackModSwamp, 12,    20, "HardAtt mod for Swamp"},
    {Ev::HardAttackModMountain, 12,   100, "HardAtt mod for Mountain"},
    {Ev::InvasionSoftDefenseMod, 12,   200, "Softdef modifier for defending against amphibious invasion/airdrop"},
    {Ev::InvasionHardAttackMod, 12,    50, "HardAtt modifier if doing an amphibious invasion/airdrop"},
    {Ev::CombatRounds, 12,     3, "Number of combat rounds"},
    {Ev::MinBattleMoveCost, 12,     2, "Minimal cost in MP for battle"},
    {Ev::MaxMoveLeftAfterBattle, 12,     1, "Max MP unit may have left after battle"},
    {Ev::RiverAttackMod, 12,    30, "Attack modifier for attack over River"},
    {Ev::MultiProngAttackBonus, 12,    15, "100 + % attack modifier for each extra multipronged attack"},
    {Ev::FrontsizeLimit, 12,    50, "Frontsize limitator in # of unittype frontsize points"},
    {Ev::BreakOffReadinessMod, 12,    80, "Readiness modifier% if Attacking unit breaks off attack."},
    {Ev::FleeReadinessMod, 12,    66, "Readiness modifier is defending unit flees."},
    {Ev::CannotFleeReadinessMod, 12,    90, "Readiness modifier per combat round a def.unit cannot flee"},
    {Ev::NewCommanderDisruption, 12,    50, "Disruption for new commander"},
    {Ev::NewUnitDisruption, 12,    25, "Disruption for making new unit"},
    {Ev::RetreatDisruption, 12,    20, "Disruption caused by retreat"},
    {Ev::BreakOffDisruption, 12,    20, "Disruption caused by attack breakoff"},
    {Ev::TransferLandDivider, 13,     3, "Transfer cost divider for over land transport"},
    {Ev::TransferSeaDivider, 13,     3, "Transfer cost divider for over sea transport"},
    {Ev::TransferAfterSeaDivider, 13,     1, "Transfer cost divider for land transport after sea transport"},
    {Ev::CostLandUnit, 13,     1, "Cost for new Land Unit"},
    {Ev::CostSeaUnit, 13,     1, "Cost for new Sea unit"},
    {Ev::CostAirUnit, 13,     1, "Cost for new Air unit"},
    {Ev::CostThq, 13,     3, "Cost for new THQ"},
    {Ev::CostShq, 13,     5, "Cost for new SHQ"},
    {Ev::PoolSlots, 13,    20, "HQ TYPE COUNT.. howmany different types can be in 1 shq"},
    {Ev::FailedAttackMobileLossDivider, 14,     3, "Lose mobile loss divider for attacker if offensive fails"},
    {Ev::FailedAttackArtilleryLossDivider, 14,     2, "Lose artillery loss divider for attacker if offensive fails"},
    {Ev::MinReadinessToIntercept, 14,    60, "Minimum readiness needed to intercept enemy aircraft"},
    {Ev::AiForbidden, 15,     0, "AI Forbidden. If =1 then AI is forbidden to play in this scenario."},
    {Ev::ProductionLossValue, 15,   150, "/100 = the XP/Readiness value of production points with loss.calc"},
    {Ev::NeutralHexNoAutoJoin, 15,     0, "neutral hex= 0 means neutral hex join auto and 1 means they dont"},
    {Ev::Campaign, 15,     0, "Campaign? 0=no, 1=yes"},
    {Ev::CampaignFogOfExploration, 15,     0, "Campaign: Fog of Exploration?"},
    {Ev::CampaignBlockedForPlayers, 15,     0, "Campaign: Block if loaded by user 1=yes, 0=no"},
    {Ev::ExperienceDrainModifier, 15,   350, "Experience & Rdn modifier. higher is less xp/rdn-drain, lower is more"},
}};

// Runs at compile time over every row. If the declared count of 166 exceeds the rows written, the
// extra rows are value-initialized, with number 0 and an empty name. Such a row fails both the
// ascending check and the name check, so the count and the rows must agree exactly.
constexpr bool tableIsWellFormed() {
  int previous = 0;
  for (const auto& v : kEngineVars) {
    const int number = static_cast<int>(v.number);
    // Because the numbers must strictly ascend from a start of 0, a duplicate fails: a second row
    // numbered 10 after 10 gives 10 <= 10. Every number is also kept at 1 or more, and the upper
    // bound keeps every index inside the game's arrays.
    if (number <= previous || number > kMaxEngineVars) return false;
    // Any group outside 1..15 rejects the whole table.
    if (v.group < 1 || v.group > 15) return false;
    // The editor hides any number whose name is shorter than two characters.
    if (v.name.size() < 2) return false;
    // Rows are compared only with their neighbour; the strict ascent makes this enough to rule out
    // duplicates anywhere in the table.
    previous = number;
  }
  // Reached only when every row passed all three checks.
  return true;
}
// A bad row stops the build here instead of reaching initEngineVars.
static_assert(tableIsWellFormed(),
              "engine variables: numbers ascending, groups 1..15, names of 2+ characters");

}  // namespace

// Writes only the numbers that have a row: for example 1 (LandMoveGrass) gets 1, while 13..20 and
// 120 are never touched and keep whatever the game already held.
void initEngineVars() {
  for (const auto& v : kEngineVars) {
    const int number = static_cast<int>(v.number);
    // The static_assert has already confirmed that number lies in 1..kMaxEngineVars.
    game.EngineVar[number] = v.value;
    game.EngineVarName[number] = v.name;
    game.EngineVarGroup[number] = v.group;
  }
}


// Returns 0 for 0, for negative numbers and for anything above kMaxEngineVars, without indexing
// the table. So a scenario reader can ask for any number it meets.
int32_t engineVarByNumber(const ScenarioRuleTables& g, int number) {
  return number >= 1 && number <= kMaxEngineVars ? g.EngineVar[number] : 0;
}
// A number outside 1..kMaxEngineVars is ignored without any sign, so no write reaches outside the
// table.
void setEngineVarByNumber(ScenarioRuleTables& g, int number, int32_t value) {
  if (number >= 1 && number <= kMaxEngineVars) g.EngineVar[number] = value;
}

namespace {
// Reads the parameter `offset` places after `first`, when offset is in range.
int32_t engineVarAfter(Ev first, int offset, int lowest, int highest) {
  // The range check is on the offset alone. For example, softDefenseMod(7) gives offset 6, which
  // is above 5, so it returns 0.
  if (offset < lowest || offset > highest) return 0;
  // The parameter's number is first plus offset: SoftDefenseModGrass is 511, and an offset of 2
  // reads 513, whose default is 160. This read always uses the game, not a staged copy.
  return game.EngineVar[static_cast<int>(first) + offset];
}
}  // namespace

// Landscape 1..6 maps to parameters 511..516. Landscape 3 gives offset 2, so it reads 513
// (SoftDefenseModUrban); landscape 0 gives offset -1 and returns 0.
int32_t softDefenseMod(int landscape) { return engineVarAfter(Ev::SoftDefenseModGrass, landscape - 1, 0, 5); }
// Landscape 1..6 maps to parameters 521..526. Landscape 5 reads 525 (HardAttackModSwamp), whose
// default is 20.
int32_t hardAttackMod(int landscape) { return engineVarAfter(Ev::HardAttackModGrass, landscape - 1, 0, 5); }
// Level 1..3 maps to parameters 111..113 (defaults 250, 750 and 1500). Level 0 gives offset -1,
// which is below the lowest of 0, so it returns 0.
int32_t entrenchmentCost(int level) { return engineVarAfter(Ev::EntrenchCostLevel1, level - 1, 0, 2); }
// The lowest offset of -1 lets level 0 read parameter 120. That number has no row in the table, so
// initEngineVars never sets it, and it holds whatever the scenario or earlier state left there.
// Levels 1..3 read 121..123.
int32_t entrenchmentAttackMod(int level) { return engineVarAfter(Ev::EntrenchAttackModLevel1, level - 1, -1, 2); }
// The distance itself is the offset, so 0..5 read 210..215. A distance of 6 returns 0 rather than
// the far value, because ThqSupplyDistanceFar is number 234 and does not follow 215.
int32_t thqDistanceSupplyPct(int distance) { return engineVarAfter(Ev::ThqSupplyDistance0, distance, 0, 5); }
// Step 1..6 maps to parameters 471..476. Step 7 would reach 477 (OfficerRetreatBase), but its
// offset of 6 is above 5, so it returns 0 instead.
int32_t officerSkillThreshold(int step) { return engineVarAfter(Ev::OfficerSkillThreshold1, step - 1, 0, 5); }
// Reads first + which for which 0..3. For example, with first as SeaBattleDefenderReadinessLoss
// (421), which 3 reads 424 (SeaBattleAttackerXpGain). Only which is range-checked here.
int32_t battleLossModifier(Ev first, int which) { return engineVarAfter(first, which, 0, 3); }
