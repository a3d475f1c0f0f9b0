#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/program_folder.h"
#include "scenario_file/import_rules.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "setup/clean_slate.h"
#include "setup/game_option_boxes.h"
#include "setup/random_scenario_dialog.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/cut_names.h"
#include "support/once_shown.h"
#include "support/scripted_frontend.h"
#include "support/window_fit.h"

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
  EXPECT_EQ(form18().windowHandle(), nullptr) << "the closed window keeps its screen memory";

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

// Regime names as long as a file holds them, of many words, keep the window
// on a 1024 x 768 screen: each is cut in its row with "…" and whole in its
// tip.
TEST_F(RandomScenarioWindowTest, LongRegimeNamesKeepTheWindowOnTheScreen) {
  const std::string name = longNameOfWords();
  bool looked = false;
  onceShown<Form18>([&](Form18* w) {
    for (std::size_t k = 0; k < kMaxRegimes; ++k) {
      StartGameRow& row = w->rules.options.rows[k];
      row.l1 = name;
      row.t1 = std::string(StartGameRules::kEmailMaxLength, 'w');
      fillRegimeRow({w->l1[k], w->c1[k], w->t1[k]}, row);
    }
    expectFitsTheScreen(*w);
    for (const NameLabel* label : w->l1) expectShownCut(label, name);
    looked = true;
    w->Command2->click();
  });
  EXPECT_FALSE(form18().dostartgame());
  EXPECT_TRUE(looked);
}

// The production-bonus box keeps its tick from one opening to the next, and
// the window's game takes it: a game started from a ticked box gives the
// computer its bonus. The game itself takes it only on Start.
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
    EXPECT_EQ(w->rules.opened->AIProductionBonus, 1);
    EXPECT_EQ(game.AIProductionBonus, 0);
    w->Text3->setText("5");
    acted = true;
    w->Command1->click();
  });
  ASSERT_TRUE(form18().dostartgame());
  EXPECT_TRUE(acted);
  EXPECT_EQ(game.AIProductionBonus, 1);

  onceShown<Form18>([&](Form18* w) {
    w->Check4->click();
    EXPECT_EQ(w->rules.opened->AIProductionBonus, 0);
    w->Command2->click();
  });
  EXPECT_FALSE(form18().dostartgame());
  EXPECT_EQ(game.AIProductionBonus, 1) << "a cancel changes nothing";
  form18().Text3->clear();
}

// Start makes the game that the opening and the same clicks make of the game
// itself (the reset, the import of the base scenario's rules, the template
// regimes), to the byte, over a scenario whose tables the reset leaves in
// part: the window only keeps that game apart until Start.
TEST_F(RandomScenarioWindowTest, StartMakesTheGameTheOpeningMakesOfTheGameItself) {
  const std::filesystem::path base = programFolder() / "scenarios" / kBaseScenario;
  ASSERT_TRUE(loadGame(base, onlyclear));
  const auto scenario = std::make_unique<GameState>(game);
  const Form7Fields form7Before = form7;
  QTemporaryDir files;
  const auto savedBytes = [&](const char* name) {
    const std::filesystem::path file = std::filesystem::path(files.path().toStdString()) / name;
    EXPECT_TRUE(saveGameTo(file));
    return readFileBytes(file);
  };

  // The opening on the game itself, then the clicks and the press.
  onlyclear();
  clearBesideGame();
  ASSERT_TRUE(importRules(base));
  dotempregs(game);
  RandomScenarioRules onTheGame;
  onTheGame.fill();
  onTheGame.options.c1_Click(1, false);
  onTheGame.options.c1_Click(3, false);
  onTheGame.options.Check1_Click(true);
  onTheGame.options.Check4_Click(true);
  onTheGame.options.t1_Change(0, "first@example.org");
  onTheGame.Text1 = "24";
  onTheGame.Text2 = "70";
  onTheGame.Text3 = "9";
  onTheGame.option = 4;
  onTheGame.Check5 = true;
  ASSERT_EQ(onTheGame.Command1_Click(), RandomOutcome::Generated);
  const auto expected = std::make_unique<GameState>(game);
  const std::string expectedBytes = savedBytes("on_the_game.vh1");

  game = *scenario;
  form7 = form7Before;
  ui.clearShown();
  bool acted = false;
  onceShown<Form18>([&](Form18* w) {
    EXPECT_TRUE(*scenario == game) << "the opening leaves the game alone";
    w->c1[1]->click();
    w->c1[3]->click();
    w->Check1->click();
    if (!w->Check4->isChecked()) w->Check4->click();
    QTest::keyClicks(w->t1[0], "first@example.org");
    w->Text1->setText("24");
    w->Text2->setText("70");
    w->Text3->setText("9");
    w->Option[3]->click();
    if (!w->Check5->isChecked()) w->Check5->click();
    if (w->Check7->isChecked()) w->Check7->click();
    acted = true;
    w->Command1->click();
  });
  ASSERT_TRUE(form18().dostartgame());
  EXPECT_TRUE(acted);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{});
  EXPECT_EQ(game.RegimeCount, 4);
  EXPECT_EQ(game.RegimeEmail[1], "first@example.org");
  EXPECT_TRUE(savedBytes("from_the_window.vh1") == expectedBytes) << "the saved files differ";
  EXPECT_TRUE(game == *expected) << "the states differ";

  form18().rules.options.Check4 = false;
  form18().Check5->setChecked(false);
  form18().Text1->setText("30");
  form18().Text2->setText("60");
  form18().Text3->clear();
  form18().Option[1]->setChecked(true);
}

}  // namespace
