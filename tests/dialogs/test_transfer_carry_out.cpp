// A person's transfer: the window's rows as they open, the choice, and what
// "OK" and "Cancel" do to both units.

#include <climits>
#include <string>

#include "dialogs/transfer_rules.h"
#include "state/engine_vars.h"
#include "transfer_fixture.h"

namespace {

// dotransfer(false) opens the window for a person. It fills each class row k with a type (TR_k),
// the amount available (TR_ka), a name label (t[k]), the amount text (a[k]) and a scroll range
// (HScrollMax[k]).
class TransferOpen : public TransferTestBase {};

// The receiver already holds infantry in class 1, so class 1 keeps that type and offers 0 of the
// giver's other infantry type.
TEST_F(TransferOpen, OccupiedClassOfAnotherTypeOffersNothing) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  const int32_t otherInfantry = addTestType({.theater = 0, .typeClass = 1, .weight = 5});
  setTestTroops(receiver, 1, types.infantry, 5);
  setTestTroops(giver, 1, otherInfantry, 9);
  between(giver, receiver);
  dialog().dotransfer(false);
  EXPECT_EQ(dialog().TR_1, types.infantry);
  EXPECT_EQ(dialog().TR_1a, 0);
  EXPECT_EQ(dialog().t[1], game.TypeName[types.infantry]);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::TransferDialog), 1);
}

// The receiver's stale mobile type is cleared to 0, and the giver's trucks take its place. The
// supply row stays off because the two units are not both SHQs, and the pool list stays hidden
// because the giver is not an SHQ.
TEST_F(TransferOpen, EmptyClassLosesItsStaleTypeAndOffersTheGivers) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  game.UnitMobType[receiver] = types.tanks;  // stale: no troops left
  setTestTroops(giver, 2, types.trucks, 40000);
  between(giver, receiver);
  dialog().dotransfer(false);
  EXPECT_EQ(game.UnitMobType[receiver], 0);
  EXPECT_EQ(dialog().TR_2, types.trucks);
  EXPECT_EQ(dialog().TR_2a, 32000);  // what a scroll bar can offer
  EXPECT_EQ(dialog().HScrollMax[2], 32000);
  EXPECT_EQ(dialog().a[2], "32000");
  EXPECT_FALSE(dialog().supplyRowOn);
  EXPECT_FALSE(dialog().poolListVisible);
}

// The capacity is 7 trucks × 10 = 70, and it drops to 0 once the giver has no movement points
// left. The formation has no sea cargo capacity (CAR_CAP 0).
TEST_F(TransferOpen, MobileCapacityNeedsMovementPointsAndTrucks) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  setTestTroops(giver, 2, types.trucks, 7);  // carry 10 each
  between(giver, receiver);
  game.UnitMP[giver] = 5;
  dialog().dotransfer(false);
  EXPECT_EQ(dialog().TR_CAP, 70);
  EXPECT_EQ(dialog().Label13, "70");
  EXPECT_EQ(dialog().CAR_CAP, 0);
  game.UnitMP[giver] = 0;
  dialog().dotransfer(false);
  EXPECT_EQ(dialog().TR_CAP, 0);
}

// Of the four pool slots, the list drops the warship and the slot with 0 trucks. It keeps slots 2
// and 4, each shown as "<qty>x <name>".
TEST_F(TransferOpen, PoolListKeepsToTheReceiversTheater) {
  const int32_t giver = shq(3, 3, 1);
  const int32_t receiver = formation(3, 3);
  pool(giver, 1, types.warship, 4);
  pool(giver, 2, types.infantry, 12);
  pool(giver, 3, types.trucks, 0);
  pool(giver, 4, types.infantry, 30);  // the later slot gives the row's amount
  setTestTroops(receiver, 1, types.infantry, 3);
  between(giver, receiver);
  dialog().dotransfer(false);
  ASSERT_EQ(dialog().List1.size(), 2u);
  EXPECT_EQ(dialog().List1[0].text, "12x " + game.TypeName[types.infantry]);
  EXPECT_EQ(dialog().List1[0].poolSlot, 2);
  EXPECT_EQ(dialog().List1[1].poolSlot, 4);
  EXPECT_TRUE(dialog().poolListVisible);
  EXPECT_EQ(dialog().TR_1, types.infantry);
  EXPECT_EQ(dialog().TR_1a, 30);
}

// The Command2_Click argument is a pool slot number, and 0 picks nothing. Slot 3 holds a second
// infantry type, but class 1 is already infantry, so that row stays infantry with 5 from slot 2.
// Slot 1's 9 trucks fill the empty class 2.
TEST_F(TransferOpen, TakingAPoolRowFillsOnlyAnEmptyClassOfAFormation) {
  const int32_t giver = shq(3, 3, 1);
  const int32_t receiver = formation(3, 3);
  pool(giver, 1, types.trucks, 9);
  pool(giver, 2, types.infantry, 5);
  const int32_t otherInfantry = addTestType({.theater = 0, .typeClass = 1});
  pool(giver, 3, otherInfantry, 6);
  setTestTroops(receiver, 1, types.infantry, 3);
  between(giver, receiver);
  dialog().dotransfer(false);
  dialog().Command2_Click(0);  // nothing selected
  EXPECT_EQ(dialog().TR_2, 0);
  dialog().Command2_Click(3);  // class 1 is already the receiver's infantry
  EXPECT_EQ(dialog().TR_1, types.infantry);
  EXPECT_EQ(dialog().TR_1a, 5);
  dialog().Command2_Click(1);
  EXPECT_EQ(dialog().TR_2, types.trucks);
  EXPECT_EQ(dialog().TR_2a, 9);
  EXPECT_EQ(dialog().t[2], game.TypeName[types.trucks]);
}

// The supply row opens only between two SHQs, offering the giver's 80 points. After OK, reopening
// puts both the chosen amount and the scroll bar back at 0.
TEST_F(TransferOpen, SupplyRowOnlyBetweenTwoSHQsAndStartsAtZero) {
  const int32_t a = shq(3, 3, 1);
  const int32_t b = shq(3, 3, 2);
  game.UnitSupply[a] = 80;
  between(a, b);
  dialog().dotransfer(false);
  EXPECT_TRUE(dialog().supplyRowOn);
  EXPECT_EQ(dialog().t[5], "Supply Points");
  EXPECT_EQ(dialog().TR_5a, 80);
  dialog().HScroll5_Change(30);
  EXPECT_EQ(dialog().TR_5c, 30);
  dialog().Command1_Click();
  dialog().dotransfer(false);
  EXPECT_EQ(dialog().TR_5c, 0);
  EXPECT_EQ(dialog().HScrollValue[5], 0);
}

// Only a person's transfer opens the window; the computer's transfer leaves
// the main window alone.
TEST_F(TransferOpen, OnlyAPersonsTransferOpensTheWindow) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  setTestTroops(giver, 1, types.infantry, 5);
  between(giver, receiver);
  // dotransfer(true) is the computer's transfer. It neither shows the transfer window nor touches
  // the order controls.
  dialog().dotransfer(true);
  EXPECT_FALSE(ui.called(ScriptedFrontend::Kind::TransferDialog));
  EXPECT_FALSE(ui.called(ScriptedFrontend::Kind::OrderControls));
  dialog().dotransfer(false);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::TransferDialog), 1);
  EXPECT_FALSE(ui.called(ScriptedFrontend::Kind::OrderControls));
}

// A transfer from a unit to itself does nothing in either mode: no window opens and its experience
// and movement points stay as they were.
TEST_F(TransferOpen, TransferToItselfOpensNothing) {
  const int32_t a = shq(3, 3, 1);
  game.UnitXP[a] = 70;
  between(a, a);
  dialog().dotransfer(false);
  dialog().dotransfer(true);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::TransferDialog), 0);
  EXPECT_EQ(game.UnitXP[a], 70);
  EXPECT_EQ(game.UnitMP[a], 0);
}

// Command1_Click (OK) returns true when the window closes, whether or not anything moved, and
// false when it refuses and stays open.
class TransferOk : public TransferTestBase {};

// Receiver: 10 infantry of cost 2, experience 60, readiness 80, disruption 10;
// 5 arrive from a formation with 30, 40 and 20.
TEST_F(TransferOk, BlendsExperienceReadinessAndDisruption) {
  game.TypeCost[types.infantry] = 2;
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  setTestTroops(receiver, 1, types.infantry, 10);
  setTestTroops(giver, 1, types.infantry, 8);
  game.UnitXP[receiver] = 60;
  game.UnitReadiness[receiver] = 80;
  game.UnitDisruption[receiver] = 10;
  game.UnitXP[giver] = 30;
  game.UnitReadiness[giver] = 40;
  game.UnitDisruption[giver] = 20;
  game.UnitMP[giver] = 5;
  game.UnitMP[receiver] = 7;
  between(giver, receiver);
  dialog().dotransfer(false);
  dialog().HScroll1_Change(5);
  EXPECT_TRUE(dialog().Command1_Click());
  EXPECT_EQ(game.UnitXP[receiver], 50);
  EXPECT_EQ(game.UnitReadiness[receiver], 66);
  EXPECT_EQ(game.UnitDisruption[receiver], 13);
  EXPECT_EQ(game.UnitInfQty[receiver], 15);
  EXPECT_EQ(game.UnitInfQty[giver], 3);
  EXPECT_EQ(game.UnitMP[receiver], 0);
  EXPECT_EQ(game.UnitMP[giver], 5);  // cost 0 within the hex; infantry still moves 8
  ASSERT_EQ(ui.sounds().size(), 1u);
  EXPECT_EQ(ui.sounds()[0], game.SoundFile[31]);
}

// One row of the experience and disruption table: the values given to giver and receiver and what
// the receiver ends with after all 10 infantry move.
struct MixCase {
  int32_t giverXP, receiverXP, giverDisruption, receiverDisruption;
  int32_t expectedXP, expectedDisruption;
};

// gtest uses this to name a failing case by its inputs.
void PrintTo(const MixCase& c, std::ostream* os) {
  *os << "experience " << c.giverXP << " to " << c.receiverXP << ", disruption " << c.giverDisruption
      << " to " << c.receiverDisruption;
}

class TransferMix : public TransferOk, public ::testing::WithParamInterface<MixCase> {};

TEST_P(TransferMix, ExperienceAndDisruptionRules) {
  const MixCase& c = GetParam();
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  setTestTroops(receiver, 1, types.infantry, 10);
  setTestTroops(giver, 1, types.infantry, 10);
  game.UnitXP[giver] = c.giverXP;
  game.UnitXP[receiver] = c.receiverXP;
  game.UnitDisruption[giver] = c.giverDisruption;
  game.UnitDisruption[receiver] = c.receiverDisruption;
  between(giver, receiver);
  dialog().dotransfer(false);
  dialog().HScroll1_Change(10);
  dialog().Command1_Click();
  EXPECT_EQ(game.UnitXP[receiver], c.expectedXP);
  EXPECT_EQ(game.UnitDisruption[receiver], c.expectedDisruption);
}

// In the first case, 10 and 10 come out as 25. In the second, 5 disruption moving into 40 leaves
// 40 rather than the quantity average of 22.
INSTANTIATE_TEST_SUITE_P(TransferOk, TransferMix,
                         ::testing::Values(MixCase{10, 10, 0, 0, 25, 0}, MixCase{50, 50, 5, 40, 50, 40}));

// The receiver is 3 hexes away over land, so the 4 infantry of weight 5 ride at a cost of 20,
// within the trucks' capacity of 100. Both formations end with 0 movement points.
TEST_F(TransferOk, OverLandBothFormationsStopAndTheGiverKeepsItsSlowestPace) {
  const int32_t giver = formation(2, 2);
  const int32_t receiver = formation(5, 2);
  setTestTroops(giver, 1, types.infantry, 4);   // weight 5 each
  setTestTroops(giver, 2, types.trucks, 10);    // carry 100
  setTestTroops(giver, 3, types.artillery, 2);
  game.UnitMP[giver] = 30;
  game.UnitMP[receiver] = 30;
  between(giver, receiver);
  reach(5, 2, 3, 3, 0, 0);
  dialog().dotransfer(false);
  dialog().HScroll1_Change(4);
  EXPECT_EQ(dialog().TR_COST, 20);  // 20 x 3 / 3
  EXPECT_TRUE(dialog().Command1_Click());
  EXPECT_EQ(game.UnitMP[giver], 0);
  EXPECT_EQ(game.UnitMP[receiver], 0);
  EXPECT_EQ(game.UnitInfQty[receiver], 4);
  EXPECT_EQ(game.UnitInfType[receiver], types.infantry);
}

// Once all the infantry has left, only artillery remains with the giver, and its movement points
// go to 0 even within one hex.
TEST_F(TransferOk, AGiverLeftWithArtilleryOnlyCannotMove) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  setTestTroops(giver, 1, types.infantry, 4);
  setTestTroops(giver, 3, types.artillery, 2);
  game.UnitMP[giver] = 6;
  between(giver, receiver);
  dialog().dotransfer(false);
  dialog().HScroll1_Change(4);
  dialog().Command1_Click();
  EXPECT_EQ(game.UnitMP[giver], 0);
  EXPECT_EQ(game.UnitInfType[giver], types.infantry);  // the type stays at quantity 0
}

// The giver has no trucks, so its capacity is 0 and the cost of 20 is too much. OK refuses, the
// units and movement points stay as they were, and no sound plays.
TEST_F(TransferOk, CostAboveCapacityKeepsTheDialogOpenAndChangesNothing) {
  const int32_t giver = formation(2, 2);
  const int32_t receiver = formation(5, 2);
  setTestTroops(giver, 1, types.infantry, 4);
  game.UnitMP[giver] = 30;
  between(giver, receiver);
  reach(5, 2, 3, 3, 0, 0);
  dialog().dotransfer(false);
  dialog().HScroll1_Change(4);
  EXPECT_EQ(dialog().Label3, "You selected too much for transfer!");
  EXPECT_FALSE(dialog().Command1_Click());
  EXPECT_EQ(game.UnitInfQty[giver], 4);
  EXPECT_EQ(game.UnitMP[giver], 30);
  EXPECT_TRUE(ui.sounds().empty());
}

// A cost of 999 makes the hex unreachable. Both cost labels read N/A and OK refuses even after
// trucks are chosen.
TEST_F(TransferOk, OutOfReachShowsNotAvailableAndRefuses) {
  const int32_t giver = formation(2, 2);
  const int32_t receiver = formation(8, 8);
  setTestTroops(giver, 2, types.trucks, 4);
  game.UnitMP[giver] = 30;
  between(giver, receiver);
  reach(8, 8, 999, 0, 0, 0);
  dialog().dotransfer(false);
  EXPECT_EQ(dialog().Label15, "N/A");
  EXPECT_EQ(dialog().Label25, "N/A");
  EXPECT_EQ(dialog().Label3, "Hex you want to transfer to is out of reach.");
  dialog().HScroll2_Change(4);
  EXPECT_FALSE(dialog().Command1_Click());
  EXPECT_EQ(game.UnitMobQty[receiver], 0);
}

// Nothing was chosen, so OK closes without touching the receiver or playing a sound.
TEST_F(TransferOk, NothingChosenClosesWithoutChange) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  setTestTroops(giver, 1, types.infantry, 4);
  game.UnitMP[receiver] = 9;
  between(giver, receiver);
  dialog().dotransfer(false);
  EXPECT_TRUE(dialog().Command1_Click());
  EXPECT_EQ(game.UnitMP[receiver], 9);
  EXPECT_TRUE(ui.sounds().empty());
}

// The 6 infantry join pool slot 5 (1 + 6 = 7) rather than slot 2, which also holds infantry. The
// trucks go to slot 19, the last empty slot because slot 20 holds tanks. The SHQ keeps its 12
// movement points, but its experience and readiness are set to 25.
TEST_F(TransferOk, TroopsJoinTheirTypesPoolSlotElseTheLastEmptyOne) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = shq(3, 3, 1);
  setTestTroops(giver, 1, types.infantry, 6);
  setTestTroops(giver, 2, types.trucks, 3);
  pool(receiver, 2, types.infantry, 10);
  pool(receiver, 5, types.infantry, 1);
  pool(receiver, 20, types.tanks, 1);
  game.UnitMP[receiver] = 12;
  game.UnitXP[receiver] = 80;
  between(giver, receiver);
  dialog().dotransfer(false);
  dialog().HScroll1_Change(6);
  dialog().HScroll2_Change(3);
  EXPECT_TRUE(dialog().Command1_Click());
  EXPECT_EQ(game.SHQPoolQty[1][1][5], 7);
  EXPECT_EQ(game.SHQPoolQty[1][1][2], 10);
  EXPECT_EQ(game.SHQPoolType[1][1][19], types.trucks);
  EXPECT_EQ(game.SHQPoolQty[1][1][19], 3);
  EXPECT_EQ(game.UnitMP[receiver], 12);
  EXPECT_EQ(game.UnitXP[receiver], 25);
  EXPECT_EQ(game.UnitReadiness[receiver], 25);
}

// With only 2 pool slots, both holding other types, there is no room. OK refuses with
// kTransferPoolFull and the pool and giver stay as they were.
TEST_F(TransferOk, AFullPoolRefusesAndKeepsTheTroops) {
  setEngineVar(Ev::PoolSlots, 2);
  const int32_t giver = formation(3, 3);
  const int32_t receiver = shq(3, 3, 1);
  setTestTroops(giver, 1, types.infantry, 6);
  pool(receiver, 1, types.tanks, 1);
  pool(receiver, 2, types.trucks, 1);
  between(giver, receiver);
  dialog().dotransfer(false);
  dialog().HScroll1_Change(6);
  EXPECT_FALSE(dialog().Command1_Click());
  EXPECT_EQ(dialog().Label3, kTransferPoolFull);
  EXPECT_EQ(game.UnitInfQty[giver], 6);
  EXPECT_EQ(game.SHQPoolType[1][1][1], types.tanks);
  EXPECT_EQ(game.SHQPoolQty[1][1][1], 1);
}

// Taking 5 from pool slot 7 costs 5 × 5 × 6 / 3 = 50, which is paid from the pool's mobile
// capacity (100 → 50). The sea cargo capacity stays at 50 and slot 3 is untouched. The receiving
// formation stops and the SHQ keeps its 11 movement points.
TEST_F(TransferOk, FromAPoolTheCapacitiesPayAndTheFormationStops) {
  const int32_t giver = shq(2, 2, 1);
  const int32_t receiver = formation(6, 2);
  pool(giver, 3, types.infantry, 10);
  pool(giver, 7, types.infantry, 8);
  game.SHQPoolMobCap[1][1] = 100;
  game.SHQPoolCargoCap[1][1] = 50;
  game.UnitMP[receiver] = 20;
  game.UnitMP[giver] = 11;
  between(giver, receiver);
  reach(6, 2, 6, 6, 0, 0);
  dialog().dotransfer(false);
  dialog().Command2_Click(7);
  dialog().HScroll1_Change(5);
  EXPECT_EQ(dialog().TR_COST, 50);  // 5 x 5 x 6 / 3
  EXPECT_TRUE(dialog().Command1_Click());
  EXPECT_EQ(game.SHQPoolMobCap[1][1], 50);
  EXPECT_EQ(game.SHQPoolCargoCap[1][1], 50);
  EXPECT_EQ(game.SHQPoolQty[1][1][7], 3);
  EXPECT_EQ(game.SHQPoolQty[1][1][3], 10);
  EXPECT_EQ(game.UnitInfQty[receiver], 5);
  EXPECT_EQ(game.UnitMP[receiver], 0);
  EXPECT_EQ(game.UnitMP[giver], 11);
}

// 30 supply over 4 land hexes costs 30 × 4 / 3 = 40, taken from the giver's pool mobile capacity.
// The points move from 100 to 70 on one side and from 5 to 35 on the other.
TEST_F(TransferOk, SupplyPointsMoveBetweenTwoSHQs) {
  const int32_t a = shq(2, 2, 1);
  const int32_t b = shq(6, 2, 2);
  game.UnitSupply[a] = 100;
  game.UnitSupply[b] = 5;
  game.SHQPoolMobCap[1][1] = 1000;
  between(a, b);
  reach(6, 2, 4, 4, 0, 0);
  dialog().dotransfer(false);
  dialog().HScroll5_Change(30);
  EXPECT_EQ(dialog().TR_COST, 40);
  EXPECT_TRUE(dialog().Command1_Click());
  EXPECT_EQ(game.UnitSupply[a], 70);
  EXPECT_EQ(game.UnitSupply[b], 35);
  EXPECT_EQ(game.SHQPoolMobCap[1][1], 960);
}

// Between two SHQs, OK counts as a transfer even with nothing chosen. The receiver stops, its
// experience becomes 25 and the sound plays.
TEST_F(TransferOk, BetweenTwoSHQsAnEmptyChoiceStillGoesThrough) {
  const int32_t a = shq(3, 3, 1);
  const int32_t b = shq(3, 3, 2);
  game.UnitMP[b] = 9;
  game.UnitXP[b] = 90;
  between(a, b);
  dialog().dotransfer(false);
  EXPECT_TRUE(dialog().Command1_Click());
  EXPECT_EQ(game.UnitMP[b], 0);
  EXPECT_EQ(game.UnitXP[b], 25);
  EXPECT_EQ(ui.sounds().size(), 1u);
}

// Cancel clears the row type, the amount available and the cost, and leaves both units' troops as
// they were.
TEST_F(TransferOk, CancelEmptiesTheRowsAndChangesNoUnit) {
  const int32_t giver = formation(3, 3);
  const int32_t receiver = formation(3, 3);
  setTestTroops(giver, 1, types.infantry, 4);
  between(giver, receiver);
  dialog().dotransfer(false);
  dialog().HScroll1_Change(3);
  dialog().Command3_Click();
  EXPECT_EQ(dialog().TR_1, 0);
  EXPECT_EQ(dialog().TR_1a, 0);
  EXPECT_EQ(dialog().TR_COST, 0);
  EXPECT_EQ(game.UnitInfQty[giver], 4);
  EXPECT_EQ(game.UnitInfQty[receiver], 0);
}

}  // namespace
