// The Officerpool window shows the rules' fields, hands its clicks to them
// and shows every caption whole.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "dialogs/officer_pool_dialog.h"
#include "dialogs/officer_pool_rules.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "support/list_rows.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// SetUp gives regime 1 4 points, one unit at 2,2 selected in slot 1, and two pool officers with
// portraits 11 and 12 and land skill 6. The three Form15 hooks are static and point into this
// fixture, so TearDown clears them before the fixture is destroyed.
class OfficerPoolWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    game.CurrentRegime = 1;
    game.RegimePP[1] = 4;
    unit = addTestUnit(1, 0, 2, 2);
    game.UnitSupply[unit] = 10;
    game.SelX = 2;
    game.SelY = 2;
    game.SelSlot = 1;
    for (int32_t o : {1, 2}) {
      game.OfficerRegime[o] = 1;
      game.OfficerInPool[o] = 1;
      game.OfficerPortrait[o] = o == 1 ? 11 : 12;
      game.OfficerLandSkill[o] = 6;
    }
    game.OfficerName[1] = "Jan Vos";
    game.OfficerName[2] = "Piet Hals";
    game.OfficerCount = 2;
    face = QImage(40, 50, QImage::Format_RGB32);
    face.fill(qRgb(200, 160, 120));
    Form15::mainWindow = &main;
    // Only sprite number 1811 resolves to the filled image. Every other number gives null, which
    // the window shows as an empty pixmap.
    Form15::spritePicture = [this](int32_t n) -> const QImage* { return n == 1811 ? &face : nullptr; };
    // Keeps the points text the window hands out, so the test can compare it with the label.
    Form15::showPoliticalPoints = [this](const std::string& points) { shownPoints = points; };
    officerPoolDialog() = OfficerPoolRules{};
  }
  void TearDown() override {
    if (officerPoolWindowShown()) leave(form15());
    Form15::mainWindow = nullptr;
    Form15::spritePicture = nullptr;
    Form15::showPoliticalPoints = nullptr;
  }

  ScriptedFrontend fe;
  QWidget main;
  QImage face;
  std::string shownPoints;
  int32_t unit = 0;
};

TEST_F(OfficerPoolWindowTest, ShowsThePoolBuysAndSwapsAnOfficer) {
  main.show();
  showOfficerPoolWindow();
  Form15& w = form15();
  EXPECT_TRUE(officerPoolWindowShown());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "Officerpool");
  EXPECT_EQ(w.Label1->text(), "OFFICERPOOL:");
  EXPECT_EQ(w.Label2->text(), "SELECTED OFFICER:");
  EXPECT_EQ(w.Label3->text(), "OFFICER SELECTED ON MAP:");
  EXPECT_EQ(w.Command7->text(), "Buy new officer in to pool   [1pp]");
  EXPECT_EQ(w.Label4->text(), "(4pp available)");
  EXPECT_EQ(shownPoints, "4");
  EXPECT_EQ(rows(w.List1), (QStringList{"Jan Vos", "Piet Hals"}));
  EXPECT_EQ(w.List1->currentRow(), 0);
  EXPECT_EQ(rows(w.List2).mid(0, 2), (QStringList{"Jan Vos", "LAND:  6"}));
  ASSERT_FALSE(w.Picture3->pixmap().isNull());
  // The centre pixel of the 40 by 50 image must have the fill colour, so the picture shown is the
  // hook's image.
  EXPECT_EQ(w.Picture3->pixmap().toImage().pixel(20, 25), qRgb(200, 160, 120));
  EXPECT_EQ(rows(w.List3), QStringList{"No officer attached to unit."});
  for (QPushButton* editing : {w.Command3, w.Command4, w.Command5, w.Command6, w.Command9})
    EXPECT_TRUE(editing->isHidden()) << editing->text().toStdString();

  // Moving the pool selection to row 1 refills the details list with the second officer.
  w.List1->setCurrentRow(1);
  EXPECT_EQ(rows(w.List2).front(), "Piet Hals");
  EXPECT_TRUE(w.Picture3->pixmap().isNull());  // no picture for face 12
  // The swap attaches officer 2 to the unit and takes that officer out of the pool list. The
  // selection is cleared, so the details list empties.
  w.Command2->click();
  EXPECT_EQ(game.UnitOfficer[unit], 2);
  EXPECT_EQ(rows(w.List1), QStringList{"Jan Vos"});
  EXPECT_EQ(rows(w.List3).front(), "Piet Hals");
  EXPECT_EQ(w.List1->currentRow(), -1);
  EXPECT_EQ(w.List2->count(), 0);

  // The 1pp purchase takes 4 points to 3 and adds a second pool row again. The label and the
  // points hook both show the new total.
  w.Command7->click();
  EXPECT_EQ(game.RegimePP[1], 3);
  EXPECT_EQ(w.List1->count(), 2);
  EXPECT_EQ(w.Label4->text(), "(3pp available)");
  EXPECT_EQ(shownPoints, "3");

  // OK closes the window, enables the main window again and asks for an info panel redraw.
  w.Command1->click();
  EXPECT_FALSE(officerPoolWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

// "Change Stats" refuses a figure beyond 32 bits with a message and takes the
// figures after it.
TEST_F(OfficerPoolWindowTest, ChangeStatsSaysWhenItRefusesAFigureBeyond32Bits) {
  game.EditMode = 1;
  main.show();
  showOfficerPoolWindow();
  Form15& w = form15();
  w.List1->setCurrentRow(0);
  // The answers are read in order: the name, then one figure per field. 99999999999 is beyond the
  // 32-bit range of 2147483647, so it is refused with a message and land skill keeps 6. The
  // figures after it fill the following fields, sea skill getting 3 and retreat getting 6.
  fe.inputAnswers = {std::string("Jan Vos"), std::string("99999999999"), std::string("3"),
                     std::string("4"),       std::string("5"),           std::string("6")};
  w.Command5->click();
  EXPECT_EQ(fe.messages(), std::vector<std::string>{"Please fill in a valid number."});
  EXPECT_EQ(game.OfficerLandSkill[1], 6);
  EXPECT_EQ(game.OfficerSeaSkill[1], 3);
  EXPECT_EQ(game.OfficerRetreat[1], 6);
  // OK closes the window here, so TearDown finds nothing left shown.
  w.Command1->click();
}

TEST_F(OfficerPoolWindowTest, EditingShowsItsButtonsAndEveryCaptionFits) {
  game.EditMode = 1;
  main.show();
  showOfficerPoolWindow();
  Form15& w = form15();
  EXPECT_EQ(w.Command3->text(), "  ADD   OFFICER");
  EXPECT_EQ(w.Command4->text(), "Change Sprite");
  EXPECT_EQ(w.Command5->text(), "Change Stats");
  EXPECT_EQ(w.Command6->text(), "Delete");
  EXPECT_EQ(w.Command9->text(), "Set map officer Avg.");
  EXPECT_EQ(w.Command8->text(), "Fire selected officer from pool");
  EXPECT_EQ(w.Command2->text(), "Swap officer");
  EXPECT_EQ(w.Command1->text(), "OK");
  // In edit mode every push button must be visible, wide enough for its caption and lie wholly
  // inside the window.
  for (QPushButton* button : w.findChildren<QPushButton*>()) {
    EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
    EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    EXPECT_TRUE(w.rect().contains(button->geometry())) << button->text().toStdString();
  }
  for (QLabel* label : {w.Label1, w.Label2, w.Label3, w.Label4})
    EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();

  // Closing the window is OK: the editor's regime goes back to none.
  EXPECT_EQ(game.CurrentRegime, 1);
  w.close();
  EXPECT_FALSE(officerPoolWindowShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(game.CurrentRegime, 0);
}

}  // namespace
