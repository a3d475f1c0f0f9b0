// Joining formations to a pending attack: reach, movement points, the limit
// of twenty, and the summary line.

#include "main_window/attack_joining.h"
#include "main_window/order_state.h"
#include "state/hex_geometry.h"
#include "orders_fixture.h"

namespace {

// Every case starts with an attack already pending on the regime 2 formation at 5,5, with an empty
// list. next is the neighbour of 5,5 in direction 3, so formations placed there are in reach.
// Sounds and redraws from the arming are cleared, so each case sees only its own.
class AttackJoiningTest : public OrdersTest {
protected:
  void SetUp() override {
    OrdersTest::SetUp();
    infantry(2, 5, 5);
    select(5, 5, 1);
    clickAttack();
    next = getHexNeighbour(5, 5, 3);
    ui.clearSounds();
    ui.clearRedraws();
  }

  // Picture2_Click acts on the current selection, so the hex and slot must be selected first. The
  // same call adds a formation that is not listed and removes one that is.
  void toggle(int x, int y, int slot) {
    select(x, y, slot);
    Picture2_Click();
  }

  HexXY next{};
};

TEST_F(AttackJoiningTest, NeighbourJoinsAndLeaves) {
  const int32_t u = infantry(1, next.x, next.y);
  toggle(next.x, next.y, 1);
  EXPECT_EQ(game.AttackerCount, 1);
  EXPECT_EQ(orderLabel, "Attackers: 1 units.");
  toggle(next.x, next.y, 1);
  EXPECT_EQ(game.AttackerCount, 0);
  EXPECT_EQ(game.AttackerX[1], 0);
  EXPECT_EQ(orderLabel, "No attackers selected.");
  (void)u;
}

// The three joins fill entries 1 to 3 with slots 1, 2 and 3. Removing slot 1 does not shift the
// list down; the last entry takes its place, giving slot 3 then slot 2, with a count of 2.
TEST_F(AttackJoiningTest, TakingOutTheFirstMovesTheLastIntoItsPlace) {
  for (int i = 0; i < 3; ++i) infantry(1, next.x, next.y);
  for (int s = 1; s <= 3; ++s) toggle(next.x, next.y, s);
  toggle(next.x, next.y, 1);
  EXPECT_EQ(game.AttackerCount, 2);
  EXPECT_EQ(game.AttackerSlot[1], 3);
  EXPECT_EQ(game.AttackerSlot[2], 2);
}

// Each refusal says why in its box and on the status line, where it stays
// when a Space pressed at once has answered the box; the list stays as it was
// and nothing is redrawn.
TEST_F(AttackJoiningTest, Refusals) {
  // Slot 1 draws the air refusal, slot 2 has only 1 MP, and slot 3 is empty, yet it draws the same
  // MP refusal.
  const int32_t wing = addTestUnit(1, 2, next.x, next.y);
  const int32_t tired = infantry(1, next.x, next.y);
  game.UnitMP[tired] = 1;
  const struct {
    int32_t slot;
    const char* why;
  } refusals[] = {
      {1, "Air Units Cannot join attack. Use interdict to use them seperatly."},
      {2, "Unit does not have 2 MP left. This is needed to do an attack."},
      {3, "Unit does not have 2 MP left. This is needed to do an attack."},  // empty position beside the target
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.slot);
    ui.clearCalls();
    toggle(next.x, next.y, refusal.slot);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{refusal.why});
    EXPECT_EQ(ui.statusLine(), refusal.why);
    EXPECT_EQ(game.AttackerCount, 0);
    EXPECT_TRUE(ui.redraws().empty());
  }
  (void)wing;
}

// Nineteen placeholder entries plus one real join reach the limit. The second join is refused with
// a box and the status text. The join already in the list can still be toggled out.
TEST_F(AttackJoiningTest, TwentyAtMost) {
  game.AttackerCount = 19;
  for (int i = 1; i <= 19; ++i) {
    game.AttackerX[i] = 1;
    game.AttackerY[i] = 1;
    game.AttackerSlot[i] = 1;
  }
  infantry(1, next.x, next.y);
  infantry(1, next.x, next.y);
  toggle(next.x, next.y, 1);
  EXPECT_EQ(game.AttackerCount, 20);
  // Clearing here drops the redraws of the twentieth join, so the check below sees only what the
  // refused join did.
  ui.clearRedraws();
  toggle(next.x, next.y, 2);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"You can only select a maximum of 20 units for an attack."});
  EXPECT_EQ(ui.statusLine(), "You can only select a maximum of 20 units for an attack.");
  EXPECT_EQ(game.AttackerCount, 20);
  EXPECT_TRUE(ui.redraws().empty());
  toggle(next.x, next.y, 1);  // a listed one can always leave
  EXPECT_EQ(game.AttackerCount, 19);
}

// Field 9 of the artillery type is set to 2, the distance from 7,5 to the target. With 0 guns in
// slot 3 the formation is left out without a box. With 1 gun it joins. Lowering the field to 1
// makes artyok false for the still-selected gun.
TEST_F(AttackJoiningTest, ArtilleryRange) {
  const int32_t gun = infantry(1, 7, 5);
  ASSERT_EQ(calcHexDistance(7, 5, 5, 5), 2);
  game.TypeData[types.artillery][9] = 2;
  setTestTroops(gun, 3, types.artillery, 0);
  toggle(7, 5, 1);
  EXPECT_EQ(game.AttackerCount, 0);
  EXPECT_TRUE(ui.messages().empty());
  setTestTroops(gun, 3, types.artillery, 1);
  toggle(7, 5, 1);
  EXPECT_EQ(game.AttackerCount, 1);
  game.TypeData[types.artillery][9] = 1;
  EXPECT_FALSE(artyok());
}

// The fleet's first slot holds the warship type with no ships, and it still passes both reach
// checks at distance 2. Setting its theater to 2 alone makes artyok false.
TEST_F(AttackJoiningTest, FleetIsJudgedByItsFirstSlotTypeEvenWithNoShips) {
  const int32_t fleet = addTestUnit(1, 1, 7, 5);
  setTestTroops(fleet, 1, types.warship, 0);
  game.TypeData[types.warship][9] = 2;
  select(7, 5, 1);
  EXPECT_TRUE(artyok());
  EXPECT_TRUE(artyok2(1));
  game.UnitTheater[fleet] = 2;
  EXPECT_FALSE(artyok());
}

TEST_F(AttackJoiningTest, OnlyTheAttackingRegimesFormationsJoin) {
  infantry(2, next.x, next.y);
  toggle(next.x, next.y, 1);
  // Clicking the defender itself must also fail, because only the attacking regime's formations
  // may join.
  toggle(5, 5, 1);  // a defender with artillery at distance 0 would pass the reach test
  EXPECT_EQ(game.AttackerCount, 0);
}

// With no pending attack, Picture2_Click leaves the list alone, redraws nothing and plays no
// sound.
TEST_F(AttackJoiningTest, NothingWithoutAPendingAttack) {
  game.OrderAttack = 0;
  infantry(1, next.x, next.y);
  toggle(next.x, next.y, 1);
  EXPECT_EQ(game.AttackerCount, 0);
  EXPECT_TRUE(ui.redraws().empty());
  EXPECT_TRUE(ui.sounds().empty());
}

// AttackerCount says 3, but entries 2 and 3 are all zero and the summary reports 1. Zeroing entry
// 1's X alone gives "none", so an entry with X of 0 is not counted.
TEST_F(AttackJoiningTest, SummaryCountsOnlyFullEntries) {
  game.AttackerCount = 3;
  game.AttackerX[1] = 2;
  game.AttackerY[1] = 2;
  game.AttackerSlot[1] = 1;
  EXPECT_EQ(attackersSummary(), "Attackers: 1 units.");
  game.AttackerX[1] = 0;
  EXPECT_EQ(attackersSummary(), "No attackers selected.");
}

}  // namespace
