/*
 * Checks the turn handover, driven by doNextTurn and pubendturn. Each call ends the current
 * regime's turn and starts the next regime's. The round goes up after the last regime, and
 * scenario events run only then. TurnWindows stands in for the new-turn and event windows. Its
 * newTurnScripts play the clicks for each new-turn window in order, and eventAnswers play the
 * answers for each event window. It records what every window showed, so tests can check labels,
 * lists, visibility and what the game state held afterwards. The fixture plays North against
 * South, with 1000 as the victory population and no campaign.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/random.h"
#include "scenario_file/load_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/unit_slots.h"
#include "support/fixtures.h"
#include "support/new_game_fixture.h"
#include "turn/end_turn.h"
#include "turn/scenario_events.h"
#include "turn/turn_handover.h"
#include "turn/turn_windows.h"

namespace {

class HandoverTest : public NewGameTest {
 protected:
  // Campaign 0 keeps load-file events from stopping a turn; one test sets it on its own.
  void SetUp() override {
    NewGameTest::SetUp();
    resetRandom();
    game.RegimeCount = 2;
    game.RegimeName[1] = "North";
    game.RegimeName[2] = "South";
    game.GameEndPop = 1000;
    setEngineVar(Ev::Campaign, 0);
  }

  // An event that fires at every evaluation and counts them in a book variable.
  static int addCountingEvent(int bookVar) {
    // D2 = 1 is added to book variable D1 at each evaluation, so BookVar shows how often events
    // ran.
    const int e = ++game.EventCount;
    game.EventType[e] = kEventBookVars;
    game.EventStory[e] = "The clock ticks";
    game.EventData[e][1] = bookVar;
    game.EventData[e][2] = 1;
    return e;
  }
  static int addEvent(int type, int showReg1, const std::string& story = "Something happened") {
    // showReg1 is the regime the event window is shown to; the other show fields start at 0.
    const int e = ++game.EventCount;
    game.EventType[e] = type;
    game.EventStory[e] = story;
    game.EventShowReg1[e] = showReg1;
    return e;
  }

  ScriptedFrontend ui;
  // Declared after ui, so ui exists when windows is built from it.
  TurnWindows windows{ui};
};

// From the fresh fixture state, one handover opens turn 1 for regime 1 and runs the events once,
// so BookVar[1] = 1. The startTurn script closes the window, which leaves the panels shown and the
// game no longer busy.
TEST_F(HandoverTest, ANewGameOpensRoundOneWithRegimeOneAndRunsTheEventsOnce) {
  addCountingEvent(1);
  windows.newTurnScripts = {startTurn};
  doNextTurn();
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(game.CurrentRegime, 1);
  EXPECT_EQ(game.BookVar[1], 1);
  ASSERT_EQ(windows.newTurns.size(), 1u);
  EXPECT_EQ(windows.newTurns[0].regime, 1);
  EXPECT_TRUE(ui.gamePanelsShown());
  EXPECT_FALSE(ui.busy());
  EXPECT_EQ(ui.regimeLabel(), "North");
  EXPECT_EQ(ui.turnLabel(), " 1");
  EXPECT_EQ(ui.statusLine(), "Your turn 1 has started.");
}

// Regime 1 ending turn 4 passes to regime 2 in the same turn without running events. Regime 2
// ending starts turn 5 with regime 1, and the events run once.
TEST_F(HandoverTest, EndingTheLastRegimesTurnOpensTheNextRound) {
  addCountingEvent(1);
  game.Turn = 4;
  game.CurrentRegime = 1;
  windows.newTurnScripts = {startTurn, startTurn};
  doNextTurn();
  EXPECT_EQ(game.Turn, 4);
  EXPECT_EQ(game.CurrentRegime, 2);
  EXPECT_EQ(game.BookVar[1], 0);
  doNextTurn();
  EXPECT_EQ(game.Turn, 5);
  EXPECT_EQ(game.CurrentRegime, 1);
  EXPECT_EQ(game.BookVar[1], 1);
}

// Regime 1's turn ends: its reports, losses and kills are cleared, and regime 2's reports stay.
// Kinds 2 and 99 mark HexEnemyAction at their hex and marker. Kinds 1, 100 and 950 do not, and
// neither do entries whose x, y or marker is 0. Marks left from earlier turns are cleared.
TEST_F(HandoverTest, TheEndingRegimesReportsGoAndTheNextOnesBecomeMarkers) {
  game.Turn = 2;
  game.CurrentRegime = 1;
  game.ReportKind[1][1] = 5;
  game.ReportText[1][1] = "old";
  game.RegimeLosses[1][3] = 4;
  game.RegimeKills[1][9] = 2;
  struct Entry {
    int kind, x, y, marker;
    bool marks;
  } entries[] = {{2, 3, 4, 1, true},    {99, 5, 6, 10, true}, {1, 7, 7, 2, false}, {100, 8, 8, 3, false},
                 {950, 9, 9, 4, false}, {5, 0, 4, 5, false},  {5, 4, 0, 6, false}, {5, 4, 4, 0, false}};
  int i = 0;
  for (const Entry& en : entries) {
    ++i;
    game.ReportKind[2][i] = en.kind;
    game.ReportX[2][i] = static_cast<int16_t>(en.x);
    game.ReportY[2][i] = static_cast<int16_t>(en.y);
    game.ReportMarker[2][i] = static_cast<int16_t>(en.marker);
  }
  game.HexEnemyAction[12][12][1] = 1;  // left over from an earlier turn
  windows.newTurnScripts = {startTurn};
  doNextTurn();

  EXPECT_EQ(game.ReportKind[1][1], 0);
  EXPECT_EQ(game.ReportText[1][1], "");
  EXPECT_EQ(game.RegimeLosses[1][3], 0);
  EXPECT_EQ(game.RegimeKills[1][9], 0);
  EXPECT_EQ(game.ReportKind[2][1], 2);
  for (const Entry& en : entries)
    if (en.x > 0 && en.y > 0 && en.marker > 0)
      EXPECT_EQ(game.HexEnemyAction[en.x][en.y][en.marker], en.marks ? 1 : 0) << en.kind;
  EXPECT_EQ(game.HexEnemyAction[12][12][1], 0);
}

// South ends turn 1, so North opens round 2 with 600 + 500 = 1100, which is at least 1000, and
// wins. Its damage recovers from 30 to 30 - 10 = 20. South then counts 2000 but cannot take the
// win, and its damage of 5 stops at 0.
TEST_F(HandoverTest, TheFirstRegimeToReachTheVictoryPopulationWinsForGood) {
  game.HexOwner[2][2] = 1;
  game.HexPopulation[2][2] = 600;
  game.HexDamage[2][2] = 30;
  game.HexOwner[3][3] = 1;
  game.HexPopulation[3][3] = 500;
  game.HexOwner[4][4] = 2;
  game.HexPopulation[4][4] = 2000;
  game.HexDamage[4][4] = 5;
  setEngineVar(Ev::HexDamageRecovery, 10);
  game.Turn = 1;
  game.CurrentRegime = 2;
  windows.newTurnScripts = {startTurn, startTurn};
  doNextTurn();
  EXPECT_EQ(game.CurrentRegimePop, 1100);
  EXPECT_EQ(game.GameWinner, 1);
  EXPECT_EQ(game.GameWinnerPop, 1100);
  EXPECT_EQ(game.HexDamage[2][2], 20);
  EXPECT_EQ(windows.newTurns[0].opened.Label7, "YOU WON THE GAME");

  doNextTurn();
  EXPECT_EQ(game.CurrentRegimePop, 2000);
  EXPECT_EQ(game.GameWinner, 1);
  EXPECT_EQ(game.GameWinnerPop, 1100);
  EXPECT_EQ(game.HexDamage[4][4], 0);
  EXPECT_EQ(windows.newTurns[1].opened.Label7, "YOU LOST THE GAME");
}

// With a victory population of 0, North's population of 0 already reaches it at its first turn.
TEST_F(HandoverTest, WithNoVictoryPopulationTheFirstRegimeWinsAtOnce) {
  game.GameEndPop = 0;
  windows.newTurnScripts = {startTurn};
  doNextTurn();
  EXPECT_EQ(game.GameWinner, 1);
  EXPECT_EQ(game.GameWinnerPop, 0);
}

// At the first log-in the typed word becomes the password. It is not stored as typed, and the
// stored form has no comma or quote.
TEST_F(HandoverTest, HotSeatGameWithPasswordsRunsTurnAfterTurn) {
  game.UsePasswords = 1;
  game.RegimeIntroText[1] = "Hold the river.";
  windows.newTurnScripts = {logIn("alpha"), logIn("beta")};
  doNextTurn();  // North, turn 1
  pubendturn();  // South, turn 1
  ASSERT_EQ(windows.newTurns.size(), 2u);
  for (const auto& seen : windows.newTurns) {
    EXPECT_FALSE(seen.opened.briefingVisible);
    EXPECT_TRUE(seen.opened.passwordVisible);
    EXPECT_FALSE(seen.opened.Command1Visible);
    EXPECT_EQ(seen.opened.Command2Caption, "Set this as your password");
  }
  for (int r : {1, 2}) {
    const std::string& stored = game.RegimePassword[r];
    EXPECT_NE(stored, r == 1 ? "alpha" : "beta");
    EXPECT_EQ(stored.find_first_of(",\""), std::string::npos);
  }

  // What happened to North during South's turn.
  game.ReportKind[1][1] = 1;
  game.ReportText[1][1] = "5th Corps";
  game.RegimeLosses[1][1] = 3;

  // Set only if the wrong password keeps the briefing hidden and the right one then reveals it.
  bool revealedOnlyAfterLogIn = false;
  windows.newTurnScripts = {[&](NewTurnRules& w) {
                         w.Text1 = "beta";
                         w.Command2_Click();
                         const bool hiddenAfterWrong = !w.briefingVisible && w.passwordVisible;
                         w.Text1 = "alpha";
                         w.Command2_Click();
                         revealedOnlyAfterLogIn = hiddenAfterWrong && w.briefingVisible && !w.passwordVisible;
                         w.Command1_Click();
                       },
                       logIn("beta")};
  // North's second window lists the report text, the losses as "Infantry:  3" and the kills as
  // "None".
  pubendturn();  // North, turn 2
  EXPECT_EQ(game.Turn, 2);
  EXPECT_EQ(game.CurrentRegime, 1);
  EXPECT_TRUE(revealedOnlyAfterLogIn);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Wrong Password"});
  const NewTurnRules& north = windows.newTurns[2].opened;
  EXPECT_EQ(north.Command2Caption, "Log in");
  EXPECT_EQ(north.List1, std::vector<std::string>{"5th Corps"});
  EXPECT_EQ(north.List2, std::vector<std::string>{"Infantry:  3"});
  EXPECT_EQ(north.List3, std::vector<std::string>{"None"});
  EXPECT_EQ(north.Text2, "Hold the river.");
  EXPECT_EQ(north.Label7, "North TURN 2");

  // Both scripts are used up and the last window leaves the game panels shown.
  pubendturn();  // South, turn 2
  EXPECT_EQ(game.CurrentRegime, 2);
  EXPECT_EQ(windows.newTurns.size(), 4u);
  EXPECT_TRUE(windows.newTurnScripts.empty());
  EXPECT_TRUE(ui.gamePanelsShown());
}

// Command4 with a yes answer leaves the game once. It hides the panels and does not apply the
// turn-start rules, so unit 5 keeps its supply of 60 and its attack X of 4.
TEST_F(HandoverTest, LeavingFromTheNewTurnWindowAppliesNoTurnStartRule) {
  game.Turn = 3;
  game.CurrentRegime = 2;
  game.UnitRegime[5] = 2;
  game.UnitSupply[5] = 60;
  game.UnitAttackX[5] = 4;
  game.UnitCount = 5;
  ui.yesNoAnswers = {true};
  windows.newTurnScripts = {[](NewTurnRules& w) { w.Command4_Click(); }};
  doNextTurn();
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::LeaveGame), 1);
  EXPECT_FALSE(game.ExitGameRequested);
  EXPECT_EQ(game.UnitSupply[5], 60);
  EXPECT_EQ(game.UnitAttackX[5], 4);
  EXPECT_FALSE(ui.gamePanelsShown());
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Are you sure you want to Quit?");
  EXPECT_EQ(ui.shown()[0].title, "Quit game");
}

// Answering no leaves form6key unset, so Command1 can still go on into the turn.
TEST_F(HandoverTest, ExitGameAnsweredNoKeepsTheWindowOpen) {
  ui.yesNoAnswers = {false};
  windows.newTurnScripts = {[](NewTurnRules& w) {
    w.Command4_Click();
    EXPECT_FALSE(w.form6key);
    w.Command1_Click();
  }};
  doNextTurn();
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::LeaveGame), 0);
  EXPECT_TRUE(ui.gamePanelsShown());
}

// In play by email, Command3 names the regime's mail address. Clicking it in South's window saves
// to the file the user picks and leaves the game. After loading, PBEMResume reopens South's turn 1
// without a handover, and the flag is cleared.
TEST_F(HandoverTest, PlayByEmailSavesAndLeavesThenTheLoadedFileResumesTheSameTurn) {
  TempProgramFolder folder;
  const auto file = folder.path() / "mail.vh1";
  game.PlayByEmail = 1;
  game.UsePasswords = 1;
  game.RegimeEmail[1] = "north@example.org";
  game.RegimeEmail[2] = "south@example.org";
  windows.newTurnScripts = {logIn("alpha")};
  doNextTurn();  // North, turn 1
  EXPECT_EQ(windows.newTurns[0].opened.Command3Caption,
            "Save PBEM & Exit this game(Dont forget to mail it to north@example.org)");
  EXPECT_TRUE(windows.newTurns[0].opened.Command3Visible);

  ui.fileAnswers = {file};
  windows.newTurnScripts = {[](NewTurnRules& w) { w.Command3_Click(); }};
  pubendturn();  // South's window: the player saves and mails the game
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::LeaveGame), 1);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(windows.newTurns[1].opened.Command3Caption,
            "Save PBEM & Exit this game(Dont forget to mail it to south@example.org)");

  onlyclear();
  ASSERT_TRUE(loadGame(file));
  ASSERT_EQ(game.CurrentRegime, 2);
  ASSERT_EQ(game.Turn, 1);
  game.PBEMResume = true;
  windows.newTurnScripts = {logIn("beta")};
  doNextTurn();
  EXPECT_EQ(game.CurrentRegime, 2);
  EXPECT_EQ(game.Turn, 1);
  EXPECT_FALSE(game.PBEMResume);
  ASSERT_EQ(windows.newTurns.size(), 3u);
  EXPECT_EQ(windows.newTurns[2].regime, 2);
  EXPECT_EQ(ui.statusLine(), "Your turn 1 has started in this Play by Email Game.");
}

// Save PBEM & Exit over a file the player keeps writes nothing and leaves the
// player in the window, to save again.
TEST_F(HandoverTest, PlayByEmailStaysInTheGameWhenThePlayerKeepsTheOldFile) {
  // The user types "mail" and the existing "mail.vh1" is the file written. The first no keeps it
  // and the window stays; the second answer, yes, overwrites it and leaves.
  TempProgramFolder folder;
  const auto file = folder.addFile("mail.vh1", "the old file");
  game.PlayByEmail = 1;
  ui.fileAnswers = {folder.path() / "mail", folder.path() / "mail"};
  ui.yesNoAnswers = {false, true};
  bool leftAfterNo = true;
  bool leftAfterYes = false;
  std::string keptAfterNo;
  windows.newTurnScripts = {[&](NewTurnRules& w) {
    w.Command3_Click();
    leftAfterNo = w.form6key || game.ExitGameRequested;
    keptAfterNo = readFileBytes(file);
    w.Command3_Click();
    leftAfterYes = w.form6key && game.ExitGameRequested;
  }};
  doNextTurn();
  EXPECT_FALSE(leftAfterNo);
  EXPECT_EQ(keptAfterNo, "the old file");
  EXPECT_TRUE(leftAfterYes);
  EXPECT_EQ(ui.count(ScriptedFrontend::Kind::LeaveGame), 1);
  EXPECT_NE(readFileBytes(file), "the old file");
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Save canceled", "Saved"}));
}

// With Campaign 1, a load-file event stores the next file and stops before any new-turn window.
// Only its event window is shown, and the panels stay hidden.
TEST_F(HandoverTest, InACampaignAnEventNamingTheNextFileStopsBeforeTheNewTurnWindow) {
  setEngineVar(Ev::Campaign, 1);
  const int load = addEvent(kEventLoadFile, 1, "On to the next battle");
  game.EventString[load][1] = "part2.vh1";
  doNextTurn();
  EXPECT_EQ(game.CampaignNextFile, "part2.vh1");
  EXPECT_TRUE(windows.newTurns.empty());
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_FALSE(ui.gamePanelsShown());
}

// Outside a campaign the event window follows the new-turn window. The file name is still stored
// and play continues.
TEST_F(HandoverTest, OutsideACampaignTheEventsFollowTheWindowAndTheTurnGoesOn) {
  const int load = addEvent(kEventLoadFile, 1);
  game.EventString[load][1] = "end";
  bool eventsShownBeforeWindow = true;
  windows.newTurnScripts = {[&](NewTurnRules& w) {
    eventsShownBeforeWindow = !windows.events.empty();
    w.Command1_Click();
  }};
  doNextTurn();
  EXPECT_FALSE(eventsShownBeforeWindow);
  EXPECT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(game.CampaignNextFile, "end");
  EXPECT_TRUE(ui.gamePanelsShown());
}

// Campaign 2 shows no event windows at all.
TEST_F(HandoverTest, OtherCampaignValuesShowNoEventWindow) {
  setEngineVar(Ev::Campaign, 2);
  addEvent(0, 1);
  windows.newTurnScripts = {startTurn};
  doNextTurn();
  EXPECT_TRUE(windows.events.empty());
}

// Regime 3 is a computer and sees no windows. toNorth goes to regime 1 and toAll to everyone.
// toSouthSecond reaches regime 2 through ShowReg2. The stale event never shows, because its
// FromTurn of 5 is later than its ToTurn of 0. The choice hides button 2, which has no string, and
// each human answering 3 adds 2, so BookVar[40] = 4.
TEST_F(HandoverTest, EventsAreShownToTheHumansTheyConcernAndChoicesApply) {
  game.RegimeCount = 3;
  game.RegimeAI[3] = 1;
  const int toNorth = addEvent(0, 1);
  const int toAll = addEvent(0, 0);
  game.EventShowAll[toAll] = 1;
  const int toSouthSecond = addEvent(0, 3);
  game.EventShowReg2[toSouthSecond] = 2;
  const int choice = addEvent(kEventChoice, 0);
  game.EventShowAll[choice] = 1;
  game.EventString[choice][1] = "Attack";
  game.EventString[choice][3] = "Wait";
  game.EventData[choice][3] = 40;  // answer 3: BookVar 40 += 2
  game.EventData[choice][8] = 2;
  const int stale = addEvent(0, 1);
  game.EventToTurn[stale] = 0;
  game.EventFromTurn[stale] = 5;

  // Each human regime answers the choice with "Wait" (the second button
  // shown, answer 3); the computer regime sees nothing.
  windows.newTurnScripts = {startTurn, startTurn};
  // One answer per event window in the order shown; 0 goes to plain windows and 3 to each choice.
  windows.eventAnswers = {0, 0, 3, 0, 0, 3};
  doNextTurn();
  pubendturn();
  pubendturn();
  EXPECT_EQ(game.CurrentRegime, 3);

  ASSERT_EQ(windows.events.size(), 6u);
  const int expected[][2] = {{1, toNorth}, {1, toAll}, {1, choice}, {2, toAll}, {2, toSouthSecond}, {2, choice}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(windows.events[i].regime, expected[i][0]) << i;
    EXPECT_EQ(windows.events[i].event, expected[i][1]) << i;
  }
  const EventWindowRules& w = windows.events[2].window;
  EXPECT_FALSE(w.Command1Visible);
  EXPECT_TRUE(w.choiceVisible[1]);
  EXPECT_FALSE(w.choiceVisible[2]);
  EXPECT_TRUE(w.choiceVisible[3]);
  EXPECT_EQ(w.choiceCaption[3], "Wait");
  EXPECT_EQ(game.BookVar[40], 4);
}

// A computer regime's turn opens no windows. Its label carries " (AI)", and with fog of war on its
// moves are not shown.
TEST_F(HandoverTest, AComputerRegimePlaysWithoutWindows) {
  game.RegimeAI[2] = 1;
  game.CurrentRegime = 1;
  game.Turn = 1;
  game.FogOfWar = 1;
  addEvent(0, 2);
  doNextTurn();
  EXPECT_EQ(game.CurrentRegime, 2);
  EXPECT_TRUE(windows.newTurns.empty());
  EXPECT_TRUE(windows.events.empty());
  EXPECT_EQ(ui.regimeLabel(), "South (AI)");
  EXPECT_FALSE(game.ShowAIMoves);
  EXPECT_FALSE(ui.busy());
}

// North is a computer and opens round 4 while the new-formation event finds no free unit record.
// The full-table text goes to the computer's log and no message box is shown.
TEST_F(HandoverTest, AFullUnitTableAtAComputersRoundStartGoesToItsLogNotABox) {
  // The round ends with South; North, a computer, begins the next one while
  // an event makes it a formation with no unit record free.
  game.RegimeAI[1] = 1;
  game.Turn = 3;
  game.CurrentRegime = 2;
  game.FogOfWar = 1;
  game.HexOwner[5][5] = 1;
  const int e = addEvent(kEventNewFormation, 1, "Reinforcements arrive");
  game.EventData[e][1] = 5;
  game.EventData[e][2] = 5;
  game.EventData[e][13] = 1;
  for (int32_t u = 1; u <= kMaxUnits; ++u) game.UnitRegime[u] = 2;
  game.UnitCount = kMaxUnits;
  doNextTurn();
  EXPECT_EQ(game.CurrentRegime, 1);
  EXPECT_TRUE(ui.messages().empty());
  const auto log = ui.aiLog();
  EXPECT_NE(std::find(log.begin(), log.end(), unitTableFullText()), log.end());
}

// When North's turn starts, South's unit 1 loses its supply while South's SHQ keeps its stock of
// 500. The record of unit 3, with no regime, has its infantry and HQ set to 0.
TEST_F(HandoverTest, DuringAHumanTurnOtherRegimesUnitsHaveNoSupply) {
  game.Turn = 1;
  game.CurrentRegime = 2;
  game.UnitCount = 3;
  game.UnitRegime[1] = 2;
  game.UnitSupply[1] = 70;
  game.UnitRegime[2] = 2;
  game.UnitSHQSlot[2] = 1;
  game.UnitSupply[2] = 500;  // an SHQ's stock
  game.UnitRegime[3] = 0;
  game.UnitInfQty[3] = 9;
  game.UnitHQ[3] = 2;
  windows.newTurnScripts = {startTurn};
  doNextTurn();
  EXPECT_EQ(game.UnitSupply[1], 0);
  EXPECT_EQ(game.UnitSupply[2], 500);
  EXPECT_EQ(game.UnitInfQty[3], 0);
  EXPECT_EQ(game.UnitHQ[3], 0);
}

}  // namespace
