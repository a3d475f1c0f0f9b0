#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/program_folder.h"
#include "random_fixture.h"
#include "scenario_file/file_scrambler.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "state/game_state.h"
#include "state/game_states_alive.h"

namespace fs = std::filesystem;

namespace {

// Random games as the program makes them: with the rules of the shipped base
// scenario, next to the executable.
class RandomScenarioFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    before_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    scratch_ = fs::temp_directory_path() / ("varnholt_random_" + std::to_string(::getpid()));
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    setProgramFolder(before_);
    fs::remove_all(scratch_);
  }

  // Opens the window as the program does, presses Start and saves; returns
  // the file's bytes.
  std::string generateAndSave(const Press& p, const std::string& name) {
    RandomScenarioRules rules;
    EXPECT_TRUE(rules.open());
    EXPECT_EQ(pressStart(rules, p), RandomOutcome::Generated);
    const fs::path file = scratch_ / name;
    EXPECT_TRUE(saveGameTo(file));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Saved"});
    ui.clearShown();
    return readFileBytes(file);
  }

  ScriptedFrontend ui;
  fs::path scratch_;

private:
  fs::path before_;
};

// "identical", or the first line where the plain texts of two saved files part.
std::string whereTheyPart(std::string a, std::string b) {
  if (a == b) return "identical";
  scrambleBytes(a);
  scrambleBytes(b);
  const auto parted = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto at = static_cast<std::size_t>(parted.first - a.begin());
  const auto line = std::count(a.begin(), parted.first, '\n') + 1;
  auto lineAt = [at](const std::string& s) {
    const std::size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t start = from == std::string::npos ? 0 : from + 1;
    return s.substr(start, s.find('\n', start) - start);
  };
  return "the files part at line " + std::to_string(line) + ": \"" + lineAt(a) + "\" against \"" + lineAt(b) + "\"";
}

// The window's game has the base scenario's rules and the template regimes;
// the game itself is not touched.
TEST_F(RandomScenarioFileTest, OpeningTakesTheBaseRulesAndTheTemplateRegimes) {
  const auto before = std::make_unique<GameState>(game);
  RandomScenarioRules rules;
  ASSERT_TRUE(rules.open());
  EXPECT_TRUE(ui.messages().empty());
  const GameState& opened = *rules.opened;
  EXPECT_TRUE(rulesFitRandomGames(opened));
  EXPECT_EQ(opened.RegimeCount, 10);
  EXPECT_EQ(opened.RegimeName[1], "Groschken Empire");
  EXPECT_EQ(opened.UnitCount, 0);
  EXPECT_EQ(opened.MapWidth, 0) << "the base scenario's map is not taken";
  EXPECT_TRUE(game == *before);
}

// Beside the game, opening the window and Start hold one state at a time: the
// base scenario read whole, then the window's game, then the copy of the game
// that a generation which cannot finish puts back.
TEST_F(RandomScenarioFileTest, OpeningAndStartHoldTheGameAndOneOtherStateAtMost) {
  const int alive = gameStatesAlive().now;
  restartMostGameStatesAlive();
  RandomScenarioRules rules;
  ASSERT_TRUE(rules.open());
  EXPECT_EQ(gameStatesAlive().now, alive + 1) << "the window's game";
  const Press press{.size = "30", .land = "60", .seed = "3", .regimes = 4, .computers = {2, 3}};
  ASSERT_EQ(pressStart(rules, press), RandomOutcome::Generated);
  EXPECT_EQ(gameStatesAlive().most, alive + 1);
  EXPECT_EQ(gameStatesAlive().now, alive) << "nothing stays beside the new game";
}

// A generation stopped after the window's game was taken for the copy of the
// game (the start-town search gives up at its first draw, once the land is
// grown over the game) puts the game back to the byte and leaves the window
// open on its choices; the next press makes what a fresh window makes. Beside
// the game and the test's own copy, one state at most throughout.
TEST_F(RandomScenarioFileTest, AStoppedGenerationPutsTheGameBackAndTheNextPressGoesAsAFreshWindow) {
  const Press press{.size = "30", .land = "60", .seed = "3", .regimes = 4, .computers = {2, 3}};
  const std::string fresh = generateAndSave(press, "fresh.vh1");

  // A game of one's own to lose: another random game, being edited.
  generateAndSave({.seed = "8"}, "own.vh1");
  game.EditMode = 1;
  game.HexName[2][2] = "Kept";
  form7.Text1 = "33";
  const Form7Fields form7Before = form7;
  const auto before = std::make_unique<GameState>(game);

  const int alive = gameStatesAlive().now;
  restartMostGameStatesAlive();
  RandomScenarioRules rules;
  ASSERT_TRUE(rules.open());
  const GameOptions chosen = *rules.opened;
  rules.startTownDrawLimit = 0;
  EXPECT_EQ(pressStart(rules, press), RandomOutcome::Stopped);
  EXPECT_EQ(ui.messages(),
            std::vector<std::string>{"There is no room for the start towns on this map. Try a larger map or more land."});
  ui.clearShown();
  EXPECT_TRUE(game == *before) << "the game as before the press";
  EXPECT_EQ(form7.Text1, form7Before.Text1);
  EXPECT_EQ(form7.only, form7Before.only);
  EXPECT_FALSE(rules.form18key) << "the window stays open";
  ASSERT_NE(rules.opened, nullptr);
  EXPECT_EQ(rules.options.target, rules.opened.get()) << "the boxes write into the window's game";
  EXPECT_EQ(rules.opened->RegimeCount, 4);
  for (int r = 2; r <= 3; ++r) {
    EXPECT_EQ(chosen.RegimeAI[r], 0) << "the person played regime " << r << " before the clicks";
    EXPECT_EQ(rules.opened->RegimeAI[r], 1) << "the computer keeps regime " << r;
  }
  EXPECT_EQ(gameStatesAlive().most, alive + 1);

  rules.startTownDrawLimit = kStartTownDrawLimit;
  ASSERT_EQ(pressStart(rules, press), RandomOutcome::Generated);
  EXPECT_EQ(gameStatesAlive().most, alive + 1);
  EXPECT_EQ(rules.opened, nullptr);
  ASSERT_TRUE(saveGameTo(scratch_ / "after_the_stop.vh1"));
  EXPECT_EQ(whereTheyPart(readFileBytes(scratch_ / "after_the_stop.vh1"), fresh), "identical");
}

// Whatever the window's game holds as options goes into the new game: the
// options travel whole, table slots no box shows included.
TEST_F(RandomScenarioFileTest, TheNewGameTakesEveryOptionOfTheWindowsGame) {
  RandomScenarioRules rules;
  ASSERT_TRUE(rules.open());
  GameOptions chosen;
  chosen.FogOfWar = chosen.FogOfExploration = chosen.UsePasswords = chosen.PlayByEmail = 1;
  chosen.AIProductionBonus = 1;
  for (int r = 0; r <= kMaxRegimeIndex; ++r) {
    chosen.RegimeAI[r] = r == 1 || r == 2 ? 0 : 1;
    chosen.RegimeEmail[r] = "player" + std::to_string(r) + "@example.org";
  }
  static_cast<GameOptions&>(*rules.opened) = chosen;
  ASSERT_EQ(pressStart(rules, {.regimes = 4}), RandomOutcome::Generated)
      << (ui.messages().empty() ? "" : ui.messages().back());
  EXPECT_TRUE(static_cast<const GameOptions&>(game) == chosen);
}

TEST_F(RandomScenarioFileTest, TwoPressesWithTheSameOverrideSaveTheSameBytes) {
  const Press press{.size = "45", .land = "70", .seed = "7", .regimes = 4, .computers = {2, 4}, .allied = true};
  const std::string first = generateAndSave(press, "first.vh1");
  const std::string again = generateAndSave(press, "again.vh1");
  EXPECT_EQ(whereTheyPart(first, again), "identical");

  Press other = press;
  other.seed = "8";
  const std::string different = generateAndSave(other, "other.vh1");
  EXPECT_NE(whereTheyPart(first, different), "identical");
  onlyclear();
  ASSERT_TRUE(loadGame(scratch_ / "first.vh1"));
  const auto map7 = game.HexLandscape;
  onlyclear();
  ASSERT_TRUE(loadGame(scratch_ / "other.vh1"));
  EXPECT_NE(game.HexLandscape, map7) << "another override grows another map";
}

TEST_F(RandomScenarioFileTest, TheLargestScenarioSavesLoadsAndSavesTheSameBytes) {
  const Press largest{.size = "100", .land = "100", .seed = "123", .regimes = 10, .computers = {2, 4, 6, 8, 10}};
  const std::string saved = generateAndSave(largest, "largest.vh1");
  EXPECT_EQ(game.MapWidth, 100);
  EXPECT_EQ(game.RegimeCount, 10);
  onlyclear();
  ASSERT_TRUE(loadGame(scratch_ / "largest.vh1"));
  ui.clearShown();
  ASSERT_TRUE(saveGameTo(scratch_ / "largest_again.vh1"));
  EXPECT_EQ(whereTheyPart(saved, readFileBytes(scratch_ / "largest_again.vh1")), "identical");
  EXPECT_EQ(game.MapWidth, 100);
  EXPECT_EQ(game.UnitCount, 25) << "ten SHQs and THQs, five formations";
}

TEST_F(RandomScenarioFileTest, WithoutItsBaseScenarioNothingCanBeGenerated) {
  setProgramFolder(scratch_);
  RandomScenarioRules rules;
  EXPECT_FALSE(rules.open());
  EXPECT_EQ(ui.messages().size(), 1u) << "one message";
  EXPECT_EQ(rules.opened, nullptr);
  EXPECT_EQ(game.RegimeCount, 0);
  EXPECT_EQ(game.TypeCount, 0);
  ui.clearShown();

  // A base scenario without unit types is refused the same way.
  fs::create_directories(scratch_ / "scenarios");
  onlyclear();
  game.RegimeCount = 0;
  ASSERT_TRUE(saveGameTo(scratch_ / "scenarios" / kBaseScenario));
  ui.clearShown();
  EXPECT_FALSE(rules.open());
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_NE(ui.messages()[0].find(kBaseScenario), std::string::npos);
  EXPECT_EQ(game.TypeCount, 0);
  EXPECT_EQ(game.RegimeCount, 0);
}

}  // namespace
