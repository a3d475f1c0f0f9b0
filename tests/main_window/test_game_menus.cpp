/*
 * Tests for the main window's game menus: load, import, start, random game, surrender, exit, the
 * map overlays and the busy guard. The window runs against a ScriptedFrontend that records every
 * message, prompt and label, and answers file and yes/no prompts from queues the test fills.
 * TurnWindows records each new-turn window in newTurns and drives it with the scripts queued in
 * newTurnScripts. Most tests build a two-regime editor scenario, save it to the scenarios folder
 * with saveAs, which clears the game, and then load it back through the menu. All of this state
 * lives in the global game, so each test first rebuilds what it relies on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/password_hash.h"
#include "main_window/form7_window.h"
#include "main_window/game_menu_rules.h"
#include "main_window/main_window.h"
#include "main_window/main_window_frontend.h"
#include "main_window/window_hooks.h"
#include "map_view/map_picture.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "scenario_file/save_game.h"
#include "scenario_file/scenario_reader.h"
#include "setup/random_scenario_dialog.h"
#include "setup/start_game_dialog.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/fixtures.h"
#include "support/once_shown.h"
#include "support/unit_fixtures.h"
#include "turn/turn_windows.h"

namespace fs = std::filesystem;

namespace {

// Two regimes on a small map, as the editor leaves a scenario before a game.
void buildScenarioInEditor() {
  // The 12-wide map is the marker of this game: several tests check MapWidth 12 to show that the
  // game from before a failed load is still there.
  resetUnitTestGame(12, 10);
  initEngineVars();
  addTestRegime(1);
  addTestRegime(2);
  game.RegimeName[1] = "North";
  game.RegimeName[2] = "South";
  // Turn 0 with no current regime and EditMode 1 is the editor state that a turn-0 file is
  // expected to load back into.
  game.Turn = 0;
  game.CurrentRegime = 0;
  game.EditMode = 1;
}

class GameMenusTest : public ::testing::Test {
protected:
  void SetUp() override {
    passToWindow(ui, window);
    // The timer is stopped so that nothing runs by itself between the test's own calls.
    window.Timer1->stop();
    buildScenarioInEditor();
    window.setup();
  }
  // game is global and several tests switch to the player view, so the flag is reset here or the
  // next test would start in it.
  void TearDown() override { game.HideEditing = false; }

  // Saves the game as it stands into the scenarios folder; the game is then cleared.
  fs::path saveAs(const std::string& name) {
    const fs::path path = folder.path() / "scenarios" / name;
    fs::create_directories(path.parent_path());
    // The file is written before the clear, so it holds the game exactly as the test set it up.
    EXPECT_TRUE(saveGameTo(path));
    // After the clear, everything the test checks after a load must have come from the file.
    onlyclear();
    // The save's own messages are dropped, so the load's messages are all that ui.messages() holds
    // afterwards.
    ui.clearShown();
    return path;
  }

  void loadFromMenu(const fs::path& file) {
    // The open-file prompt that mload_Click shows takes this queued answer, as if the user had
    // picked the file.
    ui.fileAnswers.push_back(file);
    window.mload_Click();
  }

  TempProgramFolder folder;
  ScriptedFrontend ui;
  // windows takes ui, so ui has to be declared above it.
  TurnWindows windows{ui};
  Form1 window;
};

TEST_F(GameMenusTest, LoadOffersCampaignFilesOnlyInTheEditorViewAndOpensInTheScenariosFolder) {
  for (const bool hidden : {true, false}) {
    game.HideEditing = hidden;
    // A nullopt answer cancels the open-file prompt. The load then shows exactly two things: the
    // prompt itself (its filter and its empty file name) and the "Load canceled" box.
    ui.fileAnswers.push_back(std::nullopt);
    window.mload_Click();
    ASSERT_EQ(ui.shown().size(), 2u);
    // The .vh2 campaign filter is offered only when editing is not hidden, that is, in the
    // designer's view.
    EXPECT_EQ(ui.shown()[0].text, hidden ? "Varnholt (.vh1) files|*.vh1"
                                       : "Varnholt (.vh1) files|*.vh1|Hidden Campaign Files|*.vh2");
    EXPECT_EQ(ui.shown()[0].title, "") << "an empty file name";
    EXPECT_EQ(ui.shown()[1].text, "Load canceled");
    EXPECT_EQ(ui.last(ScriptedFrontend::Kind::OpenFile)->folder, folder.path() / "scenarios");
    // A cancelled load must still release the busy state, or every menu would stay ignored
    // afterwards.
    EXPECT_FALSE(window.busy());
    ui.clearShown();
  }
}

TEST_F(GameMenusTest, TurnZeroLoadsForEditingAndAStartedGameForPlay) {
  struct Case {
    int32_t turn;
    int32_t editMode;
    const char* status;
    const char* turnLabel;
  };
  for (const Case c : {Case{0, 1, "You have loaded a game. You can now edit it or select start in the menu.", ""},
                       Case{5, 0, "Welcome back to your game.", " 5"}}) {
    buildScenarioInEditor();
    game.Turn = c.turn;
    // Only the started game has a current regime, which is why the regime label is checked only in
    // that case.
    game.CurrentRegime = c.turn > 0 ? 2 : 0;
    game.SelX = 7;
    game.SelY = 6;
    const fs::path file = saveAs("game.vh1");
    // The calls made by the save are cleared, so the status, turn and regime labels checked below
    // reflect only the load.
    ui.clearCalls();
    loadFromMenu(file);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Loaded"});
    EXPECT_EQ(game.Turn, c.turn);
    EXPECT_EQ(game.EditMode, c.editMode);
    EXPECT_EQ(ui.statusLine(), c.status);
    EXPECT_EQ(ui.turnLabel(), c.turnLabel);
    if (c.turn > 0) EXPECT_EQ(ui.regimeLabel(), "South");
    // The selection saved at (7,6) is not restored: a load always selects hex (1,1).
    EXPECT_EQ(game.SelX, 1);
    EXPECT_EQ(game.SelY, 1);
    EXPECT_FALSE(window.busy());
    EXPECT_TRUE(window.picmap->isVisibleTo(&window));
    EXPECT_TRUE(windows.newTurns.empty()) << "only a play-by-e-mail game resumes at once";
    ui.clearShown();
  }
}

// The editor keeps no regime, even when the
// file's header names one.
TEST_F(GameMenusTest, AScenarioLoadedForEditingKeepsNoRegime) {
  // The header names regime 2 through CurrentRegime, and the unit gives that regime something on
  // the map. At turn 0 the load still resets the regime to 0.
  addTestUnit(2, 0, 3, 3);
  game.CurrentRegime = 2;
  const fs::path file = saveAs("named.vh1");
  loadFromMenu(file);
  ASSERT_EQ(game.EditMode, 1);
  EXPECT_EQ(game.CurrentRegime, 0);
}

TEST_F(GameMenusTest, APlayByEmailGameResumesTheSavedRegimesTurn) {
  game.Turn = 3;
  game.CurrentRegime = 2;
  game.PlayByEmail = 1;
  const fs::path file = saveAs("mail.vh1");
  // startTurn lets the resumed turn's window go on. The test then checks that it was opened for
  // regime 2, the regime saved in the file.
  windows.newTurnScripts = {startTurn};
  loadFromMenu(file);
  ASSERT_EQ(windows.newTurns.size(), 1u);
  EXPECT_EQ(windows.newTurns[0].regime, 2);
  EXPECT_EQ(game.CurrentRegime, 2);
  EXPECT_EQ(game.Turn, 3);
  // The resume flag is cleared once the turn has been taken up, so it cannot fire again.
  EXPECT_FALSE(game.PBEMResume);
  EXPECT_EQ(game.EditMode, 0);
  EXPECT_EQ(ui.statusLine(), "Your turn 3 has started in this Play by Email Game.");
  EXPECT_FALSE(window.busy());
}

// The resumed turn's start leaves a unit's hex selected; the load then selects
// hex (1,1) with no unit chosen, so no order of that unit is offered there.
TEST_F(GameMenusTest, AfterTheLoadNoOrderIsOfferedForAnEmptySelection) {
  // Hex (1,1) belongs to regime 1. With fog of war on, regime 2 cannot see it, which the assertion
  // below relies on.
  game.HexOwner[1][1] = 1;
  game.HexOwner[9][8] = 2;
  // With troops, regime 2's unit at (9,8) is what the start of the resumed turn selects, before
  // the load moves the selection to (1,1).
  setTestTroops(addTestUnit(2, kLand, 9, 8), 1, addTestType({}), 10);
  game.Turn = 3;
  game.EditMode = 0;
  game.CurrentRegime = 2;
  game.PlayByEmail = 1;
  game.FogOfWar = 1;
  const fs::path file = saveAs("mail.vh1");
  windows.newTurnScripts = {startTurn};
  // The buttons as the window on screen sets them while it draws the panel.
  ui.hooks[ScriptedFrontend::Kind::OrderControls] = [this](const ScriptedFrontend::Call&) {
    window.refreshOrderControls();
  };
  // The window is shown so that isVisibleTo reflects the buttons as the hook left them.
  window.show();
  loadFromMenu(file);
  ASSERT_EQ(windows.newTurns.size(), 1u);
  ASSERT_EQ(game.HexVisible[1][1], 0) << "hex (1,1) lies in the fog";
  EXPECT_EQ((std::pair{game.SelX, game.SelY}), (std::pair{1, 1}));
  EXPECT_EQ(game.SelSlot, 0);
  for (int n : {2, 3, 5, 7, 20})
    EXPECT_FALSE(window.Command[n]->isVisibleTo(&window)) << "order button " << n << " on an empty selection";
  EXPECT_TRUE(window.Command[1]->isVisibleTo(&window)) << "the turn can still end";
}

// A hot-seat game saved with passwords goes on only for the player who knows
// the password of the regime at play, also when it was saved in the first
// turn; until then nothing of the map shows, and the turn goes on as saved.
TEST_F(GameMenusTest, AHotSeatGameWithPasswordsResumesOnlyThroughThePassword) {
  // Turn 1 covers a game saved in its first turn, which must be locked just like a later turn.
  for (const int32_t turn : {3, 1}) {
    SCOPED_TRACE(turn);
    buildScenarioInEditor();
    game.Turn = turn;
    game.CurrentRegime = 2;
    game.UsePasswords = 1;
    game.RegimePassword[2] = hashPassword("s3cret");
    const fs::path file = saveAs("hotseat.vh1");
    // The map is shown beforehand, so that hiding it while the password is asked for can be
    // observed.
    window.picmap->show();
    bool mapHidden = false;
    bool lockedAfterAGuess = false;
    // The script makes a wrong guess first and checks that the window stays locked, then logs in
    // with the right password.
    windows.newTurnScripts = {[&](NewTurnRules& w) {
      mapHidden = !window.picmap->isVisibleTo(&window);
      w.Text1 = "guess";
      w.Command2_Click();
      lockedAfterAGuess = !w.Command1Visible && !w.briefingVisible;
      logIn("s3cret")(w);
    }};
    loadFromMenu(file);
    ASSERT_EQ(windows.newTurns.size(), 1u);
    const NewTurnRules& opened = windows.newTurns[0].opened;
    EXPECT_EQ(windows.newTurns[0].regime, 2);
    EXPECT_TRUE(opened.passwordVisible);
    EXPECT_FALSE(opened.Command1Visible);
    EXPECT_EQ(opened.Command2Caption, "Log in");
    EXPECT_TRUE(mapHidden);
    EXPECT_TRUE(lockedAfterAGuess);
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Loaded", "Wrong Password"}));
    // Neither the load nor the wrong guess changes the stored password hash.
    EXPECT_TRUE(checkPassword("s3cret", game.RegimePassword[2]));
    EXPECT_EQ(game.CurrentRegime, 2);
    EXPECT_EQ(game.Turn, turn);
    EXPECT_EQ(game.EditMode, 0);
    EXPECT_TRUE(window.picmap->isVisibleTo(&window));
    EXPECT_FALSE(window.busy());
    windows.newTurns.clear();
    ui.clearShown();
  }
}

TEST_F(GameMenusTest, LeavingAtThePasswordOfAResumedGameClosesIt) {
  game.Turn = 4;
  game.CurrentRegime = 1;
  game.UsePasswords = 1;
  game.RegimePassword[1] = hashPassword("s3cret");
  const fs::path file = saveAs("hotseat.vh1");
  // The queued yes confirms leaving when Command4 asks.
  ui.yesNoAnswers = {true};
  windows.newTurnScripts = {[](NewTurnRules& w) { w.Command4_Click(); }};
  loadFromMenu(file);
  EXPECT_EQ(windows.newTurns.size(), 1u);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::LeaveGame), 1);
  // Leaving at the password clears the game back to an empty editor: no regimes, editing on, map
  // hidden.
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_EQ(game.RegimeCount, 0);
  EXPECT_FALSE(window.picmap->isVisibleTo(&window));
  EXPECT_FALSE(window.busy());
}

// Only a person's regime with a password of its own is locked.
TEST_F(GameMenusTest, AResumedGameWithoutAPasswordToGiveGoesOnAtOnce) {
  struct Case {
    const char* what;
    int32_t usePasswords;
    bool stored;
    int32_t ai;
  } const cases[] = {
      {"passwords off", 0, true, 0},
      {"no password set yet", 1, false, 0},
      {"a computer regime", 1, true, 1},
  };
  for (const Case& c : cases) {
    buildScenarioInEditor();
    game.Turn = 2;
    game.CurrentRegime = 2;
    game.UsePasswords = c.usePasswords;
    game.RegimeAI[2] = c.ai;
    // The "no password set yet" case leaves the hash empty, so there is nothing to ask for.
    if (c.stored) game.RegimePassword[2] = hashPassword("s3cret");
    // Each case saves and loads afresh, because saveAs clears the game every time.
    loadFromMenu(saveAs("hotseat.vh1"));
    EXPECT_TRUE(windows.newTurns.empty()) << c.what;
    EXPECT_EQ(game.EditMode, 0) << c.what;
    EXPECT_TRUE(window.picmap->isVisibleTo(&window)) << c.what;
    ui.clearShown();
  }
}

TEST_F(GameMenusTest, AnUnstartedCampaignStartsAtOnceForAPlayerOnly) {
  setEngineVar(Ev::Campaign, 1);
  setEngineVar(Ev::CampaignFogOfExploration, 1);
  game.FogOfExploration = 0;
  game.FogOfWar = 0;
  // The file marks regime 1 as a computer regime, but a player's load overrides this: regime 1
  // goes to the player and regime 2 to the computer.
  game.RegimeAI[1] = 1;  // the scenario's own choice does not count
  const fs::path file = saveAs("campaign.vh1");

  // In the designer's view, a campaign that has not started is only opened for editing.
  game.HideEditing = false;
  loadFromMenu(file);
  EXPECT_EQ(game.EditMode, 1) << "the designer only edits it";
  EXPECT_EQ(game.Turn, 0);
  EXPECT_TRUE(windows.newTurns.empty());

  // In the player's view, the same file starts at turn 1 with fog of war and fog of exploration
  // turned on by the campaign settings.
  game.HideEditing = true;
  windows.newTurnScripts = {startTurn};
  loadFromMenu(file);
  EXPECT_TRUE(ui.messages().empty()) << "a campaign file says nothing as it loads";
  EXPECT_EQ(game.RegimeAI[1], 0);
  EXPECT_EQ(game.RegimeAI[2], 1);
  EXPECT_EQ(game.FogOfWar, 1);
  EXPECT_EQ(game.FogOfExploration, 1);
  EXPECT_EQ(game.EditMode, 0);
  EXPECT_EQ(game.Turn, 1);
  ASSERT_EQ(windows.newTurns.size(), 1u);
  EXPECT_EQ(windows.newTurns[0].regime, 1);
  EXPECT_FALSE(window.busy());
}

TEST_F(GameMenusTest, ABlockedFileIsRefusedToAPlayerEvenAsASavedGame) {
  // The block applies only to players. The designer's load just below still takes the file.
  setEngineVar(Ev::CampaignBlockedForPlayers, 1);
  game.Turn = 4;
  game.CurrentRegime = 1;
  const fs::path file = saveAs("blocked.vh1");

  game.HideEditing = false;
  loadFromMenu(file);
  EXPECT_EQ(game.Turn, 4) << "the designer loads it";
  EXPECT_EQ(game.RegimeName[1], "North");

  game.HideEditing = true;
  ui.clearShown();
  // The refusal is answered by clicking Command1 on the Form7 window when it appears.
  onceShown<Form7>([](Form7* w) { w->Command1->click(); });
  loadFromMenu(file);
  // A saved game says "Loaded" before it is refused, which the unstarted campaign below does not
  // do.
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Loaded", "You are not allowed to load this file."}));
  EXPECT_EQ(game.RegimeName[1], "") << "a new empty game";
  EXPECT_EQ(game.Turn, 0);
  EXPECT_EQ(game.EditMode, 1);
}

// A blocked campaign that has not started is refused over an empty screen:
// nothing of its map or units shows, also after a game whose map was shown.
TEST_F(GameMenusTest, ABlockedUnstartedCampaignIsRefusedWithItsMapHidden) {
  // A plain scenario is saved first, so the blocked campaign is loaded over a game whose map is on
  // screen.
  const fs::path shown = saveAs("shown.vh1");
  buildScenarioInEditor();
  setEngineVar(Ev::Campaign, 1);
  setEngineVar(Ev::CampaignBlockedForPlayers, 1);
  const fs::path blocked = saveAs("blocked campaign.vh1");

  game.HideEditing = true;
  loadFromMenu(shown);
  ASSERT_TRUE(window.picmap->isVisibleTo(&window)) << "the first game is on screen";
  ASSERT_TRUE(window.HScroll1->isVisibleTo(&window));

  std::vector<QWidget*> visibleAtRefusal;
  // At the moment the refusal box appears, the hook records which parts of the game screen are
  // visible. All of them must already be hidden by then.
  ui.hooks[ScriptedFrontend::Kind::Message] = [&](const ScriptedFrontend::Call& call) {
    if (call.text != "You are not allowed to load this file.") return;
    for (QWidget* w : std::initializer_list<QWidget*>{window.picmap, window.HScroll1, window.VScroll1, window.PicControl,
                                                     window.PicUnit})
      if (w->isVisibleTo(&window)) visibleAtRefusal.push_back(w);
  };
  ui.clearShown();
  onceShown<Form7>([](Form7* w) { w->Command1->click(); });
  loadFromMenu(blocked);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"You are not allowed to load this file."});
  EXPECT_TRUE(visibleAtRefusal.empty()) << visibleAtRefusal.size() << " parts of the game screen showed";
  EXPECT_EQ(game.RegimeName[1], "") << "a new empty game";
  EXPECT_FALSE(window.busy());
}

TEST_F(GameMenusTest, AFileThatIsNotTakenLeavesThePreviousGame) {
  game.HexOwner[3][4] = 2;
  game.Turn = 2;
  game.CurrentRegime = 1;
  game.EditMode = 0;
  // The header lines are followed by text that cannot be read as a scenario, so the reader throws.
  const fs::path damaged = folder.addFile("scenarios/damaged.vh1", "111\n12\n10\nnot a scenario\n");
  // A terabyte of nothing: read whole, it would end the program.
  const fs::path huge = folder.addFile("scenarios/huge.vh1");
  fs::resize_file(huge, std::uintmax_t{1} << 40);
  struct Case {
    fs::path file;
    std::string message;
    bool withReason;  // the reader's own words on a second line
    bool namedByReason;  // the reader's words name the file already
  };
  for (const Case& c : {Case{folder.path() / "scenarios" / "missing.vh1", "File does not exist", false, false},
                        Case{damaged, "Load canceled", true, false}, Case{huge, "Load canceled", true, true}}) {
    std::string expected = c.message;
    if (c.withReason) {
      // The reader's own reason is found by calling loadStaged directly. On refusal loadStaged
      // leaves the game as it was, so this probe does not disturb the checks below.
      try {
        loadStaged(c.file);
        ADD_FAILURE() << c.file << " was taken";
      } catch (const PlatformError& refused) {
        // The second line names the file, once.
        expected += "\n" + (c.namedByReason ? "" : "Cannot load " + c.file.string() + ": ") + refused.what();
      }
    }
    ui.clearShown();
    loadFromMenu(c.file);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{expected}) << c.file;
    EXPECT_EQ(game.RegimeName[1], "North");
    EXPECT_EQ(game.HexOwner[3][4], 2);
    EXPECT_EQ(game.Turn, 2);
    // MapWidth 12, turn 2 and the hex owner set above are this test's game, so they prove the
    // previous game survived.
    EXPECT_EQ(game.MapWidth, 12);
    EXPECT_EQ(game.EditMode, 0);
    EXPECT_FALSE(window.busy());
  }
}

// Load says "File does not exist" only when nothing has that name; a folder,
// a pipe or a device is no file to load, and the box says so.
TEST_F(GameMenusTest, LoadSaysWhyWhatWasChosenIsNoFileToLoad) {
  game.Turn = 2;
  const fs::path pipe = folder.path() / "pipe.vh1";
  // mkfifo creates a named pipe: it has a name, but it is not a regular file.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const fs::path sub = folder.path() / "scenarios" / "folder.vh1";
  fs::create_directories(sub);
  struct Case {
    fs::path file;
    std::string message;
  };
  // Anything that exists but is not a regular file gets this two-line refusal, instead of "File
  // does not exist".
  const auto refused = [](const fs::path& file) {
    return "Load canceled\nCannot open " + file.string() + ": not a regular file";
  };
  for (const Case& c : {Case{folder.path() / "missing.vh1", "File does not exist"}, Case{sub, refused(sub)},
                        Case{pipe, refused(pipe)}, Case{"/dev/null", refused("/dev/null")}}) {
    ui.clearShown();
    loadFromMenu(c.file);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{c.message}) << c.file;
    EXPECT_EQ(game.RegimeName[1], "North");
    EXPECT_EQ(game.Turn, 2);
    EXPECT_FALSE(window.busy());
  }
}

// The copy of the previous game is let go before anything is shown: once
// "Loaded" is up, nothing can put that game back. A failure from there on
// (the box itself, or the turn a play-by-e-mail game resumes) leaves the game
// holding the file and says which step failed, never "Load canceled".
TEST_F(GameMenusTest, AFailureAfterTheFileIsTakenSaysWhatFailed) {
  struct Case {
    const char* what;
    bool playByEmail;
    ScriptedFrontend::Kind failing;
    std::vector<std::string> messages;
  };
  for (const Case& c :
       {Case{"the Loaded box", false, ScriptedFrontend::Kind::Message,
             {"Loaded", "The file was loaded, but finishing the load failed.\nthe window failed"}},
        Case{"the resumed turn", true, ScriptedFrontend::Kind::NewTurnForm,
             {"Loaded", "The file was loaded, but resuming the turn failed.\nthe window failed"}}}) {
    buildScenarioInEditor();
    // The saved game is 11 wide and the game it is loaded over is 12 wide, so a MapWidth of 11
    // afterwards proves the file was taken.
    game.MapWidth = 11;
    game.Turn = 3;
    game.CurrentRegime = 2;
    game.PlayByEmail = c.playByEmail ? 1 : 0;
    const fs::path file = saveAs("game.vh1");
    buildScenarioInEditor();
    ASSERT_EQ(game.MapWidth, 12);
    // The hook the fixture had is kept and put back after the load, so later steps use the normal
    // frontend behaviour.
    const auto kept = ui.hooks[c.failing];
    ui.hooks[c.failing] = [&c](const ScriptedFrontend::Call& call) {
      // For message boxes only the "Loaded" box throws, which leaves the failure message free to
      // show. The new-turn window throws on every call.
      if (c.failing != ScriptedFrontend::Kind::Message || call.text == "Loaded")
        throw PlatformError("the window failed");
    };
    loadFromMenu(file);
    // The hook is restored before the checks, so that a failing EXPECT cannot leave the throwing
    // hook in place.
    ui.hooks[c.failing] = kept;
    EXPECT_EQ(ui.messages(), c.messages) << c.what;
    EXPECT_EQ(game.MapWidth, 11) << c.what << ": the game holds the file";
    EXPECT_EQ(game.Turn, 3) << c.what;
    EXPECT_EQ(game.RegimeName[1], "North") << c.what;
    EXPECT_FALSE(window.busy()) << c.what;
  }
}

TEST_F(GameMenusTest, AnImportThatFailsSaysWhyAndKeepsTheGame) {
  const fs::path damaged = folder.addFile("damaged.vh1", "111\n12\n10\nnot a scenario\n");
  const fs::path huge = folder.addFile("huge.vh1");
  fs::resize_file(huge, std::uintmax_t{1} << 40);
  game.TypeName[1] = "Rifles";
  for (const fs::path& file : {damaged, huge}) {
    std::string reason;
    try {
      // The expected reason comes from reading the file directly into a scratch GameState. The
      // import must pass on exactly that text.
      std::string bytes = readScenarioFile(file).value();
      readScenarioText(plainScenarioImage(bytes), *std::make_unique<GameState>(), 11);
    } catch (const PlatformError& refused) {
      reason = refused.what();
    }
    ASSERT_FALSE(reason.empty()) << file;
    ui.clearShown();
    ui.fileAnswers.push_back(file);
    window.mimport_Click();
    // An import shows one box, "Import canceled" followed by the reader's reason, and leaves types
    // and regimes untouched.
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Import canceled\n" + reason}) << file;
    EXPECT_EQ(game.TypeName[1], "Rifles");
    EXPECT_EQ(game.RegimeName[2], "South");
    EXPECT_FALSE(window.busy());
  }
}

TEST_F(GameMenusTest, StartGameCancelledLeavesEditingWithoutFogAndStartedGivesTheFirstTurn) {
  game.FogOfWar = 1;
  // Clicking Command2 on the start dialog cancels it. The game stays in the editor, and fog of war
  // is turned off.
  onceShown<Form13>([](Form13* w) { w->Command2->click(); });
  window.mstart_Click();
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_EQ(game.FogOfWar, 0);
  EXPECT_TRUE(windows.newTurns.empty());

  bool openedWithFog = false;
  // The start dialog opens with its fog box checked. Clicking the box once turns fog off before
  // Command1 starts the game.
  onceShown<Form13>([&](Form13* w) {
    openedWithFog = w->Check1->isChecked();
    w->Check1->click();  // no fog of war
    w->Command1->click();
  });
  windows.newTurnScripts = {startTurn};
  window.mstart_Click();
  EXPECT_TRUE(openedWithFog);
  EXPECT_EQ(game.FogOfWar, 0);
  EXPECT_EQ(game.EditMode, 0);
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(game.CurrentRegime, 1);
  ASSERT_EQ(windows.newTurns.size(), 1u);
  EXPECT_FALSE(window.busy());
}

// A cancelled random game leaves the scenario in the editor as it was, with
// the fog of war its file gave it.
TEST_F(GameMenusTest, ACancelledRandomGameChangesNothing) {
  game.FogOfWar = 1;
  // Without any queued answer, the scripted random-game prompt comes back with no game, so nothing
  // must change.
  window.mstart2_Click();
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::RandomGame), 1);
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_EQ(game.FogOfWar, 1);
  EXPECT_EQ(game.RegimeName[1], "North");
  EXPECT_TRUE(windows.newTurns.empty());
}

// The real frontend: a random game that cannot be set up (here: no base
// scenario to take the rules from) leaves the scenario there was, on the
// screen that showed it.
TEST_F(GameMenusTest, ARandomGameThatCannotBeMadeLeavesTheScenarioShown) {
  // The real frontend is used so that the actual random-game setup runs. With no base scenario
  // available, it fails.
  MainWindowFrontend real;
  // The pointer is reset after the call, so no later test can reach this test's window through
  // Form18.
  Form18::mainWindow = &window;
  window.show();
  window.PicEdit->show();
  window.PicControl->show();
  window.picmap->show();
  window.picmap->setEnabled(true);
  // The panels are shown and the map enabled beforehand, so that any hiding or disabling done by
  // the failed setup would be caught.
  EXPECT_FALSE(real.startRandomGame());
  Form18::mainWindow = nullptr;
  EXPECT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_EQ(game.RegimeCount, 2);
  EXPECT_EQ(game.RegimeName[2], "South");
  for (const QWidget* panel : {static_cast<QWidget*>(window.PicEdit), static_cast<QWidget*>(window.PicControl),
                               static_cast<QWidget*>(window.picmap)})
    EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(window.picmap->isEnabled());
  EXPECT_TRUE(window.isEnabled());
}

TEST_F(GameMenusTest, MenusIgnoredWhileBusy) {
  // While the window is busy, each menu returns without acting. No message, report, fog change or
  // grid change may happen.
  window.setBusy(true);
  game.FogOfWar = 1;
  window.mload_Click();
  window.mstart_Click();
  window.mstart2_Click();
  window.mstatus_Click();
  window.mgrid_Click();
  EXPECT_EQ(game.FogOfWar, 1);
  EXPECT_EQ(game.ShowGrid, 0);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::RandomGame), 0);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::StatusReport), 0);
  EXPECT_TRUE(ui.shown().empty());
  window.setBusy(false);
  // Once busy is cleared, the same status menu opens a report. This shows the earlier silence came
  // from the busy guard and not from a menu that does nothing.
  window.mstatus_Click();
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::StatusReport), 1);
}

// A game under way with the given regimes played by people (the others by the computer).
void startedGame(const std::vector<bool>& human) {
  resetUnitTestGame(10, 10);
  initEngineVars();
  for (std::size_t i = 0; i < human.size(); ++i) {
    const int32_t r = static_cast<int32_t>(i) + 1;
    addTestRegime(r);
    game.RegimeName[r] = "Regime" + std::to_string(r);
    // A human regime has RegimeAI 0, and every other regime is played by the computer.
    game.RegimeAI[r] = human[i] ? 0 : 1;
  }
  game.Turn = 2;
  game.CurrentRegime = 1;
  game.EditMode = 0;
}

std::vector<int32_t> reportKindsOf(int32_t regime, const std::string& text) {
  std::vector<int32_t> kinds;
  // Report slots run from 1 to kMaxReports. A kind of 0 marks an empty slot, so only filled slots
  // with the given text are collected.
  for (int i = 1; i <= kMaxReports; ++i)
    if (game.ReportKind[regime][i] != 0 && game.ReportText[regime][i] == text) kinds.push_back(game.ReportKind[regime][i]);
  return kinds;
}

TEST_F(GameMenusTest, SurrenderByNumberOfHumanRegimes) {
  const std::string lostAlone = "You lost the game. Mercy on your soul and the people you abandoned.";
  struct Case {
    std::vector<bool> human;
    std::string message;
    int32_t kind;  // the others' report; 0 = the game ends
  };
  const std::vector<Case> cases = {
      {{true, false}, lostAlone, 0},
      {{true, true, false},
       "You lost the game. Mercy on your soul and the people you abandoned. If this is a PBEM game dont forget to "
       "mail.",
       991},
      {{true, true, true},
       "You lost the game. Mercy on your soul and the people you abandoned. There are still at least 2 other human "
       "player active so dont forget to mail this file to them if this is a PBEM game.",
       992},
  };
  for (const Case& c : cases) {
    startedGame(c.human);
    ui.clearShown();
    windows.newTurns.clear();
    // Only when the game goes on is a next player's turn opened, and startTurn lets that turn run.
    if (c.kind != 0) windows.newTurnScripts = {startTurn};
    // The map is enabled first, so the test can see it being disabled when the game ends.
    window.picmap->setEnabled(true);
    window.msurrender_Click();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages()[0], c.message) << "then the next player's news";
    if (c.kind == 0) {
      EXPECT_EQ(game.EditMode, 1);
      EXPECT_EQ(game.RegimeCount, 0) << "the game is cleared";
      EXPECT_FALSE(window.picmap->isVisibleTo(&window));
      EXPECT_FALSE(window.picmap->isEnabled());
      continue;
    }
    EXPECT_EQ(game.RegimeAI[1], 1) << "the computer plays on for the surrendered regime";
    EXPECT_EQ(game.CurrentRegime, 2) << "the turn passed";
    ASSERT_EQ(windows.newTurns.size(), 1u);
    // The regime that surrendered gets no report of its own surrender.
    EXPECT_TRUE(reportKindsOf(1, "Regime1 surrendered.").empty());
    // Each remaining human regime gets exactly one report of the case's kind, and a computer
    // regime gets none.
    for (int32_t r = 2; r <= game.RegimeCount; ++r) {
      const std::vector<int32_t> expected =
          c.human[static_cast<std::size_t>(r - 1)] ? std::vector<int32_t>{c.kind} : std::vector<int32_t>{};
      EXPECT_EQ(reportKindsOf(r, "Regime1 surrendered."), expected) << r;
    }
  }
}

TEST_F(GameMenusTest, SurrenderIgnoredInTheEditingStateOrWithoutPeople) {
  // Two cases are run: a game with no human regime, and a game still in the editing state. Neither
  // may surrender or show anything.
  startedGame({false, false});
  window.msurrender_Click();
  startedGame({true, true});
  game.EditMode = 1;
  window.msurrender_Click();
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_EQ(game.RegimeAI[1], 0);
  EXPECT_EQ(game.RegimeCount, 2);
}

TEST_F(GameMenusTest, ExitThisGameClearsTheGameAndHidesTheDisabledMap) {
  startedGame({true, true});
  // The map and scroll bar are shown and enabled first, so that hiding and disabling them is
  // observable.
  window.picmap->setEnabled(true);
  window.picmap->show();
  window.HScroll1->show();
  window.mend_Click();
  EXPECT_TRUE(ui.shown().empty()) << "no question";
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_EQ(game.FogOfWar, 0);
  EXPECT_EQ(game.RegimeCount, 0);
  EXPECT_FALSE(window.picmap->isVisibleTo(&window));
  EXPECT_FALSE(window.picmap->isEnabled());
  EXPECT_FALSE(window.HScroll1->isVisibleTo(&window));
  // The cleared game leaves the window with its bare title.
  EXPECT_EQ(window.windowTitle(), "Varnholt");
}

TEST_F(GameMenusTest, EachOverlayFlipsItsFlagWithItsCheckMark) {
  startedGame({true, true});
  // The edit panel is set up before the overlay menu actions are triggered.
  window.setEditPanel();
  struct Overlay {
    QAction* item;
    int32_t* flag;
  };
  // Each action is triggered twice. The first turns its flag and check mark on, and the second
  // turns both back off.
  for (const Overlay o : {Overlay{window.mgrid, &game.ShowGrid}, Overlay{window.menemy, &game.ShowEnemyActions},
                          Overlay{window.msight, &game.ShowSightRange}, Overlay{window.msupply, &game.ShowSupply}}) {
    ASSERT_EQ(*o.flag, 0) << o.item->text().toStdString();
    o.item->trigger();
    EXPECT_EQ(*o.flag, 1) << o.item->text().toStdString();
    EXPECT_TRUE(o.item->isChecked()) << o.item->text().toStdString();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.busy());
    o.item->trigger();
    EXPECT_EQ(*o.flag, 0) << o.item->text().toStdString();
    EXPECT_FALSE(o.item->isChecked()) << o.item->text().toStdString();
  }
}

}  // namespace
