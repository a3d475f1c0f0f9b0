/*
 * Checks that the column headings of the Start Game and Random Scenario windows stand over the
 * first row of each column. The headings are checked with every regime filled and with names of
 * very different lengths. SetUp points the program folder at VARNHOLT_PROGRAM_FOLDER, resets the
 * game with onlyclear and gives all kMaxRegimes regimes the case's name. TearDown puts the earlier
 * folder back. The callback given to onceShown checks the headings, sets a flag and presses
 * Command2. After that, dostartgame must report false, and the flag proves the callback ran.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/program_folder.h"
#include "setup/random_scenario_dialog.h"
#include "setup/start_game_dialog.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/heading_spans.h"
#include "support/once_shown.h"
#include "support/scripted_frontend.h"

namespace {

struct HeadingCase {
  const char* window;
  // The name every regime of the loaded scenario has; the Random Scenario
  // window shows its template regimes instead.
  std::string regimeName;
};

// Prints the name's length instead of the name, so the 255-character case does not flood the test
// output with its text.
void PrintTo(const HeadingCase& c, std::ostream* out) { *out << c.window << " " << c.regimeName.size(); }

class RegimeHeadingsTest : public ::testing::TestWithParam<HeadingCase> {
 protected:
  void SetUp() override {
    // Kept so TearDown can restore it and later tests see the folder they expect.
    before_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    onlyclear();
    // Every regime row is in use, so the headings are checked against a full window.
    game.RegimeCount = kMaxRegimes;
    // Regimes are numbered from 1, so the loop runs 1..kMaxRegimes inclusive.
    for (int32_t r = 1; r <= kMaxRegimes; ++r) game.RegimeName[r] = GetParam().regimeName;
  }
  void TearDown() override { setProgramFolder(before_); }
  ScriptedFrontend ui;

 private:
  std::filesystem::path before_;
};

TEST_P(RegimeHeadingsTest, EachHeadingStandsOverItsColumn) {
  bool looked = false;
  if (std::string(GetParam().window) == "Start Game") {
    onceShown<Form13>([&](Form13* w) {
      expectHeadingsOverTheirColumns(*w, {"REGIME", "AI OR HUMAN?", "EMAIL"}, {w->l1[0], w->c1[0], w->t1[0]});
      looked = true;
      w->Command2->click();
    });
    // Command2 was pressed inside the callback, so the start is expected to end as not started.
    EXPECT_FALSE(form13().dostartgame());
  } else {
    onceShown<Form18>([&](Form18* w) {
      expectHeadingsOverTheirColumns(*w, {"REGIME", "AI OR HUMAN?", "EMAIL", "JOIN UNTILL"},
                                     {w->l1[0], w->c1[0], w->t1[0], w->Option[0]});
      looked = true;
      w->Command2->click();
    });
    EXPECT_FALSE(form18().dostartgame());
  }
  EXPECT_TRUE(looked);
}

// A short name, a 255-character name and the Random Scenario window.
INSTANTIATE_TEST_SUITE_P(BothWindows, RegimeHeadingsTest,
                         ::testing::Values(HeadingCase{"Start Game", "North"},
                                           HeadingCase{"Start Game", std::string(255, 'W')},
                                           HeadingCase{"Random Scenario", ""}));

}  // namespace
