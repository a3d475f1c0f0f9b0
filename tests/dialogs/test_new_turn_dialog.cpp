#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/dialog_driver.h"
#include "dialogs/new_turn_dialog.h"
#include "dialogs/password_hash.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/reports.h"
#include "support/fixtures.h"
#include "support/new_game_fixture.h"
#include "support/scripted_frontend.h"
#include "support/window_fit.h"

namespace {

class NewTurnWindowTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    game.RegimeCount = 2;
    game.RegimeName[1] = "North";
    game.RegimeName[2] = "South";
    game.CurrentRegime = 2;
    game.Turn = 4;
    game.GameEndPop = 900;
    game.CurrentRegimePop = 120;
    game.RegimeIntroText[2] = "Take the bridges.";
  }
  ScriptedFrontend ui;
};

TEST_F(NewTurnWindowTest, WithoutPasswordsTheBriefingShowsAndStartEndsTheWait) {
  bool checked = false;
  onceShown<Form6>([&](Form6* w) {
    EXPECT_EQ(w->windowTitle(), "South");
    EXPECT_EQ(w->Label7->text(), "South TURN 4");
    EXPECT_EQ(w->Label3->text(),
              "South you are ready to start turn 4 at your command. The Victory condition is 900 population under "
              "your control. You control 120 population.");
    EXPECT_TRUE(w->List1->isVisible());
    EXPECT_EQ(w->List1->item(0)->text(), "None");
    EXPECT_EQ(w->List2->item(0)->text(), "None");
    EXPECT_EQ(w->List3->item(0)->text(), "None");
    EXPECT_EQ(w->Text2->toPlainText(), "Take the bridges.");
    EXPECT_FALSE(w->Text1->isVisible());
    EXPECT_FALSE(w->Command2->isVisible());
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_EQ(w->Command1->text(), "Start turn 4");
    EXPECT_EQ(w->Command4->text(), "Exit Game");
    checked = true;
    w->Command1->click();
  });
  showNewTurnWindow();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(game.ExitGameRequested);
}

TEST_F(NewTurnWindowTest, TheMapStaysHiddenUntilTheRightPasswordIsGiven) {
  game.UsePasswords = 1;
  game.PlayByEmail = 1;
  game.RegimePassword[2] = hashPassword("s3cret");
  bool checked = false;
  onceShown<Form6>([&](Form6* w) {
    EXPECT_EQ(w->Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->Command2->text(), "Log in");
    EXPECT_TRUE(w->Command3->isVisible());
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_FALSE(w->List1->isVisible());
    w->Text1->setText("wrong");
    w->Command2->click();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Wrong Password"});
    EXPECT_FALSE(w->List1->isVisible());
    w->Text1->setText("s3cret");
    w->Command2->click();
    EXPECT_TRUE(w->List1->isVisible());
    EXPECT_FALSE(w->Text1->isVisible());
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_TRUE(w->Command1->isVisible());
    checked = true;
    w->Command1->click();
  });
  showNewTurnWindow();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(game.ExitGameRequested);
}

// The caption and the address are game texts: their "&" is shown, not taken
// as the mark of a shortcut key.
TEST_F(NewTurnWindowTest, AnAmpersandInTheMailButtonShowsAsItself) {
  game.PlayByEmail = 1;
  game.RegimeEmail[2] = "r&d@south.example";
  QString caption;
  onceShown<Form6>([&](Form6* w) {
    caption = w->Command3->text();
    w->Command1->click();
  });
  showNewTurnWindow();
  EXPECT_EQ(caption, "Save PBEM && Exit this game(Dont forget to mail it to r&&d@south.example)");
  EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty());
}

TEST_F(NewTurnWindowTest, SavePbemLeavesTheGameOnlyOnceTheFileIsWritten) {
  TempProgramFolder folder;
  game.UsePasswords = 1;
  game.PlayByEmail = 1;
  game.RegimePassword[2] = hashPassword("s3cret");
  const auto saved = folder.path() / "turn4.vh1";
  // A cancel and a folder that is not there keep the player in the window;
  // the third try writes the file.
  ui.fileAnswers = {std::nullopt, folder.path() / "no such folder" / "turn4.vh1", saved};
  std::vector<bool> leftAfterEachTry;
  onceShown<Form6>([&](Form6* w) {
    for (int attempt = 0; attempt < 3 && w->isVisible(); ++attempt) {
      w->Command3->click();
      QCoreApplication::processEvents();
      leftAfterEachTry.push_back(game.ExitGameRequested);
    }
  });
  showNewTurnWindow();
  EXPECT_EQ(leftAfterEachTry, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(game.ExitGameRequested);
  EXPECT_TRUE(fileExists(saved));
  ASSERT_EQ(ui.messages().size(), 3u);
  EXPECT_EQ(ui.messages()[0], "Save canceled");
  EXPECT_EQ(ui.messages()[1].rfind("Save canceled\n", 0), 0u);
  EXPECT_EQ(ui.messages()[2], "Saved");
}

TEST_F(NewTurnWindowTest, ClosingTheWindowAsksToQuitAndLeaves) {
  ui.yesNoAnswers = {true};
  onceShown<Form6>([](Form6* w) { w->close(); });
  showNewTurnWindow();
  EXPECT_TRUE(game.ExitGameRequested);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Are you sure you want to Quit?");
}

TEST_F(NewTurnWindowTest, SurrenderRemindersFollowTheWindowOnlyOnceItWasOpen) {
  game.ReportKind[2][1] = 991;
  game.ReportText[2][1] = "North surrenders.";
  game.ReportKind[2][2] = 992;
  game.ReportText[2][2] = "East resigns.";
  onceShown<Form6>([](Form6* w) {
    EXPECT_EQ(w->List1->count(), 2);
    w->Command1->click();
  });
  showNewTurnWindow();
  EXPECT_EQ(ui.messages(),
            std::vector<std::string>{"Just a reminder that a human player has resigned. But at least one other, next "
                                     "to you is left. However this is an important step towards your victory."});

  game.UsePasswords = 1;
  game.RegimePassword[2] = hashPassword("x");
  ui.yesNoAnswers = {true};
  onceShown<Form6>([](Form6* w) { w->Command4->click(); });
  showNewTurnWindow();
  EXPECT_EQ(ui.messages().size(), 1u);
}

// A regime's name, its address and its lost formations' names are cut to
// their places: the window stays on the screen with every button inside, and
// a long name leaves no wider window behind for the next regime's turn.
TEST_F(NewTurnWindowTest, ALongNameWidensNeitherThisWindowNorTheNext) {
  game.PlayByEmail = 1;
  game.ReportKind[2][1] = kReportLostFormation;
  const std::string names[] = {"South", std::string(255, 'W'), "South"};
  int firstWidth = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    game.RegimeName[2] = name;
    game.RegimeEmail[2] = name + "@example.org";
    game.ReportText[2][1] = name + " First Army";
    onceShown<Form6>([&](Form6* w) {
      expectFitsTheScreen(*w);
      if (firstWidth == 0) firstWidth = w->width();
      EXPECT_EQ(w->width(), firstWidth);
      w->Command1->click();
    });
    showNewTurnWindow();
  }
}

}  // namespace
