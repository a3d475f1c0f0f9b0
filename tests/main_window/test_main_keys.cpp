/*
 * Tests for the main window's keys. keyCommand is the key table: it takes a key code, a busy flag
 * and the global game state, and returns the action the key asks for, or an empty KeyCommand.
 * Further tests check the helpers that carry out some actions (the pending-order loop, the F12
 * turn answer and the scroll step), then Form_KeyDown on a Form1 whose ScriptedFrontend records
 * what is said. The last tests send real key clicks through an MDIForm1 frame. Each case starts
 * from playState and then applies its own changes, because every test shares the one global game.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "main_window/frame_window.h"
#include "main_window/key_rules.h"
#include "main_window/main_window.h"
#include "map_view/map_picture.h"
#include "state/game_state.h"
#include "support/patience.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// A game in progress, a person to play, no order pending, the player's view.
void playState() {
  // The 10 by 10 map and the two regimes are made anew for each case, so changes a case makes to
  // game never reach the next case.
  resetUnitTestGame(10, 10);
  addTestRegime(1);
  // Regime 2 is a computer, so switching CurrentRegime to 2 is all computerPlays needs to do.
  addTestRegime(2, {.computer = true});
  game.CurrentRegime = 1;
  game.EditMode = 0;
  // EditMode 0 with HideEditing true is the play state; each variant changes only the fields it
  // names.
  game.HideEditing = true;
}

// One row of the key table: state runs after playState, busy is passed to keyCommand as its second
// argument, and an empty expected means the key does nothing.
struct KeyCase {
  const char* what;
  int key;
  std::function<void()> state;  // changes to the play state
  bool busy;
  KeyCommand expected;
};

// EditMode 1 with HideEditing still true, as playState left it: the player's view before a game.
void editing() { game.EditMode = 1; }
// The designer needs both EditMode 1 and HideEditing false. "F2 in a game" turns off only
// HideEditing and gets nothing.
void designer() {
  game.EditMode = 1;
  game.HideEditing = false;
}
void computerPlays() { game.CurrentRegime = 2; }
void nothing() {}

// Busy overrides every other state, even F1. F11 and F12 act only outside the editor. F2 acts only
// for the designer. Enter and Space do nothing while a computer plays, but the arrow keys still
// scroll.
TEST(KeyTable, EachKeyActsOnlyUnderItsCondition) {
  using A = KeyAction;
  const std::vector<KeyCase> cases = {
      {"F1 always", vk::F1, editing, false, {A::SwitchSound}},
      {"F1 while a computer plays", vk::F1, computerPlays, false, {A::SwitchSound}},
      {"F11 in a game", vk::F11, nothing, false, {A::SwitchLogPanel}},
      {"F11 editing", vk::F11, designer, false, {}},
      {"F12 in a game", vk::F12, nothing, false, {A::SetTurn}},
      {"F12 editing", vk::F12, editing, false, {}},
      {"F2 designer", vk::F2, designer, false, {A::RegionFill}},
      {"F2 player's view", vk::F2, editing, false, {}},
      {"F2 in a game", vk::F2, [] { game.HideEditing = false; }, false, {}},
      {"Enter", vk::Return, nothing, false, {A::ExecuteOrders}},
      {"Space", vk::Space, editing, false, {A::ExecuteOrders}},
      {"Space while a computer plays", vk::Space, computerPlays, false, {}},
      {"Z in a game", vk::Z, nothing, false, {A::StatusReport}},
      {"Z editing", vk::Z, editing, false, {A::StatusReport}},
      {"Esc", vk::Escape, nothing, false, {A::CancelOrder}},
      {"Esc while a computer plays", vk::Escape, computerPlays, false, {}},
      {"Left", vk::Left, editing, false, {A::ScrollLeft}},
      {"Right", vk::Right, nothing, false, {A::ScrollRight}},
      {"Up", vk::Up, computerPlays, false, {A::ScrollUp}},
      {"Down", vk::Down, nothing, false, {A::ScrollDown}},
      {"Down while busy", vk::Down, nothing, true, {}},
      {"F1 while busy", vk::F1, nothing, true, {}},
      {"an unknown key", 'Q', nothing, false, {}},
      {"a digit", '7', nothing, false, {}},
  };
  // playState comes first on each pass, so a case is judged only by its own state function.
  for (const KeyCase& c : cases) {
    playState();
    c.state();
    EXPECT_EQ(keyCommand(c.key, c.busy), c.expected) << c.what;
  }
}

// The pairs give each letter's order button number. Attack, move, transfer and change-of-command
// orders block the letters; entrench, airlift, air supply and load orders do not.
TEST(KeyTable, OrderLettersReachTheirButtonsUnlessAnOrderWithATargetIsPending) {
  const std::vector<std::pair<char, int>> letters = {
      {'M', 2},  {'E', 23}, {'A', 3},  {'T', 7},  {'P', 4},  {'C', 5},  {'N', 6},  {'L', 12},
      {'U', 13}, {'I', 14}, {'S', 15}, {'O', 16}, {'R', 17}, {'D', 21}, {'F', 18}, {'Y', 19},
  };
  struct State {
    const char* what;
    std::function<void()> set;
    bool acts;
  };
  const std::vector<State> states = {
      {"in a game", nothing, true},
      {"designer", designer, true},
      {"player's view before a game", editing, false},
      {"a computer plays", computerPlays, false},
      {"attack pending", [] { game.OrderAttack = 1; }, false},
      {"move pending", [] { game.OrderMove = 4; }, false},
      {"transfer pending", [] { game.OrderTransfer = 1; }, false},
      {"change of command pending", [] { game.OrderChangeCommand = 2; }, false},
      {"entrench pending", [] { game.OrderEntrench = 1; }, true},
      {"airlift pending", [] { game.OrderAirlift = 1; }, true},
      {"air supply pending", [] { game.OrderAirSupply = 1; }, true},
      {"load pending", [] { game.OrderLoad = 1; }, true},
  };
  for (const State& s : states)
    for (const auto& [letter, button] : letters) {
      playState();
      s.set();
      // When a letter acts it carries its button number in the command; otherwise the command is
      // empty.
      const KeyCommand expected = s.acts ? KeyCommand{KeyAction::OrderButton, button} : KeyCommand{};
      EXPECT_EQ(keyCommand(letter, false), expected) << s.what << " " << letter;
      // Busy is checked in every state, including those where the letter would act.
      EXPECT_EQ(keyCommand(letter, true), KeyCommand{}) << "busy " << letter;
    }
}

// Return and keypad Enter give the same code. Tab and the digit 1 give 0.
TEST(KeyTable, QtKeysMapToTheVirtualKeyCodes) {
  const std::vector<std::pair<int, int>> keys = {
      {Qt::Key_F1, 112},    {Qt::Key_F2, 113},   {Qt::Key_F11, 122},   {Qt::Key_F12, 123},
      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Space, 32},  {Qt::Key_Escape, 27},
      {Qt::Key_Left, 37},   {Qt::Key_Up, 38},    {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
      {Qt::Key_A, 65},      {Qt::Key_Z, 90},     {Qt::Key_Tab, 0},     {Qt::Key_1, 0},
  };
  for (const auto& [qt, code] : keys) EXPECT_EQ(Form1::virtualKeyCode(qt), code) << qt;
}

// Enter runs one step per pending order. With OrderMove 3 and OrderAirlift 1 that is two runs, so
// the loop is counting orders, not their values.
TEST(KeyActions, EnterCarriesOutEachPendingOrderOnceAsItsTurnComes) {
  playState();
  game.OrderMove = 3;
  game.OrderAirlift = 1;
  int runs = 0;
  forEachPendingOrder([&] { ++runs; });
  EXPECT_EQ(runs, 2);
  runs = 0;
  // The loop checks each order again just before running it, so an order cleared by an earlier run
  // is skipped: one run here, not two.
  forEachPendingOrder([&] {
    ++runs;
    game.OrderAirlift = 0;  // the first execution ended the other order too
  });
  EXPECT_EQ(runs, 1);
  // OrderAirlift was cleared inside the last callback, so with OrderMove cleared too, no order is
  // pending.
  game.OrderMove = 0;
  runs = 0;
  forEachPendingOrder([&] { ++runs; });
  EXPECT_EQ(runs, 0);
}

// The answer is read as a number with surrounding text allowed, then rounded with halves going to
// the even neighbour: " 2.5" gives 2, "3.5 rounds" gives 4, "1.4" gives 1. The largest 32-bit
// value is still accepted.
TEST(KeyActions, TheTurnTypedAtF12) {
  ScriptedFrontend ui;
  struct Case {
    std::optional<std::string> answer;
    int32_t turn;
  };
  for (const Case& c : {Case{"7", 7}, Case{" 2.5", 2}, Case{"3.5 rounds", 4}, Case{"1", 1}, Case{"1.4", 1},
                        Case{"2147483647", 2147483647}}) {
    game.Turn = 9;
    setTurnFromAnswer(c.answer);
    EXPECT_EQ(game.Turn, c.turn) << c.answer.value_or("(cancel)");
  }
  // Turn 0 would leave no game for the next "Next turn": a cancel and every
  // answer below 1 leave the turn as it was.
  for (const std::optional<std::string> refused :
       {std::optional<std::string>{}, std::optional<std::string>{"abc"}, std::optional<std::string>{"0"},
        std::optional<std::string>{"0.5"}, std::optional<std::string>{"-4"}, std::optional<std::string>{"2147483648"},
        std::optional<std::string>{"-2147483649"}, std::optional<std::string>{"99999999999999"}}) {
    // The turn is reset to 9 before each answer, so an unchanged 9 shows the answer was refused.
    // That covers one past each 32-bit limit as well as text and values below 1.
    game.Turn = 9;
    setTurnFromAnswer(refused);
    EXPECT_EQ(game.Turn, 9) << refused.value_or("(cancel)");
  }
}

// The step is half the second argument, rounded down, and the result is kept between 0 and the
// third argument. For example, 400 minus 150 gives 250, 301 halves to 150 so 400 gives 550, and
// 900 plus 150 stops at 1000.
TEST(KeyActions, ScrollStepsStopAtTheEnds) {
  EXPECT_EQ(scrolledPosition(30, 300, 1000, -1), 0);
  EXPECT_EQ(scrolledPosition(400, 300, 1000, -1), 250);
  EXPECT_EQ(scrolledPosition(900, 300, 1000, 1), 1000);
  EXPECT_EQ(scrolledPosition(400, 301, 1000, 1), 550);
}

// Timer1 is stopped so that no tick moves the game on while a test presses keys. TearDown undoes
// the HideEditing value that playState set.
class MainKeysTest : public ::testing::Test {
protected:
  void SetUp() override {
    playState();
    window.Timer1->stop();
    window.setup();
  }
  void TearDown() override { game.HideEditing = false; }

  ScriptedFrontend ui;
  Form1 window;
};

// Each press flips SoundOff and says which way it went, so two presses give two messages in order.
TEST_F(MainKeysTest, F1SwitchesSoundOffAndOnAgain) {
  game.SoundOff = 0;
  window.Form_KeyDown(vk::F1, 0);
  EXPECT_EQ(game.SoundOff, 1);
  window.Form_KeyDown(vk::F1, 0);
  EXPECT_EQ(game.SoundOff, 0);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Sound is switched off", "Sound is switched on"}));
}

// The window is shown first because a child reports isVisible only when its window is visible too.
TEST_F(MainKeysTest, F11ShowsTheComputerLogAndHidesItAgain) {
  window.show();
  game.ShowAILog = 0;
  window.Form_KeyDown(vk::F11, 0);
  EXPECT_EQ(game.ShowAILog, 1);
  EXPECT_TRUE(window.PicEdit->isVisible());
  EXPECT_TRUE(window.List3->isVisible());
  window.Form_KeyDown(vk::F11, 0);
  EXPECT_EQ(game.ShowAILog, 0);
  EXPECT_FALSE(window.PicEdit->isVisible());
}

// The question is put with an empty title, and the answer "12" becomes the turn.
TEST_F(MainKeysTest, F12AsksForTheTurn) {
  ui.inputAnswers = {std::string("12")};
  window.Form_KeyDown(vk::F12, 0);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Set current Turn please (debug only):");
  EXPECT_EQ(ui.shown()[0].title, "");
  EXPECT_EQ(game.Turn, 12);
}

// A turn beyond 32 bits is refused with a message; one below 1 is refused as
// before, without a word.
TEST_F(MainKeysTest, F12SaysWhenItRefusesATurnBeyond32Bits) {
  struct Case {
    const char* answer;
    bool told;
  };
  // Both out-of-range answers, above and below, bring the message. "0" is refused with no message.
  for (const Case& c : {Case{"2147483648", true}, Case{"-99999999999", true}, Case{"0", false}}) {
    SCOPED_TRACE(c.answer);
    game.Turn = 9;
    ui.clearShown();
    ui.inputAnswers = {std::string(c.answer)};
    window.Form_KeyDown(vk::F12, 0);
    EXPECT_EQ(game.Turn, 9);
    EXPECT_EQ(ui.messages(), c.told ? std::vector<std::string>{"Please fill in a valid number."}
                                    : std::vector<std::string>{});
  }
}

// A 60 by 60 map gives the bars a range; the step is half of pageStep. From step+10, Left lands on
// 10 and then stops at 0. From one below the maximum, Down stops at the maximum.
TEST_F(MainKeysTest, ArrowsScrollByHalfTheLargeChange) {
  resetUnitTestGame(60, 60);
  addTestRegime(1);
  game.CurrentRegime = 1;
  // setup runs again for the larger map, after which the bar must have a range.
  window.setup();
  QScrollBar* bar = window.HScroll1;
  ASSERT_GT(bar->maximum(), 0);
  const int step = bar->pageStep() / 2;
  bar->setValue(step + 10);
  window.Form_KeyDown(vk::Left, 0);
  EXPECT_EQ(bar->value(), 10);
  window.Form_KeyDown(vk::Left, 0);
  EXPECT_EQ(bar->value(), 0);
  window.VScroll1->setValue(window.VScroll1->maximum() - 1);
  window.Form_KeyDown(vk::Down, 0);
  EXPECT_EQ(window.VScroll1->value(), window.VScroll1->maximum());
  window.Form_KeyDown(vk::Up, 0);
  EXPECT_EQ(window.VScroll1->value(), window.VScroll1->maximum() - window.VScroll1->pageStep() / 2);
}

// With the designer's view, F2 fills from the selected hex (3,3) with PaintRegime 2, reaching
// (9,9). With editing hidden, F2 does nothing, so painting regime 1 leaves (9,9) at 2.
TEST_F(MainKeysTest, F2FillsTheRegionOnlyForTheDesigner) {
  designer();
  game.PaintRegime = 2;
  game.SelX = 3;
  game.SelY = 3;
  window.Form_KeyDown(vk::F2, 0);
  EXPECT_EQ(game.HexOwner[9][9], 2);
  game.HideEditing = true;
  game.PaintRegime = 1;
  window.Form_KeyDown(vk::F2, 0);
  EXPECT_EQ(game.HexOwner[9][9], 2);
}

// Keys reach the main window through the frame whatever control has the focus,
// in any letter case and with any modifier, but not while a game window waits.
TEST(FrameKeys, KeysReachTheMainWindowFromAnyControl) {
  MDIForm1 frame;
  ScriptedFrontend ui;
  playState();
  frame.mainWindow()->Timer1->stop();
  frame.show();
  frame.mainWindow()->show();
  // Z is sent to a list, to a scroll bar with Shift and to the frame with Ctrl; each must bring a
  // status report.
  QWidget* list = frame.mainWindow()->List2;
  QTest::keyClick(list, Qt::Key_Z);
  QTest::keyClick(frame.mainWindow()->HScroll1, Qt::Key_Z, Qt::ShiftModifier);
  QTest::keyClick(&frame, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::StatusReport), 3);
  QTest::keyClick(list, Qt::Key_F1);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Sound is switched off"});
  game.SoundOff = 0;

  // A disabled main window stands for a game window that waits; the count stays at 3.
  frame.mainWindow()->setEnabled(false);
  QTest::keyClick(&frame, Qt::Key_Z);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::StatusReport), 3);
  frame.mainWindow()->setEnabled(true);

  // Keys typed in a separate top-level window never reach the main window.
  QWidget other;
  other.show();
  QTest::keyClick(&other, Qt::Key_Z);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::StatusReport), 3) << "another window's keys";
  game.HideEditing = false;
}

// Keys typed into the map editor's "Regime#:" box are the box's: letters
// arrive, Ctrl+A selects its text rather than ordering an attack, arrows move
// the cursor rather than the map, Enter carries out no pending order. The
// function keys, which the box does not use, still act; and once the box has
// lost the focus the order keys act again.
TEST(FrameKeys, KeysTypedIntoATextFieldGoToTheField) {
  // The edit panel is shown so that its "Regime#:" box tp is on screen and can take the focus.
  MDIForm1 frame;
  ScriptedFrontend ui;
  resetUnitTestGame(60, 60);
  addTestRegime(1);
  addTestRegime(2);
  designer();
  Form1& window = *frame.mainWindow();
  window.Timer1->stop();
  frame.show();
  window.show();
  window.setup();
  window.setEditPanel();
  window.PicEdit->show();
  frame.activateWindow();
  // The frame must be the active window before tp can become the focus widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, kPatienceMs));
  QScrollBar* bar = window.HScroll1;
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->pageStep());  // a scroll gives the map the focus
  const int scrolled = bar->value();
  ASSERT_TRUE(window.tp->isVisible());
  window.tp->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), window.tp);
  game.OrderMove = 1;  // pending: Enter would carry it out

  // "2za" holds the letters for the status report and for the attack button, and both must stay in
  // the box.
  QTest::keyClicks(window.tp, "2za");
  EXPECT_EQ(window.tp->text(), "2za");
  QTest::keyClick(window.tp, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(window.tp->selectedText(), "2za");
  // If these arrows reached the map, the bar would move from the value recorded in scrolled.
  QTest::keyClick(window.tp, Qt::Key_Left);
  QTest::keyClick(window.tp, Qt::Key_Right);
  QTest::keyClick(window.tp, Qt::Key_Return);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::StatusReport), 0);
  EXPECT_EQ(game.OrderAttack, 0);
  EXPECT_EQ(bar->value(), scrolled);
  EXPECT_EQ(game.OrderMove, 1);
  // F1 gets past the box and still switches the sound.
  QTest::keyClick(window.tp, Qt::Key_F1);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Sound is switched off"});
  game.SoundOff = 0;

  // With the focus on the map, Z brings the first status report and Enter carries out the pending
  // move, clearing OrderMove.
  window.picmap->setFocus();
  QTest::keyClick(window.picmap, Qt::Key_Z);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::StatusReport), 1);
  QTest::keyClick(window.picmap, Qt::Key_Return);
  EXPECT_EQ(game.OrderMove, 0);
  game.HideEditing = false;
}

}  // namespace
