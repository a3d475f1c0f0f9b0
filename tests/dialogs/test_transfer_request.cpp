// The computer player's transfers: the request block drives the same rules
// with no window, and nothing it asks can make or lose troops.

#include <climits>

#include "dialogs/transfer_rules.h"
#include "state/engine_vars.h"
#include "state/unit_slots.h"
#include "transfer_fixture.h"

namespace {

// Fixture that fills the computer player's transfer block before each dotransfer(true) call; the
// map, the regime, the stock types and the unit helpers come from TransferTestBase.
class TransferRequest : public TransferTestBase {
protected:
  // Sets the infantry and mobile type and quantity pairs and always zeroes the artillery and
  // armour pairs. A test that asks for artillery or armour must set those fields after calling it,
  // as the counters test does.
  static void request(int32_t infType, int32_t infQty, int32_t mobType = 0, int32_t mobQty = 0) {
    game.AiTransferInfType = infType;
    game.AiTransferInfQty = infQty;
    game.AiTransferMobType = mobType;
    game.AiTransferMobQty = mobQty;
    game.AiTransferArtType = game.AiTransferArtQty = 0;
    game.AiTransferArmType = game.AiTransferArmQty = 0;
  }
};

// The pool's slot 4 holds 20 infantry and 12 are asked for, so the receiver ends with 12 and the
// slot keeps 20 - 12 = 8. The receiver's 8 movement points drop to 0, no dialog opens, no sound
// plays, and afterwards every row and each cost and capacity field is back at 0.
TEST_F(TransferRequest, MovesTroopsWithoutAWindowAndEmptiesTheRows) {
  const int32_t giver = shq(2, 2, 1);
  const int32_t receiver = formation(5, 2);
  pool(giver, 4, types.infantry, 20);
  game.SHQPoolMobCap[1][1] = 500;
  game.UnitMP[receiver] = 8;
  between(giver, receiver);
  // Range overlay at the receiver's hex: cost 3 over a land leg of 3, with no sea leg and no port.
  reach(5, 2, 3, 3, 0, 0);
  request(types.infantry, 12);
  dialog().dotransfer(true);
  EXPECT_EQ(game.UnitInfType[receiver], types.infantry);
  EXPECT_EQ(game.UnitInfQty[receiver], 12);
  EXPECT_EQ(game.SHQPoolQty[1][1][4], 8);
  EXPECT_EQ(game.UnitMP[receiver], 0);
  // Charged what the empty choice cost when the dialog was prepared.
  EXPECT_EQ(game.SHQPoolMobCap[1][1], 500);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::TransferDialog), 0);
  EXPECT_TRUE(ui.sounds().empty());
  TransferRules& d = dialog();
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(d.rowType(k), 0);
    EXPECT_EQ(d.rowAvailable(k), 0);
    EXPECT_EQ(d.rowChosen(k), 0);
  }
  EXPECT_EQ(d.TR_COST, 0);
  EXPECT_EQ(d.TR_CAP, 0);
  EXPECT_EQ(d.CAR_COST, 0);
  EXPECT_EQ(d.CAR_CAP, 0);
  EXPECT_EQ(game.AiTransferInfQty, 12);  // the block is left as it was
}

// Both formations stand in hex 3,3. Asking for 5 of the 10 infantry and 3 of the 6 trucks halves
// each class, and the giver's 7 movement points stay untouched.
TEST_F(TransferRequest, SplitsAFormationWithinItsHex) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  setTestTroops(giver, 1, types.infantry, 10);
  setTestTroops(giver, 2, types.trucks, 6);
  game.UnitMP[giver] = 7;
  between(giver, receiver);
  request(types.infantry, 5, types.trucks, 3);
  dialog().dotransfer(true);
  EXPECT_EQ(game.UnitInfQty[giver], 5);
  EXPECT_EQ(game.UnitMobQty[giver], 3);
  EXPECT_EQ(game.UnitInfQty[receiver], 5);
  EXPECT_EQ(game.UnitMobQty[receiver], 3);
  EXPECT_EQ(game.UnitMP[giver], 7);
}

// Thirty runs with a range cost of 999 charge both capacities far past their 10. They end held at
// INT32_MIN rather than wrapping round to a large positive value.
TEST_F(TransferRequest, ImpossibleChargesNeverWrapTheCapacities) {
  const int32_t giver = shq(2, 2, 1);
  const int32_t receiver = formation(8, 8);
  pool(giver, 1, types.cargoShip, 3);
  game.SHQPoolMobCap[1][1] = 10;
  game.SHQPoolCargoCap[1][1] = 10;
  between(giver, receiver);
  reach(8, 8, 999, 0, 0, 0);
  request(0, 0, types.cargoShip, 0);
  for (int i = 0; i < 30; ++i) dialog().dotransfer(true);
  EXPECT_EQ(game.SHQPoolMobCap[1][1], INT32_MIN);
  EXPECT_EQ(game.SHQPoolCargoCap[1][1], INT32_MIN);
}

// Asking for 10 infantry from a slot holding 4 moves the 4 and empties the slot. The 5 trucks
// asked for move nothing, and the loop checks that no pool slot from 1 to 20 went below 0.
TEST_F(TransferRequest, AsksForNoMoreThanTheGiverHolds) {
  const int32_t giver = shq(3, 3, 1);
  const int32_t receiver = formation(3, 3);
  pool(giver, 2, types.infantry, 4);
  between(giver, receiver);
  request(types.infantry, 10, types.trucks, 5);  // no trucks in the pool at all
  dialog().dotransfer(true);
  EXPECT_EQ(game.UnitInfQty[receiver], 4);
  EXPECT_EQ(game.SHQPoolQty[1][1][2], 0);
  EXPECT_EQ(game.UnitMobQty[receiver], 0);
  for (int i = 1; i <= 20; ++i) EXPECT_GE(game.SHQPoolQty[1][1][i], 0);
}

// The receiver already holds 3 of one class-1 type, so the 6 of a second class-1 type are refused
// and both units keep what they had.
TEST_F(TransferRequest, NeverMixesTwoTypesInOneClass) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  const int32_t otherInfantry = addTestType({.theater = 0, .typeClass = 1});
  setTestTroops(giver, 1, otherInfantry, 6);
  setTestTroops(receiver, 1, types.infantry, 3);
  between(giver, receiver);
  request(otherInfantry, 6);
  dialog().dotransfer(true);
  EXPECT_EQ(game.UnitInfType[receiver], types.infantry);
  EXPECT_EQ(game.UnitInfQty[receiver], 3);
  EXPECT_EQ(game.UnitInfQty[giver], 6);
}

TEST_F(TransferRequest, ARowWithoutRoomInThePoolStaysWithTheGiver) {
  // There is one pool slot and it already holds 1 truck. The 2 trucks join it (1 + 2 = 3), while
  // the 6 infantry find no free slot and stay with the giver.
  setEngineVar(Ev::PoolSlots, 1);
  const int32_t giver = formation(3, 3);
  const int32_t receiver = shq(3, 3, 1);
  setTestTroops(giver, 1, types.infantry, 6);
  setTestTroops(giver, 2, types.trucks, 2);
  pool(receiver, 1, types.trucks, 1);
  between(giver, receiver);
  request(types.infantry, 6, types.trucks, 2);
  dialog().dotransfer(true);
  EXPECT_EQ(game.UnitInfQty[giver], 6);
  EXPECT_EQ(game.UnitMobQty[giver], 0);
  EXPECT_EQ(game.SHQPoolQty[1][1][1], 3);
}

// A formation gives no supply to an SHQ, so f keeps its 100. Between two SHQs the 80 asked for is
// cut to the 50 that a holds, which leaves a at 0.
TEST_F(TransferRequest, SupplyMovesOnlyBetweenTwoSHQs) {
  const int32_t a = shq(3, 3, 1);
  const int32_t f = formation(3, 3);
  const int32_t b = shq(3, 3, 2);
  game.UnitSupply[a] = 50;
  game.UnitSupply[f] = 100;
  game.AiTransferSupplyOn = 1;
  game.AiTransferSupply = 80;  // more than the SHQ has
  request(0, 0);
  between(f, b);
  dialog().dotransfer(true);
  EXPECT_EQ(game.UnitSupply[f], 100);
  between(a, b);
  dialog().dotransfer(true);
  EXPECT_EQ(game.UnitSupply[a], 0);
  EXPECT_EQ(game.UnitSupply[b], 51);
}

// Whether the computer's moves are shown must not decide what the game
// holds: both units' counters follow the troops either way.
TEST_F(TransferRequest, CountersFollowTheTroopsWhetherTheMovesAreShownOrNot) {
  // Each pass uses its own hex, 3 or 4, so the second pass's units stand apart from the first's.
  // The sprites start at 777 so that a counter left unredrawn shows up.
  for (const bool shown : {false, true}) {
    const int x = shown ? 4 : 3;
    const int32_t giver = formation(x, 3);
    const int32_t receiver = formation(x, 3);
    setTestTroops(giver, 4, types.tanks, 6);
    game.UnitSprite[giver] = game.UnitSprite[receiver] = 777;
    between(giver, receiver);
    request(0, 0);
    game.AiTransferArmType = types.tanks;
    game.AiTransferArmQty = 6;
    game.ShowAIMoves = shown;
    dialog().dotransfer(true);
    EXPECT_EQ(game.UnitArmQty[receiver], 6) << shown;
    EXPECT_EQ(game.UnitSprite[receiver], counterPicture(receiver)) << shown;
    EXPECT_EQ(game.UnitSprite[giver], counterPicture(giver)) << shown;
    EXPECT_NE(game.UnitSprite[receiver], 777) << shown;
  }
}

}  // namespace
