// Every window of the game that waits for the player ends its wait when the
// program is asked to end, also when that was asked before the window opened,
// and leaves as its own close would, asking nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "combat/battle_window.h"
#include "dialogs/event_window.h"
#include "dialogs/new_turn_dialog.h"
#include "main_window/form7_window.h"
#include "main_window/frame_window.h"
#include "main_window/main_window_frontend.h"
#include "main_window/splash_window.h"
#include "platform/program_folder.h"
#include "platform/qt/window_showing.h"
#include "setup/random_scenario_dialog.h"
#include "setup/start_game_dialog.h"
#include "state/game_state.h"
#include "support/asked_exit.h"
#include "support/new_game_fixture.h"
#include "support/once_shown.h"
#include "support/patience.h"
#include "support/scripted_frontend.h"

namespace {

// The first visible top-level window of the class.
QWidget* shownWindow(const char* kind) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && std::string(widget->metaObject()->className()) == kind) return widget;
  return nullptr;
}

struct WaitingWindow {
  const char* kind;
  std::function<void()> open;                    // returns once the wait is over
  std::function<bool(QWidget&)> answer;          // what the player would press; whether it took
  std::function<void()> expectLeftAsOnItsClose;  // beyond the window gone and the main window back
  bool greysTheMainWindow = true;
};

class ModalWaitsTest : public NewGameTest {
protected:
  void SetUp() override {
    NewGameTest::SetUp();
    folderBefore_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    game.RegimeCount = 2;
    game.RegimeName[1] = "North";
    game.RegimeName[2] = "South";
    game.CurrentRegime = 1;
    game.Turn = 2;
    game.EventCount = 1;
    game.EventStory[1] = "The harvest failed.";
    for (int set = 1; set <= 5; ++set)
      for (int i = 1; i <= 40; ++i) game.PortraitSet[(set - 1) * 40 + i] = set;
    Form6::mainWindow = &main;
    Form13::mainWindow = &main;
    Form18::mainWindow = &main;
    Form19::mainWindow = &main;
    battle.setMainWindow(&main);
    main.show();
  }
  void TearDown() override {
    Form6::mainWindow = nullptr;
    Form13::mainWindow = nullptr;
    Form18::mainWindow = nullptr;
    Form19::mainWindow = nullptr;
    setProgramFolder(folderBefore_);
  }

  // Opens the window with the program's end asked before it opens, or once it
  // is on the screen; a wait that misses that end is answered a while after
  // it, so the test fails instead of hanging.
  void endTheProgramDuring(const WaitingWindow& window, bool askedBefore) {
    bool rescued = false;
    QElapsedTimer sinceTheEndWasAsked;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* shown = shownWindow(window.kind);
      if (!shown) return;
      if (!sinceTheEndWasAsked.isValid()) {
        sinceTheEndWasAsked.start();
        QCoreApplication::exit(0);
      } else if (sinceTheEndWasAsked.elapsed() > kPatienceMs) {
        // Pressed again while the window stays: a press may not take at once.
        rescued = true;
        window.answer(*shown);
      }
    });
    watch.start(10);
    if (askedBefore) {
      sinceTheEndWasAsked.start();
      QCoreApplication::exit(0);
    }
    window.open();
    watch.stop();
    EXPECT_FALSE(rescued) << "the wait went on after the program was asked to end";
    forgetAskedExit();
  }

  // Every window that waits for the player: how it opens, how it is
  // answered and what its own close leaves.
  std::vector<WaitingWindow> waitingWindows(Form10& splash, bool& started) {
    return {
      {"Form2",
       [&] {
         battle.open(true);
         battle.close(true, true);
       },
       [&](QWidget&) { return pressIfItTakes(*battle.Command1); },
       [&] {
         EXPECT_FALSE(battle.form2key);
         EXPECT_FALSE(battle.isVisible());
       }},
      // Clear greys the program's main window, the splash none.
      {"Form7", [] { doclear(false); }, [](QWidget&) { return pressIfItTakes(*form7Window().Command1); },
       [] { EXPECT_TRUE(form7.form7click) << "its close makes it so"; }, false},
      {"Form10", [&] { splash.doform10(); }, [&](QWidget&) { return pressIfItTakes(*splash.Command1); }, [] {},
       false},
      {"Form19", [] { showEventWindow(1); }, [](QWidget&) { return pressIfItTakes(*form19().Command1); }, [] {}},
      {"Form6", [] { showNewTurnWindow(); }, [](QWidget&) { return pressIfItTakes(*form6().Command1); },
       // The scripted frontend fails the test on any question.
       [] { EXPECT_TRUE(game.ExitGameRequested) << "the player leaves the game"; }},
      {"Form13", [&] { started = form13().dostartgame(); },
       [](QWidget&) { return pressIfItTakes(*form13().Command2); },
       [&] { EXPECT_FALSE(started) << "a cancel"; }},
      {"Form18", [&] { started = form18().dostartgame(); },
       [](QWidget&) { return pressIfItTakes(*form18().Command2); },
       [&] { EXPECT_FALSE(started) << "a cancel"; }},
    };
  }

  QWidget main;
  Form2 battle;
  ScriptedFrontend ui;

private:
  std::filesystem::path folderBefore_;
};

TEST_F(ModalWaitsTest, EveryWaitEndsWhenTheProgramIsAskedToEnd) {
  Form10 splash;
  bool started = true;
  for (const WaitingWindow& window : waitingWindows(splash, started)) {
    for (const bool askedBefore : {false, true}) {
      SCOPED_TRACE(std::string(window.kind) + (askedBefore ? ", end asked before it opened" : ", end asked while waiting"));
      started = true;
      game.ExitGameRequested = false;
      endTheProgramDuring(window, askedBefore);
      EXPECT_EQ(shownWindow(window.kind), nullptr);
      EXPECT_TRUE(main.isEnabled());
      window.expectLeftAsOnItsClose();
    }
  }
}

// No window greys the main window by hand: its showing greys it and records
// the control the player left there, which a window greyed already would
// not have, and its leave gives both back.
TEST_F(ModalWaitsTest, EveryWaitGivesTheKeyboardBackToTheControlLeft) {
  // Not the first control, which would have the keyboard anyway.
  (new QLineEdit(&main))->show();
  auto* field = new QLineEdit(&main);
  field->show();
  main.activateWindow();
  ASSERT_TRUE(comesTrue([this] { return QApplication::activeWindow() == &main; }));
  Form10 splash;
  bool started = true;
  for (const WaitingWindow& window : waitingWindows(splash, started)) {
    if (!window.greysTheMainWindow) continue;
    SCOPED_TRACE(window.kind);
    field->setFocus();
    ASSERT_TRUE(comesTrue([field] { return field->hasFocus(); }));
    bool seen = false;
    bool greyedWhileWaiting = false;
    bool answered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* shown = shownWindow(window.kind);
      if (!shown || answered) return;
      if (!seen) greyedWhileWaiting = !main.isEnabled();
      seen = true;
      // Pressed again until the press takes: the battle window shows its OK
      // greyed until the report is written.
      answered = window.answer(*shown);
    });
    watch.start(10);
    const WaitRescue rescue(std::string(window.kind) + " never took its answer");
    window.open();
    watch.stop();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(greyedWhileWaiting);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(comesTrue([field] { return field->hasFocus(); }));
  }
}

// The player closes the battle window while the first line of a report paced
// at a minute a line is shown: the report is over at once, not when its last
// line would have come.
TEST_F(ModalWaitsTest, AClosedBattleWindowEndsItsPacedReportAtOnce) {
  MainWindowFrontend paced;
  setFrontend(&paced);
  battle.open(true);
  int linesAtTheClose = -1;
  // Run in the first line's pause, the first wait since the window opened.
  QTimer::singleShot(0, &battle, [&] {
    linesAtTheClose = battle.List1->count();
    battle.QWidget::close();
  });
  const WaitRescue rescue("the report went on after its window was closed");
  for (int line = 0; line < 25; ++line) battle.addtolist("The line of a long report", 60000);
  battle.close(true, true);
  setFrontend(&ui);
  EXPECT_EQ(linesAtTheClose, 1) << "the close came while the first line was paced";
  EXPECT_FALSE(rescue.rescued());
  EXPECT_FALSE(battle.isVisible());
  EXPECT_TRUE(main.isEnabled());
}

// Quit in the frame's menu while a window waits inside the program's event
// loop ends the program, not only once the player has answered the window.
TEST(ModalWaitInTheFrame, QuitEndsTheProgramWhileAWindowWaits) {
  MDIForm1 frame;
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  onceShown<Form10>([](Form10* splash) { splash->Command1->click(); });
  frame.MDIForm_Load();
  game.RegimeCount = 1;
  game.RegimeName[1] = "North";
  game.CurrentRegime = 1;
  QTimer::singleShot(0, &frame, [] { showNewTurnWindow(); });
  onceShown<Form6>([&frame](Form6*) { frame.quitAction()->trigger(); });
  // Should the wait go on, the player answers it after a while and the
  // program ends with another code.
  QTimer::singleShot(kPatienceMs, &frame, [] {
    QCoreApplication::exit(99);
    if (gameWindowShown<Form6>()) form6().Command1->click();
  });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
