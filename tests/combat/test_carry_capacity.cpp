#include <gtest/gtest.h>

#include <limits>

#include "combat/carry_capacity.h"
#include "state/game_state.h"
#include "support/unit_fixtures.h"

namespace {

class CarryCapacity : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame();
    t = addStockTypes();
  }
  StockTypes t{};
};

TEST_F(CarryCapacity, WeightOfTypedSlots) {
  const int32_t u = addTestUnit(1, 0, 0, 0);
  EXPECT_EQ(calcWeight(u), 0);
  setTestTroops(u, 1, t.infantry, 10);   // 5 each
  setTestTroops(u, 3, t.artillery, 2);   // 10 each
  EXPECT_EQ(calcWeight(u), 70);
  setTestTroops(u, 4, 0, 50);  // troops without a type weigh nothing
  EXPECT_EQ(calcWeight(u), 70);
  setTestTroops(u, 1, t.infantry, 0);
  setTestTroops(u, 3, t.artillery, 0);
  EXPECT_EQ(calcWeight(u), 0);
}

TEST_F(CarryCapacity, CargoRidesInTheSlotOfItsTheater) {
  const int32_t fleet = addTestUnit(1, 1, 0, 0);
  setTestTroops(fleet, 1, t.warship, 3);
  setTestTroops(fleet, 2, t.cargoShip, 2);  // carry 100
  setTestTroops(fleet, 3, t.carrier, 1);    // carry 50
  const int32_t army = addTestUnit(1, 0, 0, 0);
  const int32_t wing = addTestUnit(1, 2, 0, 0);
  const int32_t flotilla = addTestUnit(1, 1, 0, 0);
  EXPECT_EQ(calcCarryCap(fleet, army), 200);
  EXPECT_EQ(calcCarryCap(fleet, wing), 50);
  EXPECT_EQ(calcCarryCap(fleet, flotilla), 0);
  EXPECT_EQ(calcCarryCapTheater(fleet, 0), 200);
  EXPECT_EQ(calcCarryCapTheater(fleet, 1), 0);
  EXPECT_EQ(calcCarryCapTheater(fleet, 2), 50);

  // Transporters carry land cargo from an air wing's second slot.
  setTestTroops(wing, 2, t.transporter, 4);
  EXPECT_EQ(calcCarryCap(wing, army), 80);
  setTestTroops(wing, 2, 0, 4);
  EXPECT_EQ(calcCarryCap(wing, army), 0);
}

// Attribute x quantity from a scenario can exceed 32 bits: the result
// saturates instead of wrapping to a small or negative weight.
TEST_F(CarryCapacity, HugeProductsSaturate) {
  const int32_t heavy = addTestType({.theater = 0, .typeClass = 1, .weight = 1 << 20, .carryCap = 1 << 20});
  const int32_t u = addTestUnit(1, 0, 0, 0);
  setTestTroops(u, 1, heavy, 1 << 20);
  setTestTroops(u, 2, heavy, 1 << 20);
  EXPECT_EQ(calcWeight(u), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(calcCarryCapTheater(u, 0), std::numeric_limits<int32_t>::max());
}

// Weights and quantities a file may set at the ends of 32 bits: each product
// fits 64 bits, the sum of four need not, and it saturates instead.
TEST_F(CarryCapacity, FourProductsAtTheEndsOf32BitsSaturate) {
  constexpr int32_t most = std::numeric_limits<int32_t>::max();
  constexpr int32_t least = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t weight, quantity, total;
  } cases[] = {{most, most, most}, {least, most, least}, {least, least, most}, {most, least, least}};
  for (const Case& c : cases) {
    const int32_t type = addTestType({.theater = 0, .typeClass = 1, .weight = c.weight});
    const int32_t u = addTestUnit(1, 0, 0, 0);
    for (int slot = 1; slot <= 4; ++slot) setTestTroops(u, slot, type, c.quantity);
    EXPECT_EQ(calcWeight(u), c.total) << "weight " << c.weight << ", quantity " << c.quantity;
  }
}

}  // namespace
