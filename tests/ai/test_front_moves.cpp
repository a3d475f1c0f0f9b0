/*
 * Checks how the computer player's front step moves and attacks on small hand-built maps. The
 * FrontMoves fixture builds a map, sets areas by column, starts recording fights and adds one
 * front, then places regime-1 formations tied to that front. Tests write target values into
 * HexWorkValue by hand and call moveFrontUnits with a mode. FrontOperations reuses the fixture to
 * run doFrontOperations whole, checking the supply ratio, the attack odds and the shortfall log
 * line; the last two tests run doAI and doAILandAttack without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/ai_turn.h"
#include "ai/front_operations.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "support/ai_front_fixture.h"

namespace {

class FrontMoves : public ::testing::Test {
protected:
  // Must run before formation(), which stamps units with the front set here; the third argument of
  // addTestFront is the posture, as the odds test below shows.
  void start(const std::vector<std::string>& rows, const std::string& areas) {
    buildAiMap(rows);
    clearAIMaps();
    areasByColumn(areas);
    recordFights();
    front = addTestFront(1, 2, 2);
  }
  // Clears the battle report after each test, so fights recorded after start() go nowhere once the
  // test ends.
  void TearDown() override { setAIBattleReport(nullptr); }

  // Gives the formation 10 movement points and this front, so moveFrontUnits on this front
  // considers it.
  int32_t formation(int x, int y, int32_t strength) {
    const int32_t u = placeAiFormation(1, x, y, strength);
    game.UnitMP[u] = 10;
    game.UnitFront[u] = front;
    return u;
  }
  static bool standsAt(int32_t u, int x, int y) {
    for (int s = 1; s <= kStackSlots; ++s)
      if (game.HexUnit[x][y][s] == u) return true;
    return false;
  }
  int32_t front = 0;
  ScriptedFrontend ui;
};

TEST_F(FrontMoves, AFormationMovesOnlyForAGainAboveFour) {
  // Strength 10: the gain is 20 + value there - value here. After the step
  // readiness 99 leaves strength 9, so the map moves by 18.
  for (int there : {84, 85}) {
    start({"111111"}, "111111");
    const int32_t u = formation(1, 1, 10);
    game.HexWorkValue[1][1] = 100;
    game.HexWorkValue[2][1] = int16_t(there);
    moveFrontUnits(front, 1);
    // At 84 the gain is 20 + 84 - 100 = 4, not above four, so it stays; at 85 it is 5 and the
    // formation moves.
    EXPECT_EQ(standsAt(u, 2, 1), there == 85) << there;
    if (there == 85) {
      EXPECT_EQ(game.HexWorkValue[2][1], 85 - 18);
      EXPECT_EQ(game.HexWorkValue[1][1], 100 + 18);
    }
  }
}

TEST_F(FrontMoves, EachStepOfTheWayCostsThreePoints) {
  start({"111111"}, "111111");
  const int32_t u = formation(1, 1, 10);
  game.HexWorkValue[2][1] = 50;  // 50 - 3
  game.HexWorkValue[4][1] = 55;  // 55 - 9
  moveFrontUnits(front, 1);
  // (2,1) scores 47 against 46 for (4,1), so the nearer hex wins though it is worth less; the gain
  // there, 20 + 50 - 0 = 70, clears four.
  EXPECT_TRUE(standsAt(u, 2, 1));
}

TEST_F(FrontMoves, EachModeMovesItsOwnKind) {
  enum Kind { Line, THQ, LongGun, SHQOfAnotherFront, WingInland, WingIdle, WingOnOpenLand, OtherRegime, OtherFront };
  struct Case {
    Kind kind;
    int mode;
    bool moves;
  };
  const Case cases[] = {
      {Line, 1, true},          {Line, 2, false},           {THQ, 1, false},        {THQ, 2, true},
      {LongGun, 1, false},      {LongGun, 2, true},         {SHQOfAnotherFront, 3, true},
      {SHQOfAnotherFront, 1, false}, {WingInland, 4, true}, {WingInland, 1, false}, {WingIdle, 4, true},
      {WingOnOpenLand, 4, false}, {OtherRegime, 1, false},  {OtherFront, 1, false},
  };
  for (const Case& c : cases) {
    start({"A11111", "111111", "111111"}, "111111");
    int32_t u = 0;
    switch (c.kind) {
      case Line: u = formation(1, 1, 5); break;
      case THQ:
        u = formation(1, 1, 5);
        game.UnitIsTHQ[u] = 1;
        break;
      case LongGun: {
        u = formation(1, 1, 5);
        const int32_t t = addTestType({.theater = kLand, .typeClass = 3, .weight = 1, .movementCap = 10});
        game.TypeData[t][9] = 2;
        setTestTroops(u, 3, t, 5);
        break;
      }
      case SHQOfAnotherFront:
        u = formation(1, 1, 5);
        // An SHQ is taken whatever its front, so front 0 still lets mode 3 move it.
        game.UnitSHQSlot[u] = 1;
        game.UnitFront[u] = 0;
        break;
      case WingInland:
      case WingIdle:
      case WingOnOpenLand: {
        // Mode 4 moves a wing only from an inland town hex or when it is marked idle: at (1,1) it
        // stands on the map's town, at (3,1) on open land.
        const int x = c.kind == WingInland ? 1 : 3;
        u = placeAiWing(1, x, 1);
        game.UnitMP[u] = 30;
        game.UnitFront[u] = front;
        if (c.kind == WingIdle) game.UnitAiIdleAir[u] = 1;
        break;
      }
      case OtherRegime:
        u = formation(1, 1, 5);
        game.UnitRegime[u] = 2;
        game.HexOwner[1][1] = 2;
        break;
      case OtherFront:
        u = formation(1, 1, 5);
        game.UnitFront[u] = front + 1;
        break;
    }
    // One far hex worth 200 gives each case's unit a place worth going to; a strength-5 formation
    // gains 10 + 200 - 0 there.
    game.HexWorkValue[6][3] = 200;
    moveFrontUnits(front, c.mode);
    EXPECT_EQ(standsAt(u, 6, 3), c.moves) << int(c.kind) << " in mode " << c.mode;
  }
}

TEST_F(FrontMoves, AFormationMovedOnceIsNotMovedAgainInTheSamePass) {
  start({"1111111"}, "1111111");
  const int32_t u = formation(1, 1, 1);
  game.HexWorkValue[3][1] = 100;
  game.HexWorkValue[6][1] = 200;
  game.UnitMP[u] = 2;  // reaches (3,1) only; from there (6,1) would be next
  moveFrontUnits(front, 1);
  // The walk goes in ascending x, so it meets the unit again at (3,1); it must still stand there
  // with both points spent.
  EXPECT_TRUE(standsAt(u, 3, 1));
  EXPECT_EQ(game.UnitMP[u], 0);
}

// ---- the whole step -------------------------------------------------------

class FrontOperations : public FrontMoves {};

TEST_F(FrontOperations, WithoutFrontsOnlyTheSupplyRatioChanges) {
  buildAiMap({"A1111", "11111"});
  clearAIMaps();
  seeWholeMap();
  const int32_t shq = placeAiFormation(1, 2, 1, 0);
  game.UnitSHQSlot[shq] = 1;
  game.UnitSupplyPoints[shq] = 50;  // the town makes 1000 / 10 = 100
  ai.AiSupplyRatio = 0.25;
  doFrontOperations();
  // 50 in stock over 100 of town output replaces the 0.25 it started with; with no front nothing
  // is logged.
  EXPECT_DOUBLE_EQ(ai.AiSupplyRatio, 0.5);
  EXPECT_TRUE(ui.aiLog().empty());
}

TEST_F(FrontOperations, TheSupplyRatioIsKeptWithoutTownsAndHeldAtOne) {
  buildAiMap({"11111"});
  clearAIMaps();
  seeWholeMap();
  const int32_t shq = placeAiFormation(1, 2, 1, 0);
  game.UnitSHQSlot[shq] = 1;
  game.UnitSupplyPoints[shq] = 500;
  ai.AiSupplyRatio = 0.25;
  doFrontOperations();
  EXPECT_DOUBLE_EQ(ai.AiSupplyRatio, 0.25) << "no town output";
  game.HexLandscape[1][1] = kUrban;
  game.HexPopulation[1][1] = 1000;
  doFrontOperations();
  // 500 in stock over an output of 100 is 5, which is held at 1.
  EXPECT_DOUBLE_EQ(ai.AiSupplyRatio, 1.0);
}

TEST_F(FrontOperations, ThePostureAndTheSupplySetTheOddsOfTheAttacks) {
  // Attack 8 against a defence of 10: only odds of 0.8 or less let it go.
  struct Case {
    int32_t posture;
    int32_t supply;  // against a town output of 100
    bool attacks;
  };
  // The odds are the posture's first-wave factor times the supply ratio: posture 4 gives 0.7 x 1,
  // posture 3 gives 0.9 x 1 but 0.9 x 0.85 = 0.765, posture 1 without supply gives 0, posture 0
  // gives 1.3.
  for (const Case c : {Case{4, 100, true}, Case{3, 100, false}, Case{3, 85, true}, Case{1, 0, true},
                       Case{0, 100, false}}) {
    buildAiMap({"A12", "112"});
    clearAIMaps();
    areasByColumn("112");
    recordFights();
    const int32_t f = addTestFront(1, 2, c.posture);
    const int32_t shq = placeAiFormation(1, 1, 2, 0);
    game.UnitSHQSlot[shq] = 1;
    game.UnitSupplyPoints[shq] = c.supply;
    const int32_t a = placeAiFormation(1, 2, 1, 8);
    game.UnitMP[a] = 10;
    game.UnitFront[a] = f;
    placeAiFormation(2, 3, 1, 9);
    doFrontOperations();
    EXPECT_EQ(fightLog().opened > 0, c.attacks) << "posture " << c.posture << " supply " << c.supply;
  }
}

TEST_F(FrontOperations, EachFrontEndsWithItsShortfallInTheLog) {
  buildAiMap({"1122", "1122", "1122"});
  clearAIMaps();
  areasByColumn("1122");
  recordFights();
  const int32_t f = addTestFront(1, 2, 1);
  const int32_t u = placeAiFormation(1, 1, 2, 0);
  game.UnitFront[u] = f;
  doFrontOperations();
  EXPECT_EQ(ai.FrontTargetCount[f], 3);
  EXPECT_EQ(ai.FrontUnitCount[f], 1);
  EXPECT_EQ(ai.FrontUnitShortfall[f], 2);
  // Each number gets a leading space when it is not negative, which is why two spaces follow the
  // colon.
  EXPECT_EQ(ui.aiLog(), std::vector<std::string>{"AREAFRONT( 1) :  3- 1= 2)"});
}

}  // namespace

namespace {

TEST(ComputerTurnFronts, ATurnWorksEveryFrontAndLogsItsShortfall) {
  ScriptedFrontend ui;
  buildAiMap({"A11122B", "1111222", "1111222"});
  seeWholeMap();
  doAI();
  const auto log = ui.aiLog();
  // rfind from position 0 is a prefix test: some log line must start with AREAFRONT(.
  EXPECT_NE(std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("AREAFRONT(", 0) == 0; }),
            log.end());
}

TEST(ComputerTurnFronts, AWonHexJoinsTheAreaOfTheFirstAttacker) {
  ScriptedFrontend ui;
  buildAiMap({"12"});
  clearAIMaps();
  areasByColumn("12");
  recordFights();
  // Fixes the random draws so the battle comes out the same on every run.
  resetRandom();
  const int32_t f = addTestFront(1, 2, 2);
  const int32_t a = placeAiFormation(1, 1, 1, 99);
  game.UnitMP[a] = 10;
  placeAiFormation(2, 2, 1, 1);
  doAILandAttack(f, 1.0, 1);
  ASSERT_EQ(fightLog().opened, 1);
  ASSERT_EQ(game.HexOwner[2][1], 1) << "99 against 1 takes the hex";
  // Column 1 is area 1 under areasByColumn("12"), so the hex won from area 2 takes the attacker's
  // area.
  EXPECT_EQ(game.HexArea[2][1], 1);
  // This test has no fixture TearDown, so it clears the battle report itself.
  setAIBattleReport(nullptr);
}

}  // namespace
