#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

#include "combat/battle_window.h"
#include "combat_fixture.h"
#include "support/patience.h"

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
  QTimer::singleShot(20, &form, [&] {
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(form.List1, &other);
    EXPECT_FALSE(form.form2key);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(form.List1, &space);
  });
  const WaitRescue rescue("the space did not answer the window");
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

// The player closes the window while the report is written: the fight goes
// on to its end unpaced, its lines still kept, and the wait for OK is over.
TEST_F(BattleWindowTest, AClosedWindowsReportGoesOnUnpaced) {
  Form2 form;
  QWidget mainWindow;
  form.setMainWindow(&mainWindow);
  form.open(true);
  form.addtolist("Initiating Battle", 100);
  form.QWidget::close();
  form.addtolist("Round 1", 100);
  form.addtolist("ATTACKER lost:", 5);
  form.close(true, true);
  EXPECT_EQ(fe.pauses(), std::vector<int>{100});
  ASSERT_EQ(form.List1->count(), 3);
  EXPECT_EQ(form.List1->item(2)->text(), "ATTACKER lost:");
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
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

// Hidden fights into a full report keep its newest lines, the last one
// selected, as if each line had come alone.
TEST_F(BattleWindowTest, HiddenFightsIntoAFullReportKeepTheNewestLines) {
  const int limit = static_cast<int>(kMaxReportLines);
  Form2 form;
  form.open(false);
  for (int i = 0; i < limit - 2; ++i) form.addtolist("old " + std::to_string(i), 0);
  form.close(false, false);
  ASSERT_EQ(form.List1->count(), limit - 2);
  form.open(false);
  for (int i = 0; i < 5; ++i) form.addtolist("new " + std::to_string(i), 0);
  form.close(false, false);
  ASSERT_EQ(form.List1->count(), limit);
  EXPECT_EQ(form.List1->item(0)->text(), "old 3");
  EXPECT_EQ(form.List1->item(limit - 1)->text(), "new 4");
  EXPECT_EQ(form.List1->currentRow(), limit - 1);
  // A fight longer than the whole report leaves only its own last lines.
  form.open(false);
  for (int i = 0; i < limit + 7; ++i) form.addtolist("long " + std::to_string(i), 0);
  form.close(false, false);
  ASSERT_EQ(form.List1->count(), limit);
  EXPECT_EQ(form.List1->item(0)->text(), "long 7");
  EXPECT_EQ(form.List1->currentRow(), limit - 1);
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

// What reaches the main window: enable changes, shows, activations and paints.
class WindowEvents : public QObject {
public:
  int count(QEvent::Type type) const {
    int n = 0;
    for (const QEvent::Type t : seen)
      if (t == type) ++n;
    return n;
  }
  std::vector<QEvent::Type> seen;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    seen.push_back(event->type());
    return false;
  }
};

// A fight nobody sees leaves the main window alone: no enable toggle, no
// re-show, no repaint, whether it is a battle (which brings the main window
// back) or an air strike (which does not).
TEST_F(BattleWindowTest, HiddenFightDoesNotTouchTheMainWindow) {
  for (const bool reshow : {true, false}) {
    Form2 form;
    QWidget mainWindow;
    mainWindow.resize(200, 100);
    form.setMainWindow(&mainWindow);
    mainWindow.show();
    // The main window on the screen and painted before the fight.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    WindowEvents events;
    mainWindow.installEventFilter(&events);
    form.open(false);
    form.addtolist("Initiating Battle", 0);
    form.addtolist("ATTACKER lost:", 5);
    form.close(false, reshow);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    mainWindow.removeEventFilter(&events);
    EXPECT_TRUE(mainWindow.isEnabled()) << reshow;
    EXPECT_FALSE(form.isVisible()) << reshow;
    EXPECT_EQ(form.Label1->text(), "Finished.") << reshow;
    for (const QEvent::Type t : {QEvent::EnabledChange, QEvent::Show, QEvent::Paint, QEvent::UpdateRequest,
                                 QEvent::WindowActivate, QEvent::ZOrderChange})
      EXPECT_EQ(events.count(t), 0) << "event " << int(t) << ", reshow " << reshow;
  }
}

}  // namespace
