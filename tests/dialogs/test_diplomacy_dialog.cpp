// The Diplomatics window shows the rules' rows and hands its clicks to them.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "dialogs/diplomacy_dialog.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "support/cut_names.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

// Each test starts from a 10 by 10 game with regimes 1 to 3 and Norland to move on turn 2 with 25
// points. Norland's price towards regime 2 is 10 and towards regime 3 is 999. The Form20 hooks are
// pointed at this fixture's window, sprite and string. TearDown clears them, since the lambdas
// capture this fixture and must not be called once it is gone.
class DiplomacyWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    // Regime 2 gets colour 2, so its row asks for sprite 22, the one slot that spritePicture
    // answers with an image; the rules tests see colour 6 give sprite 26.
    for (int32_t r = 1; r <= 3; ++r) addTestRegime(r, {.colour = r});
    game.RegimeName[1] = "Norland";
    game.RegimeName[2] = "Sud & Mark";
    game.RegimeName[3] = "Ostvald";
    game.CurrentRegime = 1;
    game.Turn = 2;
    game.RegimePP[1] = 25;
    game.RegimeRelationCost[1][2] = 10;
    // 999 is a price at which a row's button is hidden, so Ostvald's row shows its label alone.
    game.RegimeRelationCost[1][3] = 999;
    sprite = QImage(43, 41, QImage::Format_RGB32);
    sprite.fill(qRgb(200, 30, 30));
    Form20::mainWindow = &main;
    Form20::spritePicture = [this](int32_t n) -> const QImage* { return n == 22 ? &sprite : nullptr; };
    Form20::showPoliticalPoints = [this](const std::string& points) { shownPoints = points; };
    // The object diplomacyDialog() returns outlives a test, so it is reset here and no rows from
    // an earlier test remain.
    diplomacyDialog() = DiplomacyRules{};
  }
  void TearDown() override {
    // A test stopped by a failed assertion leaves the window up; it is taken down here so that the
    // next test opens its own.
    if (diplomacyWindowShown()) leave(form20());
    Form20::mainWindow = nullptr;
    Form20::spritePicture = nullptr;
    Form20::showPoliticalPoints = nullptr;
  }

  ScriptedFrontend fe;
  QWidget main;
  QImage sprite;
  std::string shownPoints;
};

// Row k belongs to regime k + 1: row 0 is Norland's own and hidden, row 1 is Sud & Mark's and row
// 2 is Ostvald's.
TEST_F(DiplomacyWindowTest, ShowsOneRowPerOtherRegimeAndBuysPeace) {
  main.show();
  showDiplomacyWindow();
  Form20& w = form20();
  EXPECT_TRUE(diplomacyWindowShown());
  // While the window is up the main window is disabled; OK enables it again.
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "Diplomatics");
  EXPECT_EQ(w.size(), QSize(960, 451));
  EXPECT_EQ(w.Label1->text(), "Norland relations:");
  EXPECT_EQ(shownPoints, "25");
  EXPECT_EQ(w.Command1->text(), "OK");

  EXPECT_FALSE(w.Picture1[0]->isVisible());
  EXPECT_FALSE(w.Label2[0]->isVisible());
  EXPECT_FALSE(w.Command2[0]->isVisible());
  ASSERT_TRUE(w.Picture1[1]->isVisible());
  EXPECT_EQ(w.Picture1[1]->pixmap().toImage().pixel(20, 20), qRgb(200, 30, 30));
  EXPECT_EQ(w.Label2[1]->text(), "At war with Sud & Mark");
  EXPECT_EQ(w.Label2[1]->textFormat(), Qt::PlainText);
  EXPECT_TRUE(w.Command2[1]->isVisible());
  EXPECT_TRUE(w.Command2[1]->isEnabled());
  EXPECT_EQ(w.Command2[1]->text(), "Make Peace for  10 PP");
  EXPECT_TRUE(w.Label2[2]->isVisible());
  EXPECT_FALSE(w.Command2[2]->isVisible());  // locked
  for (int k = 3; k < kDiplomacyRows; ++k) EXPECT_FALSE(w.Label2[k]->isVisible()) << k;

  // Peace costs 10 of the 25 points, leaving 15, and the pair, changed this turn, loses its
  // button.
  w.Command2[1]->click();
  EXPECT_EQ(fe.messages(), std::vector<std::string>{"PEACE IS MADE!!! You are now at peace with Sud & Mark"});
  EXPECT_EQ(game.RegimePP[1], 15);
  EXPECT_EQ(shownPoints, "15");
  EXPECT_EQ(w.Label2[1]->text(), "At peace with Sud & Mark");
  EXPECT_FALSE(w.Command2[1]->isVisible());

  // OK closes the window, enables the main window and asks for the info panel to be redrawn.
  w.Command1->click();
  EXPECT_FALSE(diplomacyWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

// The button names the price the press charges: one below 0 is charged as 0.
TEST_F(DiplomacyWindowTest, TheButtonNamesThePriceThatIsCharged) {
  struct Case {
    int32_t price;
    int32_t relation;
    const char* caption;
    int32_t pointsLeft;
  };
  // A price below 0 is named and charged as 0, so 25 points stay 25; a price of 12 leaves 25 - 12
  // = 13.
  const Case cases[] = {
      {-10, 0, "Make Peace for  0 PP", 25},
      {-7, 1, "Declare War for  0 PP", 25},
      {0, 0, "Make Peace for  0 PP", 25},
      {12, 1, "Declare War for  12 PP", 13},
  };
  main.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Each pass spends points and stamps the pair with turn 2, so both are reset; with the stamp
    // back at 0 the pair is not locked and the button shows.
    game.RegimePP[1] = 25;
    game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = c.relation;
    game.RegimeRelationCost[1][2] = c.price;
    game.RegimeRelationTurn[1][2] = game.RegimeRelationTurn[2][1] = 0;
    showDiplomacyWindow();
    Form20& w = form20();
    ASSERT_TRUE(w.Command2[1]->isVisible());
    EXPECT_EQ(w.Command2[1]->text().toStdString(), c.caption);
    w.Command2[1]->click();
    EXPECT_EQ(game.RegimePP[1], c.pointsLeft);
    EXPECT_EQ(shownPoints, std::to_string(c.pointsLeft));
    // OK closes the window so that the next case opens a fresh one.
    w.Command1->click();
  }
}

// In editing mode a relation or a price beyond 32 bits is refused, and the
// box says so; the pair keeps what it had.
TEST_F(DiplomacyWindowTest, EditingRefusesANumberBeyond32BitsWithAMessage) {
  struct Case {
    std::vector<std::string> answers;
  };
  // The first answer is refused as the relation itself; the others give relation 1 and then a
  // price one below INT32_MIN or equal to 2^32.
  const Case cases[] = {
      {{"99999999999"}},
      {{"1", "-2147483649"}},
      {{"1", "4294967296"}},
  };
  game.EditMode = 1;
  main.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.back());
    game.CurrentRegime = 1;  // OK ends the editing of a regime's relations
    game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 0;
    game.RegimeRelationCost[1][2] = game.RegimeRelationCost[2][1] = 40;
    // Cleared so each case sees only its own message.
    fe.clearShown();
    showDiplomacyWindow();
    Form20& w = form20();
    fe.inputAnswers.assign(c.answers.begin(), c.answers.end());
    w.Command2[1]->click();
    EXPECT_EQ(fe.messages(), std::vector<std::string>{"Please fill in a valid number."});
    EXPECT_EQ(game.RegimeRelation[1][2], 0);
    EXPECT_EQ(game.RegimeRelationCost[1][2], 40);
    EXPECT_EQ(w.Command2[1]->text(), "Change Rel and Costs ( 0, 40)");
    w.Command1->click();
  }
}

// In editing mode with no current regime, the owner of the selected hex, Ostvald at (4, 4), is
// edited; closing the window acts as OK and sets the current regime back to 0.
TEST_F(DiplomacyWindowTest, ClosingTheWindowIsOkAndEndsEditing) {
  game.EditMode = 1;
  game.CurrentRegime = 0;
  game.SelX = 4;
  game.SelY = 4;
  game.HexOwner[4][4] = 3;
  main.show();
  showDiplomacyWindow();
  Form20& w = form20();
  EXPECT_EQ(w.Label1->text(), "Ostvald relations:");
  EXPECT_EQ(w.Command2[0]->text(), "Change Rel and Costs ( 0, 0)");
  EXPECT_TRUE(w.Command2[0]->isVisible());
  EXPECT_FALSE(w.Command2[2]->isVisible());
  w.close();
  EXPECT_FALSE(diplomacyWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(game.CurrentRegime, 0);
}

// Regimes' names as long as a file holds them, of one word or of many, stay
// in their places, cut with "…" and whole in their tips; a short name is
// shown whole.
TEST_F(DiplomacyWindowTest, LongRegimeNamesKeepTheWindowOnTheScreen) {
  main.show();
  // Names of 255 letters and of many words are given to regimes 1 and 2; the window keeps 960 by
  // 451, and Ostvald's row stays whole.
  for (const std::string& name : {std::string(255, 'W'), longNameOfWords()}) {
    SCOPED_TRACE(name);
    game.RegimeName[1] = name;
    game.RegimeName[2] = name;
    showDiplomacyWindow();
    Form20& w = form20();
    ASSERT_TRUE(diplomacyWindowShown());
    EXPECT_EQ(w.size(), QSize(960, 451));
    expectFitsTheScreen(w);
    expectShownCut(w.Label1, name + " relations:");
    expectShownCut(w.Label2[1], "At war with " + name);
    expectShownWhole(w.Label2[2], "At war with Ostvald");
    w.Command1->click();
  }
}

}  // namespace
