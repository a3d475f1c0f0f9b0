// What a transfer costs in mobile transport and in sea cargo, and when it is
// impossible, from the chosen rows and the supply reach at the receiver.

#include <array>
#include <string>

#include "dialogs/transfer_rules.h"
#include "state/engine_vars.h"
#include "transfer_fixture.h"

namespace {

// The three reasons calc_tr_cost writes into both TStr5 and Label3 when it makes a transfer
// impossible.
const std::string kOutOfReach = "Hex you want to transfer to is out of reach.";
const std::string kOverseas = "Hex is overseas and is not connected to a reachable port.";
const std::string kTooHeavy = "The destination unit has reached its maximum weight.";

// One class row of a case. A qty of 0 leaves the row unused, and a theater of 1 is what the
// warship case uses.
struct Row {
  int32_t weight = 0;
  int32_t theater = 0;
  int32_t qty = 0;
};

// cost, landLeg, seaLeg and portX go straight to reach() at the receiver's hex (6,6). An expected
// cost of 99999999 marks a transfer that cannot happen.
struct CostCase {
  const char* name;
  bool giverSHQ;
  bool receiverSHQ;
  std::array<Row, 4> rows;
  int32_t supply;
  int cost, landLeg, seaLeg, portX;
  int32_t expectedTr;
  int32_t expectedCar;
  std::string expectedReason;
};

void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

class TransferCost : public TransferTestBase, public ::testing::WithParamInterface<CostCase> {};

// calc_tr_cost is called without opening the dialog, so it prices only TR_O, TR_D, the row types
// and amounts, and TR_5c. Each row gets a fresh type whose class is the row number.
TEST_P(TransferCost, PricesTheChoice) {
  const CostCase& c = GetParam();
  const int32_t giver = c.giverSHQ ? shq(2, 2, 1) : formation(2, 2);
  const int32_t receiver = c.receiverSHQ ? shq(6, 6, 2) : formation(6, 6);
  between(giver, receiver);
  reach(6, 6, c.cost, c.landLeg, c.seaLeg, c.portX);
  TransferRules& d = dialog();
  d.TR_O = giver;
  d.TR_D = receiver;
  for (int k = 1; k <= 4; ++k) {
    const Row& r = c.rows[k - 1];
    if (r.qty == 0) continue;
    d.rowType(k) = addTestType({.theater = r.theater, .typeClass = k, .weight = r.weight});
    d.rowChosen(k) = r.qty;
  }
  d.TR_5c = c.supply;
  d.calc_tr_cost();
  EXPECT_EQ(d.TR_COST, c.expectedTr);
  EXPECT_EQ(d.CAR_COST, c.expectedCar);
  EXPECT_EQ(d.TStr5, c.expectedReason);
  EXPECT_EQ(d.Label3, c.expectedReason);
}

// Defaults: supply weighs 1, dividers 3 (land), 3 (sea), 1 (land after sea).
INSTANTIATE_TEST_SUITE_P(
    Routes, TransferCost,
    ::testing::Values(
        // 10 x weight 2 + 30 supply = 50; Int(50 x 2 / 3) + 50 x 2 = 133; Int(50 x 3 / 3) + 100 = 150.
        CostCase{"WorkedExampleOverSea", true, true, {{{2, 0, 10}}}, 30, 7, 2, 3, 5, 133, 150, ""},
        CostCase{"NothingOverLand", false, false, {}, 0, 4, 4, 0, 0, 0, 0, ""},
        CostCase{"SupplyOnlyOverLand", true, true, {}, 30, 4, 4, 0, 0, 40, 0, ""},
        // Mobile and armour troops move themselves over land.
        CostCase{"MobileAndArmourOverLand", false, true, {{{}, {3, 0, 10}, {}, {4, 0, 10}}}, 0, 5, 5, 0, 0, 0, 0, ""},
        // Infantry and artillery ride: (4 x 5 + 2 x 10) x 6 / 3.
        CostCase{"InfantryAndArtilleryOverLand", false, true, {{{5, 0, 4}, {}, {10, 0, 2}, {}}}, 0, 6, 6, 0, 0, 80, 0, ""},
        CostCase{"WarshipsOnly", false, false, {{{7, 1, 5}}}, 0, 9, 2, 6, 3, 0, 0, ""},
        CostCase{"OutOfReach", false, true, {{{5, 0, 1}}}, 0, 999, 0, 0, 0, 99999999, 99999999, kOutOfReach},
        // Straight from the sea with the landing step only: 30 x 3 / 3 + 30 x 1 on the cargo side.
        CostCase{"LandingFromTheSea", true, true, {{{3, 0, 10}}}, 0, 4, 0, 3, 5, 0, 60, ""},
        CostCase{"CoastWithoutPort", true, true, {{{3, 0, 10}}}, 0, 6, 1, 3, -1, 99999999, 99999999, kOverseas},
        // Between two SHQs the air troops' weight (10 x 2) comes off: (20 + 30) x 3 / 3 - 20.
        CostCase{"AirWeightOffBetweenSHQs", true, true, {{{2, 2, 10}, {}, {10, 0, 3}, {}}}, 0, 3, 3, 0, 0, 30, 0, ""},
        CostCase{"ReceiverOverWeightLimit", false, false, {{{50001, 0, 1}}}, 0, 2, 2, 0, 0, 99999999, 99999999,
                 kTooHeavy},
        CostCase{"WeightLimitWinsOverReach", false, false, {{{50001, 0, 1}}}, 0, 999, 0, 0, 0, 99999999, 99999999,
                 kTooHeavy},
        CostCase{"SHQNeverOverWeightLimit", false, true, {{{50001, 0, 1}}}, 0, 0, 0, 0, 0, 0, 0, ""}),
    [](const ::testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

class TransferCostRules : public TransferTestBase {
protected:
  // An SHQ pair with the receiver's hex reached as given and `weight` of
  // supply chosen.
  void supplyBetweenSHQs(int32_t weight, int cost, int landLeg, int seaLeg) {
    const int32_t a = shq(2, 2, 1);
    const int32_t b = shq(6, 6, 2);
    between(a, b);
    reach(6, 6, cost, landLeg, seaLeg, 5);
    dialog().TR_O = a;
    dialog().TR_D = b;
    dialog().TR_5c = weight;
    dialog().calc_tr_cost();
  }
};

// Land 3 gives Int(2 / 3) = 0, and the land step after the sea adds 0.4 to each cost. A non-zero
// total below 1 is raised to 1.
TEST_F(TransferCostRules, FractionsBelowOneBecomeOne) {
  setEngineVar(Ev::TransferAfterSeaDivider, 5);  // land after sea 1: 2 x 1 / 5 = 0.4 on both costs
  supplyBetweenSHQs(2, 3, 1, 1);
  EXPECT_EQ(dialog().TR_COST, 1);
  EXPECT_EQ(dialog().CAR_COST, 1);
}

// With the cargo divider at its default of 3, the sea part here is 27 / 3 = 9.
TEST_F(TransferCostRules, FractionsAboveOneAreCutDown) {
  setEngineVar(Ev::TransferLandDivider, 100);  // Int(27 / 100) = 0, then 27 / 10 = 2.7
  setEngineVar(Ev::TransferAfterSeaDivider, 10);
  supplyBetweenSHQs(27, 3, 1, 1);
  EXPECT_EQ(dialog().TR_COST, 2);
  EXPECT_EQ(dialog().CAR_COST, 11);  // Int(27 / 3) + 2.7
}

TEST_F(TransferCostRules, SupplyWeightComesFromTheRules) {
  setEngineVar(Ev::SupplyWeight, 3);
  supplyBetweenSHQs(10, 2, 2, 0);
  EXPECT_EQ(dialog().TR_COST, 20);  // 10 x 3 x 2 / 3
}

// Each divider of 0 adds nothing instead of being divided by, both over sea (land 2, sea 3) and
// over land alone (land 4).
TEST_F(TransferCostRules, DividerOfZeroAddsNothing) {
  setEngineVar(Ev::TransferLandDivider, 0);
  setEngineVar(Ev::TransferSeaDivider, 0);
  setEngineVar(Ev::TransferAfterSeaDivider, 0);
  supplyBetweenSHQs(30, 7, 2, 3);
  EXPECT_EQ(dialog().TR_COST, 0);
  EXPECT_EQ(dialog().CAR_COST, 0);
  supplyBetweenSHQs(30, 4, 4, 0);
  EXPECT_EQ(dialog().TR_COST, 0);
}

// The receiver is in the same hex (cost 0), so even 500 artillery cost nothing.
TEST_F(TransferCostRules, WithinOneHexIsFreeEvenWhenHeavy) {
  const int32_t a = formation(3, 3);
  const int32_t b = formation(3, 3);
  between(a, b);
  reach(3, 3, 0, 0, 0, 0);
  dialog().TR_O = a;
  dialog().TR_D = b;
  dialog().TR_1 = types.artillery;
  dialog().TR_1c = 500;
  dialog().calc_tr_cost();
  EXPECT_EQ(dialog().TR_COST, 0);
  EXPECT_EQ(dialog().CAR_COST, 0);
}

// A cost of 99999999 shows N/A while the cargo cost still shows 12, and the reason stays in
// Label3. A cost equal to its capacity (999998) passes. A cargo cost of 1 against a capacity of 0
// gives the "too much" text, which clears once the capacity reaches 1.
TEST_F(TransferCostRules, LabelsShowNotAvailableAndTooMuch) {
  TransferRules& d = dialog();
  d.TStr5 = kOutOfReach;
  d.Label3 = kOutOfReach;
  d.TR_COST = 99999999;
  d.CAR_COST = 12;
  d.dolabels();
  EXPECT_EQ(d.Label15, "N/A");
  EXPECT_EQ(d.Label25, "12");
  EXPECT_EQ(d.Label3, kOutOfReach);

  d.TStr5.clear();
  d.TR_COST = 999998;
  d.TR_CAP = 999998;
  d.CAR_COST = 1;
  d.CAR_CAP = 0;
  d.dolabels();
  EXPECT_EQ(d.Label15, "999998");
  EXPECT_EQ(d.Label3, "You selected too much for transfer!");

  d.CAR_CAP = 1;
  d.dolabels();
  EXPECT_EQ(d.Label3, "");
}

}  // namespace
