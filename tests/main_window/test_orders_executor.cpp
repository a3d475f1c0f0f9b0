// The execute button's fixed order and the attack it hands to the battle.

#include "combat/battle_report.h"
#include "main_window/attack_joining.h"
#include "main_window/order_common.h"
#include "main_window/order_executor.h"
#include "main_window/order_state.h"
#include "orders_fixture.h"

namespace {

using OrderExecutorTest = OrdersTest;

TEST_F(OrderExecutorTest, NoOrderOnlyClicks) {
  BattleRecorder report;
  Command8_Click(report);
  EXPECT_EQ(ui.sounds(), std::vector<std::filesystem::path>{"sound1.wav"});
  EXPECT_FALSE(ui.called(ScriptedFrontend::Kind::OrderControls));
  EXPECT_TRUE(windowsOpened().empty());
}

TEST_F(OrderExecutorTest, MoveAndEntrenchmentEndTogether) {
  game.OrderMove = 3;
  game.OrderEntrench = 1;
  game.OrderHexX = 2;
  game.OrderHexY = 2;
  select(4, 4, 0);
  BattleRecorder report;
  Command8_Click(report);
  EXPECT_EQ(game.OrderMove, 0);
  EXPECT_EQ(game.OrderEntrench, 0);
  EXPECT_EQ(game.SelX, 2);  // the entrenchment's end moves it back
}

TEST_F(OrderExecutorTest, RefusedUnloadStopsBeforeTheLoadThatFollowsIt) {
  const int32_t fleet = addTestUnit(1, 1, 2, 2);
  game.UnitCargo[fleet] = infantry(1, 0, 0);
  game.OrderHexX = 2;
  game.OrderHexY = 2;
  game.OrderHexSlot = 1;
  game.OrderUnload = 1;
  game.OrderLoad = 1;
  infantry(1, 8, 8);
  select(8, 8, 1);
  BattleRecorder report;
  Command8_Click(report);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Distance must be 1"});
  EXPECT_EQ(game.OrderUnload, 1);
  EXPECT_EQ(game.OrderLoad, 1);
  EXPECT_EQ(game.UnitCargo[fleet] > 0, true);
}

// The execute button ends an attack whoever joined it. With no one joined no
// battle is fought, and the status line, which the panel has just written
// for the turn, says why.
class AttackExecuted : public OrdersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AttackExecuted, EndsTheOrderAndWithNoAttackerSaysWhyNoBattleWasFought) {
  const bool joined = GetParam();
  // As in the window: drawing the panel writes the turn's status line.
  ui.hooks[ScriptedFrontend::Kind::RedrawInfoPanel] = [](const ScriptedFrontend::Call&) { Helper(); };
  const int32_t d = infantry(2, 5, 5);
  select(5, 5, 1);
  clickAttack();
  ASSERT_EQ(game.OrderAttack, 1);
  const HexXY next = getHexNeighbour(5, 5, 3);
  infantry(1, next.x, next.y);
  select(next.x, next.y, 1);
  if (joined) Picture2_Click();
  ASSERT_EQ(game.AttackerCount, joined ? 1 : 0);
  BattleRecorder report;
  Command8_Click(report);
  EXPECT_EQ(game.OrderAttack, 0);
  EXPECT_EQ(report.opened, joined ? 1 : 0);
  if (!joined) EXPECT_EQ(game.HexUnit[5][5][1], d);
  EXPECT_EQ(game.SelX, next.x);
  EXPECT_EQ(controls.executeCaption, "");
  EXPECT_FALSE(controls.orderLabelShown);
  EXPECT_EQ(ui.statusLine(), joined ? helperText().text : "No attackers selected.");
  bool targetRedrawn = false;
  for (const auto& r : ui.redraws())
    if (r == ScriptedFrontend::Redraw{ScriptedFrontend::RedrawKind::Hex, 5, 5}) targetRedrawn = true;
  EXPECT_TRUE(targetRedrawn);
}

INSTANTIATE_TEST_SUITE_P(OrderExecutorTest, AttackExecuted, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "OneAttacker" : "NoAttacker";
                         });

TEST_F(OrderExecutorTest, PaintingModesEnd) {
  game.EditMode = 1;
  game.PaintRegimeOn = 1;
  game.PaintLandscapeOn = 1;
  BattleRecorder report;
  Command8_Click(report);
  EXPECT_EQ(game.PaintRegimeOn, 0);
  EXPECT_EQ(game.PaintLandscapeOn, 0);
}

}  // namespace
