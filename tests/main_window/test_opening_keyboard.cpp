// Every window of the game that waits opens with the keyboard on a control
// the player answers it with: a key pressed at once reaches that control,
// never a read-only box or no control at all. The windows are the frame's and
// are opened as the game opens them.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/battle_window.h"
#include "dialogs/diplomacy_dialog.h"
#include "dialogs/event_window.h"
#include "dialogs/new_turn_dialog.h"
#include "dialogs/new_unit_dialog.h"
#include "dialogs/officer_pool_dialog.h"
#include "dialogs/password_hash.h"
#include "dialogs/research_dialog.h"
#include "dialogs/status_dialog.h"
#include "dialogs/transfer_dialog.h"
#include "dialogs/transfer_rules.h"
#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_dialog.h"
#include "editor/general_page_window.h"
#include "editor/regimes_window.h"
#include "editor/types_window.h"
#include "editor/unit_editor_window.h"
#include "main_window/form7_window.h"
#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/quiet_window_frontend.h"
#include "main_window/splash_window.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "setup/random_scenario_dialog.h"
#include "setup/start_game_dialog.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/once_shown.h"
#include "support/patience.h"
#include "support/unit_fixtures.h"
#include "turn/scenario_events.h"

namespace {

bool readOnly(const QWidget* control) {
  if (const auto* line = qobject_cast<const QLineEdit*>(control)) return line->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(control)) return rich->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return spin->isReadOnly();
  return false;
}

std::string nameOf(const QWidget* control) {
  if (!control) return "no control";
  const QString text = control->property("text").toString();
  return std::string(control->metaObject()->className()) + (text.isEmpty() ? "" : " \"" + text.toStdString() + "\"");
}

// What a key pressed at that moment would reach: the control with the
// keyboard, as it stood.
struct Keyboard {
  QPointer<QWidget> control;
  bool visible = false;
  bool enabled = false;
};

// Opens the window (the call may wait for its answer) and, once the window is
// the active one, notes where the keyboard is and leaves the window. A window
// that never comes up active is left after a while, so the test fails
// instead of hanging.
Keyboard keyboardOnOpening(QWidget& window, const std::function<void()>& open, const std::function<void()>& leave) {
  Keyboard seen;
  bool looked = false;
  QElapsedTimer waited;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!window.isVisible()) return;
    if (!looked) {
      if (!waited.isValid()) waited.start();
      const bool active = QApplication::activeWindow() == &window;
      if (!active && waited.elapsed() < kPatienceMs) return;
      EXPECT_TRUE(active) << "the window never came up active";
      seen.control = QApplication::focusWidget();
      seen.visible = seen.control && seen.control->isVisible();
      seen.enabled = seen.control && seen.control->isEnabled();
      looked = true;
    }
    // Left again while it stays: the battle window takes no OK until its
    // report is written.
    leave();
  });
  watch.start(10);
  const WaitRescue rescue("the window never took its leave", 2 * kPatienceMs);
  open();
  EXPECT_TRUE(comesTrue([&] { return looked && !window.isVisible(); })) << "the window never opened or never left";
  watch.stop();
  return seen;
}

// A Space pressed at the window as soon as it is the active one and `ready`
// holds (asked until it does, it may first press what the player presses
// before): whether the Space ended the window's wait. Should it not, the
// player's press is made for it after a while, so the test fails instead of
// hanging.
bool answeredBySpace(QWidget& window, const std::function<void()>& open, const std::function<void()>& answer,
                     const std::function<bool()>& ready = [] { return true; }) {
  bool pressed = false;
  bool rescued = false;
  QElapsedTimer waited;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!window.isVisible()) return;
    if (!waited.isValid()) waited.start();
    if (!pressed && QApplication::activeWindow() == &window && ready()) {
      pressed = true;
      // As the keyboard sends it: to the window, and in it to the control
      // with the keyboard.
      QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    } else if (waited.elapsed() > kPatienceMs) {
      // Made again while the window stays, until the player's press takes.
      rescued = true;
      answer();
    }
  });
  watch.start(10);
  const WaitRescue rescue("the window never took its answer", 2 * kPatienceMs);
  open();
  watch.stop();
  EXPECT_TRUE(pressed) << "the window never came up active";
  return pressed && !rescued;
}

class OpeningKeyboardTest : public ::testing::Test {
protected:
  void SetUp() override {
    startTheProgram();
    resetUnitTestGame(10, 10);
    initEngineVars();
    addTestRegime(1);
    addTestRegime(2, {.colour = 2});
    game.RegimeName[1] = "North";
    game.RegimeName[2] = "South";
    game.CurrentRegime = 1;
    game.Turn = 2;
    game.RegimePP[1] = 20;
    game.EventCount = 2;
    game.EventStory[kPlainEvent] = "The harvest failed.";
    game.EventType[kChoiceEvent] = kEventChoice;
    game.EventStory[kChoiceEvent] = "The council asks.";
    game.EventString[kChoiceEvent][1] = "Buy grain";
    game.EventString[kChoiceEvent][2] = "Ration";
    // The first answer adds 1 to book variable 16.
    game.EventData[kChoiceEvent][1] = 16;
    game.EventData[kChoiceEvent][6] = 1;
    // A town of regime 1 that builds rifles, its strategic headquarters with
    // rifles in its pool, and a formation beside it.
    ownTestHex(5, 5, kUrban, 1);
    game.HexPeople[5][5] = 1;
    game.HexPopulation[5][5] = 100;
    rifles = addTestType({.theater = 0, .typeClass = 1, .weight = 0, .movementCap = 0, .cost = 40});
    game.TypeName[rifles] = "Rifles";
    game.TypePeopleLiving[rifles][1] = 1;
    game.TypePeopleOwning[rifles][1] = 1;
    const int32_t shq = addTestUnit(1, 0, 5, 5);
    game.UnitSHQSlot[shq] = 1;
    game.RegimeSHQ[1][1] = shq;
    game.SHQPoolType[1][1][1] = rifles;
    game.SHQPoolQty[1][1][1] = 20;
    setTestTroops(addTestUnit(1, 0, 6, 5), 1, rifles, 10);
    selectTheTown();
  }

  // A run of the program of its own: start-up makes every window anew, so
  // the next one shown is shown for the first time.
  void startTheProgram() {
    frame.reset();
    frame = std::make_unique<MDIForm1>();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    onceShown<Form10>([](Form10* splash) { splash->Command1->click(); });
    frame->MDIForm_Load();
    // A question a wrong key raises is answered No, so nothing waits on it.
    quiet.setParentWidget(frame.get());
    setFrontend(&quiet);
  }

  void TearDown() override {
    frame.reset();
    setFrontend(nullptr);
  }

  static void selectTheTown() {
    game.SelX = 5;
    game.SelY = 5;
    game.SelSlot = 1;
  }

  Form1& main() { return *frame->mainWindow(); }

  static constexpr int32_t kPlainEvent = 1;
  static constexpr int32_t kChoiceEvent = 2;
  QuietWindowFrontend quiet;
  std::unique_ptr<MDIForm1> frame;
  int32_t rifles = 0;
};

struct Opening {
  const char* name;
  QWidget* window;
  std::function<void()> open;   // as the game opens it; may wait for the answer
  std::function<void()> leave;  // what the player presses to leave it
  QWidget* answer;              // the control the player answers it with, where the window has one
};

TEST_F(OpeningKeyboardTest, EveryWaitingWindowOpensOnAControlThatTakesKeys) {
  Form2& battle = battleWindow();
  // The formation beside the town is given rifles from the headquarters' pool.
  const auto transfer = [] {
    game.OrderHexX = 5;
    game.OrderHexY = 5;
    game.OrderHexSlot = 1;
    game.SelX = 6;
    transferDialog() = TransferRules{};
    transferDialog().dotransfer(false);
    frontend().showTransferDialog();
  };
  const auto lockedNewTurn = [] {
    game.UsePasswords = 1;
    game.RegimePassword[1] = hashPassword("north");
    frontend().showNewTurnForm();
    game.UsePasswords = 0;
  };
  const auto logIn = [] {
    form6().Text1->setText("north");
    form6().Command2->click();
    form6().Command1->click();
  };
  const Opening windows[] = {
      {"Event", &form19(), [] { frontend().showEvent(kPlainEvent); }, [] { form19().Command1->click(); },
       form19().Command1},
      {"Event with a choice", &form19(), [] { frontend().showEvent(kChoiceEvent); },
       [] { form19().choiceButtons[1]->click(); }, form19().choiceButtons[1]},
      {"New Turn", &form6(), [] { frontend().showNewTurnForm(); }, [] { form6().Command1->click(); },
       form6().Command1},
      {"New Turn, locked", &form6(), lockedNewTurn, logIn, form6().Text1},
      {"Research", &form16(), [] { frontend().showResearch(); }, [] { form16().Command1->click(); }, nullptr},
      {"Start Game", &form13(), [] { form13().dostartgame(); }, [] { form13().Command2->click(); },
       form13().Command1},
      {"Random game", &form18(), [] { frontend().startRandomGame(); }, [] { form18().Command2->click(); },
       form18().Command1},
      {"Battle",
       &battle,
       [&battle] {
         battle.open(true);
         battle.addtolist("Rifles attack.", 0);
         battle.close(true, true);
       },
       [&battle] { battle.Command1->click(); }, nullptr},
      {"Info", &form14(), [this] { frontend().showUnitTypeInfo(rifles); }, [] { form14().Command1->click(); },
       form14().Command1},
      {"Urban Production", &form4(), [] { frontend().showUrbanProduction(); }, [] { form4().Command3->click(); },
       form4().List1},
      {"Info over Urban Production", &form14(),
       [] {
         frontend().showUrbanProduction();
         form4().List1->setCurrentRow(0);
         form4().Command4->click();
       },
       [] {
         form14().Command1->click();
         form4().Command3->click();
       },
       form14().Command1},
      {"Diplomacy", &form20(), [] { frontend().showDiplomacy(); }, [] { form20().Command1->click(); },
       form20().Command1},
      {"New Unit", &form3(), [] { frontend().showNewUnitDialog(); }, [] { form3().Command4->click(); }, nullptr},
      {"Officer pool", &form15(), [] { frontend().showOfficerPool(); }, [] { form15().Command1->click(); }, nullptr},
      {"Status", &form17(), [] { frontend().showStatusReport(); }, [] { form17().Command4->click(); }, nullptr},
      {"Transfer", &form5(), transfer, [] { form5().Command3->click(); }, nullptr},
      {"General", &form8(), [this] { main().mgeneral->trigger(); }, [] { form8().Command1->click(); }, nullptr},
      {"Regimes", &form11(), [this] { main().mregimes->trigger(); }, [] { form11().Command5->click(); }, nullptr},
      {"Types", &form12(), [this] { main().mtypes->trigger(); }, [] { form12().Command6->click(); }, nullptr},
      {"Unit editor", &form9(), [this] { main().mcurrent->trigger(); }, [] { form9().Command1->click(); }, nullptr},
      // Last: it makes a new empty game.
      {"Clear / New Game", &form7Window(), [] { doclear(false); }, [] { form7Window().Command1->click(); },
       nullptr},
  };
  for (const Opening& w : windows) {
    for (const int showing : {1, 2}) {
      SCOPED_TRACE(std::string(w.name) + ", showing " + std::to_string(showing));
      selectTheTown();
      const Keyboard keyboard = keyboardOnOpening(*w.window, w.open, w.leave);
      const QWidget* focused = keyboard.control;
      ASSERT_NE(focused, nullptr) << "no control has the keyboard";
      EXPECT_EQ(focused->window(), w.window) << nameOf(focused);
      EXPECT_TRUE(focused->focusPolicy() & Qt::TabFocus) << nameOf(focused);
      EXPECT_TRUE(keyboard.enabled) << nameOf(focused);
      EXPECT_TRUE(keyboard.visible) << nameOf(focused);
      EXPECT_FALSE(readOnly(focused)) << nameOf(focused);
      if (w.answer) EXPECT_EQ(focused, w.answer) << nameOf(focused);
      EXPECT_FALSE(w.window->isVisible()) << "left";
    }
  }
}

// A Space answers the Event window at its first showing in a run, on OK or
// on a choice's first answer, and again at the next showing, whichever kind
// of event came before.
TEST_F(OpeningKeyboardTest, ASpaceAnswersTheEventWindowAtOnce) {
  const std::vector<int32_t> runs[] = {{kPlainEvent}, {kChoiceEvent}, {kChoiceEvent, kPlainEvent},
                                       {kPlainEvent, kChoiceEvent}};
  for (const std::vector<int32_t>& events : runs) {
    startTheProgram();
    int32_t choices = 0;
    for (const int32_t e : events) {
      SCOPED_TRACE("event " + std::to_string(e) + " of " + std::to_string(events.size()));
      Form19& window = form19();
      const bool answered = answeredBySpace(window, [e] { frontend().showEvent(e); }, [&window] {
        (window.Command1->isVisible() ? window.Command1 : window.choiceButtons[1])->click();
      });
      EXPECT_TRUE(answered) << "the Space did not answer the window";
      if (e == kChoiceEvent && answered) ++choices;
      EXPECT_EQ(game.BookVar[16], choices) << "the first answer is the one pressed";
    }
    game.BookVar[16] = 0;
  }
}

// Locked by a password, New Turn is answered from the keyboard alone: the
// password typed at once, Return to log in, and a Space starts the turn.
TEST_F(OpeningKeyboardTest, ALockedNewTurnIsAnsweredFromTheKeyboardAlone) {
  game.UsePasswords = 1;
  game.RegimePassword[1] = hashPassword("north");
  Form6& window = form6();
  bool typed = false;
  const auto typeThePassword = [&window, &typed] {
    if (!typed) {
      typed = true;
      for (const char key : std::string("north")) QTest::keyClick(window.windowHandle(), key);
      QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    }
    return !window.Text1->isVisible();
  };
  const bool answered = answeredBySpace(
      window, [] { frontend().showNewTurnForm(); },
      [&window] {
        window.Text1->setText("north");
        window.Command2->click();
        window.Command1->click();
      },
      typeThePassword);
  EXPECT_TRUE(answered) << "the keys did not start the turn";
  EXPECT_FALSE(game.ExitGameRequested);
}

// The battle report takes no OK until it is written; once "Finished." shows,
// a Space answers it at its first showing.
TEST_F(OpeningKeyboardTest, ASpaceAnswersTheBattleWindowOnceTheReportIsWritten) {
  Form2& battle = battleWindow();
  const bool answered = answeredBySpace(
      battle,
      [&battle] {
        battle.open(true);
        battle.addtolist("Rifles attack.", 0);
        EXPECT_FALSE(battle.Command1->isEnabled());
        battle.close(true, true);
      },
      [&battle] { battle.Command1->click(); }, [&battle] { return battle.Label1->text() == "Finished."; });
  EXPECT_TRUE(answered) << "the Space did not answer the window";
}

}  // namespace
