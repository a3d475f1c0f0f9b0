#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "combat/battle_window.h"
#include "combat_fixture.h"

namespace {

using BattleWindowTest = CombatTest;

TEST_F(BattleWindowTest, ShownFightWaitsForSpaceThenHides) {
  Form2 form;
  QWidget mainWindow;
  form.setMainWindow(&mainWindow);
  form.open(true);
  EXPECT_EQ(form.windowTitle(), "Attack Hex");
  EXPECT_FALSE(mainWindow.isEnabled());
  EXPECT_FALSE(form.Command1->isEnabled());
  form.addtolist("Initiating Battle", 0);
  EXPECT_EQ(form.List1->currentRow(), 0);
  // Another key does nothing; the space key ends the wait.
  QTimer::singleShot(20, [&] {
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(form.List1, &other);
    EXPECT_FALSE(form.form2key);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(form.List1, &space);
  });
  form.close(true, true);
  EXPECT_EQ(form.Label1->text(), "Finished.");
  EXPECT_FALSE(form.form2key);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
}

// The fight writes its lines without processing events, so a shown window
// must already be on the screen when the first line comes; otherwise the
// player sees the report only once it is finished.
TEST_F(BattleWindowTest, ShownFightIsOnTheScreenBeforeItsFirstLine) {
  Form2 form;
  QWidget mainWindow;
  form.setMainWindow(&mainWindow);
  form.open(true);
  ASSERT_NE(form.windowHandle(), nullptr);
  EXPECT_TRUE(form.windowHandle()->isExposed());
  game.RegimeAI[1] = 1;
  form.close(true, false);
}

TEST_F(BattleWindowTest, HiddenFightsAddToTheListAndAllComputerGameDoesNotWait) {
  Form2 form;
  form.open(true);
  form.addtolist("first", 0);
  game.RegimeAI[1] = 1;  // every regime computer: no wait
  form.close(true, false);
  form.open(false);
  form.addtolist("second", 50);
  form.addtolist("third", 0);
  form.close(false, false);
  ASSERT_EQ(form.List1->count(), 3);
  EXPECT_EQ(form.List1->item(1)->text(), "second");
  // The hidden line keeps its pause, made by the frontend.
  EXPECT_EQ(fe.pauses(), std::vector<int>{50});
}

TEST_F(BattleWindowTest, HiddenBattleKeepsTheLossSummaryPauses) {
  game.RegimeAI[1] = 1;
  game.ShowAIMoves = false;
  attackOn(5, 5);
  unit(1, 1, 0, troops({{kInf, 30}, {kTruck, 5}}), 4, 5);
  addAttacker(4, 5, 1);
  unit(2, 2, 0, troops({{kInf, 40}}), 5, 5);
  game.HexOwner[5][5] = 2;
  randomize(7);
  Form2 form;
  form.doAttack();
  EXPECT_FALSE(form.showing);
  const auto heading = form.List1->findItems("ATTACKER lost:", Qt::MatchExactly);
  ASSERT_EQ(heading.size(), 1);
  const int summaryLines = form.List1->count() - form.List1->row(heading.front()) + 1;
  EXPECT_EQ(fe.pauses(), std::vector<int>(summaryLines, 5));
}

}  // namespace
