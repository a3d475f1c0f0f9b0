/*
 * Checks the forces phase of random scenario generation on the global game that
 * RandomScenarioTest's generate fills. Each regime gets a supreme headquarters in its start town
 * and a THQ one hex east, and a computer regime also gets a formation two hexes east. One test
 * fills every unit record so generation must stop and leave the earlier 10 by 10 map as it was.
 * StartingForcesTest builds a sea map by hand so that giveStartingForces can be tested alone at a
 * chosen town. unitsOf, hexOf and expectTroops read the unit and hex arrays straight from game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "random_fixture.h"
#include "setup/random_phases.h"
#include "state/engine_vars.h"

namespace {

// Units come back in record order, 1 to UnitCount. The test below relies on that order and takes
// index 0 as the SHQ, 1 as the THQ and 2 as the formation.
std::vector<int> unitsOf(int regime) {
  std::vector<int> units;
  for (int u = 1; u <= game.UnitCount; ++u)
    if (game.UnitRegime[u] == regime) units.push_back(u);
  return units;
}

// Scans columns, then rows, then stack slots, and returns the first hex holding the unit. A unit
// standing on no hex gives a default-constructed HexXY.
HexXY hexOf(int unit) {
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      for (int k = 1; k <= kStackSlots; ++k)
        if (game.HexUnit[x][y][k] == unit) return {x, y};
  return {};
}

// Expected values for the unit fields that expectTroops compares, in the order those comparisons
// take them.
struct Garrison {
  int inf, infQty, mob, mobQty, readiness, xp;
};

// Beyond the Garrison values, every starting unit must have no artillery, armour, disruption or
// movement points, stand on land, and have a named officer of its own regime.
void expectTroops(int u, const Garrison& g) {
  EXPECT_EQ(game.UnitInfType[u], g.inf);
  EXPECT_EQ(game.UnitInfQty[u], g.infQty);
  EXPECT_EQ(game.UnitMobType[u], g.mob);
  EXPECT_EQ(game.UnitMobQty[u], g.mobQty);
  EXPECT_EQ(game.UnitArtQty[u], 0);
  EXPECT_EQ(game.UnitArmQty[u], 0);
  EXPECT_EQ(game.UnitReadiness[u], g.readiness);
  EXPECT_EQ(game.UnitXP[u], g.xp);
  EXPECT_EQ(game.UnitDisruption[u], 0);
  EXPECT_EQ(game.UnitTheater[u], kLand);
  EXPECT_EQ(game.UnitMP[u], 0);
  // ASSERT_GT returns from this helper only, so OfficerRegime is never read at index 0 and the
  // calling test carries on.
  const int o = game.UnitOfficer[u];
  ASSERT_GT(o, 0);
  EXPECT_EQ(game.OfficerRegime[o], game.UnitRegime[u]);
  EXPECT_FALSE(game.OfficerName[o].empty());
}

TEST_F(RandomScenarioTest, EveryRegimeGetsItsHeadquartersAndAComputerAFormation) {
  generate({.size = "40", .land = "60", .seed = "9", .regimes = 4, .computers = {2, 3}});
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    const bool computer = r == 2 || r == 3;
    EXPECT_EQ(game.RegimeAI[r], computer ? 1 : 0) << "the regime keeps who plays it";
    const std::vector<int> units = unitsOf(r);
    // Each regime has an SHQ and a THQ, and only a computer regime has the extra formation, so a
    // regime has 3 units or 2.
    ASSERT_EQ(units.size(), computer ? 3u : 2u);
    const int shq = units[0], thq = units[1];

    const HexXY town = hexOf(shq);
    EXPECT_EQ(game.HexUnit[town.x][town.y][1], shq);
    // The name is cut to 16 characters, so "SHQ New Amsterdam" (17) becomes "SHQ New Amsterda", as
    // a later test shows.
    EXPECT_EQ(game.UnitName[shq], ("SHQ " + game.HexName[town.x][town.y]).substr(0, 16));
    EXPECT_EQ(game.UnitSprite[shq], game.RegimeBaseHexSprite[r] + 240);
    EXPECT_EQ(game.UnitSHQSlot[shq], 1);
    EXPECT_EQ(game.RegimeSHQ[r][1], shq);
    EXPECT_EQ(game.UnitIsTHQ[shq], 0);
    EXPECT_EQ(game.UnitHQ[shq], 0);
    expectTroops(shq, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(game.HexSupplySHQ[town.x][town.y], shq);
    EXPECT_EQ(game.HexProdSetting[town.x][town.y], 1);
    EXPECT_EQ(game.HexOwner[town.x][town.y], r);

    const HexXY thqHex = hexOf(thq);
    EXPECT_EQ(thqHex.x, town.x + 1);
    EXPECT_EQ(thqHex.y, town.y);
    EXPECT_EQ(game.UnitName[thq], "1st THQ") << "numbered for a person too";
    EXPECT_EQ(game.UnitIsTHQ[thq], 1);
    EXPECT_EQ(game.UnitHQ[thq], shq);
    EXPECT_EQ(game.UnitSprite[thq], game.RegimeBaseHexSprite[r] + 220);
    EXPECT_EQ(game.RegimeTHQ[r][game.UnitTHQSlot[thq]], thq) << "numbered as the map numbers it";
    expectTroops(thq, {1, 40, 2, 3, 100, 50});
    EXPECT_EQ(game.HexOwner[thqHex.x][thqHex.y], r);
    EXPECT_TRUE(game.HexLandscape[thqHex.x][thqHex.y] == kGrass || game.HexLandscape[thqHex.x][thqHex.y] == kUrban);

    // Each regime starts from 20 PP less the THQ's cost, and a computer also pays for its land
    // unit. With costs of 5 and 8, a computer keeps 7 and a person keeps 15.
    int pp = 20 - engineVar(Ev::CostThq);
    if (computer) {
      const int f = units[2];
      const HexXY fHex = hexOf(f);
      // The x is clamped to MapWidth, so at the edge the formation shares the THQ's hex; see the
      // edge test.
      EXPECT_EQ(fHex.x, std::min(town.x + 2, game.MapWidth));
      EXPECT_EQ(fHex.y, town.y);
      EXPECT_EQ(game.UnitName[f], "2nd Bataljon");
      // A formation's counter is worked out from its troops, as the map shows it.
      EXPECT_EQ(game.UnitSprite[f] % 20, game.RegimeBaseHexSprite[r]);
      EXPECT_EQ(game.UnitHQ[f], thq);
      EXPECT_EQ(game.UnitIsTHQ[f], 0);
      expectTroops(f, {1, 40, 2, 4, 100, 50});
      EXPECT_EQ(game.HexOwner[fHex.x][fHex.y], r);
      pp -= engineVar(Ev::CostLandUnit);
    }
    EXPECT_EQ(game.RegimePP[r], pp);
  }
  EXPECT_EQ(game.CurrentRegime, 0);
}

// Ten regimes with nine computers give 10 SHQs, 10 THQs and 9 formations, 29 units in all. Each
// must stand on exactly one stack slot, and every stack must belong to its slot-1 unit's regime
// and to the hex owner.
TEST_F(RandomScenarioTest, CrowdedMapsPutEveryUnitOnTheMapInAStackOfItsOwnRegime) {
  for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
    SCOPED_TRACE(seed);
    generate({.size = "20", .land = "100", .seed = seed, .regimes = 10, .computers = {2, 3, 4, 5, 6, 7, 8, 9, 10}});
    // Indexed by unit number, with slot 0 unused; a count other than 1 means a unit is missing or
    // placed twice.
    std::vector<int> seen(static_cast<std::size_t>(game.UnitCount + 1), 0);
    for (int x = 1; x <= game.MapWidth; ++x) {
      for (int y = 1; y <= game.MapHeight; ++y) {
        for (int k = 1; k <= kStackSlots; ++k) {
          const int u = game.HexUnit[x][y][k];
          if (u == 0) continue;
          ++seen[static_cast<std::size_t>(u)];
          EXPECT_EQ(game.UnitRegime[u], game.UnitRegime[game.HexUnit[x][y][1]]) << x << "," << y;
          EXPECT_EQ(game.HexOwner[x][y], game.UnitRegime[u]) << x << "," << y;
        }
      }
    }
    EXPECT_EQ(game.UnitCount, 10 + 10 + 9);
    for (int u = 1; u <= game.UnitCount; ++u) EXPECT_EQ(seen[static_cast<std::size_t>(u)], 1) << "unit " << u;
  }
}

TEST_F(RandomScenarioTest, AGenerationThatCannotFinishLeavesTheGameAsBeforeThePress) {
  // Every unit record taken: the first headquarters finds none.
  for (int u = 1; u <= kMaxUnits; ++u) game.UnitRegime[u] = 11;
  game.UnitCount = kMaxUnits;
  game.EditMode = 1;  // as the base scenario's import leaves it
  RandomScenarioRules rules;
  EXPECT_EQ(pressStart(rules, {}), RandomOutcome::Stopped);
  EXPECT_FALSE(rules.form18key) << "the window stays open";
  ASSERT_EQ(ui.messages().size(), 1u);
  // The 10-wide all-grass map with no population is the state from before the press, and EditMode
  // keeps its 1.
  EXPECT_EQ(game.MapWidth, 10);
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) {
      EXPECT_EQ(game.HexLandscape[x][y], kGrass);
      EXPECT_EQ(game.HexPopulation[x][y], 0);
    }
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_EQ(game.CurrentRegime, 0);
}

// A hand-made map: the forces phase alone at a start town.
class StartingForcesTest : public RandomScenarioTest {
protected:
  // The map is 20 by 20 and all sea, with two regimes; each test adds its towns with town().
  void SetUp() override {
    RandomScenarioTest::SetUp();
    game.MapWidth = game.MapHeight = 20;
    game.EditMode = 0;
    for (int x = 1; x <= 20; ++x)
      for (int y = 1; y <= 20; ++y) game.HexLandscape[x][y] = kSea;
    game.RegimeCount = 2;
  }
  void town(int x, int y, const std::string& name, int owner, int pop) {
    game.HexLandscape[x][y] = kUrban;
    game.HexName[x][y] = name;
    game.HexOwner[x][y] = owner;
    game.HexPopulation[x][y] = pop;
    game.HexPeople[x][y] = 3;
  }
};

// The start town is at 5,5, a forest at 6,5 takes the THQ, and Leeds at 7,5 takes the computer's
// formation. Leeds keeps its land, population, name and people, but its owner becomes regime 1.
TEST_F(StartingForcesTest, ALongTownNameIsCutAndAnIslandTownEastPassesToTheComputer) {
  town(5, 5, "New Amsterdam", 1, 2500);
  game.HexLandscape[6][5] = kForest;
  town(7, 5, "Leeds", 0, 1000);
  game.RegimeAI[1] = 1;
  ASSERT_TRUE(giveStartingForces(1, 5, 5));
  EXPECT_EQ(game.UnitName[game.HexUnit[5][5][1]], "SHQ New Amsterda");
  EXPECT_EQ(game.HexLandscape[6][5], kGrass) << "forest under the THQ becomes plains";
  EXPECT_EQ(game.HexLandscape[7][5], kUrban);
  EXPECT_EQ(game.HexPopulation[7][5], 1000);
  EXPECT_EQ(game.HexName[7][5], "Leeds");
  EXPECT_EQ(game.HexPeople[7][5], 3);
  EXPECT_EQ(game.HexOwner[7][5], 1);
  EXPECT_GT(game.HexUnit[7][5][1], 0);
}

// Oslo at 19,4 puts the THQ at 20,4, the last column. The formation's x is min(21, 20) = 20, so it
// goes into slot 2 of the THQ's stack.
TEST_F(StartingForcesTest, AtTheMapsEdgeTheFormationStaysWithItsHeadquarters) {
  town(19, 4, "Oslo", 2, 2500);
  game.RegimeAI[2] = 1;
  ASSERT_TRUE(giveStartingForces(2, 19, 4));
  EXPECT_EQ(game.HexOwner[20][4], 2);
  const int thq = game.HexUnit[20][4][1];
  const int formation = game.HexUnit[20][4][2];
  ASSERT_GT(formation, 0);
  EXPECT_EQ(game.UnitIsTHQ[thq], 1);
  EXPECT_EQ(game.UnitHQ[formation], thq);
  EXPECT_EQ(game.UnitRegime[formation], 2);
  for (int k = 1; k <= kStackSlots; ++k) EXPECT_EQ(game.HexUnit[0][4][k], 0);
  EXPECT_EQ(game.SelX, 20) << "nothing is placed past the map";
}

// With RegimeAI left at 0, no formation is placed at 7,5, which stays sea, and no item-text prompt
// is shown.
TEST_F(StartingForcesTest, AHumanRegimeHasNoFormationAndNoPrompt) {
  town(5, 5, "Rome", 1, 2500);
  ASSERT_TRUE(giveStartingForces(1, 5, 5));
  EXPECT_FALSE(ui.called(ScriptedFrontend::Kind::ItemText));
  EXPECT_EQ(game.HexUnit[7][5][1], 0);
  EXPECT_EQ(game.HexLandscape[7][5], kSea);
  EXPECT_EQ(game.RegimeAI[1], 0);
}

}  // namespace
