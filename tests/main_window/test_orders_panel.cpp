// Which order buttons show for each kind of selection, regime and state.

#include <set>

#include "main_window/order_panel_rules.h"
#include "orders_fixture.h"

namespace {

using OrderPanelTest = OrdersTest;

// Collects the numbers 1 to 23 whose command is Show; Hide and Keep both stay out, so an empty set
// alone can't tell a hidden panel from a kept one, and the tests check those apart.
std::set<int> shown(const OrderPanel& p) {
  std::set<int> s;
  for (int n = 1; n <= 23; ++n)
    if (p.command[n] == ButtonChange::Show) s.insert(n);
  return s;
}

// The hex is always (5, 5): `hexOwner` is the regime that owns it, `unitRegime` the regime of the
// one infantry put there, and `theater` is written to that unit's UnitTheater.
struct PanelCase {
  const char* what;
  int32_t hexOwner;
  int32_t unitRegime;  // 0: no unit
  int32_t theater;
  bool selectSlot;
  std::set<int> buttons;
};

// Lets gtest name a failing case by its `what` text.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.what; }

// Going by the case texts, regime 2 is at war and regime 3 at peace: an enemy unit on a neutral
// hex gives {1, 3}, a unit at peace only {1}.
const PanelCase kHumanTurnButtonsCases[] = {
    {"own hex, own infantry", 1, 1, 0, true, {1, 2, 5, 6, 7, 16, 17, 20, 21, 23}},
    {"own hex, nothing selected", 1, 0, 0, false, {1, 6, 16, 17, 21}},
    {"neutral hex, own unit counts as own", 0, 1, 0, true, {1, 2, 5, 6, 7, 16, 17, 20, 21, 23}},
    {"neutral hex, enemy unit at war", 0, 2, 0, true, {1, 3}},
    {"neutral hex, unit of a regime at peace", 0, 3, 0, true, {1}},
    {"enemy in own hex gets the own buttons, no attack", 1, 2, 0, true, {1, 2, 5, 6, 7, 16, 17, 20, 21, 23}},
    {"enemy hex at war", 2, 2, 0, true, {1, 3}},
    {"own fleet", 1, 1, 1, true, {1, 2, 5, 6, 7, 12, 16, 17, 20, 21}},
    {"own air wing", 1, 1, 2, true, {1, 2, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21}},
    {"enemy air wing in own hex", 1, 2, 2, true, {1, 2, 5, 6, 7, 16, 17, 20, 21}}
};

class HumanTurnButtons : public OrderPanelTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(HumanTurnButtons, ButtonsOfAHumanTurnBySelection) {
  const PanelCase& c = GetParam();
  SCOPED_TRACE(c.what);
  ownHex(5, 5, c.hexOwner);
  if (c.unitRegime > 0) {
    const int32_t u = infantry(c.unitRegime, 5, 5);
    game.UnitTheater[u] = c.theater;
  }
  // Slot 1 selects the unit at the hex, slot 0 selects nothing on it.
  select(5, 5, c.selectSlot ? 1 : 0);
  const OrderPanel p = orderPanel();
  EXPECT_EQ(shown(p), c.buttons);
  EXPECT_EQ(p.ButHelp, ButtonChange::Hide);
  EXPECT_EQ(p.nextTurnCaption, "");
}

INSTANTIATE_TEST_SUITE_P(OrderPanelTest, HumanTurnButtons, ::testing::ValuesIn(kHumanTurnButtonsCases));

TEST_F(OrderPanelTest, FleetWithCargoOffersUnloadAndACarriedWingTheAirButtons) {
  ownHex(5, 5, 1);
  const int32_t fleet = addTestUnit(1, 1, 5, 5);
  const int32_t wing = addTestUnit(1, 2, 0, 0);
  game.UnitCargo[fleet] = wing;
  select(5, 5, 1);
  // Against the "own fleet" case, the carried wing adds 13 and the air buttons 14, 15, 18 and 19.
  EXPECT_EQ(shown(orderPanel()), (std::set<int>{1, 2, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
}

TEST_F(OrderPanelTest, TownAddsProductionAndFullStackDropsNewUnit) {
  ownHex(5, 5, 1);
  game.HexPopulation[5][5] = 3;
  // With population 3, the town adds 4, and three units in the hex take 6 away.
  for (int i = 0; i < 3; ++i) infantry(1, 5, 5, 0);
  select(5, 5, 1);
  const std::set<int> s = shown(orderPanel());
  EXPECT_TRUE(s.count(4));
  EXPECT_FALSE(s.count(6));
  EXPECT_FALSE(s.count(23));  // no infantry, no entrenching
}

TEST_F(OrderPanelTest, ComputerTurnShowsOnlyNextTurnWithPhaseInAnalysis) {
  ownHex(5, 5, 1);
  infantry(1, 5, 5);
  select(5, 5, 1);
  game.RegimeAI[1] = 1;
  game.AnalysisMode = true;
  game.AIPhase = 2;
  game.AIPhaseCount = 7;
  const OrderPanel p = orderPanel();
  EXPECT_EQ(shown(p), std::set<int>{1});
  // The caption shows the phase plus one: AIPhase 2 of AIPhaseCount 7 reads "AI PHASE 3/7".
  EXPECT_EQ(p.nextTurnCaption, "AI PHASE 3/7");
}

TEST_F(OrderPanelTest, PendingOrderChangesNothing) {
  ownHex(5, 5, 1);
  infantry(1, 5, 5);
  select(5, 5, 1);
  // Each flag is set alone and cleared before the next, so every pass sees one pending order; the
  // panel then keeps all as it was rather than hiding.
  for (int32_t* flag : {&game.OrderMove, &game.OrderEntrench, &game.OrderAirSupply, &game.OrderLoad}) {
    *flag = 1;
    const OrderPanel p = orderPanel();
    EXPECT_TRUE(shown(p).empty());
    EXPECT_EQ(p.ButHelp, ButtonChange::Keep);
    EXPECT_EQ(p.command[1], ButtonChange::Keep);
    *flag = 0;
  }
}

TEST_F(OrderPanelTest, EditingState) {
  game.EditMode = 1;
  ownHex(5, 5, 2);
  infantry(2, 5, 5);
  select(5, 5, 1);
  OrderPanel p = orderPanel();
  // In edit mode the unit of regime 2 still gets buttons, and 9, 10 and 11 are the edit ones.
  EXPECT_EQ(shown(p), (std::set<int>{1, 2, 5, 6, 9, 10, 11, 16, 17, 21}));
  EXPECT_EQ(p.List2, ButtonChange::Show);
  select(5, 5, 0);
  p = orderPanel();
  // With nothing selected the edit buttons and 6 stay, while 1 is hidden.
  EXPECT_EQ(shown(p), (std::set<int>{6, 9, 10, 11}));
  EXPECT_EQ(p.command[1], ButtonChange::Hide);

  game.HideEditing = true;
  p = orderPanel();
  EXPECT_TRUE(shown(p).empty());
  for (int n : {1, 2, 4, 5, 6, 9, 10, 11}) EXPECT_EQ(p.command[n], ButtonChange::Hide) << n;
  EXPECT_EQ(p.tp, ButtonChange::Hide);

  game.HideEditing = false;
  game.PaintLandscapeOn = 1;
  p = orderPanel();
  EXPECT_TRUE(shown(p).empty());
  // Painting landscape keeps List2 in the hidden panel; with it off List2 is hidden, but 8 and 22
  // are kept.
  EXPECT_EQ(hiddenOrderPanel().List2, ButtonChange::Keep);
  game.PaintLandscapeOn = 0;
  EXPECT_EQ(hiddenOrderPanel().List2, ButtonChange::Hide);
  EXPECT_EQ(hiddenOrderPanel().command[8], ButtonChange::Keep);
  EXPECT_EQ(hiddenOrderPanel().command[22], ButtonChange::Keep);
}

}  // namespace
