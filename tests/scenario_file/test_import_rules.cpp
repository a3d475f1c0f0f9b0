/*
 * Tests importRules, which reads a whole scenario file beside the running game and keeps only its
 * rules: unit types, peoples, research, folders and engine variables. The map, units, regimes,
 * officers, events and turn stay the game's own. Each test writes a file with otherRulesFile or
 * rulesWith, usually scrambled, then builds the game it imports into, because those helpers build
 * their file from the global game. A successful import sets EditMode to 1 and reports one scenario
 * load. A refused one shows its message, keeps EditMode and leaves the game's saved text unchanged
 * byte for byte.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "scenario_file/import_rules.h"
#include "scenario_file/older_format_writer.h"
#include "scenario_file/scenario_file_fixture.h"
#include "state/engine_vars.h"
#include "state/game_states_alive.h"
#include "support/fixtures.h"
#include "support/unit_fixtures.h"

namespace {

class ImportRulesTest : public ::testing::Test {
protected:
  // Each test gets its own program folder and a scripted frontend that records the messages and
  // calls checked below.
  TempProgramFolder folder;
  ScriptedFrontend ui;
};

// A file with other rules: 5 types, 2 peoples, its own folders and research.
std::string otherRulesFile(int32_t version = 111, bool versionLine = true) {
  // Builds into the global game, which the writers below serialize, so any game a test built
  // earlier is overwritten.
  buildScenario({12, 10, 1, 2, 4, 6, 5, 1, 200, 5});
  game.MapDir = "\\other\\map";
  game.OfficerDir = "\\other\\officer";
  game.CustomDirs = 1;
  game.PeopleName[2] = "Imported people";
  game.TypeName[5] = "Imported type";
  // A land (theater 0) class-3 type without a frontsize; the import fills one in, 10 as checked
  // later.
  game.TypeData[4][16] = 0, game.TypeTheater[4] = 0, game.TypeClass[4] = 3;
  game.ResearchName[200] = "Imported field";
  // Every memo gets its own text, so a memo shifted or dropped by the import would be caught.
  for (int f = 1; f <= kMaxResearch; ++f) game.ResearchMemo[f] = "Memo " + std::to_string(f);
  setEngineVarByNumber(game, 300, 4242);
  // The import replaces this 0 with its own value, 2000.
  setEngineVar(Ev::ProdPointsPerFame, 0);
  // A version 111 file keeps this 30, while older versions come back with it doubled.
  setEngineVar(Ev::FrontsizeLimit, 30);
  // The current writer serves only version 111 with a version line; every other case goes through
  // the older-format writer.
  return versionLine && version == 111 ? writeScenario(game) : writeOlderScenario(version, versionLine);
}

TEST_F(ImportRulesTest, TakesOnlyTheRulesAndKeepsTheMapUnitsAndRegimes) {
  // The rules file is written first because the next buildScenario replaces the global game; the
  // copy keeps the file's game for later comparison.
  const auto file = folder.addFile("rules.vh1", scrambled(otherRulesFile()));
  auto rules = copyOfGame();

  buildScenario(kSmallScenario);  // 3 types, 1 people
  // Type 8 and people 3 lie past the file's counts of 5 and 2, so they show whether records beyond
  // the imported count are kept.
  game.TypeCount = 10;
  game.TypeName[8] = "Type eight";
  game.PeopleName[3] = "People three";
  game.EditMode = 0;
  auto before = copyOfGame();

  ASSERT_TRUE(importRules(file));
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ScenarioLoaded), 1);
  // Writing the kept copy again and scrambling it must give the bytes on disk, so the import left
  // the file untouched.
  EXPECT_EQ(readFileBytes(file), scrambled(writeScenario(*rules))) << "reading never writes";

  EXPECT_EQ(game.MapDir, "\\other\\map");
  EXPECT_EQ(game.OfficerDir, "\\other\\officer");
  EXPECT_EQ(game.PeopleCount, 2);
  EXPECT_EQ(game.PeopleName[2], "Imported people");
  EXPECT_EQ(game.PeopleFirstName[2], rules->PeopleFirstName[2]);
  EXPECT_EQ(game.PeopleName[3], "People three") << "records past the count stay";
  EXPECT_EQ(game.TypeCount, 5);
  EXPECT_EQ(game.TypeName[5], "Imported type");
  EXPECT_EQ(game.TypeName[8], "Type eight");
  EXPECT_EQ(game.TypeData[4][16], 10) << "frontsize of a land class-3 type";
  EXPECT_EQ(game.TypePeopleOwning[2], rules->TypePeopleOwning[2]);
  EXPECT_EQ(game.ResearchName[200], "Imported field");
  EXPECT_EQ(game.ResearchMemo, rules->ResearchMemo);
  EXPECT_EQ(engineVarByNumber(game, 300), 4242);
  // The file held 0 here; the import puts in its refill.
  EXPECT_EQ(engineVar(Ev::ProdPointsPerFame), 2000) << "the import's own refill";
  EXPECT_EQ(engineVar(Ev::FrontsizeLimit), 30);

  // Everything else is the game's own.
  EXPECT_EQ(game.MapWidth, before->MapWidth);
  EXPECT_EQ(game.HexOwner, before->HexOwner);
  EXPECT_EQ(game.HexUnit, before->HexUnit);
  EXPECT_EQ(game.UnitCount, before->UnitCount);
  EXPECT_EQ(game.UnitName, before->UnitName);
  EXPECT_EQ(game.RegimeCount, before->RegimeCount);
  EXPECT_EQ(game.RegimeName, before->RegimeName);
  EXPECT_EQ(game.RegimeRelationCost, before->RegimeRelationCost);
  EXPECT_EQ(game.OfficerCount, before->OfficerCount);
  EXPECT_EQ(game.EventCount, before->EventCount);
  EXPECT_EQ(game.BookVarCount, before->BookVarCount);
  EXPECT_EQ(game.Turn, before->Turn);
}

// A file read beside the game is read whole, but only its rules stay: the
// game and one other state at most, and only the game once the read is over.
TEST_F(ImportRulesTest, KeepsOnlyTheRulesOfTheFileOnceRead) {
  const auto file = folder.addFile("rules.vh1", scrambled(otherRulesFile()));
  buildScenario(kSmallScenario);
  // The live count of game states before the read, which the read must return to.
  const int alive = gameStatesAlive().now;
  // Resets the peak so the check below measures only this read: one extra state at most, the
  // file's.
  restartMostGameStatesAlive();

  const std::optional<ScenarioRules> rules = readScenarioRules(file);
  ASSERT_TRUE(rules);
  EXPECT_EQ(gameStatesAlive().most, alive + 1);
  EXPECT_EQ(gameStatesAlive().now, alive);
  EXPECT_EQ(rules->file->TypeName[5], "Imported type");
  EXPECT_EQ(rules->file->PeopleName[2], "Imported people");
  EXPECT_EQ(rules->file->ResearchName[200], "Imported field");
  EXPECT_EQ(engineVarByNumber(*rules->file, 300), 4242);
  EXPECT_EQ(rules->file->OfficerDir, "\\other\\officer");
}

TEST_F(ImportRulesTest, ReadsOlderFilesAndDoublesTheirFrontsizeLimit) {
  // A first value of 10 is an old file's FogOfWar to the import (the load
  // takes it for a version line).
  const struct {
    int32_t version;
    bool versionLine;
  } cases[] = {{0, false}, {10, false}, {99, true}, {100, true}, {105, true}, {110, true}};
  for (const auto& c : cases) {
    std::string text = otherRulesFile(c.version, c.versionLine);
    // Without a version line, the first line becomes the bare value between blanks, e.g. " 10 "
    // for version 10, which the import reads as FogOfWar.
    if (!c.versionLine) text.replace(0, text.find("\r\n"), " " + std::to_string(c.version) + " ");
    const auto file = folder.addFile("old.vh1", text);
    buildScenario(kSmallScenario);
    ASSERT_TRUE(importRules(file)) << c.version;
    EXPECT_EQ(game.TypeCount, 5) << c.version;
    EXPECT_EQ(game.TypeName[5], "Imported type") << c.version;
    EXPECT_EQ(game.PeopleName[2], "Imported people") << c.version;
    EXPECT_EQ(engineVarByNumber(game, 300), 4242) << c.version;
    // The file's limit of 30 is doubled to 60 for every older version in the table.
    EXPECT_EQ(engineVar(Ev::FrontsizeLimit), 60) << c.version;
  }
}

TEST_F(ImportRulesTest, RefusesWhatItCannotReadAndChangesNothing) {
  std::string newer = otherRulesFile();
  // The first five bytes, " 111 ", become " 112 ", one version past what the reader accepts.
  newer.replace(0, 5, " 112 ");
  std::string cut = otherRulesFile();
  // Drops the last 100 bytes, so the read runs out of text partway.
  cut.resize(cut.size() - 100);
  const auto newerFile = folder.addFile("newer.vh1", newer);
  const auto cutFile = folder.addFile("cut.vh1", scrambled(cut));
  buildScenario(kSmallScenario);
  const std::string before = writeScenario(game);
  game.EditMode = 0;

  // An empty name counts as an aborted dialog.
  EXPECT_FALSE(importRules(""));
  EXPECT_FALSE(importRules(folder.path() / "missing.vh1"));
  EXPECT_FALSE(importRules(newerFile));
  EXPECT_THROW(importRules(cutFile), PlatformError);
  // Four messages in all: "Aborted" for the empty name, "File does not exist" for the missing one,
  // and two for the newer version, its notice (unchecked) and "Aborted."; the cut file adds none
  // and throws instead.
  ASSERT_EQ(ui.messages().size(), 4u);
  EXPECT_EQ(ui.messages()[0], "Aborted");
  EXPECT_EQ(ui.messages()[1], "File does not exist");
  EXPECT_EQ(ui.messages()[3], "Aborted.");
  // The whole saved text is compared, so no rule from any of the four files was half taken.
  EXPECT_EQ(writeScenario(game), before);
  EXPECT_EQ(game.EditMode, 0);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ScenarioLoaded), 0);
}

// The rules of a file with `types` unit types and `peoples` peoples, as New
// ScenarioSet leaves one (a type and no peoples) or richer.
std::string rulesWith(int32_t types, int32_t peoples) {
  // Builds into the global game, so the caller's game must be built after this.
  resetUnitTestGame(8, 8);
  for (int32_t t = 1; t <= types; ++t) addTestType({});
  game.PeopleCount = peoples;
  for (int32_t p = 1; p <= peoples; ++p) game.PeopleName[p] = "People " + std::to_string(p);
  return scrambled(writeScenario(game));
}

// A game with three unit types and one people; unit 1 has troops of type 1.
void gameOfThreeTypes() {
  resetUnitTestGame(12, 10);
  game.EditMode = 0;
  addTestRegime(1);
  addTestRegime(2);
  for (int t = 1; t <= 3; ++t) addTestType({});
  // Unit 1 of regime 1 holds type 1; unit 2 of regime 2 starts with no troops, so each case below
  // adds exactly the use it tests.
  setTestTroops(addTestUnit(1, kLand, 2, 2), 1, 1, 10);
  addTestUnit(2, kLand, 6, 6);
  game.HexProdSetting[3][3] = -1;  // extra supply names no type
  game.HexProdSetting[3][4] = 0;   // political points neither
}

// Taking the rules of a file that lacks a type or a people still named in
// the game would leave troops, pools and towns naming what no longer exists.
TEST_F(ImportRulesTest, RefusesAFileThatLacksATypeOrPeopleStillInUse) {
  const auto oneType = folder.addFile("one type.vh1", rulesWith(1, 0));
  struct Case {
    std::function<void()> use;
    std::string message;
  };
  // Each case adds one use that a file of one type and no peoples cannot cover. The second case
  // sets a last argument of 0 and is still refused. The last case sets three uses at once and only
  // the troops of unit 2 are named, so the first problem found is the one reported.
  const std::vector<Case> cases{
      {[] { setTestTroops(2, 2, 2, 5); }, "The file has no type 2, which is still in the troops of unit 2"},
      {[] { setTestTroops(2, 4, 3, 0); }, "The file has no type 3, which is still in the troops of unit 2"},
      {[] { game.SHQPoolType[2][50][500] = 3; }, "The file has no type 3, which is still in an SHQ pool of regime 2"},
      {[] { game.HexProdSetting[4][5] = 2; }, "The file has no type 2, which is still produced by the town at 4,5"},
      {[] { game.HexPeople[12][10] = 1; },
       "The file has no people 1, which is still the people of the town at 12,10"},
      {[] {
         game.HexProdSetting[1][1] = 3;
         game.SHQPoolType[1][1][1] = 2;
         setTestTroops(2, 3, 3, 1);
       },
       "The file has no type 3, which is still in the troops of unit 2"},
  };
  // The game is rebuilt for each case so uses from earlier cases do not pile up.
  for (const Case& c : cases) {
    gameOfThreeTypes();
    c.use();
    const std::string before = writeScenario(game);
    ui.clearShown();
    EXPECT_FALSE(importRules(oneType)) << c.message;
    EXPECT_EQ(ui.messages(), std::vector<std::string>{c.message});
    // The game's saved text is unchanged, so a refusal takes no part of the file.
    EXPECT_EQ(writeScenario(game), before) << c.message;
    EXPECT_EQ(game.EditMode, 0) << c.message;
    EXPECT_EQ(ui.count(ScriptedFrontend::Kind::ScenarioLoaded), 0) << c.message;
  }
}

TEST_F(ImportRulesTest, TakesAFileThatHasEveryTypeAndPeopleInUse) {
  const auto threeTypes = folder.addFile("three types.vh1", rulesWith(3, 1));
  const auto oneType = folder.addFile("one type.vh1", rulesWith(1, 0));
  gameOfThreeTypes();
  // Every kind of use names type 3 or people 1, both of which the three-type file has.
  setTestTroops(2, 4, 3, 5);
  game.SHQPoolType[2][1][1] = 3;
  game.HexProdSetting[4][5] = 3;
  game.HexPeople[4][5] = 1;
  game.TypeName[3] = "Ours";
  ASSERT_TRUE(importRules(threeTypes));
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.TypeCount, 3);
  // The file's name replaces the game's "Ours", so type records are taken whole.
  EXPECT_EQ(game.TypeName[3], "Type 3") << "the file's type";
  EXPECT_EQ(game.PeopleName[1], "People 1");

  // With only type 1 in use, a file of one type and no peoples is taken too.
  gameOfThreeTypes();
  ui.clearShown();
  ASSERT_TRUE(importRules(oneType));
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.TypeCount, 1);
  EXPECT_EQ(game.PeopleCount, 0);
}

}  // namespace
