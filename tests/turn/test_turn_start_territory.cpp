/*
 * Tests the turn-start territory steps on small turn-test maps: neutral land next to a regime
 * joins one ring per call, and enemy hexes join only when undefended, uncovered and at war. Towns
 * turn population into political points and production points into SHQ pool troops, and
 * calcPoolTransportCap totals the pool's transport capacity. Each test builds its map through the
 * fixtures and then calls one step directly, so each expectation traces that step's arithmetic
 * alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/turn_territory.h"

namespace {

class JoiningTest : public ::testing::Test {
protected:
  void SetUp() override { resetTurnTestGame(6, 6); }
};

// Regime 1 holds only (3, 3). The neutral land around it joins, while (5, 3) two hexes off and the
// sea at (4, 4) do not.
TEST_F(JoiningTest, NeutralLandNextToTheRegimeJoinsOneRingAtATime) {
  paintTestLandscape({"......", "......", "......", "...~..", "......", "......"});
  paintTestOwners({"......", "......", "..1...", "......", "......", "......"});
  // The neutral hex carries town data before it joins; after joining, its production setting and
  // SHQ link are cleared, and its stored production points are kept.
  game.HexPopulation[2][3] = 800;
  game.HexProdSetting[2][3] = 7;
  game.HexSupplySHQ[2][3] = 9;
  game.HexProdPoints[2][3] = 120;
  joinHexesAtTurnStart();
  EXPECT_EQ(game.HexOwner[2][3], 1);
  EXPECT_EQ(game.HexOwner[3][2], 1);
  EXPECT_EQ(game.HexOwner[3][4], 1);
  EXPECT_EQ(game.HexOwner[4][4], 0);  // sea never joins
  EXPECT_EQ(game.HexOwner[5][3], 0);  // two hexes away: next turn
  EXPECT_EQ(game.HexProdSetting[2][3], 0);
  EXPECT_EQ(game.HexSupplySHQ[2][3], 0);
  EXPECT_EQ(game.HexProdPoints[2][3], 120);
  EXPECT_EQ(game.HexRangeCost[2][3], 1);
  EXPECT_EQ(game.HexRangeCost[5][3], 0);
}

// With Ev::NeutralHexNoAutoJoin set, neutral (2, 3) stays neutral, yet the enemy hex (4, 3) next
// to an own unit on (3, 3) still joins regime 1.
TEST_F(JoiningTest, EngineVariableStopsNeutralJoiningOnly) {
  setEngineVar(Ev::NeutralHexNoAutoJoin, 1);
  paintTestOwners({"......", "......", "..12..", "......", "......", "......"});
  addTestUnit(1, 0, 3, 3);
  joinHexesAtTurnStart();
  EXPECT_EQ(game.HexOwner[2][3], 0);
  EXPECT_EQ(game.HexOwner[4][3], 1);
}

// enemyInHex puts an enemy unit on (4, 3) itself, and ownSHQOnly makes the only own neighbour an
// SHQ. peace sets the relation of both regimes to 1, and joins is the owner outcome the case
// expects.
struct EnemyCase {
  const char* name;
  bool enemyInHex;
  bool enemyNextToIt;  // on another hex of the same owner
  bool ownSHQOnly;
  bool peace;
  bool joins;
};

void PrintTo(const EnemyCase& c, std::ostream* os) { *os << c.name; }

class EnemyHexJoining : public JoiningTest, public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(EnemyHexJoining, UndefendedAndAtWar) {
  const EnemyCase& c = GetParam();
  // Own hex (3, 3) next to the enemy hex (4, 3); the enemy also owns (5, 3).
  paintTestOwners({"......", "......", "..122.", "......", "......", "......"});
  // Neutral joining is switched off so that only the enemy hex can change hands.
  setEngineVar(Ev::NeutralHexNoAutoJoin, 1);
  const int32_t own = addTestUnit(1, 0, 3, 3);
  if (c.ownSHQOnly) game.UnitSHQSlot[own] = 1;
  if (c.enemyInHex) addTestUnit(2, 0, 4, 3);
  if (c.enemyNextToIt) addTestUnit(2, 0, 5, 3);
  if (c.peace) game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 1;
  joinHexesAtTurnStart();
  // (4, 3) joins only in the Undefended case, where no enemy unit stands on it or on (5, 3), the
  // neighbour is an ordinary unit and the regimes are at war.
  EXPECT_EQ(game.HexOwner[4][3], c.joins ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyHexJoining,
                         ::testing::Values(EnemyCase{"Undefended", false, false, false, false, true},
                                           EnemyCase{"Held", true, false, false, false, false},
                                           EnemyCase{"Covered", false, true, false, false, false},
                                           EnemyCase{"OnlyAnSHQNextToIt", false, false, true, false, false},
                                           EnemyCase{"AtPeace", false, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every town test uses the hex (4, 4). It is linked to an SHQ in slot 3 at (1, 1) with supply cost
// 4 for that slot, and its product is a type costing 250.
class TownTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetTurnTestGame(6, 6);
    ownWholeMap(1);
    shq = addTestUnit(1, 0, 1, 1);
    game.UnitSHQSlot[shq] = 3;
    game.HexLandscape[kX][kY] = 3;
    game.HexSupplySHQ[kX][kY] = shq;
    game.HexSHQSupplyCost[kX][kY][3] = 4;
    type = addTestType({.theater = 0, .cost = 250});
  }

  static constexpr int kX = 4;
  static constexpr int kY = 4;
  int32_t shq = 0;
  int32_t type = 0;
};

// 1.5 points give 1 for sure and one more with a chance equal to the fraction. Reseeding before
// the call makes the town draw the same rnd() value the test just inspected, and twenty seeds must
// show both outcomes.
TEST_F(TownTest, PoliticalPointsWithAChanceOfOneMore) {
  game.HexPopulation[kX][kY] = 3000;  // q = 3000 / 2000 = 1.5
  std::set<int> gains;
  for (int seed = 1; seed <= 20; ++seed) {
    randomize(seed);
    const bool extra = rnd() < 0.5;
    randomize(seed);
    game.RegimePP[1] = 10;
    produceTownAtTurnStart(kX, kY);
    EXPECT_EQ(game.RegimePP[1], extra ? 12 : 11);
    gains.insert(game.RegimePP[1] - 10);
  }
  EXPECT_EQ(gains, (std::set<int>{1, 2}));
}

// Population 500 at 40 damage makes 300 points; one 250 unit leaves 50. Slot 1 is taken by another
// type, so the unit goes into slot 2.
TEST_F(TownTest, ProductionFillsThePoolAndKeepsTheRest) {
  game.HexPopulation[kX][kY] = 500;
  game.HexDamage[kX][kY] = 40;  // 300 points a turn
  game.HexProdSetting[kX][kY] = type;
  game.SHQPoolType[1][3][1] = 99;
  produceTownAtTurnStart(kX, kY);
  EXPECT_EQ(game.SHQPoolType[1][3][2], type);
  EXPECT_EQ(game.SHQPoolQty[1][3][2], 1);
  EXPECT_EQ(game.HexProdPoints[kX][kY], 50);

  produceTownAtTurnStart(kX, kY);  // 350: one more, 100 left
  EXPECT_EQ(game.SHQPoolQty[1][3][2], 2);
  EXPECT_EQ(game.HexProdPoints[kX][kY], 100);
}

// With only two pool slots and both holding other types there is no room, so the 500 points are
// kept and nothing is written outside slots 1 to 2.
TEST_F(TownTest, FullPoolKeepsThePoints) {
  setEngineVar(Ev::PoolSlots, 2);
  game.SHQPoolType[1][3][1] = 98;
  game.SHQPoolType[1][3][2] = 99;
  game.HexPopulation[kX][kY] = 500;
  game.HexProdSetting[kX][kY] = type;
  produceTownAtTurnStart(kX, kY);
  EXPECT_EQ(game.HexProdPoints[kX][kY], 500);
  EXPECT_EQ(game.SHQPoolQty[1][3][0], 0);
  EXPECT_EQ(game.SHQPoolQty[1][3][3], 0);
  EXPECT_EQ(game.SHQPoolType[1][3][3], 0);

  // 500 kept plus 500 new makes 1000, which buys four units at 250 with nothing left.
  game.SHQPoolType[1][3][2] = 0;  // a slot frees up: the points are spent
  produceTownAtTurnStart(kX, kY);
  EXPECT_EQ(game.SHQPoolQty[1][3][2], 4);
  EXPECT_EQ(game.HexProdPoints[kX][kY], 0);
}

// A town reached over two sea legs produces no troops and does not even bank points, but its
// people still give 4000 / 2000 = 2 political points, whole and so with no chance of one more.
TEST_F(TownTest, OverTheSeaNoTroopsButPoliticalPoints) {
  game.HexSHQSeaLeg[kX][kY][3] = 2;
  game.HexPopulation[kX][kY] = 500;
  game.HexProdSetting[kX][kY] = type;
  produceTownAtTurnStart(kX, kY);
  EXPECT_EQ(game.HexProdPoints[kX][kY], 0);

  game.HexPopulation[kX][kY] = 4000;
  game.HexProdSetting[kX][kY] = 0;
  game.RegimePP[1] = 0;
  produceTownAtTurnStart(kX, kY);
  EXPECT_EQ(game.RegimePP[1], 2);
}

TEST_F(TownTest, NothingWithoutAReachingSHQOfThisRegime) {
  game.HexPopulation[kX][kY] = 4000;
  game.HexProdSetting[kX][kY] = 0;
  auto yields = [&] {
    game.RegimePP[1] = 0;
    produceTownAtTurnStart(kX, kY);
    return game.RegimePP[1] > 0;
  };
  ASSERT_TRUE(yields());

  // Each condition is broken on its own and then restored, so any refusal comes from that
  // condition alone.
  game.HexSHQSupplyCost[kX][kY][3] = 31;  // beyond engine variable 230
  EXPECT_FALSE(yields());
  game.HexSHQSupplyCost[kX][kY][3] = 4;

  game.UnitSHQSlot[shq] = 0;  // no longer an SHQ
  // The cost under slot 0 is made reachable, so the refusal must come from the unit no longer
  // being an SHQ and not from range.
  game.HexSHQSupplyCost[kX][kY][0] = 0;
  EXPECT_FALSE(yields());
  game.UnitSHQSlot[shq] = 3;

  game.UnitRegime[shq] = 2;  // a captured town still names the enemy's SHQ
  EXPECT_FALSE(yields());
}

// A zero divider adds no points at all, rather than dividing by zero.
TEST_F(TownTest, ZeroPopulationPerPointYieldsNoPoints) {
  setEngineVar(Ev::PopPerPoliticalPoint, 0);
  game.HexPopulation[kX][kY] = 4000;
  game.RegimePP[1] = 5;
  produceTownAtTurnStart(kX, kY);
  EXPECT_EQ(game.RegimePP[1], 5);
}

// Land transport adds carry capacity times quantity to the mobility cap (10 x 10 = 100), sea
// transport to the cargo cap (100 x 2 = 200). The ordinary troops in slot 2 add to neither.
TEST_F(TownTest, PoolTransportCapacity) {
  const int32_t trucks = addTestType({.theater = 0, .typeClass = 2, .carryCap = 10});
  const int32_t ships = addTestType({.theater = 1, .typeClass = 2, .carryCap = 100});
  game.SHQPoolType[1][3][1] = trucks;
  game.SHQPoolQty[1][3][1] = 10;
  game.SHQPoolType[1][3][2] = type;
  game.SHQPoolQty[1][3][2] = 50;
  game.SHQPoolType[1][3][3] = ships;
  game.SHQPoolQty[1][3][3] = 2;
  calcPoolTransportCap();
  EXPECT_EQ(game.SHQPoolMobCap[1][3], 100);
  EXPECT_EQ(game.SHQPoolCargoCap[1][3], 200);
}

}  // namespace
