/*
 * Drives pubendturn on small, hand-placed stacks and checks how it tidies them. Formations with no
 * troops of any kind are dissolved and their hex stack closes up. An empty tactical headquarters
 * returns its officer to the pool and unlinks its subordinates, and an empty fleet takes its cargo
 * with it. Free records lose their troops and cargo. The last two tests watch the front end
 * through a ScriptedFrontend: the stage, busy pointer and sound of ending a turn, and the
 * next-turn button's editing refusal and confirmation.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "support/new_game_fixture.h"
#include "support/unit_fixtures.h"
#include "turn/end_turn.h"
#include "turn/turn_windows.h"

namespace {

// Turn 0 keeps the turn cycle out, so that only the tidying is seen.
class EndTurnTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    game.RegimeCount = 2;
    game.Turn = 0;
    // Sound is off by default, so only the test that switches it on records a sound.
    game.SoundOff = 1;
  }

  // Gives unit u infantry type 1 only when it has troops, so troops 0 builds a formation with
  // nothing in it; it returns u so a test can keep the number in a local.
  static int unit(int u, int regime, int x, int y, int slot, int troops) {
    game.UnitInfType[u] = troops > 0 ? 1 : 0;
    game.UnitInfQty[u] = troops;
    game.UnitName[u] = "Unit " + std::to_string(u);
    placeTestUnit(u, regime, x, y, slot);
    return u;
  }

  // ui is declared before windows, so it is constructed first and already exists when windows is
  // built from it.
  ScriptedFrontend ui;
  TurnWindows windows{ui};
};

TEST_F(EndTurnTest, EmptyFormationsAreDissolvedAndTheStackClosesUp) {
  unit(1, 1, 4, 4, 1, 0);
  unit(2, 1, 4, 4, 2, 0);
  unit(3, 1, 4, 4, 3, 5);
  pubendturn();
  EXPECT_EQ(game.UnitRegime[1], 0);
  // The old slot-2 formation moved into the slot just examined: it waits for
  // the next end of turn.
  EXPECT_EQ(game.HexUnit[4][4][1], 2);
  EXPECT_EQ(game.HexUnit[4][4][2], 3);
  EXPECT_EQ(game.HexUnit[4][4][3], 0);
  EXPECT_EQ(game.UnitRegime[2], 1);

  // Second pass: unit 2 now sits in slot 1 with no troops and is dissolved, and unit 3 slides down
  // from slot 2 to slot 1.
  pubendturn();
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(game.HexUnit[4][4][1], 3);
  EXPECT_EQ(game.HexUnit[4][4][2], 0);
}

TEST_F(EndTurnTest, EachKindOfTroopKeepsAFormationAndStrategicHeadquartersStay) {
  unit(1, 1, 2, 2, 1, 0);
  game.UnitMobQty[1] = 1;
  unit(2, 1, 2, 2, 2, 0);
  game.UnitArtQty[2] = 1;
  unit(3, 1, 2, 2, 3, 0);
  game.UnitArmQty[3] = 1;
  // Unit 4 has no troops at all; only its SHQ slot keeps it alive.
  unit(4, 2, 3, 3, 1, 0);
  game.UnitSHQSlot[4] = 1;
  pubendturn();
  for (int u = 1; u <= 4; ++u) EXPECT_NE(game.UnitRegime[u], 0) << u;
  EXPECT_EQ(game.HexUnit[3][3][1], 4);
}

TEST_F(EndTurnTest, AnEmptyTacticalHeadquartersGoesWithItsOfficerBackToThePool) {
  const int thq = unit(7, 1, 5, 5, 1, 0);
  game.UnitIsTHQ[thq] = 1;
  game.UnitTHQSlot[thq] = 3;
  game.RegimeTHQ[1][3] = thq;
  game.UnitOfficer[thq] = 11;
  game.OfficerRegime[11] = 1;
  game.OfficerInPool[11] = 0;
  const int sub = unit(8, 1, 6, 6, 1, 4);
  game.UnitHQ[sub] = thq;
  game.UnitTHQSlot[sub] = 3;
  pubendturn();
  EXPECT_EQ(game.UnitRegime[thq], 0);
  EXPECT_EQ(game.UnitOfficer[thq], 0);
  EXPECT_EQ(game.OfficerInPool[11], 1);
  EXPECT_EQ(game.RegimeTHQ[1][3], 0);
  EXPECT_EQ(game.UnitHQ[sub], 0);
  EXPECT_EQ(game.HexUnit[5][5][1], 0);
}

TEST_F(EndTurnTest, AnEmptyFleetTakesItsCargoWithIt) {
  const int fleet = unit(1, 1, 5, 5, 1, 0);
  game.UnitTheater[fleet] = 1;
  // The cargo is on no hex (slot 0) and has six troops, yet it is dissolved along with the empty
  // fleet that carries it.
  const int cargo = unit(2, 1, 0, 0, 0, 6);
  game.UnitCargo[fleet] = cargo;
  game.UnitOfficer[cargo] = 4;
  game.OfficerRegime[4] = 1;
  pubendturn();
  EXPECT_EQ(game.UnitRegime[fleet], 0);
  EXPECT_EQ(game.UnitRegime[cargo], 0);
  EXPECT_EQ(game.OfficerInPool[4], 1);
  EXPECT_EQ(game.UnitInfQty[cargo], 0);
}

TEST_F(EndTurnTest, FreeRecordsKeepTheirNameButLoseTroopsAndCargo) {
  unit(9, 0, 0, 0, 0, 3);
  game.UnitMobType[9] = 2;
  game.UnitMobQty[9] = 4;
  game.UnitCargo[9] = 12;
  game.UnitReadiness[9] = 77;
  pubendturn();
  EXPECT_EQ(game.UnitName[9], "Unit 9");
  EXPECT_EQ(game.UnitReadiness[9], 77);
  EXPECT_EQ(game.UnitInfType[9], 0);
  EXPECT_EQ(game.UnitInfQty[9], 0);
  EXPECT_EQ(game.UnitMobType[9], 0);
  EXPECT_EQ(game.UnitMobQty[9], 0);
  EXPECT_EQ(game.UnitCargo[9], 0);
}

TEST_F(EndTurnTest, WithoutAGameTheMapStaysHiddenAndTheBusyPointerOn) {
  game.SoundOff = 0;
  game.SoundFile[1] = "/sounds/click.wav";
  game.CurrentRegime = 1;
  pubendturn();
  EXPECT_EQ(ui.stages(), std::vector<TurnStage>{TurnStage::Ended}) << "the game panels go";
  EXPECT_TRUE(ui.busy());
  EXPECT_EQ(game.CurrentRegime, 1);
  ASSERT_EQ(ui.sounds().size(), 1u);
  EXPECT_EQ(ui.sounds()[0], "/sounds/click.wav");
}

TEST_F(EndTurnTest, NextTurnButtonAsksFirstAndRefusesInEditing) {
  unit(1, 1, 4, 4, 1, 0);

  game.EditMode = 1;
  nextTurnClick();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"You are in editing mode"});
  EXPECT_EQ(game.UnitRegime[1], 1);

  game.EditMode = 0;
  // The first confirmation is answered no and the second yes, so only the second click ends the
  // turn and clears the AI log.
  ui.yesNoAnswers = {false, true};
  nextTurnClick();
  EXPECT_EQ(game.UnitRegime[1], 1);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ClearAILog), 0);
  nextTurnClick();
  EXPECT_EQ(game.UnitRegime[1], 0);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ClearAILog), 1);
  // Three entries are recorded across the three clicks; the second is the first confirmation
  // question.
  ASSERT_EQ(ui.shown().size(), 3u);
  EXPECT_EQ(ui.shown()[1].text, "Are you sure you want to end your turn?");
  EXPECT_EQ(ui.shown()[1].title, "End Turn");
}

}  // namespace
