// What a window manager reads of the game's windows: the owner each one names
// in WM_TRANSIENT_FOR on the X server. A window manager keeps a window above
// that owner and with it; a window naming none may drop behind the frame.
// And where the server sends the keys while a window waits over the frame.
// These tests need an X server and the xcb platform; ctest runs them under
// Xvfb.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "combat/battle_window.h"
#include "dialogs/new_turn_dialog.h"
#include "dialogs/password_hash.h"
#include "dialogs/research_dialog.h"
#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_dialog.h"
#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/splash_window.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "state/game_state.h"
#include "support/asked_exit.h"
#include "support/once_shown.h"
#include "support/patience.h"
#include "support/unit_fixtures.h"

#include "frame_on_x.h"

namespace {

// Counts the paints of a control once the frame has hidden, which it does as
// it takes its close, once the program has been asked to end.
class PaintsAfterTheFrameHid : public QObject {
public:
  PaintsAfterTheFrameHid(QWidget& frame, QWidget& control) : frame_(frame) {
    frame.installEventFilter(this);
    control.installEventFilter(this);
  }

  bool frameHid = false;
  int count = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &frame_ && event->type() == QEvent::Hide) frameHid = true;
    if (watched != &frame_ && event->type() == QEvent::Paint && frameHid) ++count;
    return false;
  }

private:
  QWidget& frame_;
};

class WindowOwnersOnX : public FrameOnX {
protected:
  // The battle window waits for OK over the frame; `meanwhile` does what the
  // player or another program does, then a space is pressed, which must
  // answer the window.
  void spaceAnswersTheBattleWindowAfter(const std::function<void(Form2&)>& meanwhile) {
    aTownThatBuilds({});
    Form2& battle = battleWindow();
    battle.open(true);
    // Should the space be lost, OK is pressed a while after it, so the test
    // fails instead of hanging.
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
      rescued = true;
      battle.Command1->click();
    });
    QTimer::singleShot(0, &battle, [&] {
      meanwhile(battle);
      player.press(kSpace);
      rescue.start(kPatienceMs);
    });
    battle.close(true, true);
    EXPECT_FALSE(rescued) << "the space did not reach the battle window";
    EXPECT_FALSE(battle.isVisible());
    EXPECT_TRUE(player.keyboardComesTo(frame));
  }

};

TEST_F(WindowOwnersOnX, EveryWindowOfTheFramesTableNamesTheFrame) {
  const xcb_window_t owner = xWindow(frame);
  EXPECT_EQ(splashOwner, owner) << "the splash, as start-up shows it";
  for (QWidget* window : frame.gameWindows()) {
    SCOPED_TRACE(window->metaObject()->className());
    window->show();
    EXPECT_EQ(ownerOnTheServer(*window), owner);
    window->hide();
  }
}

// Info opened from Urban Production belongs to Production, which has the
// focus again when Info is left; opened from the map, it belongs to the frame.
TEST_F(WindowOwnersOnX, InfoBelongsToTheWindowItIsOpenedFrom) {
  const int32_t rifles = aTownThatBuilds({"Rifles"});
  frontend().showUrbanProduction();
  Form4& production = form4();
  ASSERT_TRUE(production.isVisible());
  ASSERT_GT(production.List1->count(), 0);
  production.List1->setCurrentRow(0);
  production.Command4->click();
  Form14& info = form14();
  ASSERT_TRUE(info.isVisible());
  EXPECT_EQ(ownerOnTheServer(info), xWindow(production));
  info.Command1->click();
  EXPECT_TRUE(comesTrue([&production] { return QApplication::activeWindow() == &production; }));
  production.Command3->click();

  frontend().showUnitTypeInfo(rifles);
  ASSERT_TRUE(info.isVisible());
  EXPECT_EQ(ownerOnTheServer(info), xWindow(frame));
  info.Command1->click();
}

// A click on the greyed frame while the battle window waits for OK gives the
// frame the keyboard; the battle window takes it back, so a space answers it.
TEST_F(WindowOwnersOnX, ASpaceAnswersTheBattleWindowAfterAClickOnTheFrame) {
  spaceAnswersTheBattleWindowAfter([this](Form2& battle) {
    // The window has the keyboard as it waits; on a busy machine it may come
    // a while after the window.
    ASSERT_TRUE(player.keyboardComesTo(battle));
    player.click(frame);
    EXPECT_TRUE(player.keyboardComesTo(battle));
  });
}

// Another program may give the greyed frame the keyboard with a time later
// than any the game has seen, so that no activation of the game's takes it
// back: a space that reaches the frame still answers the battle window.
TEST_F(WindowOwnersOnX, ASpaceAnswersTheBattleWindowAfterAnotherProgramFocusedTheFrame) {
  spaceAnswersTheBattleWindowAfter([this](Form2& battle) {
    ASSERT_TRUE(player.keyboardComesTo(battle));
    KeyboardSeenByTheGame seen;
    player.focusWithTheCurrentTime(frame);
    ASSERT_TRUE(player.keyboardComesTo(frame));
    // The game has tried to take the keyboard back.
    ASSERT_TRUE(seen.cameTo(frame));
  });
}

// Answered, the splash gives the keyboard to the frame it stood over, which
// comes up after it: with no window manager to hand it on, the keyboard
// would be nobody's.
TEST_F(WindowOwnersOnX, TheFrameHasTheKeyboardOnceTheSplashIsAnswered) {
  EXPECT_TRUE(player.keyboardComesTo(frame));
}

// A close of the frame from outside while the battle report is still being
// written ends the program at once, not once the report is over.
TEST_F(WindowOwnersOnX, AClosedFrameEndsTheProgramWhileTheBattleReportIsWritten) {
  aTownThatBuilds({});
  Form2& battle = battleWindow();
  int linesWritten = 0;
  QTimer::singleShot(0, &battle, [&] {
    battle.open(true);
    QTimer::singleShot(200, &frame, [&] { player.closeFromOutside(frame); });
    // The frame goes from the screen as its close is taken.
    for (; linesWritten < 40 && frame.isVisible(); ++linesWritten) battle.addtolist("The line of a long report", 1000);
    battle.close(true, true);
  });
  // A report that went on to its end would take forty seconds; it is ended
  // before, with another code, and the rest of it written unpaced.
  QTimer::singleShot(kPatienceMs, &frame, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0) << "the program did not end while the report was written";
  EXPECT_LT(linesWritten, 40) << "the close waited for the report";
}

// Once the program is ending, the battle report paints no line more: what
// is left of it takes no time from the frame's close.
TEST_F(WindowOwnersOnX, AClosedFramePaintsNoMoreOfTheBattleReport) {
  aTownThatBuilds({});
  Form2& battle = battleWindow();
  PaintsAfterTheFrameHid paints(frame, *battle.List1->viewport());
  QTimer::singleShot(0, &battle, [&] {
    battle.open(true);
    QTimer::singleShot(200, &frame, [&] { player.closeFromOutside(frame); });
    for (int line = 0; line < 40; ++line) battle.addtolist("The line of a long report", 250);
    battle.close(true, true);
  });
  QTimer::singleShot(kPatienceMs, &frame, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0) << "the program did not end while the report was written";
  EXPECT_TRUE(paints.frameHid);
  EXPECT_EQ(paints.count, 0);
}

// A close of the frame from outside while a message box waits ends the
// program at once, as while any other window of the game waits.
TEST_F(WindowOwnersOnX, AClosedFrameEndsTheProgramWhileAMessageBoxWaits) {
  aTownThatBuilds({});
  QTimer::singleShot(0, &frame, [] { frontend().message("You gained a research field"); });
  onceShown<QMessageBox>([&](QMessageBox*) { player.closeFromOutside(frame); });
  // A lost close would leave the box waiting, as nothing answers it: the
  // program then ends with another code.
  QTimer::singleShot(kPatienceMs, &frame, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0) << "the close was lost";
  // The frame was the last window on the screen: Qt's own quit on its close
  // is still to come, and must not end the next test's waits.
  forgetAskedExit();
}

// With no window manager, another program may give the frame the keyboard
// while a message box waits over it, or over a window of the game: a space
// that reaches the frame answers the box.
TEST_F(WindowOwnersOnX, ASpaceAnswersAMessageBoxAfterAnotherProgramFocusedTheFrame) {
  aTownThatBuilds({"Rifles"});
  for (const bool overProduction : {false, true}) {
    SCOPED_TRACE(overProduction ? "over Urban Production" : "over the frame");
    if (overProduction) {
      frontend().showUrbanProduction();
      ASSERT_TRUE(form4().isVisible());
    }
    // Should the space be lost, OK is pressed a while after it, so the test
    // fails instead of hanging.
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&rescued] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
          rescued = true;
          box->button(QMessageBox::Ok)->click();
        }
    });
    onceShown<QMessageBox>([this, &rescue](QMessageBox* box) {
      ASSERT_TRUE(player.keyboardComesTo(*box));
      KeyboardSeenByTheGame seen;
      player.focusWithTheCurrentTime(frame);
      ASSERT_TRUE(player.keyboardComesTo(frame));
      // The game has tried to take the keyboard back.
      ASSERT_TRUE(seen.cameTo(frame));
      player.press(kSpace);
      rescue.start(kPatienceMs);
    });
    frontend().message("You gained a research field");
    EXPECT_FALSE(rescued) << "the space did not reach the box";
    if (overProduction) {
      EXPECT_TRUE(player.keyboardComesTo(form4()));
      form4().Command3->click();
    }
  }
}

// A window that a box greys waits as long as the box: the window manager's
// close of it does nothing, the main window stays greyed under it, and the
// box's OK gives it back, with its close its own again.
TEST_F(WindowOwnersOnX, AWindowUnderAWaitingBoxKeepsWaitingThroughItsClose) {
  aTownThatBuilds({"Rifles"});
  struct Waiting {
    const char* name;
    QWidget* window;
    std::function<void()> open;
  };
  const Waiting windows[] = {
      {"Urban Production", &form4(), [] { frontend().showUrbanProduction(); }},
      {"Research", &form16(), [] { frontend().showResearch(); }},
  };
  QWidget& main = *frame.mainWindow();
  for (const Waiting& w : windows) {
    SCOPED_TRACE(w.name);
    w.open();
    ASSERT_TRUE(w.window->isVisible());
    bool stayed = false;
    bool mainGreyed = false;
    bool frameGreyed = true;
    xcb_window_t boxOwner = 0;
    onceShown<QMessageBox>([&](QMessageBox* box) {
      boxOwner = ownerOnTheServer(*box);
      EXPECT_TRUE(closeFromOutsideComes(player, *w.window)) << "the close never reached the window";
      stayed = w.window->isVisible() && !w.window->isEnabled();
      mainGreyed = !main.isEnabled();
      frameGreyed = !frame.isEnabled();
      box->button(QMessageBox::Ok)->click();
    });
    frontend().message("You gained a research field");
    EXPECT_EQ(boxOwner, xWindow(*w.window)) << "the box belongs to the window it greys";
    EXPECT_TRUE(stayed) << "the close took the window from under the box";
    EXPECT_TRUE(mainGreyed);
    EXPECT_FALSE(frameGreyed);
    EXPECT_TRUE(w.window->isEnabled());
    EXPECT_FALSE(main.isEnabled());
    player.closeFromOutside(*w.window);
    EXPECT_TRUE(comesTrue([&w] { return !w.window->isVisible(); }));
    EXPECT_TRUE(main.isEnabled());
  }
}

// New Turn under "Wrong Password" waits too: its close asks nothing (no
// "Quit game" over the box), and the player goes on to log in.
TEST_F(WindowOwnersOnX, NewTurnUnderWrongPasswordTakesNoClose) {
  aTownThatBuilds({});
  game.UsePasswords = 1;
  game.RegimePassword[1] = hashPassword("north");
  int questionsRaised = 0;
  bool stayed = false;
  onceShown<Form6>([&](Form6* turn) {
    onceShown<QMessageBox>([&](QMessageBox* box) {
      // A question the close raised is answered No, so the test goes on.
      QTimer questions;
      QObject::connect(&questions, &QTimer::timeout, [&questionsRaised, box] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          auto* shown = qobject_cast<QMessageBox*>(window);
          if (!shown || shown == box || !shown->isVisible()) continue;
          ++questionsRaised;
          shown->done(QMessageBox::No);
        }
      });
      questions.start(10);
      EXPECT_TRUE(closeFromOutsideComes(player, *turn)) << "the close never reached the window";
      stayed = turn->isVisible();
      box->button(QMessageBox::Ok)->click();
    });
    turn->Text1->setText("south");
    turn->Command2->click();
    turn->Text1->setText("north");
    turn->Command2->click();
    turn->Command1->click();
  });
  frontend().showNewTurnForm();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(questionsRaised, 0) << "the close raised a question over the box";
  EXPECT_FALSE(game.ExitGameRequested);
  EXPECT_FALSE(form6().isVisible());
}

// Info over Urban Production: a click on the frame or on the greyed
// Production window gives Info the keyboard back; Info's OK gives it to
// Production, also when the window manager hands it to the frame as Info
// goes, and a key then moves Production's list.
TEST_F(WindowOwnersOnX, TheKeyboardStaysWithInfoAndComesBackToProduction) {
  aTownThatBuilds({"Rifles", "Field Guns"});
  frontend().showUrbanProduction();
  Form4& production = form4();
  ASSERT_TRUE(production.isVisible());
  production.List1->setCurrentRow(0);
  production.List1->setFocus();
  production.Command4->click();
  Form14& info = form14();
  ASSERT_TRUE(info.isVisible());
  ASSERT_TRUE(player.keyboardComesTo(info));

  for (QWidget* clicked : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(&production)}) {
    SCOPED_TRACE(clicked->metaObject()->className());
    player.click(*clicked);
    EXPECT_TRUE(player.keyboardComesTo(info));
  }

  info.Command1->click();
  EXPECT_TRUE(player.keyboardComesTo(production));
  player.click(frame);
  EXPECT_TRUE(player.keyboardComesTo(production));
  player.press(kDown);
  EXPECT_TRUE(comesTrue([&production] { return production.List1->currentRow() == 1; }));
  production.Command3->click();
  EXPECT_TRUE(player.keyboardComesTo(frame));
}

// A close of the frame ends the program at any moment of start-up: while
// the splash waits for "Allright", or sent as start-up begins, before the
// frame was ever on the screen.
TEST(StartUpOnX, AClosedFrameEndsTheProgramAtAnyMomentOfStartUp) {
  ASSERT_NE(xServer(), nullptr) << "run on an X server with QT_QPA_PLATFORM=xcb";
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  for (const bool duringTheSplash : {true, false}) {
    SCOPED_TRACE(duringTheSplash ? "while the splash waits" : "as start-up begins");
    MDIForm1 frame;
    PlayerOnTheServer player;
    if (duringTheSplash) {
      onceShown<Form10>([&](Form10*) { player.closeFromOutside(frame); });
    } else {
      player.closeFromOutside(frame);
    }
    // Nothing answers the splash: a lost close would leave start-up waiting,
    // and the program then ends with another code.
    QTimer::singleShot(kPatienceMs, &frame, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(runGame(frame), 0) << "the close was lost";
    EXPECT_FALSE(frame.isVisible()) << "the frame came up after its close";
    forgetAskedExit();
  }
}

}  // namespace
