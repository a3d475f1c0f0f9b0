// The New Unit window shows the rules' buttons and hands the main window back
// when a unit is made or the window is left.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "dialogs/new_unit_dialog.h"
#include "dialogs/new_unit_rules.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// SetUp gives regime 1 a grass hex at 4,4, selects it with 4 political points and shows a plain
// widget as the main window, so the tests can see that widget disabled while the New Unit window
// stands and enabled again afterwards. TearDown leaves any window still shown and clears the
// static mainWindow pointer before the widget it points at is destroyed with the fixture.
class NewUnitWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    game.CurrentRegime = 1;
    ownTestHex(4, 4, kGrass, 1);
    game.SelX = 4;
    game.SelY = 4;
    game.RegimePP[1] = 4;
    Form3::mainWindow = &main;
    // Fresh rules for each test, so buttons filled by an earlier test carry nothing over.
    newUnitDialog() = NewUnitRules{};
    main.show();
  }
  void TearDown() override {
    if (newUnitWindowShown()) leave(form3());
    Form3::mainWindow = nullptr;
  }

  ScriptedFrontend fe;
  QWidget main;
};

TEST_F(NewUnitWindowTest, ShowsPricesAndMakesTheChosenUnit) {
  showNewUnitWindow();
  Form3& w = form3();
  ASSERT_TRUE(newUnitWindowShown());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "New Unit");
  EXPECT_EQ(w.Label1->text(), "Create what kind of unit?");
  EXPECT_EQ(w.Command1->text(), "Land Formation = 1pp");
  EXPECT_EQ(w.Command5->text(), "Navy Fleet = 1pp");
  EXPECT_EQ(w.Command6->text(), "Air Wing = 1pp");
  EXPECT_EQ(w.Command2->text(), "THQ = 3pp");
  EXPECT_EQ(w.Command3->text(), "SHQ = 5pp");
  EXPECT_EQ(w.Command4->text(), "CANCEL");
  EXPECT_TRUE(w.Command1->isEnabled());
  EXPECT_FALSE(w.Command5->isEnabled());  // plains: no fleet
  EXPECT_TRUE(w.Command6->isEnabled());
  EXPECT_TRUE(w.Command2->isEnabled());
  EXPECT_FALSE(w.Command3->isEnabled());  // 4 points
  // Every caption fits its button.
  for (QPushButton* b : {w.Command1, w.Command5, w.Command6, w.Command2, w.Command3, w.Command4})
    EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();

  // The air wing is allowed on plains and costs 1pp, so the points go from 4 to 3, the window
  // closes and the main window is enabled again.
  w.Command6->click();
  EXPECT_FALSE(newUnitWindowShown());
  EXPECT_TRUE(main.isEnabled());
  // Index 1 is the lowest slot of the hex's stack, where a unit made on an empty hex lands.
  const int32_t u = game.HexUnit[4][4][1];
  ASSERT_GT(u, 0);
  EXPECT_EQ(game.UnitTheater[u], kAir);
  EXPECT_EQ(game.RegimePP[1], 3);
  EXPECT_TRUE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

TEST_F(NewUnitWindowTest, AnSHQWithAShortNameOrClosingTheWindowMakesNothing) {
  game.RegimePP[1] = 20;
  showNewUnitWindow();
  // The answer is queued before the press because the SHQ button asks for the name through the
  // frontend. One character is refused, so the 5pp price is never taken from the 20.
  fe.inputAnswers.push_back("X");
  form3().Command3->click();
  EXPECT_FALSE(newUnitWindowShown());
  EXPECT_EQ(game.HexUnit[4][4][1], 0);
  EXPECT_EQ(game.RegimePP[1], 20);

  showNewUnitWindow();
  form3().close();
  EXPECT_FALSE(newUnitWindowShown());
  EXPECT_TRUE(main.isEnabled());

  showNewUnitWindow();
  fe.inputAnswers.push_back("Home Army");
  form3().Command3->click();
  EXPECT_EQ(game.UnitName[game.HexUnit[4][4][1]], "Home Army");
  // 20 − 5 = 15: only the SHQ that got a name is charged.
  EXPECT_EQ(game.RegimePP[1], 15);
}

}  // namespace
