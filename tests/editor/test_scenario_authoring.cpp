// A scenario made with the Regimes and Types windows' rules is saved, loaded
// and played: everything the author set comes back, and the new unit type is
// produced by a town once the game runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/regimes_editor_rules.h"
#include "editor/type_editor_rules.h"
#include "state/graphics_set_tables.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/type_attributes.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "turn/turn_handover.h"
#include "turn/turn_windows.h"

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// The town hex the scenario builds and later checks for production.
constexpr int kTownX = 5;
constexpr int kTownY = 5;

class ScenarioAuthoringTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(12, 12);
    game.EditMode = 1;
    game.HideEditing = false;
    game.Turn = 0;
    fillGraphicsSetTables();
    regimesEditor() = RegimesEditorRules{};
    typeEditor() = TypeEditorRules{};
    // Every picture number counts as present, so the type editor accepts sprites without graphics
    // on disk.
    typeEditor().hasPicture = [](int32_t) { return true; };
  }
  // Removes the saved scenario after each test so a later run does not load a stale file.
  void TearDown() override { fs::remove(file); }

  static void field(RegimesEditorRules& w, int row, const std::string& text) {
    w.t1[row] = text;
    w.u1_Click(row);
  }
  static void people(RegimesEditorRules& w, const std::string& number, const std::string& name) {
    w.Text1 = number;
    w.Text2 = name;
    w.Command6_Click();
  }
  static void names(RegimesEditorRules& w, const std::string& number, const Strings& first, const Strings& last) {
    w.Text1 = number;
    for (const std::string& n : first) {
      w.Text3 = n;
      w.Command7_Click();
    }
    for (const std::string& n : last) {
      w.Text3 = n;
      w.Command8_Click();
    }
  }
  static void attribute(TypeEditorRules& w, Attr a, const std::string& value) {
    // The attribute list rows start at 0 while attrIndex starts at 1, so the row is one less; the
    // value is then typed and applied.
    w.List4_Click(attrIndex(a) - 1);
    w.Text2 = value;
    w.Command5_Click();
  }

  // Three regimes, the third of a new people of islanders; a unit type of
  // marines that the islanders build; a town of theirs producing it for
  // their SHQ.
  int32_t authorScenario() {
    // People 1 (Northmen) and 2 (Islanders) are made and named first, because a regime's people
    // row refuses a people not yet made.
    RegimesEditorRules& r = regimesEditor();
    r.doregimes();
    people(r, "", "Northmen");
    names(r, "1", {"Anton", "Berend"}, {"Vos", "Hals"});
    people(r, "", "Islanders");
    names(r, "2", {"Kai", "Lani", "Moana"}, {"Reef", "Tide"});
    // People 2's urban sprite typed as 7 is stored as 817, as the load later checks.
    r.Text1 = "2";
    r.Text4 = "7";
    r.Command10_Click();
    field(r, 0, "North");
    field(r, 7, "1");
    r.Command3_Click();
    field(r, 0, "South");
    field(r, 7, "1");
    r.Command3_Click();
    field(r, 0, "Archipelago");
    field(r, 2, "120");
    field(r, 5, "Landing Group");
    field(r, 6, "9");
    field(r, 7, "2");
    field(r, 8, "3");
    // One queued answer for the single colour pick, 0x00FF00, stored as "&HFF00".
    ui.colourAnswers = {0x00FF00};
    r.tx1_Click();
    r.Text5_Change("The islands rise.");
    r.Command5_Click();

    TypeEditorRules& t = typeEditor();
    t.dotypes();
    t.t1[0] = "Marines";
    t.u1_Click(0);
    t.t1[2] = "100";
    t.u1_Click(2);
    t.t1[6] = "3";
    t.u1_Click(3);
    t.t1[7] = "12";
    t.u1_Click(7);
    t.Command11_Click();
    t.Text4 = "2";
    t.Command9_Click();
    attribute(t, Attr::Weight, "2");
    attribute(t, Attr::MovementCap, "10");
    attribute(t, Attr::SoftAttack, "5");
    attribute(t, Attr::SoftDefense, "6");
    attribute(t, Attr::HitPoints, "10");
    attribute(t, Attr::Frontsize, "2");
    attribute(t, Attr::EngineerSkill, "3");
    attribute(t, Attr::ParadropCap, "1");
    attribute(t, Attr::CarryCap, "4");  // refused: infantry carries nothing
    t.Command6_Click();
    // Of all the attribute changes, only the carry capacity is refused, so exactly one message is
    // expected.
    EXPECT_EQ(ui.messages(), Strings{"Only mobile and armor may have carrycap."});

    // The map, as the painting tools leave it.
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y) game.HexOwner[x][y] = 3;
    game.HexLandscape[kTownX][kTownY] = kUrban;
    game.HexPopulation[kTownX][kTownY] = 1000;
    game.HexPeople[kTownX][kTownY] = 2;
    game.HexName[kTownX][kTownY] = "Port Haven";
    const int32_t shq = addTestUnit(3, kLand, kTownX, kTownY + 1);
    game.UnitName[shq] = "SHQ Haven";
    game.UnitSHQSlot[shq] = 1;
    game.RegimeSHQ[3][1] = shq;
    game.HexSupplySHQ[kTownX][kTownY] = shq;
    // The town is set to produce the type the type editor created, whose index f12 holds.
    game.HexProdSetting[kTownX][kTownY] = t.f12;
    // A game-end population far above the map's 1000 people, so the game does not end during the
    // turns played.
    game.GameEndPop = 1000000;
    return t.f12;
  }

  fs::path file = fs::temp_directory_path() / "authored_scenario.vh1";
  ScriptedFrontend ui;
};

TEST_F(ScenarioAuthoringTest, SavedLoadedAndPlayed) {
  const int32_t marines = authorScenario();
  ASSERT_EQ(marines, 1);
  ASSERT_TRUE(saveGameTo(file));
  // Clears the game so everything checked afterwards can only have come from the file; a type
  // count of 0 proves the clear.
  onlyclear();
  ASSERT_EQ(game.TypeCount, 0);
  ui.clearShown();
  ASSERT_TRUE(loadGame(file));
  EXPECT_EQ(ui.messages(), Strings{"Loaded"});

  // Regimes.
  ASSERT_EQ(game.RegimeCount, 3);
  EXPECT_EQ(game.RegimeName[1], "North");
  EXPECT_EQ(game.RegimeName[2], "South");
  EXPECT_EQ(game.RegimeName[3], "Archipelago");
  EXPECT_EQ(game.RegimePP[3], 120);
  EXPECT_EQ(game.RegimeFormationName[3], "Landing Group");
  EXPECT_EQ(game.RegimeBaseHexSprite[3], 9);
  EXPECT_EQ(game.RegimePeople[3], 2);
  EXPECT_EQ(game.RegimePortraitSet[3], 3);
  EXPECT_EQ(game.RegimeTextColour[3], "&HFF00");
  EXPECT_EQ(game.RegimeIntroText[3], "The islands rise.");
  EXPECT_EQ(game.RegimeAI[3], 0);
  // The formation counter was never edited, so it comes back as the 1 doregimes and the adds set.
  EXPECT_EQ(game.RegimeFormationCounter[3], 1);
  EXPECT_EQ(game.RegimePeople[1], 1);

  // Peoples.
  ASSERT_EQ(game.PeopleCount, 2);
  EXPECT_EQ(game.PeopleName[1], "Northmen");
  EXPECT_EQ(game.PeopleName[2], "Islanders");
  EXPECT_EQ(game.PeopleUrbanSprite[2], 817);
  EXPECT_EQ(game.PeopleUrbanSprite[1], 0);
  EXPECT_EQ(game.PeopleFirstName[2][3], "Moana");
  EXPECT_EQ(game.PeopleLastName[2][2], "Tide");
  EXPECT_EQ(game.PeopleFirstName[1][2], "Berend");

  // The unit type.
  ASSERT_EQ(game.TypeCount, 1);
  EXPECT_EQ(game.TypeName[marines], "Marines");
  EXPECT_EQ(game.TypeTheater[marines], kLand);
  EXPECT_EQ(game.TypeClass[marines], 1);
  EXPECT_EQ(game.TypeCost[marines], 100);
  EXPECT_EQ(game.TypeSprite[marines], 503);
  EXPECT_EQ(game.TypeCounterOverride[marines], 412);
  // Index 0 is unused; the entries are the attribute values the author set, and every other
  // attribute must load as 0.
  const int32_t expected[kMaxTypeData + 1] = {0, 2, 0, 10, 5, 6, 0, 0, 0, 0, 0, 0, 3, 0, 0, 10, 2, 0, 0, 0, 1};
  for (int a = 1; a <= kMaxTypeData; ++a) EXPECT_EQ(game.TypeData[marines][a], expected[a]) << a;
  EXPECT_EQ(game.TypePeopleLiving[marines][1], 1);
  EXPECT_EQ(game.TypePeopleLiving[marines][2], 1);
  EXPECT_EQ(game.TypePeopleOwning[marines][1], 0);
  // The islanders own the type, while the Northmen only have it living among them.
  EXPECT_EQ(game.TypePeopleOwning[marines][2], 1);
  EXPECT_EQ(game.HexProdSetting[kTownX][kTownY], marines);

  // The game starts and the islanders' town builds marines for its SHQ.
  game.EditMode = 0;
  game.HideEditing = true;
  TurnWindows windows{ui};
  // One script per doNextTurn call, so each of the three regimes' turns is started.
  windows.newTurnScripts = {startTurn, startTurn, startTurn};
  doNextTurn();
  doNextTurn();
  doNextTurn();
  ASSERT_EQ(game.CurrentRegime, 3);
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(game.SHQPoolType[3][1][1], marines);
  EXPECT_EQ(game.SHQPoolQty[3][1][1], 10);  // 1000 points at 100 each
  // The town's production points are used up by the ten marines.
  EXPECT_EQ(game.HexProdPoints[kTownX][kTownY], 0);
}

}  // namespace
