// The Status window shows the chosen report and reopens on it.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "dialogs/status_dialog.h"
#include "dialogs/status_rules.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "support/list_rows.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

class StatusWindowTest : public ::testing::Test {
protected:
  // Regime 1 gets a unit named Army in SHQ slot 1. mainWindow is disabled while the Status window
  // shows.
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    game.CurrentRegime = 1;
    const int32_t army = addTestUnit(1, 0, 0, 0);
    game.UnitName[army] = "Army";
    game.UnitSHQSlot[army] = 1;
    game.RegimeSHQ[1][1] = army;
    Form17::mainWindow = &main;
    statusDialog() = StatusRules{};
  }
  // Leaves an open window and clears the static hook, so a failed test does not leave main
  // disabled.
  void TearDown() override {
    if (statusWindowShown()) leave(form17());
    Form17::mainWindow = nullptr;
  }

  ScriptedFrontend fe;
  QWidget main;
};

TEST_F(StatusWindowTest, ShowsTheChosenReportAndReopensOnIt) {
  main.show();
  showStatusWindow();
  Form17& w = form17();
  EXPECT_TRUE(statusWindowShown());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "Status");
  EXPECT_EQ(w.Command1->text(), "Selected Hex");
  EXPECT_EQ(w.Command2->text(), "OOB");
  // Qt shows "&&" in a button caption as one "&".
  EXPECT_EQ(w.Command3->text(), "Supply&&Prod");
  EXPECT_EQ(w.Command4->text(), "Exit Status Window");
  // No hex is selected at opening, so the first report says so. OOB lists Army as SHQ, and
  // reopening after exit shows the last chosen report again. The production list has as many rows
  // as dostatusSupply returns.
  EXPECT_EQ(rows(w.List1), QStringList{"No hex selected before going to status report."});

  w.Command2->click();
  EXPECT_EQ(rows(w.List1), (QStringList{"YOUR ORDER OF BATTLE: (OOB)", "", "SHQ: Army"}));
  w.Command4->click();
  EXPECT_FALSE(statusWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));

  showStatusWindow();
  EXPECT_EQ(rows(w.List1), (QStringList{"YOUR ORDER OF BATTLE: (OOB)", "", "SHQ: Army"}));
  w.Command3->click();
  EXPECT_EQ(w.List1->item(0)->text(), "CURRENT PRODUCTION:");
  EXPECT_EQ(w.List1->count(), static_cast<int>(dostatusSupply().size()));
  w.close();
  EXPECT_FALSE(statusWindowShown());
  EXPECT_TRUE(main.isEnabled());
}

// Every report, with the names of a file as long as it holds them, shows in
// the window's own size, on the screen: a long row scrolls in its list.
TEST_F(StatusWindowTest, EveryReportFitsTheScreenWithTheLongestNames) {
  // A long name is given to Army, to a corps under Army, and to hex 1,1, which is selected. Each
  // report must contain the name, fit the screen and keep the size the window opened with.
  const std::string name = longNameOfWords();
  const int32_t army = game.RegimeSHQ[1][1];
  game.UnitName[army] = name;
  const int32_t corps = addTestUnit(1, 0, 1, 1);
  game.UnitName[corps] = name;
  game.UnitHQ[corps] = army;
  game.HexName[1][1] = name;
  game.HexOwner[1][1] = 1;
  game.HexPopulation[1][1] = 50;
  game.SelX = 1;
  game.SelY = 1;
  main.show();
  showStatusWindow();
  Form17& w = form17();
  const QSize opened = w.size();
  for (QPushButton* report : {w.Command1, w.Command2, w.Command3}) {
    SCOPED_TRACE(report->text().toStdString());
    report->click();
    EXPECT_TRUE(rows(w.List1).join(u'\n').contains(QString::fromStdString(name)));
    expectFitsTheScreen(w);
    EXPECT_EQ(w.size(), opened);
  }
  w.Command4->click();
}

}  // namespace
