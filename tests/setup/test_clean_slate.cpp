// A game played after another in the same program run goes as the same game
// started fresh: every load and random game starts from a clean slate.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "computer_game.h"
#include "dialogs/research_rules.h"
#include "dialogs/status_rules.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "support/scripted_frontend.h"

namespace {

namespace fs = std::filesystem;

constexpr double kDrawSeed = 77;

class GameAfterGame : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    fillGraphicsSetTables();
    scratch_ = fs::temp_directory_path() / ("game_after_game_" + std::to_string(::getpid()));
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    fs::remove_all(scratch_);
    setProgramFolder(previous_);
  }

  static fs::path twoRivers() { return programFolder() / "scenarios" / "2PL_Two_Rivers.vh1"; }

  // Plays the game that is set up for some rounds, every regime a computer,
  // and returns it as saved.
  std::string play(int rounds) {
    everyRegimeComputer(true);
    for (int t = 0; t < rounds * game.RegimeCount; ++t) playNextTurn();
    // What a player's look at the windows leaves behind as well.
    statusDialog().DoStatus();
    researchDialog().doRes();
    return savedGame(scratch_ / "game.vh1");
  }

  // With townsMakeNothing the towns' divider is 0 (an editor allows it):
  // the computer then measures no town output and keeps whatever supply ratio
  // it held, which must be nothing another game left.
  std::string randomGame(int rounds, bool townsMakeNothing) {
    randomize(kDrawSeed);
    if (!openRandomGame("24", "60", 3, "9")) return {};
    if (townsMakeNothing) setEngineVar(Ev::PopulationDivider, 0);
    return play(rounds);
  }

  std::string loadedGame(int rounds, bool townsMakeNothing) {
    randomize(kDrawSeed);
    if (!openScenarioFile(twoRivers())) return {};
    if (townsMakeNothing) setEngineVar(Ev::PopulationDivider, 0);
    return play(rounds);
  }

  ScriptedFrontend ui;
  fs::path previous_;
  fs::path scratch_;
};

// Each test begins as the program does; its first game is the fresh one.
TEST_F(GameAfterGame, ARandomGameAfterALoadedOneGoesAsItDoesFresh) {
  const std::string fresh = randomGame(6, true);
  ASSERT_FALSE(fresh.empty());
  ASSERT_FALSE(loadedGame(6, false).empty());
  const std::string after = randomGame(6, true);
  EXPECT_TRUE(after == fresh);
}

TEST_F(GameAfterGame, ALoadedGameAfterARandomOneGoesAsItDoesFresh) {
  const std::string fresh = loadedGame(6, true);
  ASSERT_FALSE(fresh.empty());
  ASSERT_FALSE(randomGame(6, false).empty());
  const std::string after = loadedGame(6, true);
  EXPECT_TRUE(after == fresh);
}

}  // namespace
