// A scenario made from "New Scenario" with the editor's own rules, saved,
// loaded and saved again.

#include <gtest/gtest.h>

#include <string>

#include "editor/general_page_rules.h"
#include "editor/map_painting.h"
#include "editor/region_fill.h"
#include "editor/unit_editor_rules.h"
#include "state/graphics_set_tables.h"
#include "platform/files.h"
#include "scenario_file/file_scrambler.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/fixtures.h"
#include "support/new_game_fixture.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

void click(int x, int y, void (*button)()) {
  game.SelX = x;
  game.SelY = y;
  button();
}

std::string plainFile(const std::filesystem::path& path) {
  std::string bytes = readFileBytes(path);
  scrambleBytes(bytes);
  return bytes;
}

// The island: sea all round, land inside, two towns joined by a road, a river.
void paintIsland(ScriptedFrontend& ui) {
  landscapeRowClicked(4);
  clickLandscapePainting();
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      if (x == 1 || y == 1 || x == game.MapWidth || y == game.MapHeight) click(x, y, clickLandscapePainting);
  landscapeRowClicked(2);
  click(5, 5, clickLandscapePainting);
  landscapeRowClicked(kRoadRow);
  for (int x = 3; x <= 7; ++x) click(x, 4, clickLandscapePainting);
  landscapeRowClicked(kFirstRiverRow + 2);
  click(6, 6, clickLandscapePainting);
  game.PaintLandscapeOn = 0;  // the execute button ends the mode

  ui.inputAnswers = {"Avon", "12000", "1", "Bree", "3500.5", "2"};
  click(3, 4, clickPlaceUrban);
  click(7, 4, clickPlaceUrban);

  // The west to regime 1 by hand, the rest to regime 2 in one fill.
  regimeBoxChanged("1");
  clickRegimePainting();
  for (int y = 2; y <= 9; ++y) click(3, y, clickRegimePainting);
  game.PaintRegimeOn = 0;
  regimeBoxChanged("2");
  game.SelX = 7;
  game.SelY = 4;
  fillOwnerRegion(7, 4);
}

void writeRulesAndEvent(ScriptedFrontend& ui) {
  GeneralPage& page = generalPage();
  page.doGeneral();
  page.t1[kVictoryRow] = "14000";
  page.u1_Click(kVictoryRow);
  page.Text1_Change("Two towns\nshare an island.");
  int row = 0;
  while (page.rowMap[static_cast<std::size_t>(row + 1)] != static_cast<int>(Ev::ShqRange)) ++row;
  ui.inputAnswers = {"45"};
  page.Command2_Click(row);

  EventEditor& events = page.events;
  events.Text[2] = "1";
  events.Command3_Click();
  events.Text[3] = "2";
  events.Text[15] = "2";
  events.Text[18] = "1";
  events.Text[kStoryBox] = storyText("Gold is found\nin the hills.");
  events.Command4_Click();
  events.Text[21] = "1";
  events.Text[22] = "1";
  events.Command5_Click();
  events.Text[21] = "2";
  events.Text[22] = "25";
  events.Command5_Click();
  events.Text[23] = "1";
  events.Text[24] = "A find";
  events.Command6_Click();
}

void editUnit(int32_t u, const StockTypes& types) {
  game.SelX = 3;
  game.SelY = 5;
  game.SelSlot = 1;
  UnitEditor& editor = unitEditor();
  ASSERT_TRUE(editor.docurrent());
  editor.Text2 = "40";
  editor.Command2_Click(types.infantry - 1);
  editor.Text2 = "6";
  editor.Command2_Click(types.artillery - 1);
  editor.t1[kXPRow] = "75";
  editor.u1_Click(kXPRow);
  editor.t1[kReadinessRow] = "90";
  editor.u1_Click(kReadinessRow);
  editor.Command1_Click();
  EXPECT_EQ(game.UnitXP[u], 75);
}

TEST(EditorRoundTrip, AnEditedScenarioSavesLoadsAndSavesToTheSameBytes) {
  TempProgramFolder folder;
  ScriptedFrontend ui;
  startNewGame({.width = 10, .height = 10, .rulesToo = true});
  fillGraphicsSetTables();
  game.EditMode = 1;
  game.SoundOff = 1;
  addTestRegime(1, {.colour = 1});
  addTestRegime(2, {.colour = 2, .portraitSet = 2});
  const StockTypes types = addStockTypes();
  // What the regimes and unit-type editors hold for these: a price for each
  // relation, a frontsize for each land type.
  for (int r = 1; r <= 2; ++r)
    for (int r2 = 1; r2 <= 2; ++r2) game.RegimeRelationCost[r][r2] = 10;
  for (int32_t t : {types.infantry, types.artillery, types.tanks}) game.TypeData[t][attrIndex(Attr::Frontsize)] = 5;

  paintIsland(ui);
  writeRulesAndEvent(ui);
  const int32_t u = addTestUnit(1, kLand, 3, 5);
  editUnit(u, types);

  // What the editing made, before any file.
  EXPECT_EQ(game.HexLandscape[1][1], kSea);
  EXPECT_EQ(game.HexLandscape[3][4], kUrban);
  EXPECT_EQ(game.HexPopulation[7][4], 3500);
  EXPECT_EQ(game.HexOwner[3][4], 1);
  EXPECT_EQ(game.HexOwner[7][4], 2);
  EXPECT_EQ(game.HexOwner[9][9], 2);
  EXPECT_EQ(game.HexOwner[1][1], 0);
  EXPECT_EQ(game.HexRoad[5][4], 1);
  EXPECT_EQ(game.HexRiver[6][6][3], 1);
  EXPECT_EQ(engineVar(Ev::ShqRange), 45);
  EXPECT_EQ(game.EventCount, 1);

  const auto first = folder.path() / "island.vh1";
  const auto second = folder.path() / "again.vh1";
  ASSERT_TRUE(saveGameTo(first));
  const std::string saved = plainFile(first);

  form7.only = true;
  makeItSo();
  ASSERT_NE(game.HexName[3][4], "Avon");
  ASSERT_TRUE(loadGame(first));
  EXPECT_EQ(writeScenario(game), saved) << "the loaded game is the saved one";
  EXPECT_EQ(game.HexName[3][4], "Avon");
  EXPECT_EQ(game.HexName[7][4], "Bree");
  EXPECT_EQ(game.HexRoad[5][4], 1);
  EXPECT_EQ(game.HexRiver[6][6][3], 1);
  EXPECT_EQ(game.HexOwner[9][9], 2);
  EXPECT_EQ(game.GameEndPop, 14000);
  EXPECT_EQ(game.ScenarioStory, "Two towns\r\nshare an island.");
  EXPECT_EQ(engineVar(Ev::ShqRange), 45);
  EXPECT_EQ(game.EventStory[1], "Gold is found\r\nin the hills.");
  EXPECT_EQ(game.EventData[1][2], 25);
  EXPECT_EQ(game.EventString[1][1], "A find");
  EXPECT_EQ(game.UnitInfQty[u], 40);
  EXPECT_EQ(game.UnitArtType[u], types.artillery);
  EXPECT_EQ(game.UnitReadiness[u], 90);

  ASSERT_TRUE(saveGameTo(second));
  EXPECT_TRUE(readFileBytes(first) == readFileBytes(second));
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Saved", "Loaded", "Saved"}));
}

}  // namespace
