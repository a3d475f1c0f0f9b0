#include <gtest/gtest.h>

#include <cstdint>

#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/turn_supply.h"

namespace {

// Row 2 of an own strip: every hex east of the SHQ at (1, 2) costs one more.
class TurnSupplyTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetTurnTestGame(14, 3);
    ownWholeMap(1);
    setEngineVar(Ev::ShqRange, 10);
    shq = addTestUnit(1, 0, 1, 2);
    game.UnitSHQSlot[shq] = 1;
    game.UnitSupply[shq] = 0;
  }

  int32_t formation(int x, int32_t hq, int32_t theater = 0) {
    const int32_t w = addTestUnit(1, theater, x, 2);
    game.UnitHQ[w] = hq;
    game.UnitSupply[w] = 0;
    return w;
  }

  int32_t thq(int x) {
    const int32_t t = formation(x, shq);
    game.UnitIsTHQ[t] = 1;
    return t;
  }

  int32_t shq = 0;
};

struct DistanceCase {
  int cost;
  int level;
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << "cost " << c.cost; }

class SupplyByDistance : public TurnSupplyTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(SupplyByDistance, FromTheSHQ) {
  const int32_t w = formation(1 + GetParam().cost, shq);
  doTurnSupply();
  EXPECT_EQ(game.HexSHQSupplyCost[1 + GetParam().cost][2][1], GetParam().cost <= 10 ? GetParam().cost : 999);
  EXPECT_EQ(game.UnitSupply[w], GetParam().level);
}

// Range 10: exactly half the range still gets everything; beyond 0.9 of it a fifth.
INSTANTIATE_TEST_SUITE_P(Costs, SupplyByDistance,
                         ::testing::Values(DistanceCase{1, 100}, DistanceCase{5, 100}, DistanceCase{6, 90},
                                           DistanceCase{7, 80}, DistanceCase{8, 60}, DistanceCase{9, 40},
                                           DistanceCase{10, 20}, DistanceCase{11, 0}));

TEST_F(TurnSupplyTest, ThroughATacticalHQ) {
  const int32_t t = thq(2);
  const int32_t near = formation(5, t);    // 3 steps from its THQ
  const int32_t far = formation(9, t);     // beyond the 5-hex search: engine variable 234
  const int32_t fleet = formation(8, t, 1);
  doTurnSupply();
  EXPECT_EQ(game.UnitSupply[near], 80);          // 100 x 80 / 100
  EXPECT_EQ(game.UnitSupply[far], 24);           // 100 x 0.4 x 0.6
  EXPECT_EQ(game.UnitSupply[fleet], 100);        // no THQ distance at sea
  EXPECT_EQ(game.UnitSupply[t], 100);
}

TEST_F(TurnSupplyTest, ShortageEmptiesTheStockAndSharesWhatThereIs) {
  const int32_t needy = addTestType({.theater = 0});
  game.TypeData[needy][11] = 10;
  const int32_t w = formation(3, shq);
  setTestTroops(w, 1, needy, 10);
  game.UnitReadiness[w] = 10;  // need x (100 + 10 - 10) / 100
  game.HexLandscape[4][2] = 3;
  game.HexPopulation[4][2] = 500;
  game.HexSupplySHQ[4][2] = shq;  // 500 / 100 x 100 / 10 = 50 points
  doTurnSupply();
  EXPECT_EQ(game.UnitSupplyPoints[shq], 50);
  EXPECT_EQ(game.UnitSupplyNeedTotal[shq], 100);
  EXPECT_EQ(game.UnitSupplyPoints[w], 100);
  EXPECT_EQ(game.UnitSupply[w], 50);
  EXPECT_EQ(game.UnitSupply[shq], 0);
  EXPECT_EQ(game.UnitReadiness[shq], 25);
  EXPECT_EQ(game.UnitXP[shq], 25);
}

TEST_F(TurnSupplyTest, StockIsCappedByWhatTheTownsDeliver) {
  game.UnitSupply[shq] = 5000;
  game.HexLandscape[4][2] = 3;
  game.HexPopulation[4][2] = 500;
  game.HexSupplySHQ[4][2] = shq;
  doTurnSupply();
  EXPECT_EQ(game.UnitSupply[shq], 100);  // 50 x engine variable 217

  game.HexSupplySHQ[4][2] = 0;
  game.UnitSupply[shq] = 5000;
  doTurnSupply();
  EXPECT_EQ(game.UnitSupply[shq], 0);

  game.UnitSupply[shq] = 900;  // below engine variable 218: kept
  doTurnSupply();
  EXPECT_EQ(game.UnitSupply[shq], 900);
}

TEST_F(TurnSupplyTest, TownSetToSupplyAndComputerBonusMultiply) {
  game.HexLandscape[4][2] = 3;
  game.HexPopulation[4][2] = 500;
  game.HexDamage[4][2] = 20;
  game.HexSupplySHQ[4][2] = shq;
  game.HexProdSetting[4][2] = -1;
  doTurnSupply();
  EXPECT_EQ(game.UnitSupplyPoints[shq], 120);  // Int(500 / 100 x 80 / 10) x 3

  game.RegimeAI[1] = 1;
  game.AIProductionBonus = 1;
  doTurnSupply();
  EXPECT_EQ(game.UnitSupplyPoints[shq], 240);
}

TEST_F(TurnSupplyTest, ZeroPopulationDividerDeliversNothing) {
  setEngineVar(Ev::PopulationDivider, 0);
  game.HexLandscape[4][2] = 3;
  game.HexPopulation[4][2] = 500;
  game.HexSupplySHQ[4][2] = shq;
  const int32_t w = formation(3, shq);
  doTurnSupply();
  EXPECT_EQ(game.UnitSupplyPoints[shq], 0);
  EXPECT_EQ(game.UnitSupply[w], 100);
}

TEST_F(TurnSupplyTest, OpenShoreCutsTheLevel) {
  paintTestLandscape({"..............", "u~............", ".............."});
  game.HexOwner[2][2] = 0;
  const int32_t w = formation(3, shq);
  doTurnSupply();
  // Round the water over row 1 is as cheap, and a land route beats a landing.
  EXPECT_EQ(game.HexSHQPortX[3][2][1], 0);
  EXPECT_EQ(game.UnitSupply[w], 100);

  paintTestOwners({"22222222222222", "1.111111111111", "22222222222222"});
  doTurnSupply();
  EXPECT_EQ(game.HexSHQPortX[3][2][1], -1);
  EXPECT_EQ(game.HexSHQSeaLeg[3][2][1], 1);
  EXPECT_EQ(game.UnitSupply[w], 50);
}

TEST_F(TurnSupplyTest, DisruptionLowersSupplyAndRecovers) {
  const int32_t w = formation(3, shq);
  game.UnitDisruption[w] = 80;
  game.UnitOfficer[w] = 1;
  game.OfficerLandSkill[1] = 5;
  game.OfficerFame[1] = 16;
  game.UnitDisruption[shq] = 20;
  game.UnitOfficer[shq] = 2;
  game.OfficerLandSkill[2] = 2;
  game.OfficerFame[2] = 0;
  doTurnSupply();
  // D = (2 x 80 + 20) / 3 = 60.
  EXPECT_EQ(game.UnitSupply[w], 40);
  // Int(15 / 20 x 80) = 60, minus Int(sqrt 16) = 4, minus 10.
  EXPECT_EQ(game.UnitDisruption[w], 46);
  // The SHQ rounds: 18 / 20 x 20 = 18, minus 0, minus 10.
  EXPECT_EQ(game.UnitDisruption[shq], 8);
}

TEST_F(TurnSupplyTest, FleetsUnderItsTHQsAreSuppliedAnywhere) {
  const int32_t t = thq(2);
  const int32_t fleet = addTestUnit(1, 1, 14, 1);
  game.HexOwner[14][1] = 2;
  game.UnitHQ[fleet] = t;
  game.UnitSupply[fleet] = 0;
  doTurnSupply();
  EXPECT_EQ(game.HexSHQSupplyCost[14][1][1], 999);
  EXPECT_EQ(game.UnitSupply[fleet], 100);
}

TEST_F(TurnSupplyTest, CarriedUnitTakesItsCarriersLevel) {
  const int32_t fleet = formation(8, shq, 1);
  const int32_t cargo = addTestUnit(1, 0, 0, 0);
  game.UnitCargo[fleet] = cargo;
  game.UnitSupply[cargo] = 0;
  doTurnSupply();
  EXPECT_EQ(game.UnitSupply[fleet], 80);
  EXPECT_EQ(game.UnitSupply[cargo], 80);
}

TEST_F(TurnSupplyTest, OnlyAttachedFormationsOfOwnSHQsOnOwnLand) {
  const int32_t loose = formation(3, 0);
  const int32_t t = thq(4);
  const int32_t inner = formation(5, t);
  const int32_t t2 = formation(6, t);
  game.UnitIsTHQ[t2] = 1;
  const int32_t tooDeep = formation(7, t2);
  doTurnSupply();
  EXPECT_EQ(game.UnitSupply[loose], 0);
  EXPECT_GT(game.UnitSupply[inner], 0);
  EXPECT_EQ(game.UnitSupply[tooDeep], 0);

  game.HexOwner[1][2] = 2;  // the SHQ stands on land it does not own
  game.UnitSupply[inner] = 0;
  doTurnSupply();
  EXPECT_EQ(game.UnitSupply[inner], 0);
  EXPECT_EQ(game.HexSHQSupplyCost[2][2][1], 999);
}

// A formation's need at readiness and attrition figures a file may hold at
// either end of 32 bits: 100 + attrition - readiness is worked in 64 bits,
// and the need it gives is stored saturated.
TEST_F(TurnSupplyTest, NeedAtTheEdgesOfReadinessAndAttrition) {
  const int32_t needy = addTestType({.theater = 0});
  game.TypeData[needy][11] = 10;
  struct Case {
    int32_t readiness;
    int32_t attrition;
    int32_t need;  // 10 troops needing 10 each, times the percentage
  } cases[] = {
      {INT32_MIN, 10, INT32_MAX},  // 110 + 2^31 percent
      {100, INT32_MAX, INT32_MAX},
      {INT32_MAX, 10, 10},         // the percentage never drops below 10
      {100, INT32_MIN, 10},
      {60, 10, 50},
  };
  for (const Case& c : cases) {
    const int32_t w = formation(3, shq);
    setTestTroops(w, 1, needy, 10);
    game.UnitReadiness[w] = c.readiness;
    setEngineVar(Ev::ReadinessAttritionInSupply, c.attrition);
    doTurnSupply();
    EXPECT_EQ(game.UnitSupplyPoints[w], c.need) << "readiness " << c.readiness << ", attrition " << c.attrition;
    game.HexUnit[3][2] = {};
    game.UnitRegime[w] = 0;
  }
}

// The stock settled after a turn's supply never goes below nothing, whatever
// the cap factor, the threshold and the factor of towns set to supply: a town
// delivering 50 and a stock of 5000 to begin with.
TEST_F(TurnSupplyTest, StockNeverFallsBelowNothing) {
  struct Case {
    const char* what;
    int32_t capFactor;     // engine variable 217
    int32_t alwaysAllowed; // engine variable 218
    int32_t townFactor;    // engine variable 237, for a town set to supply
  } cases[] = {
      {"cap factor at its lowest", INT32_MIN, 1000, 1},
      {"cap factor below nothing", -3, INT32_MIN, 1},
      {"town factor at its lowest", 2, 1000, INT32_MIN},
      {"town factor below nothing", 2, INT32_MIN, -1000},
  };
  game.HexLandscape[4][2] = 3;
  game.HexPopulation[4][2] = 500;
  game.HexSupplySHQ[4][2] = shq;
  game.HexProdSetting[4][2] = -1;
  for (const Case& c : cases) {
    setEngineVar(Ev::ShqStockMultiplier, c.capFactor);
    setEngineVar(Ev::ShqAlwaysAllowedStock, c.alwaysAllowed);
    setEngineVar(Ev::SupplyProductionMultiplier, c.townFactor);
    game.UnitSupply[shq] = 5000;
    doTurnSupply();
    EXPECT_EQ(game.UnitSupply[shq], 0) << c.what;
  }
}

}  // namespace
