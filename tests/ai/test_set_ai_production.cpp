/*
 * Tests the computer's economic step. setAIProduction splits each front's need into shares per
 * unit class and chooses what each own town builds. rateSeaLift and hasEnoughSeaLift compare the
 * weight on a front with its cargo capacity, and doAIResearch buys research fields with political
 * points. Tests fix the rnd() sequence with randomize and often replay the same seed, so that the
 * next draw shows exactly how many draws the code took. The shares appear in the AI log as twelve
 * "Typ=" lines, four classes for each theater in the order land, naval, air, so index 5 is naval
 * class 2 and index 10 is air class 3.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include "ai/ai_economy.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// A seed whose first draws pass the test, so a test knows its branch.
double seedWhere(const std::function<bool(const std::vector<double>&)>& wanted, int draws) {
  // Tries seeds upward from 1, draws the requested number of values from each, and returns the
  // first seed whose draws satisfy the predicate. It throws if no seed below 100000 does.
  for (int seed = 1; seed < 100000; ++seed) {
    randomize(seed);
    std::vector<double> d;
    for (int i = 0; i < draws; ++i) d.push_back(rnd());
    if (wanted(d)) return seed;
  }
  throw std::logic_error("no such seed");
}

// A type regime 1's people own and every town's people may live with.
int32_t buildable(const std::string& name, int32_t theater, int32_t typeClass, int32_t softAttack) {
  // The soft attack goes into the type's attribute slot, and people 1 is marked as able to own the
  // type and live with it.
  const int32_t t = addTestType({.theater = theater, .typeClass = typeClass});
  game.TypeName[t] = name;
  game.TypeData[t][attrIndex(Attr::SoftAttack)] = softAttack;
  game.TypePeopleOwning[t][1] = 1;
  game.TypePeopleLiving[t][1] = 1;
  return t;
}

// Regime 1 holds the west (area 1) with an SHQ, regime 2 the east (area 2);
// one front between them. A neutral town far off keeps the political-points
// draw out of the way unless a test takes it.
class TownProduction : public ::testing::Test {
protected:
  void SetUp() override {
    buildAiMap({"~~~~~~~~~~", "~A11112222", "~111112222", "~11A112B2*", "~111112222"});
    clearAIMaps();
    ai.AreaCount = 2;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 5; ++y) {
        // Area numbers follow ownership: regime 1's hexes form area 1, regime 2's form area 2, and
        // everything else gets 0. Every hex is given people 1.
        game.HexArea[x][y] = int16_t(game.HexOwner[x][y] == 1 ? 1 : game.HexOwner[x][y] == 2 ? 2 : 0);
        game.HexPeople[x][y] = 1;
      }
    ai.AreaX.at(1) = 4;
    ai.AreaY.at(1) = 4;
    ai.AreaX.at(2) = 8;
    ai.AreaY.at(2) = 4;
    ai.AreaLandmass.at(1) = ai.AreaLandmass.at(2) = 1;
    // Both areas lie on landmass 1 and border each other by land, which keeps the sea-lift shares
    // out of most tests.
    ai.AreaAdjLand.set(1, 2, 2);
    ai.AreaAdjLand.set(2, 1, 2);
    // The SHQ formation of strength 0 at (3,3) is registered in slot 1 for the regime and for area
    // 1.
    shq = placeAiFormation(1, 3, 3, 0);
    game.UnitSHQSlot[shq] = 1;
    game.RegimeSHQ[1][1] = shq;
    ai.AreaSHQ.at(1) = shq;
    game.RegimePP[1] = 100;
    ai.AiSupplyRatio = 1.0;
    rifles = buildable("Rifles", kLand, 1, 30);
    guns = buildable("Guns", kLand, 3, 10);
    tanks = buildable("Tanks", kLand, 4, 50);
    bombers = buildable("Bombers", kAir, 3, 40);
  }

  // Numbers the front one past FrontCount, from own area 1 against enemy area 2, with a strength
  // share of 500.
  static void addFront(int32_t posture, int32_t need) {
    const int32_t f = ++ai.FrontCount;
    ai.FrontOwnArea.at(f) = 1;
    ai.FrontEnemyArea.at(f) = 2;
    ai.FrontPosture.at(f) = posture;
    ai.FrontNeed.at(f) = need;
    ai.FrontStrengthShare.at(f) = 500;
  }

  // The log lines of the shares, in their order.
  std::vector<std::string> shareLines() const {
    std::vector<std::string> out;
    for (const std::string& line : ui.aiLog())
      if (line.rfind("Typ=", 0) == 0) out.push_back(line);
    return out;
  }

  ScriptedFrontend ui;
  int32_t shq = 0, rifles = 0, guns = 0, tanks = 0, bombers = 0;
};

// With FrontCount still 0, nothing is logged and neither the town setting nor AiBestType changes.
TEST_F(TownProduction, ARegimeWithoutFrontsChangesNothing) {
  game.HexProdSetting[2][2] = -1;
  ai.AiBestType[0][1] = 77;
  setAIProduction();
  EXPECT_TRUE(ui.aiLog().empty());
  EXPECT_EQ(game.HexProdSetting[2][2], -1);
  EXPECT_EQ(ai.AiBestType[0][1], 77) << "kept from the last call";
}

// Posture 1 gives the whole need to infantry, printed as a share of 1000. Regime 2's town at (8,4)
// is never set.
TEST_F(TownProduction, ADefensiveFrontWantsInfantryOnlyAndEveryTownMakesIt) {
  addFront(1, 100);
  randomize(3);
  setAIProduction();
  const std::vector<std::string> expected = {
      "Theater= 0, Type= 1 = Rifles",   "Theater= 0, Type= 3 = Guns",  "Theater= 0, Type= 4 = Tanks",
      "Theater= 2, Type= 3 = Bombers",  "Typ=Rifles, C= 1000%%",       "Typ=, C= 0%%",
      "Typ=Guns, C= 0%%",               "Typ=Tanks, C= 0%%",           "Typ=, C= 0%%",
      "Typ=, C= 0%%",                   "Typ=, C= 0%%",                "Typ=, C= 0%%",
      "Typ=, C= 0%%",                   "Typ=, C= 0%%",                "Typ=Bombers, C= 0%%",
      "Typ=, C= 0%%",                   "Town=X2Y2, Prod = Rifles",    "Town=X4Y4, Prod = Rifles",
  };
  EXPECT_EQ(ui.aiLog(), expected);
  EXPECT_EQ(game.HexProdSetting[2][2], rifles);
  EXPECT_EQ(game.HexProdSetting[4][4], rifles);
  EXPECT_EQ(game.HexProdSetting[8][4], 0) << "another regime's town";
  EXPECT_EQ(ai.AiBestType[0][1], rifles);
  // No naval type exists, so the best type for naval class 1 stays 0.
  EXPECT_EQ(ai.AiBestType[1][1], 0) << "warships of no people";
}

TEST_F(TownProduction, EachPostureSplitsItsNeedOverTheClasses) {
  struct Case {
    int32_t posture;
    std::vector<std::string> shares;  // infantry, artillery, armour, bombers
  };
  // Need 120: even gives 60, 24, 30, 20 of 134; offensive 40, 24, 40, 24 of
  // 128; full offensive 30, 12, 60, 30 of 132.
  for (const Case& c : {Case{2, {"Typ=Rifles, C= 447%%", "Typ=Guns, C= 179%%", "Typ=Tanks, C= 223%%",
                                 "Typ=Bombers, C= 149%%"}},
                        Case{3, {"Typ=Rifles, C= 312%%", "Typ=Guns, C= 187%%", "Typ=Tanks, C= 312%%",
                                 "Typ=Bombers, C= 187%%"}},
                        Case{4, {"Typ=Rifles, C= 227%%", "Typ=Guns, C= 90%%", "Typ=Tanks, C= 454%%",
                                 "Typ=Bombers, C= 227%%"}}}) {
    ui.clearCalls();
    ai.FrontCount = 0;
    addFront(c.posture, 120);
    setAIProduction();
    const auto lines = shareLines();
    ASSERT_EQ(lines.size(), 12u);
    // Each share is the class's part of the summed demands times 1000, cut down to a whole number.
    // For example, 60 of 134 gives 447.7, printed as 447, and 24 of 128 gives 187.5, printed as
    // 187.
    EXPECT_EQ((std::vector<std::string>{lines[0], lines[2], lines[3], lines[10]}), c.shares) << c.posture;
  }
}

TEST_F(TownProduction, SlowUnitsOfAnOffensiveOnOneLandmassAskForTrucks) {
  addFront(3, 120);
  // Both formations are counted on front 1, and both area centres are put on landmass 1.
  const int32_t slow = placeAiFormation(1, 5, 3, 10);  // rifles and no lorries to carry them
  game.UnitFront[slow] = 1;
  const int32_t foreign = placeAiFormation(2, 8, 3, 10);
  game.UnitFront[foreign] = 1;
  ai.HexLandmass[4][4] = ai.HexLandmass[8][4] = 1;
  // The trucks share has no type, so it appears as index 1, land class 2, with an empty name. 40
  // of 158 gives 253 and 30 of 158 gives 189.
  setAIProduction();  // one N / 4 = 30 beside 40, 24, 40 and 24
  auto lines = shareLines();
  EXPECT_EQ(lines[0], "Typ=Rifles, C= 253%%");
  EXPECT_EQ(lines[1], "Typ=, C= 189%%");

  ui.clearCalls();
  // Once the enemy centre lies on landmass 2, the trucks share drops to 0.
  ai.HexLandmass[8][4] = 2;
  setAIProduction();
  lines = shareLines();
  EXPECT_EQ(lines[1], "Typ=, C= 0%%") << "the enemy lies on another landmass";
}

TEST_F(TownProduction, TheBestTypeScoresHighestAndTheLowerNumberWinsTies) {
  const int32_t equal = buildable("Equal", kLand, 1, 30);
  const int32_t unpriced = buildable("Free", kLand, 1, 90);
  game.TypeCost[unpriced] = 0;
  const int32_t unresearched = buildable("Secret", kLand, 1, 90);
  game.TypeResearchNeeded[unresearched] = 4;
  const int32_t longGuns = buildable("Long guns", kLand, 3, 0);
  game.TypeData[longGuns][attrIndex(Attr::ArtilleryRange)] = 1;
  game.TypeData[guns][attrIndex(Attr::HitPoints)] = 989;  // 999 in all
  addFront(1, 100);
  setAIProduction();
  EXPECT_EQ(ai.AiBestType[0][1], rifles) << equal << " ties and comes later";
  EXPECT_EQ(ai.AiBestType[0][3], longGuns) << "a hex of reach outweighs 1000 points";
  game.RegimeResearchOwned[1][4] = 1;
  setAIProduction();
  EXPECT_EQ(ai.AiBestType[0][1], unresearched);
}

TEST_F(TownProduction, TheSupplyRatioAndThePoliticalPointsDecideBeforeAnyType) {
  addFront(1, 100);
  // A supply ratio of 0 makes every own town produce -1, which is logged as Extra Supply.
  ai.AiSupplyRatio = 0;
  setAIProduction();
  EXPECT_EQ(game.HexProdSetting[2][2], -1);
  EXPECT_EQ(ui.aiLog().back(), "Town=X4Y4, Prod = Extra Supply");

  ai.AiSupplyRatio = 1;
  // With only 10 political points, each town's setting becomes 0, which is logged as PP.
  game.RegimePP[1] = 10;
  game.HexProdSetting[2][2] = game.HexProdSetting[4][4] = 5;
  setAIProduction();
  EXPECT_EQ(game.HexProdSetting[2][2], 0);
  EXPECT_EQ(game.HexProdSetting[4][4], 0);
  EXPECT_EQ(ui.aiLog().back(), "Town=X4Y4, Prod = PP");
}

TEST_F(TownProduction, WithoutNeutralTownsALowSecondDrawGivesPoliticalPoints) {
  // Handing the far town to regime 2 leaves no neutral town on the map.
  game.HexOwner[10][4] = 2;
  addFront(1, 100);
  // First town: the supply draw, then a second draw of 0.1 or less; second
  // town: the supply draw, a second draw above 0.1 and one class draw.
  const double seed = seedWhere([](const auto& d) { return float(d[1]) <= 0.1f && float(d[3]) > 0.1f; }, 5);
  randomize(seed);
  for (int i = 0; i < 5; ++i) rnd();
  const double after = rnd();
  randomize(seed);
  setAIProduction();
  EXPECT_EQ(game.HexProdSetting[2][2], 0);
  EXPECT_EQ(game.HexProdSetting[4][4], rifles);
  EXPECT_EQ(rnd(), after) << "two draws for the first town, three for the second";
}

TEST_F(TownProduction, ACoastalTownIsOfferedShipsFirstAndLandFromTheSixthTry) {
  addFront(1, 100);
  // The town at (4,4), already producing 9, takes no draw at all.
  game.HexProdPoints[4][4] = 1000;  // points equal to the population: left alone
  game.HexProdSetting[4][4] = 9;
  randomize(11);
  // Eight draws go to (2,2), which borders the sea: supply, political points, five class draws
  // offered to ships, and the sixth to land, which yields rifles.
  for (int i = 0; i < 8; ++i) rnd();
  const double after = rnd();
  randomize(11);
  setAIProduction();
  EXPECT_EQ(game.HexProdSetting[2][2], rifles);
  EXPECT_EQ(game.HexProdSetting[4][4], 9);
  EXPECT_EQ(rnd(), after) << "supply, political points and six class draws";
}

TEST_F(TownProduction, ATownUnderWayLowersItsClassShare) {
  // Posture 3 with a need of 120 gives infantry and armour 312 each, and artillery and bombers 187
  // each.
  addFront(3, 120);  // infantry and armour 312 each, artillery and bombers 187
  game.HexPopulation[2][2] = 3000;
  game.HexProdPoints[2][2] = 3001;
  // Production points above the population mark (2,2) as under way. It takes no draw, so only
  // (4,4) picks.
  game.HexProdSetting[2][2] = rifles;  // 3000 of 4000 people: 750 off, to 0
  randomize(5);
  const double pick = [] {
    rnd();
    rnd();
    // (4,4) uses its first two draws for supply and political points. The third is weighted over
    // the remaining shares, 187 + 312 + 187 = 686, in class order: artillery, armour, bombers.
    return rnd() * (312 + 187 + 187);
  }();
  randomize(5);
  setAIProduction();
  const int32_t expected = pick <= 187 ? guns : pick <= 187 + 312 ? tanks : bombers;
  EXPECT_EQ(game.HexProdSetting[4][4], expected);
  EXPECT_EQ(game.HexProdSetting[2][2], rifles);
}

TEST_F(TownProduction, AFirstHeadquartersWithoutNeedEndsTheDecisionsForAll) {
  // Met first in map order, and no front lies in its zone.
  const int32_t other = placeAiFormation(1, 2, 5, 0);
  game.UnitSHQSlot[other] = 2;
  addFront(1, 100);
  game.HexProdSetting[2][2] = game.HexProdSetting[4][4] = 7;
  setAIProduction();
  EXPECT_EQ(shareLines().size(), 0u);
  EXPECT_EQ(game.HexProdSetting[2][2], 7);
  EXPECT_EQ(game.HexProdSetting[4][4], 7);
}

TEST_F(TownProduction, AFallbackTypeMustBeOneTheTownCouldBuild) {
  addFront(1, 100);
  // The rifles cannot live among people 2, so the priced levy is chosen at (2,2), while (4,4)
  // keeps the rifles.
  game.HexPeople[2][2] = 2;  // nobody of people 2 may live with the rifles
  const int32_t levy = buildable("Levy", kLand, 1, 1);
  game.TypePeopleLiving[levy][2] = 1;
  const int32_t unpricedLevy = buildable("Free levy", kLand, 1, 1);
  game.TypeCost[unpricedLevy] = 0;
  game.TypePeopleLiving[unpricedLevy][2] = 1;
  setAIProduction();
  EXPECT_EQ(game.HexProdSetting[2][2], levy);
  EXPECT_EQ(game.HexProdSetting[4][4], rifles);
  game.TypePeopleLiving[levy][2] = 0;
  setAIProduction();
  // With the levy removed, only the unpriced levy could live at (2,2). The town gets 0 and is
  // logged with an empty type name.
  EXPECT_EQ(game.HexProdSetting[2][2], 0) << "never a type without a price";
  const auto log = ui.aiLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "Town=X2Y2, Prod = "), log.end());
}

// Across the sea: no cargo ships on the front and an enemy area whose centre
// has no owner.
TEST_F(TownProduction, AFrontAcrossTheSeaAsksForCargoShipsUnlessTheRegimeHasEnough) {
  const int32_t cargo = buildable("Cargo", kNaval, 2, 5);
  // No land border remains, the enemy area moves to landmass 2, and its centre at (8,4) loses its
  // owner.
  ai.AreaAdjLand.set(1, 2, 0);
  ai.AreaLandmass.at(2) = 2;
  game.HexOwner[8][4] = 0;
  addFront(1, 100);
  // The regime's own land weight is 0, which its cargo capacity 0 carries:
  // ten times the need goes to infantry, trucks and bombers.
  setAIProduction();
  auto lines = shareLines();
  // The printed shares 500, 166 and 333 show a ratio of 3 : 1 : 2 between infantry, trucks and
  // bombers.
  EXPECT_EQ(lines[0], "Typ=Rifles, C= 500%%");
  EXPECT_EQ(lines[1], "Typ=, C= 166%%");
  EXPECT_EQ(lines[5], "Typ=Cargo, C= 0%%");
  EXPECT_EQ(lines[10], "Typ=Bombers, C= 333%%");

  ui.clearCalls();
  // A weight of 10 with no ship to carry it gives the cargo class the whole 1000.
  placeAiFormation(1, 5, 5, 10);  // weight 10 and no ship
  setAIProduction();
  lines = shareLines();
  EXPECT_EQ(lines[5], "Typ=Cargo, C= 1000%%");
}

TEST_F(TownProduction, EnemyAirPowerAsksForFightersUpTo200) {
  const int32_t fighters = buildable("Fighters", kAir, 1, 20);
  addFront(1, 100);
  const int32_t enemyWing = placeAiWing(2, 8, 2);
  setTestTroops(enemyWing, 1, fighters, 10);
  // 83.3 of 183.3 gives 454 for the fighters and 545 for the infantry.
  setAIProduction();  // 10 x (10 / 3 + 5) = 83.3 against 100 infantry
  auto lines = shareLines();
  EXPECT_EQ(lines[0], "Typ=Rifles, C= 545%%");
  EXPECT_EQ(lines[8], "Typ=Fighters, C= 454%%");
  ui.clearCalls();
  setTestTroops(enemyWing, 1, fighters, 30);
  setAIProduction();
  lines = shareLines();
  // 30 × (30 / 3 + 5) = 450 is capped at 200, and 200 of 300 gives 666.
  EXPECT_EQ(lines[8], "Typ=Fighters, C= 666%%") << "capped at 200 against 100";
}

TEST(SeaLift, TheCodeComparesTheWeightOnTheFrontWithItsCargoCapacity) {
  buildAiMap({"1111~~2222", "1111~~2222", "1A11~~22B2", "1111~~2222"});
  clearAIMaps();
  ai.AreaCount = 2;
  // Only columns 1 to 4 of rows 1 to 4 form area 1. Sea columns 5 and 6 separate it from the enemy
  // centre at (9,3), which carries a target value of 1000.
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y) game.HexArea[x][y] = 1;
  ai.AreaX.at(2) = 9;
  ai.AreaY.at(2) = 3;
  ai.FrontCount = 1;
  ai.FrontOwnArea.at(1) = 1;
  ai.FrontEnemyArea.at(1) = 2;
  ai.AreaTargetValue.at(2) = 1000;
  const StockTypes types = addStockTypes();
  const int32_t troops = placeAiFormation(1, 2, 2, 0);
  game.UnitFront[troops] = 1;
  const int32_t fleet = placeAiFleet(1, 5, 2);
  game.UnitFront[fleet] = 1;
  struct Case {
    int32_t infantry, ships, code;
  };
  // Infantry weigh 5 each, a cargo ship carries 100.
  for (const Case& c : {Case{20, 0, 0}, Case{61, 1, 0}, Case{60, 1, 3}, Case{21, 1, 3}, Case{20, 1, 2},
                        Case{0, 1, 2}}) {
    setTestTroops(troops, 1, types.infantry, c.infantry);
    setTestTroops(fleet, 2, types.cargoShip, c.ships);
    EXPECT_EQ(rateSeaLift(1), c.code) << c.infantry << " " << c.ships;
  }
  // With the enemy centre ownerless, no ships now gives 1 instead of 0, while any capacity still
  // gives 2.
  game.HexOwner[9][3] = 0;  // a weak enemy
  setTestTroops(fleet, 2, types.cargoShip, 0);
  EXPECT_EQ(rateSeaLift(1), 1);
  setTestTroops(fleet, 2, types.cargoShip, 1);
  EXPECT_EQ(rateSeaLift(1), 2) << "weak but with capacity";

  setTestTroops(troops, 1, types.infantry, 60);  // 300 against 100
  // 300 against 100 still counts as enough, but 305 does not, the same threefold limit as code 3.
  EXPECT_EQ(hasEnoughSeaLift(), 1);
  setTestTroops(troops, 1, types.infantry, 61);
  EXPECT_EQ(hasEnoughSeaLift(), 0);
}

class Research : public ::testing::Test {
protected:
  void SetUp() override {
    buildAiMap({"1A11", "1111"});
    // Regime 1 has 30 points; field 3 costs 15 and field 7 costs 5. Every other field has no cost
    // and is never bought.
    game.RegimePP[1] = 30;
    game.ResearchCost[3] = 15;
    game.ResearchCost[7] = 5;
    game.ResearchNeed1[3] = 9;  // not owned, and bought all the same
  }
  ScriptedFrontend ui;
};

TEST_F(Research, OnAHighDrawFieldsAreBoughtInOrderWhileTenPointsStayOver) {
  // A first draw of 0.8 or more is needed before anything is bought.
  const double seed = seedWhere([](const auto& d) { return float(d[0]) >= 0.8f; }, 1);
  randomize(seed);
  doAIResearch();
  // Field 3 is bought because 15 + 10 is below 30. That leaves 15, and field 7 fails the same
  // test.
  EXPECT_EQ(game.RegimeResearchOwned[1][3], 1);
  EXPECT_EQ(game.RegimeResearchOwned[1][7], 0) << "5 + 10 is not below 15";
  EXPECT_EQ(game.RegimePP[1], 15);
  EXPECT_EQ(game.RegimeResearchOwned[1][1], 0) << "a field without a cost";
  EXPECT_TRUE(ui.aiLog().empty());

  game.RegimePP[1] = 100;
  randomize(seed);
  // Replaying the seed with 100 points skips the owned field 3 and buys field 7, leaving 95.
  doAIResearch();
  EXPECT_EQ(game.RegimeResearchOwned[1][7], 1);
  EXPECT_EQ(game.RegimePP[1], 95) << "an owned field is not bought again";
}

TEST_F(Research, ALowDrawOrANeutralTownBuysNothing) {
  const double low = seedWhere([](const auto& d) { return float(d[0]) < 0.8f; }, 1);
  randomize(low);
  doAIResearch();
  EXPECT_EQ(game.RegimePP[1], 30);

  // An ownerless town of population 1 counts as free. With a free town present, doAIResearch
  // returns before drawing, so the next rnd() after it still yields the seed's first draw.
  game.HexOwner[1][1] = 0;
  game.HexPopulation[1][1] = 1;
  EXPECT_EQ(countFreeTowns(), 1);
  const double high = seedWhere([](const auto& d) { return float(d[0]) >= 0.8f; }, 1);
  randomize(high);
  const double first = rnd();
  randomize(high);
  doAIResearch();
  EXPECT_EQ(game.RegimePP[1], 30);
  EXPECT_EQ(rnd(), first) << "no draw was taken";
}

}  // namespace
