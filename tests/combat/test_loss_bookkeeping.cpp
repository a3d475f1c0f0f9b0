/*
 * Checks what follows a combat loss. doLossExperience takes troops out of a unit's slot and books
 * them under the battle's attacker or defender column and the regimes' kill and loss tallies. It
 * also clamps experience and readiness and may give fame to the inflicting formation's officer.
 * doOfficerXP and doCargoOverflow are checked the same way. Units come from the CombatTest
 * fixture, randomize seeds the draws, and results are read back from the game arrays.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "combat/cargo_overflow.h"
#include "combat/loss_bookkeeping.h"
#include "combat_fixture.h"
#include "state/engine_vars.h"

namespace {

using LossBookkeepingTest = CombatTest;

TEST_F(LossBookkeepingTest, BookingBySideAndOpponent) {
  unit(1, 1, 0, troops({{kInf, 10}}));
  unit(2, 2, 0, troops({{kInf, 10}}));
  doLossExperience(1, 2, 30, 1, 3);  // the current regime's unit
  EXPECT_EQ(game.BattleAttackerLosses[0], 3);
  EXPECT_EQ(game.RegimeKills[2][1], 3);
  EXPECT_EQ(game.RegimeLosses[1][1], 0);
  doLossExperience(2, 1, 30, 1, 50);  // more than there: exactly the 10
  EXPECT_EQ(game.UnitInfQty[2], 0);
  EXPECT_EQ(game.BattleDefenderLosses[0], 10);
  // Booked the other way round from the first call: the loss counts as regime 2's own, and regime
  // 1 is credited with no kills.
  EXPECT_EQ(game.RegimeLosses[2][1], 10);
  EXPECT_EQ(game.RegimeKills[1][1], 0);
  doLossExperience(1, 10002, 40, 1, 1);  // anti-air fire of regime 2
  EXPECT_EQ(game.RegimeKills[2][1], 4);
  // By the same offset 10000 names regime 0, so no regime is credited and the tally stays at 4.
  doLossExperience(1, 10000, 40, 1, 1);
  EXPECT_EQ(game.RegimeKills[2][1], 4);
}

TEST_F(LossBookkeepingTest, DrawCountDependsOnTheOpponent) {
  struct Case {
    const char* what;
    int opponent;
    int lost;
    int draws;
  };
  // Formation: four effect draws and the fame draw; nobody: only the fame draw.
  for (const Case& c : {Case{"formation", 2, 1, 5}, Case{"formation, nothing lost", 2, 0, 5},
                        Case{"regime's guns", 10002, 1, 5}, Case{"nobody", 0, 1, 1}}) {
    SCOPED_TRACE(c.what);
    unit(1, 1, 0, troops({{kInf, 10}}));
    unit(2, 2, 0, troops({{kInf, 10}}));
    // Seeding with 5 and asking drawsMadeSince how far the stream moved makes any extra or skipped
    // draw in doLossExperience show as a changed count.
    randomize(5);
    doLossExperience(1, c.opponent, 30, 1, c.lost);
    EXPECT_EQ(drawsMadeSince(5), c.draws);
  }
}

// Tallies a file may start at the top of 32 bits (a regime's losses and
// kills), and costs and quantities at the top that make the troops' value
// pass 64 bits: they stop at the ends instead of wrapping round.
TEST_F(LossBookkeepingTest, TalliesStopAtTheEndsOf32Bits) {
  // Each tally is preset at INT32_MAX, so any addition at all would wrap without a clamp, and the
  // huge cost pushes the value of the loss to the extremes.
  game.TypeCost[kInf] = INT32_MAX;
  unit(1, 1, 0, troops({{kInf, INT32_MAX}, {0, 0}, {kInf, INT32_MAX}, {kInf, INT32_MAX}}));
  unit(2, 2, 0, troops({{kInf, INT32_MAX}, {0, 0}, {kInf, INT32_MAX}, {kInf, INT32_MAX}}));
  game.RegimeKills[2][1] = INT32_MAX;
  game.RegimeLosses[2][1] = INT32_MAX;
  game.BattleAttackerLosses[0] = INT32_MAX;
  game.BattleDefenderLosses[0] = INT32_MAX;
  doLossExperience(1, 2, 30, 1, 1000);
  doLossExperience(2, 1, 30, 1, 1000);
  EXPECT_EQ(game.RegimeKills[2][1], INT32_MAX);
  EXPECT_EQ(game.RegimeLosses[2][1], INT32_MAX);
  EXPECT_EQ(game.BattleAttackerLosses[0], INT32_MAX);
  EXPECT_EQ(game.BattleDefenderLosses[0], INT32_MAX);
}

TEST_F(LossBookkeepingTest, AnOfficersFameStopsAtTheTopOf32Bits) {
  unit(1, 1, 0, troops({{kInf, 10}}));
  game.OfficerCount = 1;
  game.OfficerRegime[1] = 1;
  game.UnitOfficer[1] = 1;
  game.OfficerFame[1] = INT32_MAX;
  doOfficerXP(1);
  EXPECT_EQ(game.OfficerFame[1], INT32_MAX);
}

// Traced: unit 1 starts at 170 XP with readiness 4 and unit 2 at 160 with 5. A call with nothing
// lost still clamps both to 150 XP and lifts both readinesses to 10.
TEST_F(LossBookkeepingTest, ExperienceCapAndReadinessFloor) {
  unit(1, 1, 0, troops({{kInf, 10}}));
  unit(2, 2, 0, troops({{kInf, 10}}));
  game.UnitXP[1] = 170;
  game.UnitReadiness[1] = 4;
  game.UnitXP[2] = 160;
  game.UnitReadiness[2] = 5;
  doLossExperience(1, 2, 30, 1, 0);
  EXPECT_EQ(game.UnitXP[1], 150);
  EXPECT_EQ(game.UnitReadiness[1], 10);
  EXPECT_EQ(game.UnitXP[2], 150);
  EXPECT_EQ(game.UnitReadiness[2], 10);
}

// Unit 2 inflicts the loss, so its officer 5 gets the point, not anyone on unit 1's side.
TEST_F(LossBookkeepingTest, FameGoesToTheOfficersOfTheInflictingFormation) {
  unit(1, 1, 0, troops({{kInf, 10}}));
  unit(2, 2, 0, troops({{kInf, 1000}}));
  game.UnitOfficer[2] = 5;
  game.TypeCost[kInf] = 10000;  // L = 15000 > 4000: fame without a draw
  randomize(3);
  doLossExperience(1, 2, 30, 1, 1);
  EXPECT_EQ(game.OfficerFame[5], 1);
}

TEST_F(LossBookkeepingTest, FameOnlyForALossAboveNothingWhateverTheThreshold) {
  struct Case {
    const char* name;
    int threshold;  // engine variable 235
    int lost;
    int fame;
  };
  const Case cases[] = {
      {"threshold below 0, nothing lost", -5, 0, 0},
      {"threshold below 0, one lost", -5, 1, 1},
      {"threshold 0, nothing lost", 0, 0, 0},
      {"threshold 0, one lost", 0, 1, 1},
      {"a loss worth 15 above a threshold of 5", 5, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp is rerun by hand so that each case starts from a fresh game, not from the previous
    // case's fame and engine variable.
    SetUp();
    unit(1, 1, 0, troops({{kInf, 10}}));
    unit(2, 2, 0, troops({{kInf, 10}}));
    game.UnitOfficer[2] = 5;
    game.OfficerFame[5] = 0;
    setEngineVar(Ev::ProdPointsPerFame, c.threshold);
    randomize(3);
    doLossExperience(1, 2, 30, 1, c.lost);
    EXPECT_EQ(game.OfficerFame[5], c.fame);
  }
}

// Unit 1 is a regime-2 unit in theater 1 with one cargo ship in its second slot, carrying unit 2.
// Each test sets the ship's capacity and builds unit 2's load.
class CargoOverflowTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    unit(1, 2, 1, troops({{0, 0}, {kCargoShip, 1}}));
    game.UnitCargo[1] = 2;
  }
};

struct OverflowCase {
  int qty;
  int capacity;
  int left;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.qty << " aboard, room for " << c.capacity; }

class CargoOverflow : public CargoOverflowTest, public ::testing::WithParamInterface<OverflowCase> {};

// Traced: 10 aboard with room for 9 sheds one, a tenth, and fits. 5 with room for 0 sheds one per
// pass, 5, 4, 3, 2, 1, 0. Each shed troop is booked as regime 2's loss, and an emptied cargo is
// dissolved and unlinked from the ship.
TEST_P(CargoOverflow, ShedsATenthAtLeastOneUntilItFits) {
  const OverflowCase& c = GetParam();
  game.TypeData[kCargoShip][2] = c.capacity;
  unit(2, 2, 0, troops({{kInf, c.qty}}));
  doCargoOverflow(1);
  EXPECT_EQ(game.UnitInfQty[2], c.left);
  EXPECT_EQ(game.BattleDefenderLosses[0], c.qty - c.left);
  EXPECT_EQ(game.RegimeLosses[2][1], c.qty - c.left);
  EXPECT_EQ(game.UnitRegime[2], c.left > 0 ? 2 : 0);
  EXPECT_EQ(game.UnitCargo[1], c.left > 0 ? 2 : 0);
  if (c.left == 0) {
    EXPECT_EQ(game.UnitInfType[2], 0);
    EXPECT_EQ(game.ReportKind[2][1], 1);
  }
}

// Losses a file may start at the top of 32 bits stay there.
TEST_F(CargoOverflowTest, LossesAtTheTopOf32BitsStayThere) {
  // Room for 9 against 10 aboard sheds exactly one, which must not push the preset tallies past
  // the top.
  game.TypeData[kCargoShip][2] = 9;
  unit(2, 2, 0, troops({{kInf, 10}}));
  game.RegimeLosses[2][1] = INT32_MAX;
  game.BattleDefenderLosses[0] = INT32_MAX;
  doCargoOverflow(1);
  EXPECT_EQ(game.UnitInfQty[2], 9);
  EXPECT_EQ(game.RegimeLosses[2][1], INT32_MAX);
  EXPECT_EQ(game.BattleDefenderLosses[0], INT32_MAX);
}

// Infantry weighs 1. One pass from 10, 20 and 100; none at equal weight.
INSTANTIATE_TEST_SUITE_P(CargoOverflowTest, CargoOverflow,
                         ::testing::Values(OverflowCase{10, 9, 9}, OverflowCase{20, 18, 18},
                                           OverflowCase{100, 90, 90}, OverflowCase{10, 10, 10},
                                           OverflowCase{5, 0, 0}));

// A negative capacity must still end the shedding; the weightless load is kept whole.
TEST_F(CargoOverflowTest, NegativeCapacityEnds) {
  game.TypeData[kCargoShip][2] = -5;
  defineType(20, "Feather", 0, 1, {{1, 0}}, 1);
  unit(2, 2, 0, troops({{20, 3}}));
  doCargoOverflow(1);
  EXPECT_EQ(game.UnitInfQty[2], 3);  // weighs nothing: fits into "no" capacity
}

}  // namespace
