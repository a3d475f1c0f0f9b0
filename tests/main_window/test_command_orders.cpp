// The change-of-command and transfer orders: which units the chain lets
// give and receive, the refusals, and what a change of command does.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/transfer_rules.h"
#include "main_window/command_orders_rules.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

class CommandOrdersTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The game state is shared by every test, so it is reset first; each test then starts from the
    // same ten by ten map, two regimes and chain of command.
    resetUnitTestGame(10, 10);
    initEngineVars();
    addTestRegime(1);
    addTestRegime(2);
    game.CurrentRegime = 1;
    // The transfer dialog's rules are reset too, because
    // AnSHQMayTransferToAnotherTheaterAndOpensTheDialog reads TR_O and TR_D, and values left by an
    // earlier test would otherwise remain.
    transferDialog() = TransferRules{};
    // Every hex belongs to the current regime 1. Only AnHQInAnotherRegimesHexLeavesTheOrderPending
    // hands one hex to regime 2.
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) game.HexOwner[x][y] = 1;
    // Two SHQs; THQs 1 and 2 under SHQ 1, THQ 3 under SHQ 2; formations 1 and
    // 2 under THQ 1, formation 3 under THQ 2, formation 4 under none.
    s1 = unit(1, 1, 0, true);
    // Each unit stands alone in its hex: SHQs in column 1, THQs in column 2, formations in column
    // 3, with y as the unit's number. order(3, 1, 2, 2) therefore names f1 ordering towards t2,
    // and hexes such as (5, 5) and (6, 6) are empty.
    s2 = unit(1, 2, 0, true);
    t1 = unit(2, 1, s1);
    t2 = unit(2, 2, s1);
    t3 = unit(2, 3, s2);
    // Only the THQs get this flag; the SHQs are marked by their SHQ slot instead.
    for (int32_t t : {t1, t2, t3}) game.UnitIsTHQ[t] = 1;
    f1 = unit(3, 1, t1);
    f2 = unit(3, 2, t1);
    f3 = unit(3, 3, t2);
    // f4 has HQ 0, so it serves the cases with no THQ at all.
    f4 = unit(3, 4, 0);
  }

  // Adds a unit at (x, y) and links it to hq. For an SHQ it takes the next slot, so s1 gets slot 1
  // and s2 slot 2, and it enters the unit at that slot of regime 1's SHQ list. A new fixture is
  // made for each test, so the count starts again at 0.
  int32_t unit(int x, int y, int32_t hq, bool isSHQ = false) {
    const int32_t u = addTestUnit(1, 0, x, y);
    game.UnitHQ[u] = hq;
    if (isSHQ) {
      game.UnitSHQSlot[u] = ++shqSlots;
      game.RegimeSHQ[1][shqSlots] = u;
    }
    return u;
  }

  // The order functions read these shared fields: the ordering unit is slot 1 of hex (x, y) and
  // the chosen unit is slot2 of hex (x2, y2).
  static void order(int x, int y, int x2, int y2, int slot2 = 1) {
    game.OrderHexX = x;
    game.OrderHexY = y;
    game.OrderHexSlot = 1;
    game.SelX = x2;
    game.SelY = y2;
    game.SelSlot = slot2;
  }

  ScriptedFrontend ui;
  int shqSlots = 0;

public:  // the table of chain cases names the units by member
  // The units are public because the table takes pointers to these members through the base class
  // name inside the derived test body. For protected members that is not allowed. All are 0 until
  // SetUp runs.
  int32_t s1 = 0, s2 = 0, t1 = 0, t2 = 0, t3 = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
};

// An empty refusal means the chain allows the pair. The table holds pointers to members because
// the unit numbers are known only after SetUp.
TEST_F(CommandOrdersTest, TransferChainTable) {
  struct Case {
    int32_t CommandOrdersTest::*giver;
    int32_t CommandOrdersTest::*receiver;
    std::string refusal;
  };
  using T = CommandOrdersTest;
  const std::vector<Case> cases = {
      {&T::f1, &T::f2, ""},
      {&T::f1, &T::f3, "Not a formation under same THQ"},
      {&T::f1, &T::t1, ""},
      {&T::f1, &T::t2, "Not the THQ of this formation"},
      {&T::f1, &T::s1, ""},
      {&T::f1, &T::s2, "Not the SHQ of the units formations THQ"},
      {&T::t1, &T::f1, ""},
      {&T::t1, &T::f3, "Not a formation under this THQ"},
      {&T::t1, &T::t2, ""},
      {&T::t1, &T::t3, "Not a THQ under the same SHQ"},
      {&T::t1, &T::s1, ""},
      {&T::t1, &T::s2, "Not this THQs SHQ"},
      {&T::s1, &T::f1, ""},
      {&T::s2, &T::f1, "This formation is not in Chain of Command of the SHQ."},
      {&T::s1, &T::t1, ""},
      {&T::s2, &T::t1, "This THQ is not assigned to this SHQ."},
      {&T::s1, &T::s2, ""},
      {&T::f4, &T::f4, ""},  // neither has a THQ
  };
  for (const Case& c : cases) {
    // Names the failing row by its actual unit numbers.
    SCOPED_TRACE("giver " + std::to_string(this->*c.giver) + " receiver " + std::to_string(this->*c.receiver));
    EXPECT_EQ(transferChainRefusal(this->*c.giver, this->*c.receiver), c.refusal);
  }
  // Receiver 0 stands for no unit: f4, with no THQ, is let through, while f1 gets the refusal for
  // a formation under another THQ.
  EXPECT_EQ(transferChainRefusal(f4, 0), "");
  EXPECT_EQ(transferChainRefusal(f1, 0), "Not a formation under same THQ");
}

// A refusal by the chain shows its text, ends the order and clears OrderTransfer.
TEST_F(CommandOrdersTest, TransferRefusedByTheChainEndsTheOrder) {
  game.OrderTransfer = 1;
  order(3, 1, 2, 2);  // formation 1 to THQ 2
  EXPECT_EQ(transferOrder(), TransferOrderEnd::Ended);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Not the THQ of this formation"});
  EXPECT_EQ(game.OrderTransfer, 0);
}

// An empty hex expects the same refusal the table gives for receiver 0.
TEST_F(CommandOrdersTest, TransferToAnEmptySlotShowsTheChainMessageAndEnds) {
  game.OrderTransfer = 1;
  order(3, 1, 5, 5);
  EXPECT_EQ(transferOrder(), TransferOrderEnd::Ended);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Not a formation under same THQ"});
  EXPECT_EQ(game.OrderTransfer, 0);
}

TEST_F(CommandOrdersTest, SelectingTheGiverEndsTheTransferQuietly) {
  game.OrderTransfer = 1;
  order(3, 1, 3, 1);
  EXPECT_EQ(transferOrder(), TransferOrderEnd::Ended);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.OrderTransfer, 0);
}

// f1 and f2 share THQ 1, so only the theater differs. The order stays pending so that another unit
// can be chosen.
TEST_F(CommandOrdersTest, FormationsOfTwoTheatersStayPending) {
  game.UnitTheater[f2] = 2;
  game.OrderTransfer = 1;
  order(3, 1, 3, 2);
  EXPECT_EQ(transferOrder(), TransferOrderEnd::Pending);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Not possible. Are both formations of the same theater?"});
  EXPECT_EQ(game.OrderTransfer, 1);
}

// The giver is SHQ s1 at (1, 1) and the receiver is f1. The order stays set while the dialog is
// open.
TEST_F(CommandOrdersTest, AnSHQMayTransferToAnotherTheaterAndOpensTheDialog) {
  game.UnitTheater[f1] = 1;
  game.OrderTransfer = 1;
  order(1, 1, 3, 1);
  EXPECT_EQ(transferOrder(), TransferOrderEnd::DialogOpened);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(transferDialog().TR_O, s1);
  EXPECT_EQ(transferDialog().TR_D, f1);
  EXPECT_EQ(game.OrderTransfer, 1);
}

// f4 has no THQ, so readiness drops from 99 to 79 and movement points go to 0, but disruption
// stays at 7. The selection returns to the ordering unit's hex.
TEST_F(CommandOrdersTest, FirstTHQComesWithoutDisruption) {
  game.OrderChangeCommand = 1;
  game.UnitReadiness[f4] = 99;
  game.UnitMP[f4] = 12;
  game.UnitDisruption[f4] = 7;
  order(3, 4, 2, 1);
  EXPECT_EQ(changeCommandOrder(), ChangeCommandEnd::Done);
  EXPECT_EQ(game.UnitHQ[f4], t1);
  EXPECT_EQ(game.UnitReadiness[f4], 79);
  EXPECT_EQ(game.UnitMP[f4], 0);
  EXPECT_EQ(game.UnitDisruption[f4], 7);
  EXPECT_EQ(game.OrderChangeCommand, 0);
  EXPECT_EQ(game.SelX, 3);
  EXPECT_EQ(game.SelY, 4);
  EXPECT_EQ(game.SelSlot, 1);
}

// First change: 30 + 50 = 80. The second change would give 80 + 50 = 130, which is held at 100.
TEST_F(CommandOrdersTest, NewTHQAddsDisruptionUpToAHundred) {
  game.OrderChangeCommand = 1;
  game.UnitDisruption[f1] = 30;
  order(3, 1, 2, 2);
  changeCommandOrder();
  EXPECT_EQ(game.UnitHQ[f1], t2);
  EXPECT_EQ(game.UnitDisruption[f1], 80);  // 30 + 50
  game.OrderChangeCommand = 1;
  order(3, 1, 2, 1);
  changeCommandOrder();
  EXPECT_EQ(game.UnitDisruption[f1], 100);
}

// A disruption parameter a file may set at the top of 32 bits: the sum stops
// at the top and the disruption at 100, instead of wrapping round below 0.
TEST_F(CommandOrdersTest, NewTHQDisruptionAtTheTopOf32BitsStopsAtAHundred) {
  // 30 + INT32_MAX does not fit in 32 bits.
  setEngineVar(Ev::NewCommanderDisruption, INT32_MAX);
  game.OrderChangeCommand = 1;
  game.UnitDisruption[f1] = 30;
  order(3, 1, 2, 2);
  changeCommandOrder();
  EXPECT_EQ(game.UnitHQ[f1], t2);
  EXPECT_EQ(game.UnitDisruption[f1], 100);
}

// Disruption 130 comes down to 100 even though nothing is added while editing.
TEST_F(CommandOrdersTest, WhileEditingOnlyTheLinkAndMovementPointsChange) {
  game.EditMode = 1;
  game.OrderChangeCommand = 1;
  game.UnitDisruption[f1] = 130;
  game.UnitReadiness[f1] = 99;
  game.UnitMP[f1] = 5;
  order(3, 1, 2, 2);
  changeCommandOrder();
  EXPECT_EQ(game.UnitHQ[f1], t2);
  EXPECT_EQ(game.UnitMP[f1], 0);
  EXPECT_EQ(game.UnitReadiness[f1], 99);
  EXPECT_EQ(game.UnitDisruption[f1], 100);
}

// Choosing the unit's own THQ cancels the order with nothing changed.
TEST_F(CommandOrdersTest, SelectingThePresentTHQChangesNothing) {
  game.OrderChangeCommand = 1;
  game.UnitReadiness[f1] = 90;
  order(3, 1, 2, 1);
  EXPECT_EQ(changeCommandOrder(), ChangeCommandEnd::Cancelled);
  EXPECT_EQ(game.UnitReadiness[f1], 90);
  EXPECT_EQ(game.UnitDisruption[f1], 0);
  EXPECT_EQ(game.OrderChangeCommand, 0);
}

// Order 1 pairs a formation with a THQ and order 2 a THQ with an SHQ. Each case is a mismatch: f1
// to SHQ s2 under order 1, and f1 to THQ t2 or to formation f3 under order 2.
TEST_F(CommandOrdersTest, WrongPairsAreRefusedAndEndTheOrder) {
  struct Case {
    int order;
    int x, y;
  };
  for (const Case c : {Case{1, 1, 2}, Case{2, 2, 2}, Case{2, 3, 3}}) {
    // Clears the shown messages so that each case sees only its own.
    ui.clearShown();
    game.OrderChangeCommand = c.order;
    order(3, 1, c.x, c.y);
    EXPECT_EQ(changeCommandOrder(), ChangeCommandEnd::Done);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Not possible or operation canceled. Only formations can be "
                                                      "assigned to THQs. Only THQs to SHQS."});
    EXPECT_EQ(game.UnitHQ[f1], t1);
    EXPECT_EQ(game.OrderChangeCommand, 0);
    EXPECT_EQ(game.SelX, 3);
    EXPECT_EQ(game.SelY, 1);
  }
}

// Hex (2, 2), which holds t2, now belongs to regime 2 while regime 1 plays.
TEST_F(CommandOrdersTest, AnHQInAnotherRegimesHexLeavesTheOrderPending) {
  game.HexOwner[2][2] = 2;
  game.OrderChangeCommand = 1;
  order(3, 1, 2, 2);
  EXPECT_EQ(changeCommandOrder(), ChangeCommandEnd::Pending);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.UnitHQ[f1], t1);
  EXPECT_EQ(game.OrderChangeCommand, 1);
}

// Hex (6, 6) is empty, so no unit is found and the order ends.
TEST_F(CommandOrdersTest, AnEmptySlotEndsTheOrder) {
  game.OrderChangeCommand = 1;
  order(3, 1, 6, 6);
  EXPECT_EQ(changeCommandOrder(), ChangeCommandEnd::NoUnit);
  EXPECT_EQ(game.OrderChangeCommand, 0);
}

// 777 marks the old sprites. f1, under the moved t1, must get a new one, while f3, under t2, keeps
// its own.
TEST_F(CommandOrdersTest, ATHQWithANewSHQRefreshesItsFormationsAndTheMap) {
  game.OrderChangeCommand = 2;
  game.UnitSprite[f1] = 777;
  game.UnitSprite[f3] = 777;
  order(2, 1, 1, 2);
  EXPECT_EQ(changeCommandOrder(), ChangeCommandEnd::Done);
  EXPECT_EQ(game.UnitHQ[t1], s2);
  EXPECT_NE(game.UnitSprite[f1], 777);
  EXPECT_EQ(game.UnitSprite[f3], 777);  // under another THQ
  bool mapRedrawn = false;
  for (const auto& r : ui.redraws()) mapRedrawn |= r.kind == ScriptedFrontend::RedrawKind::Map;
  EXPECT_TRUE(mapRedrawn);
}

}  // namespace
