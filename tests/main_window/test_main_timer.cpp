/*
 * Tests for the main window's timer tick, Timer1_Timer. These tests cover the redraw after a
 * scroll drag, moving computer regimes on one per tick, what holds a tick back, and the campaign's
 * next file. TimerForm1 replaces the mouse-button check with a flag the test sets. TurnWindows
 * scripts the New Turn window through the same ScriptedFrontend. The fixture stops Timer1, so the
 * only ticks are the calls the tests make.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/window_hooks.h"
#include "map_view/map_picture.h"
#include "platform/errors.h"
#include "scenario_file/save_game.h"
#include "scenario_file/scenario_reader.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/turn_windows.h"

namespace fs = std::filesystem;

namespace {

// The held flag stands in for the left mouse button, so a test decides whether a drag is still
// going on.
class TimerForm1 : public Form1 {
public:
  bool held = false;
  bool leftButtonHeld() const override { return held; }
};

// A game under way: regime 1 is a person, the others as given.
void gameUnderWay(const std::vector<bool>& computer) {
  // Each entry of computer adds regime i+2: {true, true} gives three regimes, with 2 and 3 played
  // by the computer.
  resetUnitTestGame(10, 10);
  initEngineVars();
  addTestRegime(1);
  for (std::size_t i = 0; i < computer.size(); ++i) {
    const int32_t r = static_cast<int32_t>(i) + 2;
    addTestRegime(r);
    game.RegimeAI[r] = computer[i] ? 1 : 0;
  }
  // Turn 4 and EditMode 0 keep the tick from holding as it does in the editor or before the first
  // turn.
  game.Turn = 4;
  game.EditMode = 0;
  game.FogOfWar = 0;
}

class MainTimerTest : public ::testing::Test {
protected:
  // passToWindow runs before setup, and setup runs on a game that is already under way.
  void SetUp() override {
    passToWindow(ui, window);
    window.Timer1->stop();
    gameUnderWay({true, true});
    window.setup();
  }
  TempProgramFolder folder;
  ScriptedFrontend ui;
  // windows is built with ui, which is declared before it and so is built first.
  TurnWindows windows{ui};
  TimerForm1 window;
};

TEST_F(MainTimerTest, TheTimerTicksEveryTenthOfASecond) {
  EXPECT_EQ(window.Timer1->interval(), 100);
}

// While the button is held the redraw stays pending; the first tick after release clears it.
TEST_F(MainTimerTest, AScrollDragIsRedrawnOnceTheButtonIsLetGo) {
  game.CurrentRegime = 1;
  window.ScrollRedrawPending = true;
  window.held = true;
  window.Timer1_Timer();
  EXPECT_TRUE(window.ScrollRedrawPending);
  window.held = false;
  window.Timer1_Timer();
  EXPECT_FALSE(window.ScrollRedrawPending);
}

// From regime 2, one tick moves to 3 with no new turn. The next tick wraps to regime 1, raising
// Turn from 4 to 5 and opening one New Turn window, which startTurn answers.
TEST_F(MainTimerTest, ComputerRegimesAreMovedOnOnePerTickThenThePersonPlays) {
  game.CurrentRegime = 2;  // has played; its turn waits for the timer
  window.Timer1_Timer();
  EXPECT_EQ(game.CurrentRegime, 3);
  EXPECT_TRUE(windows.newTurns.empty());
  EXPECT_FALSE(window.busy());
  windows.newTurnScripts = {startTurn};
  window.Timer1_Timer();
  EXPECT_EQ(game.CurrentRegime, 1);
  EXPECT_EQ(game.Turn, 5);
  ASSERT_EQ(windows.newTurns.size(), 1u);
  window.Timer1_Timer();
  EXPECT_EQ(game.CurrentRegime, 1) << "a person's turn waits for the person";
}

// Busy holds the tick. Then both the editor at turn 4 and play at turn 0 hold it as well. The
// troopless unit keeps regime 2 only if no end of turn ran.
TEST_F(MainTimerTest, NoComputerTurnEndsWhileBusyInTheEditorOrBeforeTheFirstTurn) {
  game.CurrentRegime = 2;
  window.setBusy(true);
  window.Timer1_Timer();
  EXPECT_EQ(game.CurrentRegime, 2);
  window.setBusy(false);
  for (const bool editing : {true, false}) {
    game.EditMode = editing ? 1 : 0;
    game.Turn = editing ? 4 : 0;
    const int32_t unit = addTestUnit(2, 0, 5, 5);  // no troops: an end of turn would dissolve it
    window.Timer1_Timer();
    EXPECT_EQ(game.CurrentRegime, 2);
    EXPECT_EQ(game.UnitRegime[unit], 2);
  }
}

// The menu and the modal box each hold the tick; once both are closed, the same tick moves regime
// 2 on to 3.
TEST_F(MainTimerTest, AnOpenMenuOrWaitingBoxHoldsTheComputerTurns) {
  game.CurrentRegime = 2;
  window.mfile->popup(QPoint(0, 0));
  ASSERT_EQ(QApplication::activePopupWidget(), window.mfile);
  window.Timer1_Timer();
  EXPECT_EQ(game.CurrentRegime, 2) << "the player is choosing from the Files menu";
  window.mfile->close();

  QMessageBox box;
  box.setModal(true);
  box.show();
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  window.Timer1_Timer();
  EXPECT_EQ(game.CurrentRegime, 2) << "a box waits for the player";
  box.close();

  window.Timer1_Timer();
  EXPECT_EQ(game.CurrentRegime, 3);
}

// The nested tick runs inside the New Turn window of the outer one. With the button not held, a
// working tick would clear the pending redraw, so the redraw staying pending shows the nested tick
// did nothing.
TEST_F(MainTimerTest, ATickInsideAnotherTickDoesNothing) {
  game.CurrentRegime = 3;
  bool nestedRedrawWaited = false;
  windows.newTurnScripts = {[&](NewTurnRules& w) {
    window.ScrollRedrawPending = true;
    window.Timer1_Timer();  // window events run while the New Turn window waits
    nestedRedrawWaited = window.ScrollRedrawPending;
    window.ScrollRedrawPending = false;
    w.Command1_Click();
  }};
  window.Timer1_Timer();
  EXPECT_TRUE(nestedRedrawWaited);
  EXPECT_EQ(game.CurrentRegime, 1);
}

// A one-letter name is left waiting and the three regimes stay. "EnD" in mixed case ends the game,
// but not while busy. picmap is enabled first so that its disabling can be seen; no box is shown.
TEST_F(MainTimerTest, EndInAnyCaseEndsTheGameAndAOneLetterNameWaits) {
  game.CurrentRegime = 1;
  game.CampaignNextFile = "x";
  window.Timer1_Timer();
  EXPECT_EQ(game.CampaignNextFile, "x");
  EXPECT_EQ(game.RegimeCount, 3);

  game.CampaignNextFile = "EnD";
  window.setBusy(true);
  window.Timer1_Timer();
  EXPECT_EQ(game.CampaignNextFile, "EnD") << "not while a turn runs";
  window.setBusy(false);
  window.picmap->setEnabled(true);
  window.Timer1_Timer();
  EXPECT_EQ(game.CampaignNextFile, "");
  EXPECT_EQ(game.RegimeCount, 0);
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_FALSE(window.picmap->isEnabled());
  EXPECT_TRUE(ui.shown().empty());
}

// The saved scenario has regime 1 played by the computer and a width of 11. FogOfExploration is
// set to the opposite of the engine variable, so that copying the variable shows.
TEST_F(MainTimerTest, TheNextScenarioStartsWithRegimeOneHumanAndTheOthersComputer) {
  for (const int32_t fog : {0, 1}) {
    resetUnitTestGame(11, 10);
    initEngineVars();
    addTestRegime(1, {.computer = true});
    addTestRegime(2);
    setEngineVar(Ev::Campaign, 1);
    setEngineVar(Ev::CampaignFogOfExploration, fog);
    game.FogOfExploration = 1 - fog;
    game.Turn = 0;
    game.EditMode = 1;
    const fs::path file = folder.path() / "scenarios" / "part2.vh1";
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(saveGameTo(file));
    // gameUnderWay replaces the saved game, so the 11-wide map can only come from the file.
    gameUnderWay({true});
    game.CurrentRegime = 1;
    game.CampaignNextFile = "part2.vh1";
    ui.clearShown();
    windows.newTurns.clear();
    windows.newTurnScripts = {startTurn};
    window.Timer1_Timer();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(game.MapWidth, 11);
    EXPECT_EQ(game.RegimeAI[1], 0);
    EXPECT_EQ(game.RegimeAI[2], 1);
    EXPECT_EQ(game.FogOfExploration, fog);
    EXPECT_EQ(game.FogOfWar, 1);
    EXPECT_EQ(game.EditMode, 0);
    EXPECT_EQ(game.Turn, 1);
    EXPECT_EQ(game.CurrentRegime, 1);
    ASSERT_EQ(windows.newTurns.size(), 1u);
    EXPECT_EQ(game.CampaignNextFile, "");
    EXPECT_FALSE(window.busy());
  }
}

// Each bad name brings its own message, clears the name and ends the campaign: no regimes, the
// editor, not busy and no New Turn window.
TEST_F(MainTimerTest, ARefusedOrMissingNextFileEndsTheCampaign) {
  // A terabyte of nothing: read whole, it would end the program.
  const fs::path huge = folder.addFile("scenarios/huge.vh1");
  // The expected text adds whatever readScenarioFile says on refusing the file, rather than a
  // fixed wording.
  fs::resize_file(huge, std::uintmax_t{1} << 40);
  std::string hugeRefused = "The next scenario of this campaign cannot be read: huge.vh1\n";
  try {
    readScenarioFile(huge);
    ADD_FAILURE() << "a terabyte was read";
  } catch (const PlatformError& refused) {
    hugeRefused += refused.what();
  }
  // A folder and a pipe are no regular files, as the Load command says of them.
  folder.addFile("scenarios/folder.vh1/inside", "1");
  const fs::path pipe = folder.path() / "scenarios" / "pipe.vh1";
  // A named pipe: opening it for reading would wait for a writer.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto notARegularFile = [&](const char* name) {
    return std::string("The next scenario of this campaign cannot be read: ") + name + "\nCannot open " +
           (folder.path() / "scenarios" / name).string() + ": not a regular file";
  };
  struct Case {
    const char* name;
    std::string message;
  };
  for (const Case& c : {Case{"../outside.vh1",
                             "The next scenario of this campaign is not a file of the scenarios folder: ../outside.vh1"},
                        Case{"nowhere.vh1",
                             "The next scenario of this campaign is not in the scenarios folder: nowhere.vh1"},
                        Case{"huge.vh1", hugeRefused}, Case{"folder.vh1", notARegularFile("folder.vh1")},
                        Case{"pipe.vh1", notARegularFile("pipe.vh1")}}) {
    gameUnderWay({true});
    game.CurrentRegime = 1;
    game.CampaignNextFile = c.name;
    ui.clearShown();
    window.Timer1_Timer();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(game.CampaignNextFile, "");
    EXPECT_EQ(game.RegimeCount, 0) << "the campaign is over";
    EXPECT_EQ(game.EditMode, 1);
    EXPECT_FALSE(window.busy());
    EXPECT_TRUE(windows.newTurns.empty());
  }
}

}  // namespace
