#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "dialogs/dialog_driver.h"
#include "dialogs/new_turn_dialog.h"
#include "dialogs/password_hash.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/reports.h"
#include "support/cut_names.h"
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

// A refused password stays in its field, selected: what the player types next
// replaces it, and is the password tried.
TEST_F(NewTurnWindowTest, AfterAWrongPasswordTheNextTryReplacesIt) {
  game.UsePasswords = 1;
  game.RegimePassword[2] = hashPassword("alpha");
  ui.yesNoAnswers = {true};
  QString firstTry;
  QString secondTry;
  bool unlocked = false;
  onceShown<Form6>([&](Form6* w) {
    QTest::keyClicks(w->Text1, "zzz");
    QTest::keyClick(w->Text1, Qt::Key_Return);
    firstTry = w->Text1->text();
    QTest::keyClicks(w->Text1, "alpha");
    secondTry = w->Text1->text();
    QTest::keyClick(w->Text1, Qt::Key_Return);
    unlocked = w->Command1->isVisible();
    w->close();
  });
  showNewTurnWindow();
  EXPECT_EQ(firstTry, "zzz");
  EXPECT_EQ(secondTry, "alpha");
  EXPECT_TRUE(unlocked);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Wrong Password"});
}

// The caption and the address are game texts: their "&" is shown, not taken
// as the mark of a shortcut key.
TEST_F(NewTurnWindowTest, AnAmpersandInTheMailButtonShowsAsItself) {
  game.PlayByEmail = 1;
  game.RegimeEmail[2] = "r&d@south.example";
  QString caption;
  QKeySequence shortcut;
  onceShown<Form6>([&](Form6* w) {
    caption = w->Command3->shownText();
    shortcut = w->Command3->shortcut();
    w->Command1->click();
  });
  showNewTurnWindow();
  EXPECT_EQ(caption, "Save PBEM & Exit this game\n(Dont forget to mail it to r&d@south.example)");
  EXPECT_TRUE(shortcut.isEmpty()) << shortcut.toString().toStdString();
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

// The width a button's caption is drawn in.
int captionRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// The play-by-e-mail button has the whole row, on two lines: an address of up
// to 64 characters is read whole, within a window that stays on a screen
// 1,024 pixels wide; a longer one is cut in its middle, so that both its ends
// stay in sight, and the whole caption is the button's tip.
TEST_F(NewTurnWindowTest, TheMailButtonShowsTheWholeAddressWhereItFits) {
  game.PlayByEmail = 1;
  const std::string addresses[] = {"vald@example.org", "valdorian.league.of.the.northern.marches.and.islands@example.org",
                                   std::string(243, 'v') + "@example.org"};
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address.size());
    game.RegimeEmail[2] = address;
    const QString reminder = "(Dont forget to mail it to " + QString::fromStdString(address) + ")";
    QStringList lines;
    QString tip;
    int room = 0;
    std::vector<int> lineWidths;
    onceShown<Form6>([&](Form6* w) {
      expectFitsTheScreen(*w);
      lines = w->Command3->shownText().split(u'\n');
      tip = w->Command3->tip();
      room = captionRoom(*w->Command3);
      const QFontMetrics metrics(w->Command3->font());
      for (const QString& line : lines) lineWidths.push_back(metrics.horizontalAdvance(line));
      w->Command1->click();
    });
    showNewTurnWindow();
    ASSERT_FALSE(lines.isEmpty());
    for (const int width : lineWidths) EXPECT_LE(width, room) << "a line drawn wider than its button";
    EXPECT_EQ(lines.front(), "Save PBEM & Exit this game");
    if (address.size() <= 64) {
      EXPECT_EQ(lines.back(), reminder);
      EXPECT_EQ(tip, "");
    } else {
      EXPECT_TRUE(lines.back().startsWith("(Dont forget to mail it to vvv")) << lines.back().toStdString();
      EXPECT_TRUE(lines.back().contains(u'…'));
      EXPECT_TRUE(lines.back().endsWith("v@example.org)")) << lines.back().toStdString();
      EXPECT_EQ(tip.section(u'\n', 0, 0), "Save PBEM & Exit this game");
      EXPECT_EQ(tip.section(u'\n', 1).remove(u'\n'), reminder);
    }
  }
}

// A text that carries a long name, cut in its middle: its start and its end
// stand on either side of "…", the label's text is the whole text, and so is
// its tip.
void expectCutInItsMiddle(const NameLabel* label, const QString& whole) {
  const QString shown = label->shownText();
  const qsizetype mark = shown.indexOf(u'…');
  ASSERT_GE(mark, 0) << shown.toStdString();
  EXPECT_TRUE(whole.startsWith(shown.left(mark))) << shown.toStdString();
  EXPECT_TRUE(whole.endsWith(shown.mid(mark + 1))) << shown.toStdString();
  EXPECT_EQ(label->text(), whole);
  expectWholeInTip(label->tip(), whole, *label);
}

// The frame's caption and menu bar stand above the window, which has a
// caption and a border of its own; this leaves room for any usual window
// manager's on a screen 768 pixels high.
constexpr int kRoomAroundTheWindow = 100;

// A regime's name, its address and its lost formations' names are cut to
// their places: the window stays on the screen with every button inside, and
// a long name leaves no larger window behind for the next regime's turn. A
// name cut says so with "…", and the turn and the figures after it stay in
// sight; a short name is shown whole.
TEST_F(NewTurnWindowTest, ALongNameWidensNeitherThisWindowNorTheNext) {
  game.PlayByEmail = 1;
  game.ReportKind[2][1] = kReportLostFormation;
  const std::string names[] = {"South", std::string(255, 'W'), longNameOfWords(), "South"};
  QSize firstSize;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    game.RegimeName[2] = name;
    game.RegimeEmail[2] = name + "@example.org";
    game.ReportText[2][1] = name + " First Army";
    onceShown<Form6>([&](Form6* w) {
      expectFitsTheScreen(*w);
      if (firstSize.isEmpty()) firstSize = w->size();
      EXPECT_EQ(w->size(), firstSize);
      const QString title = QString::fromStdString(name + " TURN 4");
      if (name.size() < 10) {
        EXPECT_EQ(w->Label7->shownText(), title);
        EXPECT_TRUE(w->Label3->shownText().startsWith(QString::fromStdString(name + " you are ready")));
      } else {
        expectCutInItsMiddle(w->Label7, title);
        expectCutInItsMiddle(w->Label3, w->Label3->text());
        EXPECT_TRUE(w->Label7->shownText().endsWith(" TURN 4")) << w->Label7->shownText().toStdString();
        EXPECT_TRUE(w->Label3->shownText().contains(" you are ready to start turn 4 at your command."))
            << w->Label3->shownText().toStdString();
        EXPECT_TRUE(w->Label3->shownText().endsWith("You control 120 population."));
      }
      w->Command1->click();
    });
    showNewTurnWindow();
  }
}

// With a regime's name as long as a file holds, of many words, the window
// stands whole on the screen in each of its states, below the frame's menu
// bar with its own caption, and every text that carries the name is cut.
TEST_F(NewTurnWindowTest, EveryStateFitsTheScreenWithTheLongestName) {
  struct State {
    const char* name;
    int32_t passwords;
    int32_t mail;
    bool logIn;
    int32_t winner;
  };
  const State states[] = {
      {"plain", 0, 0, false, 0},
      {"locked by a password", 1, 0, false, 0},
      {"logged in", 1, 0, true, 0},
      {"play by e-mail", 1, 1, false, 0},
      {"lost to a regime of such a name", 0, 0, false, 1},
  };
  const std::string name = longNameOfWords();
  game.RegimeName[1] = game.RegimeName[2] = name;
  game.RegimeEmail[2] = "valdorian.league.of.the.northern.marches.and.islands@example.org";
  game.RegimePassword[2] = hashPassword("s3cret");
  game.GameWinnerPop = 950;
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    game.UsePasswords = state.passwords;
    game.PlayByEmail = state.mail;
    game.GameWinner = state.winner;
    ui.yesNoAnswers = {true};
    onceShown<Form6>([&](Form6* w) {
      if (state.logIn) {
        w->Text1->setText("s3cret");
        w->Command2->click();
      }
      expectFitsTheScreen(*w);
      EXPECT_LE(w->frameGeometry().height(), 768 - kRoomAroundTheWindow);
      int cut = 0;
      for (const NameLabel* label : {w->Label7, w->Label3}) {
        if (!label->text().contains(QString::fromStdString(name))) continue;
        expectCutInItsMiddle(label, label->text());
        ++cut;
      }
      EXPECT_GE(cut, 1);
      w->close();
    });
    showNewTurnWindow();
  }
}

}  // namespace
