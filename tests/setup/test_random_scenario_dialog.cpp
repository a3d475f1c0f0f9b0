#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/program_folder.h"
#include "setup/random_scenario_dialog.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/once_shown.h"
#include "support/scripted_frontend.h"

namespace {

class RandomScenarioWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    onlyclear();
    game.FogOfWar = 1;  // as the menu sets it before opening; the window's reset clears it
    // The graphics set, which the window side loads with the rules, marks the portraits.
    for (int set = 1; set <= 5; ++set)
      for (int i = 1; i <= 40; ++i) game.PortraitSet[(set - 1) * 40 + i] = set;
  }
  void TearDown() override { setProgramFolder(before_); }
  ScriptedFrontend ui;

 private:
  std::filesystem::path before_;
};

TEST_F(RandomScenarioWindowTest, OpensOnTheTemplatesAndStartGeneratesWhatTheBoxesSay) {
  bool acted = false;
  onceShown<Form18>([&](Form18* w) {
    EXPECT_EQ(w->windowTitle(), "Random Scenario");
    EXPECT_FALSE(w->Check1->isChecked()) << "the reset cleared the fog";
    EXPECT_EQ(w->Text1->text(), "30");
    EXPECT_EQ(w->Text2->text(), "60");
    EXPECT_EQ(w->Text3->text(), "");
    EXPECT_TRUE(w->Option[1]->isChecked()) << "two regimes at first";
    for (std::size_t k = 0; k < kMaxRegimes; ++k) {
      EXPECT_TRUE(w->l1[k]->isVisible()) << k;
      EXPECT_TRUE(w->c1[k]->isChecked()) << k;
      EXPECT_EQ(w->t1[k]->text(), "") << k;
    }
    EXPECT_EQ(w->l1[0]->text(), "Groschken Empire");
    EXPECT_EQ(w->l1[9]->text(), "Dritte Reich");

    w->Text1->setText("20");
    w->Text3->setText("5");
    w->Option[2]->click();  // three regimes
    w->c1[1]->click();      // the second is the computer's
    w->Check1->click();
    acted = true;
    w->Command1->click();
  });
  EXPECT_TRUE(form18().dostartgame());
  EXPECT_TRUE(acted);
  EXPECT_FALSE(form18().isVisible());
  EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
  EXPECT_EQ(game.MapWidth, 20);
  EXPECT_EQ(game.RegimeCount, 3);
  EXPECT_EQ(game.RegimeAI[2], 1);
  EXPECT_EQ(game.FogOfWar, 1);
  EXPECT_EQ(game.Turn, 0);
  EXPECT_GT(game.UnitCount, 0);
}

TEST_F(RandomScenarioWindowTest, AFailedCheckKeepsTheWindowOpenAndCancelPutsBackTheGame) {
  onceShown<Form18>([&](Form18* w) {
    w->Text1->setText("20");
    w->Text3->setText("5");
    w->Option[2]->click();
    w->c1[1]->click();
    w->Command2->click();
  });
  ASSERT_FALSE(form18().dostartgame());

  bool acted = false;
  onceShown<Form18>([&](Form18* w) {
    // What the last opening left in the window's own boxes stays.
    EXPECT_EQ(w->Text1->text(), "20");
    EXPECT_EQ(w->Text3->text(), "5");
    EXPECT_TRUE(w->Option[2]->isChecked());
    EXPECT_TRUE(w->c1[1]->isChecked()) << "every template regime is a person's again";
    w->Text1->setText("101");
    w->Command1->click();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Map size between 10-100"});
    EXPECT_TRUE(w->isVisible());
    acted = true;
    w->Command2->click();
  });
  EXPECT_FALSE(form18().dostartgame());
  EXPECT_TRUE(acted);
  // The game from before the window, its fog of war included.
  EXPECT_EQ(game.RegimeCount, 0);
  EXPECT_EQ(game.TypeCount, 0);
  EXPECT_EQ(game.MapWidth, 10);
  EXPECT_EQ(game.FogOfWar, 1);
  EXPECT_EQ(game.EditMode, 0);
  form18().Text1->setText("30");
  form18().Text3->clear();
  form18().Option[1]->setChecked(true);
}

// The production-bonus box keeps its tick from one opening to the next, and
// the game the window opens on takes it: a game started from a ticked box
// gives the computer its bonus.
TEST_F(RandomScenarioWindowTest, TheProductionBonusIsWhatItsBoxShowsAtEveryOpening) {
  onceShown<Form18>([&](Form18* w) {
    if (!w->Check4->isChecked()) w->Check4->click();
    w->Command2->click();
  });
  ASSERT_FALSE(form18().dostartgame());
  game.AIProductionBonus = 0;  // a game loaded in between, without the bonus

  bool acted = false;
  onceShown<Form18>([&](Form18* w) {
    EXPECT_TRUE(w->Check4->isChecked());
    EXPECT_EQ(game.AIProductionBonus, 1);
    w->Text3->setText("5");
    acted = true;
    w->Command1->click();
  });
  ASSERT_TRUE(form18().dostartgame());
  EXPECT_TRUE(acted);
  EXPECT_EQ(game.AIProductionBonus, 1);

  onceShown<Form18>([&](Form18* w) {
    w->Check4->click();
    EXPECT_EQ(game.AIProductionBonus, 0);
    w->Command2->click();
  });
  EXPECT_FALSE(form18().dostartgame());
  form18().Text3->clear();
}

}  // namespace
