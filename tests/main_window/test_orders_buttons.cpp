// The order buttons: what each refuses and arms, the status line of each
// pending order, cancelling, disbanding, and that nothing answers the player
// while a computer regime plays.

#include <functional>

#include "combat/battle_report.h"
#include "main_window/attack_joining.h"
#include "main_window/entrench_rules.h"
#include "main_window/order_common.h"
#include "main_window/order_executor.h"
#include "main_window/order_state.h"
#include "orders_fixture.h"

namespace {

using OrderButtonsTest = OrdersTest;

// slot1Regime is the regime placed in slot 1 of the target hex. With -1 the enemy formation is
// moved to slot 2, leaving slot 1 empty.
struct AttackRefusalCase {
  int32_t slot1Regime;  // -1: slot 1 empty
  const char* message;
};

void PrintTo(const AttackRefusalCase& c, std::ostream* os) {
  if (c.slot1Regime < 0) *os << "slot 1 empty";
  else *os << "slot 1 of regime " << c.slot1Regime;
}

// The cases are an empty slot 1, a regime-3 formation that draws the peace refusal, and the
// player's own regime 1.
const AttackRefusalCase kAttackRefusalCases[] = {
    {-1, "There are no enemy units in the hex you selected. You dont have to attack. You can use move to take it."},
    {3, "You cannot attack units from a player you are at peace with"},
    {1, "You cannot attack your own units. Select an enemy unit and press Attack again."}
};

class AttackRefusal : public OrderButtonsTest, public ::testing::WithParamInterface<AttackRefusalCase> {};

// The selection is slot 2 in every case. In the empty case slot 2 holds an enemy formation, yet
// the attack is still refused because slot 1 is empty.
TEST_P(AttackRefusal, AttackRefusalsLookAtSlotOneOnly) {
  const AttackRefusalCase& c = GetParam();
  SCOPED_TRACE(c.message);
  if (c.slot1Regime >= 0) {
    infantry(c.slot1Regime, 5, 5);
  } else {
    infantry(2, 5, 5);
    game.HexUnit[5][5][2] = game.HexUnit[5][5][1];
    game.HexUnit[5][5][1] = 0;
  }
  select(5, 5, 2);
  clickAttack();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(game.OrderAttack, 0);
}

INSTANTIATE_TEST_SUITE_P(OrderButtonsTest, AttackRefusal, ::testing::ValuesIn(kAttackRefusalCases));

// Regime 1 is marked at peace with itself. Its own formation then draws the peace text rather than
// the own-units text, so the peace check runs first.
TEST_F(OrderButtonsTest, PeaceTestComesBeforeOwnTestEvenForOwnUnits) {
  game.RegimeRelation[1][1] = 1;
  infantry(1, 5, 5);
  select(5, 5, 1);
  clickAttack();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"You cannot attack units from a player you are at peace with"});
}

// A stale list with a count of 7 and a non-zero entry 40 is wiped when the attack is armed, so
// joining always starts from an empty list.
TEST_F(OrderButtonsTest, AttackArmsOnEnemyHexAndEmptiesTheList) {
  infantry(2, 5, 5);
  game.AttackerCount = 7;
  game.AttackerX[40] = 3;
  select(5, 5, 1);
  clickAttack();
  EXPECT_EQ(game.OrderAttack, 1);
  EXPECT_EQ(game.OrderHexX, 5);
  EXPECT_EQ(game.OrderHexY, 5);
  EXPECT_EQ(game.AttackerCount, 0);
  EXPECT_EQ(game.AttackerX[40], 0);
  EXPECT_EQ(controls.executeCaption, "DO ATTACK");
  EXPECT_TRUE(controls.orderLabelShown);
  EXPECT_EQ(orderLabel, "No attackers selected.");
  EXPECT_EQ(ui.statusLine(),
            "You have targeted a hex for attack. Now you must select units to join this attack and press do attack.");
}

// prepare adjusts the new unit before it is selected, and click presses the button. flag is a
// pointer to the GameState order field that must become positive.
struct ArmingCase {
  std::function<void(int32_t)> prepare;
  std::function<void()> click;
  std::string caption;
  int32_t GameState::*flag;
};

void PrintTo(const ArmingCase& c, std::ostream* os) { *os << c.caption; }

// The transfer caption upper-cases the name (Guard becomes GUARD), while the load caption keeps
// "Fleet" as written. Zero MP keeps change command from asking its yes/no question. UnitIsTHQ set
// to 1 turns the THQ caption into an SHQ one.
const ArmingCase kArmingCaptionCases[] = {
    {[](int32_t u) { game.UnitName[u] = "Guard"; }, clickTransfer, "DO TRANSFER FROM GUARD", &GameState::OrderTransfer},
    {[](int32_t u) {
       game.UnitTheater[u] = 1;
       game.UnitName[u] = "Fleet";
     },
     clickLoad, "DO LOAD INTO Fleet", &GameState::OrderLoad},
    {[](int32_t u) { game.UnitTheater[u] = 1; }, clickUnload, "DO UNLOAD ON SELECTED HEX", &GameState::OrderUnload},
    {[](int32_t u) {
       game.UnitMP[u] = 0;
       game.UnitName[u] = "Line";
     },
     clickChangeCommand, "DO NEW THQ FOR Line", &GameState::OrderChangeCommand},
    {[](int32_t u) {
       game.UnitMP[u] = 0;
       game.UnitIsTHQ[u] = 1;
       game.UnitName[u] = "Corps";
     },
     clickChangeCommand, "DO NEW SHQ FOR Corps", &GameState::OrderChangeCommand},
    {[](int32_t) {}, clickMove, "DON'T MOVE", &GameState::OrderMove}
};

class ArmingCaption : public OrderButtonsTest, public ::testing::WithParamInterface<ArmingCase> {};

// Besides its caption, every armed order records slot 1 of 5,5 as its hex. It also hides the order
// buttons, shows cancel and plays sound1.wav first.
TEST_P(ArmingCaption, ArmingCaptions) {
  const ArmingCase& c = GetParam();
  SCOPED_TRACE(c.caption);
  const int32_t u = infantry(1, 5, 5);
  c.prepare(u);
  select(5, 5, 1);
  c.click();
  EXPECT_GT(game.*c.flag, 0);
  EXPECT_EQ(game.OrderHexX, 5);
  EXPECT_EQ(game.OrderHexSlot, 1);
  ASSERT_EQ(controls.executeCaption, c.caption);
  EXPECT_EQ(controls.buttons.command, hiddenOrderPanel().command) << "the order buttons are hidden";
  EXPECT_EQ(controls.cancel, ButtonChange::Show);
  ASSERT_FALSE(ui.sounds().empty());
  EXPECT_EQ(ui.sounds().front(), "sound1.wav");
}

INSTANTIATE_TEST_SUITE_P(OrderButtonsTest, ArmingCaption, ::testing::ValuesIn(kArmingCaptionCases));

// First, the unit has MP left and the question is answered No, so nothing is armed. Then the unit
// gets an SHQ slot and the answer is Yes; it passes the question but meets the SHQ refusal.
TEST_F(OrderButtonsTest, ChangeCommandAsksWhenMovementPointsLeftAndRefusesSHQ) {
  const int32_t u = infantry(1, 5, 5);
  select(5, 5, 1);
  ui.yesNoAnswers = {false};
  clickChangeCommand();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Unit still has Movement Points. Are you sure?"});
  EXPECT_EQ(game.OrderChangeCommand, 0);

  game.UnitSHQSlot[u] = 1;
  ui.yesNoAnswers = {true};
  clickChangeCommand();
  EXPECT_EQ(ui.messages().back(), "You cannot assign a Boss for a SHQ. A SHQ is the top dog.");
  EXPECT_EQ(game.OrderChangeCommand, 0);
}

// The hex is a port and the fleet stands in slot 1, so the cargo lands in slot 2 at once, with 0
// MP. No unload order is left pending.
TEST_F(OrderButtonsTest, UnloadInPortLandsAtOnceInTheLowestFreeSlotAboveTwo) {
  game.HexLandscape[5][5] = 3;
  const int32_t fleet = addTestUnit(1, 1, 5, 5);
  const int32_t cargo = infantry(1, 0, 0);
  game.UnitCargo[fleet] = cargo;
  select(5, 5, 1);
  clickUnload();
  EXPECT_EQ(game.HexUnit[5][5][2], cargo);
  EXPECT_EQ(game.UnitMP[cargo], 0);
  EXPECT_EQ(game.UnitCargo[fleet], 0);
  EXPECT_EQ(game.OrderUnload, 0);
}

// Nothing aboard means nothing lands. Once two more formations fill slots 2 and 3, a loaded fleet
// keeps its cargo.
TEST_F(OrderButtonsTest, UnloadInFullPortOrWithoutCargoDoesNothing) {
  game.HexLandscape[5][5] = 3;
  const int32_t fleet = addTestUnit(1, 1, 5, 5);
  select(5, 5, 1);
  clickUnload();  // nothing aboard: nothing lands
  EXPECT_EQ(game.HexUnit[5][5][2], 0);
  const int32_t cargo = infantry(1, 0, 0);
  game.UnitCargo[fleet] = cargo;
  infantry(1, 5, 5);
  infantry(1, 5, 5);
  clickUnload();
  EXPECT_EQ(game.UnitCargo[fleet], cargo);
}

// The refusals come in three stages. With only the air wing present, a "Not possible" box appears.
// An infantry with 1 MP gets the MP message. With 5 MP but no transporters in the wing, nothing is
// armed and no box is shown.
TEST_F(OrderButtonsTest, AirliftRefusals) {
  const int32_t wing = addTestUnit(1, 2, 5, 5);
  select(5, 5, 1);
  clickAirlift();
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "No unit in hex thats eligable for transport.");
  EXPECT_EQ(ui.shown()[0].title, "Not possible");

  const int32_t a = infantry(1, 5, 5);
  game.UnitMP[a] = 1;
  clickAirlift();
  EXPECT_EQ(ui.messages().back(), "Unit has not enough MP. Should have at least 2mp.");
  EXPECT_EQ(game.OrderAirlift, 0);

  // Too heavy for no transporters: nothing armed, nothing said.
  game.UnitMP[a] = 5;
  const size_t said = ui.shown().size();
  clickAirlift();
  EXPECT_EQ(ui.shown().size(), said);
  EXPECT_EQ(game.AirliftUnit, 0);
  EXPECT_EQ(game.OrderAirlift, 0);
  (void)wing;
}

// Formation a stands in slot 2 and b in slot 3. The No answer picks b, the higher slot, and the
// caption keeps its spelling as the test compares it.
TEST_F(OrderButtonsTest, AirliftAsksWhichOfTwoAndNoTakesTheHighestSlot) {
  const int32_t wing = addTestUnit(1, 2, 5, 5);
  setTestTroops(wing, 2, types.transporter, 10);
  game.UnitName[wing] = "Wing";
  const int32_t a = infantry(1, 5, 5, 1);
  const int32_t b = infantry(1, 5, 5, 1);
  select(5, 5, 1);
  ui.yesNoAnswers = {false};
  clickAirlift();
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "[Yes = transport " + game.UnitName[a] + "]   [No = transport " + game.UnitName[b] + "]");
  EXPECT_EQ(ui.shown()[0].title, "Airlift which unit");
  EXPECT_EQ(game.AirliftUnit, b);
  EXPECT_EQ(game.OrderAirlift, 1);
  EXPECT_EQ(controls.executeCaption, "SELCECT AIRLIFT/AIRDROP DESTINATION FOR Wing");
}

// With no HQ chain the order is refused. With a chain whose SHQ belongs to regime 2 it is still
// refused. Only after the SHQ becomes regime 1 and 5,5 gets a supply cost to that SHQ is it armed.
// Both changes are made together, so this case does not tell them apart.
TEST_F(OrderButtonsTest, AirSupplyWithoutAnSHQOfTheRegimeIsRefusedAtArming) {
  const int32_t u = infantry(1, 5, 5);
  select(5, 5, 1);
  clickAirSupply();
  EXPECT_EQ(game.OrderAirSupply, 0);
  const int32_t thq = infantry(1, 6, 6);
  const int32_t shq = infantry(2, 7, 7);
  game.UnitHQ[u] = thq;
  game.UnitHQ[thq] = shq;
  game.UnitSHQSlot[shq] = 1;
  clickAirSupply();  // the SHQ is another regime's
  EXPECT_EQ(game.OrderAirSupply, 0);
  game.UnitRegime[shq] = 1;
  game.HexSHQSupplyCost[5][5][1] = 3;
  clickAirSupply();
  EXPECT_EQ(game.OrderAirSupply, 1);
  EXPECT_EQ(game.AirSupplySHQ, shq);
}

// Slot 2 holds the fleet, and the answers are No then Yes. The disband clears the fleet's regime
// and name, the cargo's regime too, and returns both officers to the pool. Formation c moves up
// into slot 2, and no sound plays.
TEST_F(OrderButtonsTest, DisbandKeepsTheUnitOnlyOnNoAndTakesTheCargoAlong) {
  const int32_t a = infantry(1, 5, 5);
  const int32_t fleet = addTestUnit(1, 1, 5, 5);
  const int32_t c = infantry(1, 5, 5);
  const int32_t cargo = infantry(1, 0, 0);
  game.UnitName[fleet] = "Fleet";
  game.UnitCargo[fleet] = cargo;
  game.UnitOfficer[fleet] = 4;
  game.UnitOfficer[cargo] = 5;
  select(5, 5, 2);
  ui.yesNoAnswers = {false, true};
  clickDisband();
  EXPECT_EQ(game.UnitRegime[fleet], 1);
  clickDisband();
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Do you want to disband Fleet?", "Do you want to disband Fleet?"}));
  EXPECT_EQ(game.UnitRegime[fleet], 0);
  EXPECT_EQ(game.UnitName[fleet], "");
  EXPECT_EQ(game.UnitRegime[cargo], 0);
  EXPECT_EQ(game.OfficerInPool[4], 1);
  EXPECT_EQ(game.OfficerInPool[5], 1);
  EXPECT_EQ(game.HexUnit[5][5][1], a);
  EXPECT_EQ(game.HexUnit[5][5][2], c);
  EXPECT_EQ(game.HexUnit[5][5][3], 0);
  EXPECT_TRUE(ui.sounds().empty());
}

// windowsOpened accumulates across calls. On a hex owned by regime 2, only officer pool and
// research open. On an owned hex, production, diplomacy and new unit open too. A pending move
// blocks new unit, so the total stays at five.
TEST_F(OrderButtonsTest, DialogButtonsOpenTheirWindowOnlyWhereAllowed) {
  ownHex(5, 5, 2);
  select(5, 5, 0);
  clickProduction();
  clickDiplomatics();
  clickOfficerPool();
  clickResearch();
  EXPECT_EQ(windowsOpened(), (std::vector<std::string>{"officerPool", "research"}));
  ownHex(5, 5, 1);
  clickProduction();
  clickDiplomatics();
  clickNewUnit();
  EXPECT_EQ(windowsOpened(),
            (std::vector<std::string>{"officerPool", "research", "production", "diplomacy", "newUnit"}));
  game.OrderMove = 9;
  clickNewUnit();
  EXPECT_EQ(windowsOpened().size(), 5u);
}

// Each order flag is set alone, then reset. Only entrench leaves the cancel button as it is. With
// nothing pending, the greeting hides cancel. The AI text replaces the greeting, and edit mode
// overrides even a computer regime.
TEST_F(OrderButtonsTest, StatusLineForEachPendingOrder) {
  game.RegimeName[1] = "Nordland";
  struct Case {
    int32_t* flag;
    const char* text;
    bool cancelShown;
  } cases[] = {
      {&game.OrderMove, "You are moving a formation. Click on a highlighted hex to move it there.", true},
      {&game.OrderEntrench,
       "You are attempting to entrench a border of the selected hex. Click on a neighbour to select border.", false},
      {&game.OrderAttack,
       "You have targeted a hex for attack. Now you must select units to join this attack and press do attack.",
       true},
      {&game.OrderTransfer,
       "You have selected a unit to transfer. Now select the target formation and press do transfer", true},
      {&game.OrderStratBomb,
       "You have selected an Air Formation to Bomb a town. Now select a town and press do strategic bombing.", true},
      {&game.OrderAirSupply,
       "You have selected an Air Formation to provide Air supply. Select the receiving unit and press do airsupply.",
       true},
      {&game.OrderInterdict,
       "You have selected an Air Formation to interdict. Now select a target formation and press do interdict.",
       true},
      {&game.OrderAirlift,
       "You have selected an Air Formation to do an Air lift. Now select a target hex to drop or land the "
       "transported formation.",
       true},
      {&game.OrderUnload, "You want to unload from your Naval Formation. Select a neighbouring hex to unload.", true},
      {&game.OrderLoad,
       "You have selected a Naval Formation to load another Formation. Select this formation and press do load.",
       true},
      {&game.OrderChangeCommand,
       "You want to change the boss of the selected Formation. Select the new boss and press the do new thq/shq "
       "button.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    *c.flag = 1;
    const StatusLine line = helperText();
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.cancel, c.cancelShown ? StatusLine::Cancel::Show : StatusLine::Cancel::Keep);
    *c.flag = 0;
  }
  EXPECT_EQ(helperText().text, "Nordland, please give your orders. Press Next Turn Button if you are finished.");
  EXPECT_EQ(helperText().cancel, StatusLine::Cancel::Hide);
  game.RegimeAI[1] = 1;
  EXPECT_EQ(helperText().text, "The AI for Nordland is doing it's turn.");
  game.EditMode = 1;
  EXPECT_EQ(helperText().text,
            "You are in the editing mode. If you want to play this scenario select start in the menu.");
}

// When a load and a move are both pending, the status line reports the move.
TEST_F(OrderButtonsTest, MoveFirstInStatusLineWhenSeveralArePending) {
  game.OrderLoad = 1;
  game.OrderMove = 4;
  EXPECT_EQ(helperText().text, "You are moving a formation. Click on a highlighted hex to move it there.");
}

// With no order pending, cancelling neither refreshes the order controls nor opens a window, and
// the selection stays where it was.
TEST_F(OrderButtonsTest, CancelWithNothingPendingChangesNothing) {
  select(4, 4, 1);
  BattleRecorder report;
  DoCancel(report);
  EXPECT_FALSE(ui.called(ScriptedFrontend::Kind::OrderControls));
  EXPECT_TRUE(windowsOpened().empty());
  EXPECT_EQ(game.SelX, 4);
}

// Cancel moves the selection back to the target and zeroes the entries, but it leaves
// AttackerCount at 2. The summary still says none, because it counts only non-zero entries.
TEST_F(OrderButtonsTest, CancellingAnAttackLeavesTheSelectionOnTheTargetAndZeroesTheList) {
  infantry(2, 5, 5);
  select(5, 5, 1);
  clickAttack();
  game.AttackerCount = 2;
  game.AttackerX[1] = game.AttackerY[1] = game.AttackerSlot[1] = 4;
  game.AttackerX[2] = game.AttackerY[2] = game.AttackerSlot[2] = 1;
  select(4, 4, 1);
  BattleRecorder report;
  DoCancel(report);
  EXPECT_EQ(game.OrderAttack, 0);
  EXPECT_EQ(game.SelX, 5);
  EXPECT_EQ(game.SelY, 5);
  EXPECT_EQ(game.AttackerCount, 2);
  EXPECT_EQ(game.AttackerX[1], 0);
  EXPECT_EQ(game.AttackerSlot[2], 0);
  EXPECT_EQ(attackersSummary(), "No attackers selected.");
}

// Two formations are placed so that slot 2 of 2,3 exists. For each of the four orders, the
// selection wanders to 7,7, and cancel puts it back on the recorded order hex and slot.
TEST_F(OrderButtonsTest, CancellingLoadOrAirSupplyPutsTheSelectionBack) {
  // the ordering unit stands in slot 2 of its hex
  infantry(1, 2, 3);
  infantry(1, 2, 3);
  for (int32_t* flag : {&game.OrderLoad, &game.OrderUnload, &game.OrderAirSupply, &game.OrderInterdict}) {
    game.OrderHexX = 2;
    game.OrderHexY = 3;
    game.OrderHexSlot = 2;
    select(7, 7, 1);
    *flag = 1;
    BattleRecorder report;
    DoCancel(report);
    EXPECT_EQ(*flag, 0);
    EXPECT_EQ(game.SelX, 2);
    EXPECT_EQ(game.SelY, 3);
    EXPECT_EQ(game.SelSlot, 2);
  }
}

// The selection moves to 8,8 before cancelling. It then returns to 5,5, the unit has not moved,
// the order label is hidden and the execute caption is emptied.
TEST_F(OrderButtonsTest, CancellingAMoveEndsItOnTheOrderHex) {
  const int32_t u = infantry(1, 5, 5);
  ownHex(5, 5, 1);
  select(5, 5, 1);
  clickMove();
  ASSERT_EQ(game.OrderMove, u);
  select(8, 8, 0);
  BattleRecorder report;
  DoCancel(report);
  EXPECT_EQ(game.OrderMove, 0);
  EXPECT_EQ(game.SelX, 5);
  EXPECT_EQ(game.HexUnit[5][5][1], u);
  EXPECT_FALSE(controls.orderLabelShown);
  EXPECT_EQ(controls.executeCaption, "");
}

// dotransfer2 ends the transfer and puts both the selection and PrevSelX back on the giver at 2,2,
// slot 3. It then refreshes the order controls, which empties the caption.
TEST_F(OrderButtonsTest, ClosingATransferReturnsTheSelectionToTheGiver) {
  for (int k = 1; k <= 3; ++k) infantry(1, 2, 2);
  game.OrderTransfer = 1;
  game.OrderHexX = 2;
  game.OrderHexY = 2;
  game.OrderHexSlot = 3;
  select(6, 6, 1);
  dotransfer2();
  EXPECT_EQ(game.OrderTransfer, 0);
  EXPECT_EQ(game.SelX, 2);
  EXPECT_EQ(game.SelSlot, 3);
  EXPECT_EQ(game.PrevSelX, 2);
  ASSERT_TRUE(ui.called(ScriptedFrontend::Kind::OrderControls));
  EXPECT_EQ(controls.executeCaption, "");
}

// While a computer regime plays, no button, key or click of the player's
// gives or ends an order.
TEST_F(OrderButtonsTest, NothingAnswersThePlayerDuringAComputerTurn) {
  // The regime is handed to the computer before anything else. Every entry point is tried with
  // both the own hex and the enemy hex selected, and none may show a box, play a sound, open a
  // window or a battle, or touch the controls.
  game.RegimeAI[1] = 1;
  const int32_t own = infantry(1, 5, 5);
  infantry(2, 6, 5);
  ownHex(5, 5, 1);
  BattleRecorder report;
  const std::function<void()> entries[] = {
      clickMove, clickAttack, clickTransfer, clickChangeCommand, clickLoad, clickUnload, clickInterdict,
      clickStrategicBombing, clickAirlift, clickAirSupply, clickDisband, clickProduction, clickNewUnit,
      clickOfficerPool, clickResearch, clickDiplomatics, clickEntrench, Picture2_Click,
      [&] { Command8_Click(report); }, [&] { DoCancel(report); },
  };
  for (int x : {5, 6}) {
    select(x, 5, 1);
    for (const auto& entry : entries) entry();
  }
  // A move is armed by hand with the selection elsewhere, to check that neither the execute nor
  // the cancel entry ends an order already pending.
  game.OrderMove = own;
  game.OrderHexX = 5;
  game.OrderHexY = 5;
  game.OrderHexSlot = 1;
  select(5, 6, 0);
  clickMove();
  Command8_Click(report);
  DoCancel(report);
  EXPECT_EQ(game.OrderMove, own);
  EXPECT_EQ(game.HexUnit[5][5][1], own);
  EXPECT_EQ(game.UnitRegime[own], 1);
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_FALSE(ui.called(ScriptedFrontend::Kind::OrderControls));
  EXPECT_TRUE(windowsOpened().empty());
  EXPECT_TRUE(ui.sounds().empty());
  EXPECT_EQ(report.opened, 0);
}

}  // namespace
