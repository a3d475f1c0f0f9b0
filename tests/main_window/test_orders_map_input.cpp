// The mouse over the map and the panels: cost under the pointer, the stack
// panel, troop pictures, tool tips and renaming.

#include <algorithm>

#include "main_window/map_input_rules.h"
#include "main_window/order_state.h"
#include "orders_fixture.h"
#include "support/scenario_fixtures.h"

namespace {

using MapInputTest = OrdersTest;

TEST_F(MapInputTest, MoveCostUnderThePointerOnlyDuringAMove) {
  game.HexRangeCost[3][3] = 3;
  game.HexRangeCost[4][4] = 999;
  EXPECT_EQ(picmapMouseMoveOverHex(3, 3), std::nullopt);
  game.OrderMove = 1;
  EXPECT_EQ(picmapMouseMoveOverHex(3, 3), "Move Cost = 3");
  EXPECT_EQ(picmapMouseMoveOverHex(0, 4), std::nullopt) << "off the map the label keeps its text";
  EXPECT_EQ(picmapMouseMoveOverHex(4, 4), "No Move possible.");
}

TEST_F(MapInputTest, StackPanelSlotsHaveExclusiveBounds) {
  struct Case {
    int X, Y, slot;
  } cases[] = {{6, 31, 1}, {42, 70, 1}, {5, 50, 0}, {43, 50, 0}, {56, 50, 2}, {106, 50, 3},
               {142, 50, 3}, {143, 50, 0}, {20, 30, 0}, {20, 71, 0}, {50, 50, 0}};
  for (const Case& c : cases) EXPECT_EQ(stackPanelSlot(c.X, c.Y), c.slot) << c.X << "," << c.Y;
}

TEST_F(MapInputTest, StackPanelSelectsAnotherCounterOrTogglesTheSelectedOne) {
  infantry(1, 5, 5);
  infantry(1, 5, 5);
  select(5, 5, 1);
  Picture9_MouseUp(70.0, 50.0);
  EXPECT_EQ(game.SelSlot, 2);
  Picture9_MouseUp(120.0, 50.0);  // empty slot
  EXPECT_EQ(game.SelSlot, 2);
  game.OrderAttack = 1;
  game.OrderHexX = 6;
  game.OrderHexY = 5;
  Picture9_MouseUp(70.0, 50.0);
  EXPECT_EQ(game.AttackerCount, 1);
  EXPECT_EQ(game.AttackerSlot[1], 2);
}

TEST_F(MapInputTest, TroopPictureOpensTheTypeWindowOnlyForATypedSlot) {
  const int32_t u = infantry(1, 5, 5);
  select(5, 5, 1);
  clickTroopPicture(2);
  clickTroopPicture(1);
  EXPECT_EQ(windowsOpened(), std::vector<std::string>{"typeInfo " + std::to_string(types.infantry)});
  (void)u;
}

TEST_F(MapInputTest, UnitPanelToolTips) {
  struct Case {
    double X, Y;
    const char* tip;
  } cases[] = {
      {20, 50, "Readiness"},
      {14, 50, "Formation Info Screen"},
      {100, 50, "Experience"},
      {150, 60, "Movement Points (you need at least 2pts to attack)"},
      {80, 80, "Weight or Carry cap of unit"},
      {10, 120, "Fame Points"},
      {10, 150, "Retreat % (Retreats if this percentage is left of orginal force)"},
      {120, 150, "Land Combat Skill"},
      {150, 150, "Naval Combat Skill"},
      {200, 150, "Aerial Combat Skill"},
      {300, 300, "Formation Info Screen"},
      // On the figures beside the headings.
      {45, 60, "Readiness"},
      {120, 60, "Experience"},
      {195, 62, "Movement Points (you need at least 2pts to attack)"},
      {130, 90, "Weight or Carry cap of unit"},
      {35, 122, "Fame Points"},
      {45, 150, "Retreat % (Retreats if this percentage is left of orginal force)"},
      {135, 150, "Land Combat Skill"},
      {185, 150, "Naval Combat Skill"},
      {230, 150, "Aerial Combat Skill"},
      // A figure reaching under the next heading leaves it that heading's tip.
      {80, 60, "Experience"},
      {150, 60, "Movement Points (you need at least 2pts to attack)"},
      // The transport figure and the officer's name have no tip of their own.
      {45, 88, "Formation Info Screen"},
      {200, 120, "Formation Info Screen"},
  };
  for (const Case& c : cases) EXPECT_EQ(unitPanelToolTip(c.X, c.Y), c.tip) << c.X << "," << c.Y;
}

TEST_F(MapInputTest, Renaming) {
  ownHex(5, 5, 1);
  const int32_t u = infantry(1, 5, 5);
  game.UnitName[u] = "Old";
  select(5, 5, 1);
  ui.inputAnswers = {std::string(25, 'x'), std::string("Bad\"name"), std::string("Lions")};
  labelc_Click(6);
  EXPECT_EQ(game.UnitName[u], "Lions");
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Max 20 characters", "Dont use a quote please."}));
  // A name is stored as an item text, so each box's field refuses what would break one.
  const auto shown = ui.shown();
  const auto itemTextBoxes = std::count_if(shown.begin(), shown.end(), [](const auto& s) {
    return s.kind == ScriptedFrontend::Kind::ItemText && s.text == "Give new name for unit";
  });
  EXPECT_EQ(itemTextBoxes, 3);
  ui.inputAnswers = {std::string("ab")};
  labelc_Click(6);
  EXPECT_EQ(game.UnitName[u], "Lions");
  labelc_Click(5);
  ownHex(5, 5, 2);
  labelc_Click(6);  // another regime's hex: nothing asked
  EXPECT_EQ(game.UnitName[u], "Lions");
}

TEST_F(MapInputTest, ARenamedUnitKeepsTheNameALoadGivesBack) {
  ownHex(5, 5, 1);
  const int32_t u = infantry(1, 5, 5);
  select(5, 5, 1);
  // Twenty letters after the blanks are within the limit once the blanks are gone.
  ui.inputAnswers = {"    " + std::string(20, 'L')};
  labelc_Click(6);
  EXPECT_EQ(game.UnitName[u], std::string(20, 'L'));
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.UnitName[u], savedAndLoaded()->UnitName[u]);
}

}  // namespace
