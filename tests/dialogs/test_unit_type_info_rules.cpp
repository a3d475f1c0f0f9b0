// The Info window's text on a unit type: caption, class word and attributes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/unit_type_info_rules.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// Fixture with a fresh 10 by 10 game, the stock attribute names and a reset dialog; each test
// reaches the dialog through dialog().
class UnitTypeInfoTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    // The graphics set names the attributes when it loads.
    for (int a = 1; a <= kMaxTypeData; ++a) game.TypeDataName[a] = std::string(typeAttrName(a));
    unitTypeInfoDialog() = UnitTypeInfoRules{};
    // The selected hex 2,3 is the one the map path's info panel redraw reports on OK.
    game.SelX = 2;
    game.SelY = 3;
  }
  UnitTypeInfoRules& dialog() { return unitTypeInfoDialog(); }

  ScriptedFrontend fe;
};

// Opened from the map, the caption adds the cost in brackets and the list starts with the class
// word. Each attribute above 0 follows as "name = value", and OK asks for one info panel redraw at
// the selected hex.
TEST_F(UnitTypeInfoTest, FromTheMapTheCaptionCarriesTheCostAndOkRedrawsThePanel) {
  const int32_t t = addTestType({.theater = 0, .typeClass = 1, .weight = 10, .movementCap = 0, .cost = 10});
  game.TypeName[t] = "Grenadiers";
  game.TypeData[t][4] = 5;
  game.TypeData[t][7] = -3;  // not above 0: left out
  ASSERT_TRUE(dialog().doinfo(t));
  EXPECT_EQ(dialog().Caption, "Grenadiers (10)");
  EXPECT_EQ(dialog().List1, (std::vector<std::string>{"INFANTRY", "Weight = 10", "Soft Attack = 5"}));
  EXPECT_EQ(dialog().fromwhere, kInfoFromMap);
  dialog().Command1_Click();
  EXPECT_EQ(fe.redraws(),
            (std::vector<ScriptedFrontend::Redraw>{{ScriptedFrontend::RedrawKind::InfoPanel, 2, 3}}));
}

// Opened from production, the caption is the type name alone and OK asks for no redraw.
TEST_F(UnitTypeInfoTest, FromProductionTheCaptionIsTheNameAloneAndOkRedrawsNothing) {
  const int32_t t = addTestType({.theater = 2, .typeClass = 4, .weight = 0, .movementCap = 50, .cost = 30});
  game.TypeName[t] = "V-Rocket";
  ASSERT_TRUE(dialog().doinfo2(t));
  EXPECT_EQ(dialog().Caption, "V-Rocket");
  // An air type of class 4 has no class word.
  EXPECT_EQ(dialog().List1, std::vector<std::string>{"Movement Cap = 50"});
  EXPECT_EQ(dialog().fromwhere, kInfoFromProduction);
  dialog().Command1_Click();
  EXPECT_TRUE(fe.redraws().empty());
  // doinfo(0) returns false and leaves the caption from the previous call in place.
  EXPECT_FALSE(dialog().doinfo(0));
  EXPECT_EQ(dialog().Caption, "V-Rocket");
}

// Theaters 0 to 2, each with classes 1 to 4, have a word for every class except air class 4. A
// class or theater outside those ranges gives an empty word.
TEST_F(UnitTypeInfoTest, EveryTheaterAndClassHasItsWord) {
  const std::vector<std::vector<std::string>> words = {
      {"INFANTRY", "MOBILE", "ARTILLERY", "ARMOR"},
      {"WARSHIP", "CARGOSHIP", "CARRIER", "SUB"},
      {"FIGHTER", "TRANSPORTER", "BOMBER", ""},
  };
  for (int theater = 0; theater <= 2; ++theater)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(typeClassWord(theater, c), words[theater][c - 1]);
  EXPECT_EQ(typeClassWord(0, 0), "");
  EXPECT_EQ(typeClassWord(0, 5), "");
  EXPECT_EQ(typeClassWord(3, 1), "");

  // A type whose attributes are all 0 shows only its class.
  const int32_t t = addTestType({.theater = 1, .typeClass = 2, .weight = 0, .movementCap = 0});
  dialog().doinfo(t);
  EXPECT_EQ(dialog().List1, std::vector<std::string>{"CARGOSHIP"});
}

}  // namespace
