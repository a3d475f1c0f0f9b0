// A scenario made from "New ScenarioSet" with the editor's own rules alone,
// every value the editor does not ask for left at its default: regimes,
// peoples, unit types, the map, towns, units, an event and rule parameters.
// Saved, loaded and saved again it gives the same bytes, and five rounds of
// an all-computer game on it keep the game state whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "computer_game.h"
#include "dialogs/new_unit_rules.h"
#include "dialogs/urban_production_rules.h"
#include "editor/general_page_rules.h"
#include "editor/map_painting.h"
#include "editor/regimes_editor_rules.h"
#include "editor/region_fill.h"
#include "editor/type_editor_rules.h"
#include "editor/unit_editor_rules.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "scenario_file/file_scrambler.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "setup/clean_slate.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/type_attributes.h"
#include "state_checks.h"
#include "support/new_game_fixture.h"
#include "support/scripted_frontend.h"

namespace {

namespace fs = std::filesystem;

constexpr double kDrawSeed = 31;

void click(int x, int y, void (*button)()) {
  game.SelX = x;
  game.SelY = y;
  button();
}

std::string plainFile(const fs::path& path) {
  std::string bytes = readFileBytes(path);
  scrambleBytes(bytes);
  return bytes;
}

// Two regimes of two peoples, as the Regimes window makes them.
void makeRegimes() {
  RegimesEditorRules& w = regimesEditor();
  w = RegimesEditorRules{};
  w.doregimes();
  auto people = [&](const std::string& name, const std::vector<std::string>& first,
                    const std::vector<std::string>& last) {
    w.Text1 = "";
    w.Text2 = name;
    w.Command6_Click();
    w.Text1 = std::to_string(game.PeopleCount);
    for (const std::string& n : first) {
      w.Text3 = n;
      w.Command7_Click();
    }
    for (const std::string& n : last) {
      w.Text3 = n;
      w.Command8_Click();
    }
  };
  people("Westfolk", {"Anton", "Berend", "Claes"}, {"Vos", "Hals", "Steen"});
  people("Eastfolk", {"Dirk", "Evert", "Floris"}, {"Wit", "Bol", "Maes"});
  auto field = [&](int row, const std::string& text) {
    w.t1[row] = text;
    w.u1_Click(row);
  };
  field(0, "West");
  field(7, "1");
  w.Command3_Click();
  field(0, "East");
  field(7, "2");
  field(6, "2");
  field(8, "2");
  w.Command5_Click();
}

// Infantry, trucks and guns, as the Types window makes them.
void makeTypes() {
  TypeEditorRules& w = typeEditor();
  w = TypeEditorRules{};
  w.hasPicture = [](int32_t) { return true; };
  auto named = [&](const std::string& name, const std::string& cost) {
    w.t1[0] = name;
    w.u1_Click(0);
    w.t1[2] = cost;
    w.u1_Click(2);
    w.Command11_Click();
    w.Command12_Click();
  };
  auto attribute = [&](Attr a, const std::string& value) {
    w.List4_Click(attrIndex(a) - 1);
    w.Text2 = value;
    w.Command5_Click();
  };
  w.dotypes();
  named("Infantry", "10");
  for (const auto& [a, v] : {std::pair{Attr::Weight, "5"}, {Attr::MovementCap, "8"}, {Attr::SoftAttack, "4"},
                             {Attr::SoftDefense, "5"}, {Attr::HardDefense, "2"}, {Attr::HitPoints, "10"},
                             {Attr::SupplyNeed, "1"}, {Attr::ReconCap, "2"}})
    attribute(a, v);
  w.Command3_Click();
  w.classOption_Click(2);
  named("Trucks", "5");
  for (const auto& [a, v] : {std::pair{Attr::Weight, "1"}, {Attr::CarryCap, "10"}, {Attr::MovementCap, "20"},
                             {Attr::HitPoints, "5"}, {Attr::SupplyNeed, "1"}})
    attribute(a, v);
  w.Command3_Click();
  w.classOption_Click(3);
  named("Guns", "30");
  for (const auto& [a, v] : {std::pair{Attr::Weight, "10"}, {Attr::MovementCap, "6"}, {Attr::ArtilleryAttack, "6"},
                             {Attr::ArtilleryRange, "2"}, {Attr::SoftDefense, "1"}, {Attr::HitPoints, "8"},
                             {Attr::SupplyNeed, "2"}})
    attribute(a, v);
  w.Command6_Click();
}

// The island: sea all round, land inside, two towns joined by a road, a river;
// the west to regime 1 by hand, the rest to regime 2 in one fill.
void paintIsland(ScriptedFrontend& ui) {
  landscapeRowClicked(4);
  clickLandscapePainting();
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      if (x == 1 || y == 1 || x == game.MapWidth || y == game.MapHeight) click(x, y, clickLandscapePainting);
  landscapeRowClicked(2);
  click(5, 5, clickLandscapePainting);
  landscapeRowClicked(kRoadRow);
  for (int x = 3; x <= 8; ++x) click(x, 4, clickLandscapePainting);
  landscapeRowClicked(kFirstRiverRow + 2);
  click(6, 6, clickLandscapePainting);
  game.PaintLandscapeOn = 0;  // the execute button ends the mode

  ui.inputAnswers = {"Avon", "12000", "1", "Bree", "3500.5", "2"};
  click(3, 4, clickPlaceUrban);
  click(8, 4, clickPlaceUrban);

  regimeBoxChanged("1");
  clickRegimePainting();
  for (int x = 2; x <= 4; ++x)
    for (int y = 2; y <= game.MapHeight - 1; ++y) click(x, y, clickRegimePainting);
  game.PaintRegimeOn = 0;
  regimeBoxChanged("2");
  game.SelX = 8;
  game.SelY = 4;
  fillOwnerRegion(8, 4);
}

// An SHQ in the town, a THQ and a formation beside it, made with the New Unit
// window in the editor; the town produces infantry for the SHQ.
void makeForces(ScriptedFrontend& ui, int x, int y, const std::string& name) {
  NewUnitRules& make = newUnitDialog();
  game.SelX = x;
  game.SelY = y;
  game.SelSlot = 0;
  game.SelHexUnits = 0;
  ASSERT_TRUE(make.NewCommand());
  ui.inputAnswers = {"SHQ " + name};
  ASSERT_TRUE(make.Command3_Click());
  game.SelX = x;
  game.SelY = y + 1;
  game.SelHexUnits = 0;
  ASSERT_TRUE(make.NewCommand());
  ui.inputAnswers = {"THQ " + name};
  make.Command2_Click();
  ASSERT_TRUE(make.NewCommand());
  make.Command1_Click();

  UnitEditor& edit = unitEditor();
  game.SelSlot = 2;
  ASSERT_TRUE(edit.docurrent());
  edit.Text2 = "40";
  edit.Command2_Click(0);
  edit.Text2 = "4";
  edit.Command2_Click(1);
  edit.Text2 = "6";
  edit.Command2_Click(2);
  edit.t1[kXPRow] = "60";
  edit.u1_Click(kXPRow);
  edit.t1[kReadinessRow] = "90";
  edit.u1_Click(kReadinessRow);
  edit.Command1_Click();
  game.SelX = x;
  game.SelY = y;
  game.SelSlot = 1;
  ASSERT_TRUE(edit.docurrent());
  edit.Text2 = "20";
  edit.Command2_Click(0);
  edit.Command1_Click();

  UrbanProductionRules& town = urbanProductionDialog();
  town.UrbanProduction();
  town.List1_Click(0);
  town.Command1_Click();
  town.Command3_Click();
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
  events.Text[kStoryBox] = "Gold is found\nin the hills.";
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

class EditorMadeScenario : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = programFolder();
    // The default graphics set: its portraits give the new units' officers faces.
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    scratch_ = fs::temp_directory_path() / ("editor_made_" + std::to_string(::getpid()));
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    fs::remove_all(scratch_);
    setProgramFolder(previous_);
  }

  // "New ScenarioSet" with a 10 x 10 map, then the editor's windows.
  void authorScenario() {
    startNewGame({.width = 10, .height = 10, .rulesToo = true});
    fillGraphicsSetTables();
    game.EditMode = 1;
    game.HideEditing = false;
    game.SoundOff = 1;
    makeRegimes();
    makeTypes();
    paintIsland(ui);
    makeForces(ui, 3, 4, "Avon");
    makeForces(ui, 8, 4, "Bree");
    writeRulesAndEvent(ui);
  }

  ScriptedFrontend ui;
  fs::path previous_;
  fs::path scratch_;
};

TEST_F(EditorMadeScenario, SavesLoadsAndSavesToTheSameBytes) {
  authorScenario();
  ASSERT_TRUE(ui.messages().empty()) << ui.messages().front();
  // What the editing made, before any file.
  EXPECT_EQ(game.RegimeCount, 2);
  EXPECT_EQ(game.TypeCount, 3);
  EXPECT_EQ(game.HexLandscape[1][1], kSea);
  EXPECT_EQ(game.HexName[3][4], "Avon");
  EXPECT_EQ(game.HexOwner[3][4], 1);
  EXPECT_EQ(game.HexOwner[8][4], 2);
  EXPECT_EQ(game.HexProdSetting[3][4], 1);
  EXPECT_GT(game.HexSupplySHQ[8][4], 0);
  EXPECT_EQ(game.UnitCount, 6);
  EXPECT_EQ(engineVar(Ev::ShqRange), 45);
  EXPECT_EQ(game.EventCount, 1);
  // The game is too large for the stack.
  const auto made = std::make_unique<GameState>(game);

  const fs::path first = scratch_ / "island.vh1";
  const fs::path second = scratch_ / "again.vh1";
  ASSERT_TRUE(saveGameTo(first));
  const std::string saved = plainFile(first);
  onlyclear();
  ASSERT_NE(game.HexName[3][4], "Avon");
  ASSERT_TRUE(loadGame(first));
  EXPECT_EQ(writeScenario(game), saved) << "the loaded game is the saved one";
  ASSERT_TRUE(saveGameTo(second));
  EXPECT_TRUE(readFileBytes(first) == readFileBytes(second));
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Saved", "Loaded", "Saved"}));

  // The values a load corrects came out of the editor corrected already.
  EXPECT_EQ(game.RegimeRelationCost, made->RegimeRelationCost);
  EXPECT_EQ(game.TypeData, made->TypeData);
  EXPECT_EQ(game.RegimeRelationCost[1][2], 999);
  EXPECT_EQ(game.TypeData[1][attrIndex(Attr::Frontsize)], 1);
  EXPECT_EQ(game.TypeData[2][attrIndex(Attr::Frontsize)], 1) << "kept from its making as infantry";
}

// Five rounds of an all-computer game keep every state check, and go the
// same straight from the editor as from the saved file.
TEST_F(EditorMadeScenario, FiveRoundsOfTheComputerKeepTheGameWholeBeforeAndAfterASave) {
  authorScenario();
  const fs::path file = scratch_ / "island.vh1";
  ASSERT_TRUE(saveGameTo(file));
  auto playFiveRounds = [&] {
    randomize(kDrawSeed);
    everyRegimeComputer(false);
    const StateCheck atStart = checkState(0);
    EXPECT_EQ(atStart.problem, "") << atStart.name;
    for (int t = 0; t < 5 * game.RegimeCount; ++t) {
      playNextTurn();
      const StateCheck c = checkState(game.CurrentRegime);
      EXPECT_EQ(c.problem, "") << c.name << ", turn " << game.Turn << ", regime " << game.CurrentRegime;
      if (!c.problem.empty()) return std::string();
    }
    EXPECT_EQ(game.Turn, 5);
    return savedGame(scratch_ / "played.vh1");
  };

  clearBesideGame();
  const std::string fromEditor = playFiveRounds();
  ASSERT_TRUE(openScenarioFile(file));
  const std::string fromFile = playFiveRounds();
  ASSERT_FALSE(fromEditor.empty());
  EXPECT_TRUE(fromEditor == fromFile) << "the game from the editor and from the file part";
}

}  // namespace
