/*
 * Tests updateUnitsAtTurnStart, which at a hex refreshes readiness, experience and movement points
 * of the units there, including units carried there, leaves another regime's unit as it was, and
 * moves the selection to that hex. Readiness loses 10 in supply or 20 out of it, then gains
 * experience shares and, in supply, a share of engine variable 225 scaled by the supply level.
 * Movement is the cap plus half a point, scaled by readiness. Further tests cover zero dividers
 * and experience figures at both ends of 32 bits.
 */
#include <gtest/gtest.h>

#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/movement_allowance.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/turn_readiness.h"

namespace {

// ev225 is the minimum readiness in supply. The expected figures of each case are traced in the
// comments of the instantiation below.
struct ReadinessCase {
  const char* name;
  int theater;
  int supply;
  int readiness;
  int xp;
  int movementCap;
  int ev225;
  bool shq;
  int expectedReadiness;
  int expectedXP;
  int expectedMP;
};

void PrintTo(const ReadinessCase& c, std::ostream* os) { *os << c.name; }

class UnitsAtTurnStart : public ::testing::TestWithParam<ReadinessCase> {
protected:
  void SetUp() override { resetTurnTestGame(6, 6); }
};

TEST_P(UnitsAtTurnStart, ReadinessExperienceAndMovement) {
  const ReadinessCase& c = GetParam();
  setEngineVar(Ev::MinReadinessInSupply, c.ev225);
  const int32_t t = addTestType({.theater = c.theater, .typeClass = 1, .weight = 1, .movementCap = c.movementCap});
  const int32_t w = addTestUnit(1, c.theater, 3, 3);
  setTestTroops(w, 1, t, 10);
  // calcUnitMP first proves the type gives the full allowance the worked values start from. MP is
  // then zeroed, so the checked value comes only from the update.
  calcUnitMP(w, false);
  ASSERT_EQ(game.UnitMP[w], c.movementCap);  // the full allowance the worked values assume
  game.UnitSHQSlot[w] = c.shq ? 1 : 0;
  game.UnitMP[w] = 0;
  game.UnitSupply[w] = c.supply;
  game.UnitReadiness[w] = c.readiness;
  game.UnitXP[w] = c.xp;
  updateUnitsAtTurnStart(3, 3);
  EXPECT_EQ(game.UnitReadiness[w], c.expectedReadiness);
  EXPECT_EQ(game.UnitXP[w], c.expectedXP);
  EXPECT_EQ(game.UnitMP[w], c.expectedMP);
  EXPECT_EQ(game.SelX, 3);
  EXPECT_EQ(game.SelY, 3);
}

// Out of supply, readiness floors at 10: 5 - 20 gives 10, so Int(10.5 x 0.1) = 1 point. A supplied
// land unit gets at least 2 points, while an unsupplied one may get 0. Experience gains 6 only
// below the threshold 50, doubled for air wings, so a wing at 99 reaches 105 but a land unit at 50
// gains nothing.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, UnitsAtTurnStart,
    ::testing::Values(
        // 60 - 10 + Int(30 / 15) + Int((30 + Int(30 / 5)) x 100 / 100) = 88; Int(10.5 x 0.88) = 9.
        ReadinessCase{"Supplied", 0, 100, 60, 30, 10, 30, false, 88, 36, 9},
        // 60 - 20 + 2, no supply gain; Int(10.5 x 0.42) = 4.
        ReadinessCase{"OutOfSupply", 0, 0, 60, 30, 10, 30, false, 42, 36, 4},
        ReadinessCase{"OutOfSupplyFloor", 0, 0, 5, 0, 10, 30, false, 10, 6, 1},
        // 5 - 10 -> 10 -> 30 (supplied floor) + Int(30 x 50 / 100) = 45.
        ReadinessCase{"SuppliedFloor", 0, 50, 5, 0, 10, 30, false, 45, 6, 4},
        // Readiness 10 gives Int(6.5 x 0.1) = 0 points, raised to 2.
        ReadinessCase{"SuppliedLandMovesTwo", 0, 1, 10, 0, 6, 10, false, 10, 6, 2},
        ReadinessCase{"OutOfSupplyMayStandStill", 0, 0, 10, 0, 6, 30, false, 10, 6, 0},
        ReadinessCase{"AirWingGainsUpToTwiceTheThreshold", 2, 100, 100, 99, 10, 30, false, 100, 105, 10},
        ReadinessCase{"LandGainIsNotCapped", 0, 100, 100, 49, 10, 30, false, 100, 55, 10},
        ReadinessCase{"LandStopsAtTheThreshold", 0, 100, 100, 50, 10, 30, false, 100, 50, 10},
        ReadinessCase{"SHQ", 0, 500, 80, 25, 10, 30, true, 25, 25, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The cargo at (0, 0) is updated through its carrier on (3, 3). It gets the carrier's turn without
// the half movement point.
TEST(UnitsAtTurnStartCargo, CarriedUnitUpdatesWithItsCarrier) {
  resetTurnTestGame(6, 6);
  const int32_t foot = addTestType({.theater = 0, .typeClass = 1, .weight = 1, .movementCap = 10});
  const int32_t ship = addTestType({.theater = 1, .typeClass = 2, .weight = 0, .carryCap = 100, .movementCap = 20});
  const int32_t fleet = addTestUnit(1, 1, 3, 3);
  setTestTroops(fleet, 2, ship, 1);
  const int32_t cargo = addTestUnit(1, 0, 0, 0);
  setTestTroops(cargo, 1, foot, 10);
  game.UnitCargo[fleet] = cargo;
  game.UnitSupply[fleet] = game.UnitSupply[cargo] = 100;
  game.UnitReadiness[cargo] = 60;
  game.UnitXP[cargo] = 30;
  const int32_t other = addTestUnit(2, 0, 3, 3);
  game.UnitReadiness[other] = 60;
  updateUnitsAtTurnStart(3, 3);
  EXPECT_EQ(game.UnitReadiness[cargo], 88);
  EXPECT_EQ(game.UnitXP[cargo], 36);
  EXPECT_EQ(game.UnitMP[cargo], 8);  // Int(0.88 x 10): no half point for cargo
  EXPECT_EQ(game.UnitReadiness[other], 60);  // another regime's unit is left alone
}

// With both experience dividers zero, the experience terms add nothing: 60 - 10 + 30 x 100 / 100 =
// 80.
TEST(UnitsAtTurnStartCargo, ZeroDivisorsGiveNoShare) {
  resetTurnTestGame(6, 6);
  setEngineVar(Ev::ReadinessGainXpDivider, 0);
  setEngineVar(Ev::ReadinessBonusXpDivider, 0);
  const int32_t w = addTestUnit(1, 0, 3, 3);
  game.UnitSupply[w] = 100;
  game.UnitReadiness[w] = 60;
  game.UnitXP[w] = 30;
  updateUnitsAtTurnStart(3, 3);
  EXPECT_EQ(game.UnitReadiness[w], 80);  // 60 - 10 + 30
}

}  // namespace

namespace {

// Each case runs on a fresh game. The gain and the doubled air threshold are worked wider than 32
// bits, so the result saturates at the ends and the comparison does not wrap.
TEST(UnitsAtTurnStartEdges, ExperienceGainAndThresholdDoNotWrap) {
  const struct {
    const char* name;
    int theater;
    int32_t xp, ev228, ev229, expectedXP;
  } cases[] = {
      {"GainStopsAtTheTop", 0, 1000, INT32_MAX, INT32_MAX, INT32_MAX},
      {"LossStopsAtTheBottom", 0, INT32_MIN + 5, INT32_MAX, INT32_MIN, INT32_MIN},
      // Twice the threshold lies beyond 32 bits: the wing is still below it.
      {"AirThresholdBeyond32Bits", 2, (1 << 30) + 5, (1 << 30) + 1, 7, (1 << 30) + 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetTurnTestGame(6, 6);
    setEngineVar(Ev::AutoXpLimit, c.ev228);
    setEngineVar(Ev::AutoXpGain, c.ev229);
    const int32_t t = addTestType({.theater = c.theater, .typeClass = 1, .weight = 1, .movementCap = 10});
    const int32_t w = addTestUnit(1, c.theater, 3, 3);
    setTestTroops(w, 1, t, 10);
    game.UnitSupply[w] = 100;
    game.UnitReadiness[w] = 50;
    game.UnitXP[w] = c.xp;
    updateUnitsAtTurnStart(3, 3);
    EXPECT_EQ(game.UnitXP[w], c.expectedXP);
  }
}

}  // namespace
