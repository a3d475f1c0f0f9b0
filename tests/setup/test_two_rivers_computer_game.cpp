// Two Rivers with the computer playing both sides, started as
// play_computer_game starts a scenario without --seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>

#include "computer_game.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "support/scripted_frontend.h"

namespace {

namespace fs = std::filesystem;

// Points the program folder at VARNHOLT_PROGRAM_FOLDER so the scenario path below resolves there.
// Also fills the graphics set tables before any scenario is opened. TearDown restores the earlier
// folder.
class TwoRiversComputerGame : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    fillGraphicsSetTables();
  }
  void TearDown() override { setProgramFolder(previous_); }

  ScriptedFrontend ui;
  fs::path previous_;
};

// Counts the research fields 1..kMaxResearch in which the regime owns a value of at least 1.
int32_t fieldsOwned(int32_t regime) {
  int32_t owned = 0;
  for (int32_t f = 1; f <= kMaxResearch; ++f) owned += game.RegimeResearchOwned[regime][f] >= 1 ? 1 : 0;
  return owned;
}

// The computer keeps 10 political points over a field's price and spends
// above 10 on troops, so the scenario's prices decide whether it ever
// researches.
TEST_F(TwoRiversComputerGame, EachSideBuysAResearchFieldWithinTenRounds) {
  constexpr int kRounds = 10;
  // Resets the random generator before the scenario opens.
  resetRandom();
  ASSERT_TRUE(openScenarioFile(programFolder() / "scenarios" / "2PL_Two_Rivers.vh1"));
  ASSERT_EQ(game.RegimeCount, 2);
  everyRegimeComputer(true);
  for (int32_t r = 1; r <= 2; ++r) ASSERT_EQ(fieldsOwned(r), 0) << "the game starts with no research";

  // Both arrays are indexed by regime number, 1 or 2, and slot 0 is unused. A firstRound of 0
  // means no research yet. leastPoints starts at INT32_MAX so the first turn's points replace it.
  std::array<int, 3> firstRound{};
  std::array<int32_t, 3> leastPoints{INT32_MAX, INT32_MAX, INT32_MAX};
  // kRounds * RegimeCount comes to 20 calls to playNextTurn for two regimes, and every call must
  // leave regime 1 or 2 current.
  for (int t = 0; t < kRounds * game.RegimeCount; ++t) {
    playNextTurn();
    const int32_t r = game.CurrentRegime;
    ASSERT_TRUE(r == 1 || r == 2);
    leastPoints[r] = std::min(leastPoints[r], game.RegimePP[r]);
    // Records game.Turn at the first turn after which the regime is seen to own a field.
    if (firstRound[r] == 0 && fieldsOwned(r) > 0) firstRound[r] = game.Turn;
  }
  for (int32_t r = 1; r <= 2; ++r) {
    // Adds the round to the test's report, so how fast each side researched can be read even when
    // the test passes.
    RecordProperty("first_research_round_regime_" + std::to_string(r), firstRound[r]);
    EXPECT_GE(firstRound[r], 1) << game.RegimeName[r] << " bought no research field in " << kRounds
                                << " rounds; its political points ended at " << game.RegimePP[r]
                                << " and were never below " << leastPoints[r];
  }
}

}  // namespace
