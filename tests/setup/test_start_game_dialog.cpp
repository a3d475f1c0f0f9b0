#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/dialog_driver.h"
#include "setup/start_game_dialog.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/scripted_frontend.h"
#include "support/window_fit.h"

namespace {

class StartGameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    onlyclear();
    game.RegimeCount = 2;
    game.RegimeName[1] = "North";
    game.RegimeName[2] = "South";
    game.RegimeAI[2] = 1;
    game.ScenarioStory = "Hold the bridges.";
    game.FogOfWar = 1;  // as the menu sets it before opening
    game.SelX = 4;
    game.SelY = 5;
  }
  ScriptedFrontend ui;
};

TEST_F(StartGameWindowTest, OpensFilledAndStartWritesTheChosenOptions) {
  bool acted = false;
  onceShown<Form13>([&](Form13* w) {
    EXPECT_EQ(w->windowTitle(), "Start Game");
    EXPECT_EQ(w->Text1->toPlainText(), "Hold the bridges.");
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check6->isChecked());
    EXPECT_EQ(w->l1[0]->text(), "North");
    EXPECT_TRUE(w->c1[0]->isChecked());
    EXPECT_FALSE(w->c1[1]->isChecked());
    EXPECT_TRUE(w->c1[1]->isVisible());
    for (int k = 2; k < kMaxRegimes; ++k) {
      EXPECT_FALSE(w->l1[static_cast<std::size_t>(k)]->isVisible()) << k;
      EXPECT_FALSE(w->c1[static_cast<std::size_t>(k)]->isVisible()) << k;
      EXPECT_FALSE(w->t1[static_cast<std::size_t>(k)]->isVisible()) << k;
    }
    EXPECT_EQ(w->t1[0]->echoMode(), QLineEdit::Normal);

    w->Check6->click();
    EXPECT_TRUE(w->Check1->isChecked());
    w->Check2->click();
    w->Check3->click();
    w->Check4->click();
    w->c1[1]->click();  // South is played by a person too
    QTest::keyClicks(w->t1[0], "north@mail");
    QTest::keyClicks(w->t1[1], "so,uth@mail");  // the comma is refused as it is typed
    EXPECT_EQ(w->t1[1]->text(), "south@mail");
    acted = true;
    w->Command1->click();
  });
  EXPECT_TRUE(form13().dostartgame());
  EXPECT_TRUE(acted);
  EXPECT_FALSE(form13().isVisible());
  EXPECT_EQ(game.FogOfWar, 1);
  EXPECT_EQ(game.FogOfExploration, 1);
  EXPECT_EQ(game.PlayByEmail, 1);
  EXPECT_EQ(game.UsePasswords, 1);
  EXPECT_EQ(game.AIProductionBonus, 1);
  EXPECT_EQ(game.RegimeAI[2], 0);
  EXPECT_EQ(game.RegimeEmail[1], "north@mail");
  EXPECT_EQ(game.RegimeEmail[2], "south@mail");
  EXPECT_TRUE(ui.messages().empty());
  ASSERT_FALSE(ui.redraws().empty());
  EXPECT_EQ(ui.redraws().back(), (ScriptedFrontend::Redraw{ScriptedFrontend::RedrawKind::InfoPanel, 4, 5}));
  // Put the production bonus box back for the next test: the window keeps it.
  form13().Check4->setChecked(false);
  form13().rules.Check4 = false;
}

TEST_F(StartGameWindowTest, AFailedStartStaysOpenAndCancelReturnsFalseKeepingChanges) {
  game.AnalysisMode = true;
  int step = 0;
  onceShown<Form13>([&](Form13* w) {
    w->Command1->click();
    EXPECT_TRUE(w->isVisible());
    w->Check1->click();  // fog off: now the press would pass, but the player cancels
    EXPECT_FALSE(w->Check6->isChecked());
    step = 1;
    w->Command2->click();
  });
  EXPECT_FALSE(form13().dostartgame());
  EXPECT_EQ(step, 1);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"You cannot do Analysis is Fog of War is on"});
  EXPECT_EQ(game.FogOfWar, 0);
  EXPECT_FALSE(game.ScenarioFlag3);
}

TEST_F(StartGameWindowTest, AddressBoxesHoldNoMoreThanIsStored) {
  onceShown<Form13>([&](Form13* w) {
    QTest::keyClicks(w->t1[0], QString(45, 'a'));
    EXPECT_EQ(w->t1[0]->text(), QString(39, 'a'));
    w->close();  // closing the window is a cancel
  });
  EXPECT_FALSE(form13().dostartgame());
  EXPECT_EQ(game.RegimeEmail[1], std::string(39, 'a'));
}

// A regime's name is cut in its row, and ends with "…" when it is, so the
// window and its Human and e-mail boxes stay on a screen 1024 pixels wide, and
// a long name leaves no wider window behind for the next opening.
TEST_F(StartGameWindowTest, TheWindowFitsTheScreenWhateverTheNames) {
  game.RegimeCount = kMaxRegimes;
  const std::string names[] = {"North", std::string(255, 'W'), "North"};
  int firstWidth = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    for (int32_t r = 1; r <= kMaxRegimes; ++r) game.RegimeName[r] = name;
    onceShown<Form13>([&](Form13* w) {
      expectFitsTheScreen(*w);
      if (firstWidth == 0) firstWidth = w->width();
      EXPECT_EQ(w->width(), firstWidth);
      const NameLabel* shown = w->l1[kMaxRegimes - 1];
      EXPECT_EQ(shown->text(), QString::fromStdString(name));
      if (name.size() < 10) {
        EXPECT_EQ(shown->shownText(), "North");
      } else {
        EXPECT_TRUE(shown->shownText().startsWith("WWW")) << shown->shownText().toStdString();
        EXPECT_TRUE(shown->shownText().endsWith(u'…'));
        EXPECT_EQ(shown->tip().remove(u'\n'), QString::fromStdString(name));
      }
      w->Command2->click();
    });
    EXPECT_FALSE(form13().dostartgame());
  }
}

}  // namespace
