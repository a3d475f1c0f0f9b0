/*
 * Exercises doScenarioEvents, which walks events 1..EventCount in order each round, and
 * applyEventChoice. An event fires only if its story is long enough, its percentage draw passes
 * and every condition it sets holds. Firing stamps EventFiredTurn with the current turn and runs
 * the action picked by EventType; these tests show actions that change political points, book
 * variables, relations or the winner, or that offer a choice. Because events run in number order
 * and act at once, a later event in the same pass sees what an earlier one changed. The tests also
 * check how the random stream, saving and loading, and startNewGame affect this state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>

#include "platform/random.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/fixtures.h"
#include "support/new_game_fixture.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "turn/scenario_events.h"

namespace {

class EventsTest : public NewGameTest {
 protected:
  // Three named regimes share people 1, regime 2 is run by the computer, and the turn is 3, which
  // the condition cases count from. The random stream restarts so that draws repeat.
  void SetUp() override {
    NewGameTest::SetUp();
    resetRandom();
    game.RegimeCount = 3;
    for (int r = 1; r <= 3; ++r) {
      game.RegimeName[r] = "Regime" + std::to_string(r);
      game.RegimePeople[r] = 1;
      game.RegimeFormationName[r] = "Corps";
    }
    game.PeopleFirstName[1][1] = "Anna";
    game.PeopleLastName[1][1] = "Berg";
    game.RegimeAI[2] = 1;
    game.Turn = 3;
  }

  // A new event with a story, the given action and nothing else.
  static int addEvent(int type = 0, const std::string& story = "A story") {
    // Numbers follow EventCount, so resetting EventCount to 0 makes the next event number 1 again.
    const int e = ++game.EventCount;
    game.EventType[e] = type;
    game.EventStory[e] = story;
    return e;
  }
  // True only for a stamp of the current turn, so an event that fired in an earlier round reads as
  // not fired.
  static bool fired(int e) { return game.EventFiredTurn[e] == game.Turn; }
  static void placeUnit(int u, int regime, int x, int y, int slot) { placeTestUnit(u, regime, x, y, slot); }

  ScriptedFrontend ui;
};

TEST_F(EventsTest, ShortStoryNeverFiresAndDrawsNothing) {
  // Stories of length zero and one; each event carries a chance and a winner action that would
  // show in GameWinner if it fired.
  for (const std::string story : {"", "x"}) {
    const int e = addEvent(7, story);
    game.EventRandom100[e] = 99;
    game.EventData[e][1] = 1;
  }
  // The draw a pass would take is recorded first; if the pass consumed it, the rnd() after the
  // pass would return a later number.
  resetRandom();
  const double firstDraw = rnd();
  resetRandom();
  doScenarioEvents();
  EXPECT_EQ(game.EventFiredTurn[1], 0);
  EXPECT_EQ(game.EventFiredTurn[2], 0);
  EXPECT_EQ(game.GameWinner, 0);
  EXPECT_EQ(rnd(), firstDraw);
}

TEST_F(EventsTest, ChancePassesUpToTheDrawnNumber) {
  for (double seed : {1.0, 2.0, 3.0, 4.0, 5.0}) {
    randomize(seed);
    // The engine's chance draw is the first one after randomize(seed), scaled the same way. For
    // example, if r is 42, limit 41 fails while 42, 43 and 99 fire.
    const int r = static_cast<int>(100 * rnd());
    for (int limit : {r - 1, r, r + 1, 99}) {
      // Limits below 1 are skipped; r - 1 reaches them when r is 0 or 1.
      if (limit < 1) continue;
      SCOPED_TRACE(limit);
      // Event 1 is rebuilt for each limit, and its stamp is cleared so fired() reflects this pass
      // only.
      game.EventFiredTurn[1] = 0;
      game.EventCount = 0;
      const int e = addEvent();
      game.EventRandom100[e] = limit;
      // Reseeding again makes the engine draw exactly r.
      randomize(seed);
      doScenarioEvents();
      EXPECT_EQ(fired(e), r <= limit);
    }
  }
}

TEST_F(EventsTest, DrawIsMadeEvenWhenAnEarlierTestFailed) {
  const int e = addEvent();
  // FromTurn 99 fails at turn 3, yet the pass still takes one draw, so the stream stays aligned
  // whether or not the other conditions hold.
  game.EventFromTurn[e] = 99;
  game.EventRandom100[e] = 50;
  resetRandom();
  rnd();
  const double secondDraw = rnd();
  resetRandom();
  doScenarioEvents();
  EXPECT_FALSE(fired(e));
  EXPECT_EQ(rnd(), secondDraw);
}

struct ConditionCase {
  const char* name;
  std::function<void(int e)> setup;
  bool fires;
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class EventConditionTest : public EventsTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(EventConditionTest, FiresOnlyWhenTheConditionHolds) {
  // Each case starts from a bare event that would fire, so the one condition its setup adds
  // decides the result.
  const int e = addEvent();
  GetParam().setup(e);
  doScenarioEvents();
  EXPECT_EQ(fired(e), GetParam().fires);
}

// Turn is 3 in every case: the round that began after round 2.
INSTANTIATE_TEST_SUITE_P(
    Conditions, EventConditionTest,
    ::testing::Values(
        ConditionCase{"NoCondition", [](int) {}, true},
        ConditionCase{"FromTurnReached", [](int e) { game.EventFromTurn[e] = 3; }, true},
        ConditionCase{"FromTurnAhead", [](int e) { game.EventFromTurn[e] = 4; }, false},
        ConditionCase{"ToTurnReached", [](int e) { game.EventToTurn[e] = 3; }, true},
        ConditionCase{"ToTurnPassed", [](int e) { game.EventToTurn[e] = 2; }, false},
        ConditionCase{"WinnerMatches", [](int e) { game.GameWinner = 2; game.EventGameWinner[e] = 2; }, true},
        ConditionCase{"WinnerDiffers", [](int e) { game.GameWinner = 1; game.EventGameWinner[e] = 2; }, false},
        ConditionCase{"NotWinnerHolds", [](int e) { game.GameWinner = 1; game.EventNotGameWinner[e] = 2; }, true},
        ConditionCase{"NotWinnerFails", [](int e) { game.GameWinner = 2; game.EventNotGameWinner[e] = 2; }, false},
        ConditionCase{"OnlyOnceNeverFired", [](int e) { game.EventOnlyOnce[e] = 1; }, true},
        ConditionCase{"OnlyOnceFiredBefore",
                      [](int e) {
                        // A stamp of turn 1 means the event has already fired, so an only-once
                        // event stays silent.
                        game.EventOnlyOnce[e] = 1;
                        game.EventFiredTurn[e] = 1;
                      },
                      false},
        ConditionCase{"HexNeutralWanted",
                      [](int e) {
                        // With EventXYOwner left at 0, the hex must be unowned, and HexOwner is 0
                        // here.
                        game.EventX[e] = 4;
                        game.EventY[e] = 5;
                      },
                      true},
        ConditionCase{"HexNeutralWantedButOwned",
                      [](int e) {
                        game.EventX[e] = 4;
                        game.EventY[e] = 5;
                        game.HexOwner[4][5] = 1;
                      },
                      false},
        ConditionCase{"HexOwnerMatches",
                      [](int e) {
                        game.EventX[e] = 4;
                        game.EventY[e] = 5;
                        game.EventXYOwner[e] = 3;
                        game.HexOwner[4][5] = 3;
                      },
                      true},
        ConditionCase{"OnlyXGivenMeansNoOwnerTest",
                      [](int e) {
                        // EventY stays 0, so no hex owner test is applied even though an owner is
                        // named.
                        game.EventX[e] = 4;
                        game.EventXYOwner[e] = 3;
                      },
                      true},
        ConditionCase{"HexBeyondTheTables",
                      [](int e) {
                        // x 101 lies outside the hex tables, and the condition fails rather than
                        // passing.
                        game.EventX[e] = 101;
                        game.EventY[e] = 5;
                      },
                      false},
        ConditionCase{"ComputerRegime", [](int e) { game.EventIfAIRegime[e] = 2; }, true},
        ConditionCase{"HumanIsNotComputer", [](int e) { game.EventIfAIRegime[e] = 1; }, false},
        ConditionCase{"ComputerRegimeBeyondTables", [](int e) { game.EventIfAIRegime[e] = 21; }, false},
        ConditionCase{"BookVarInRange",
                      [](int e) {
                        // Min and max are both inclusive: a value of 5 passes the range 5..5.
                        game.BookVar[7] = 5;
                        game.EventBookVar[e] = 7;
                        game.EventBookVarMin[e] = 5;
                        game.EventBookVarMax[e] = 5;
                      },
                      true},
        ConditionCase{"BookVarBelowMin",
                      [](int e) {
                        game.BookVar[7] = 4;
                        game.EventBookVar[e] = 7;
                        game.EventBookVarMin[e] = 5;
                      },
                      false},
        ConditionCase{"BookVarAboveMax",
                      [](int e) {
                        game.BookVar[7] = 6;
                        game.EventBookVar[e] = 7;
                        game.EventBookVarMax[e] = 5;
                      },
                      false},
        ConditionCase{"BookVarBeyondTables", [](int e) { game.EventBookVar[e] = 501; }, false},
        ConditionCase{"AtWar", [](int e) { game.EventShowReg1[e] = 1; game.EventIfWarWith[e] = 2; }, true},
        ConditionCase{"WarWithoutFirstRegime", [](int e) { game.EventIfWarWith[e] = 2; }, false},
        ConditionCase{"WarWantedAtPeace",
                      [](int e) {
                        // Relation 0 is war, as in AtWar; setting it to 1 makes the regimes at
                        // peace, so the war test fails.
                        game.EventShowReg1[e] = 1;
                        game.EventIfWarWith[e] = 2;
                        game.RegimeRelation[1][2] = 1;
                      },
                      false},
        ConditionCase{"AtPeace",
                      [](int e) {
                        game.EventShowReg1[e] = 1;
                        game.EventIfPeaceWith[e] = 2;
                        game.RegimeRelation[1][2] = 1;
                      },
                      true},
        ConditionCase{"PeaceWithoutFirstRegime",
                      [](int e) {
                        // Regime 0's row is set to peace to show that, without EventShowReg1,
                        // there is no first regime to test, even though that row would pass.
                        game.EventIfPeaceWith[e] = 2;
                        game.RegimeRelation[0][2] = 1;
                      },
                      false},
        // A recent relation: declared in the round just ended (stamp 2) or
        // timeless (war 0, peace 1); one round older (stamp 1 for war) fails.
        ConditionCase{"RecentWarOfLastRound",
                      [](int e) {
                        // Turn 3 with stamp 2: the relation was declared in the round just ended,
                        // so it counts as recent.
                        game.EventShowReg1[e] = 1;
                        game.EventIfWarWith[e] = 2;
                        game.EventDipLastTurn[e] = 1;
                        game.RegimeRelationTurn[1][2] = 2;
                      },
                      true},
        ConditionCase{"RecentWarTooOld",
                      [](int e) {
                        game.EventShowReg1[e] = 1;
                        game.EventIfWarWith[e] = 2;
                        game.EventDipLastTurn[e] = 1;
                        game.RegimeRelationTurn[1][2] = 1;
                      },
                      false},
        ConditionCase{"RecentWarSinceTheScenarioBegan",
                      [](int e) {
                        // The stamp is left at 0, which for war counts as since the scenario
                        // began, so the test passes.
                        game.EventShowReg1[e] = 1;
                        game.EventIfWarWith[e] = 2;
                        game.EventDipLastTurn[e] = 1;
                      },
                      true},
        ConditionCase{"RecentWarNeverInTurnOne",
                      [](int e) {
                        // At turn 1, a war stamp of 1 does not count as recent.
                        game.Turn = 1;
                        game.EventShowReg1[e] = 1;
                        game.EventIfWarWith[e] = 2;
                        game.EventDipLastTurn[e] = 1;
                        game.RegimeRelationTurn[1][2] = 1;
                      },
                      false},
        ConditionCase{"RecentPeaceOfLastRound",
                      [](int e) {
                        game.EventShowReg1[e] = 1;
                        game.EventIfPeaceWith[e] = 2;
                        game.EventDipLastTurn[e] = 1;
                        game.RegimeRelation[1][2] = 1;
                        game.RegimeRelationTurn[1][2] = 2;
                      },
                      true},
        ConditionCase{"RecentPeaceStampOne",
                      [](int e) {
                        // Turn 5 with peace stamp 1: the timeless stamp for peace passes however
                        // late the turn is.
                        game.Turn = 5;
                        game.EventShowReg1[e] = 1;
                        game.EventIfPeaceWith[e] = 2;
                        game.EventDipLastTurn[e] = 1;
                        game.RegimeRelation[1][2] = 1;
                        game.RegimeRelationTurn[1][2] = 1;
                      },
                      true},
        ConditionCase{"RecentPeaceStampZeroTooOld",
                      [](int e) {
                        // For peace, a stamp of 0 is not timeless, and at turn 3 it is too old.
                        game.EventShowReg1[e] = 1;
                        game.EventIfPeaceWith[e] = 2;
                        game.EventDipLastTurn[e] = 1;
                        game.RegimeRelation[1][2] = 1;
                        game.RegimeRelationTurn[1][2] = 0;
                      },
                      false}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

// The once event stamps 1 in turn 1 and keeps that stamp; the repeating event is restamped with
// each turn.
TEST_F(EventsTest, OnlyOnceHoldsAcrossRoundsAndRepeatingEventsFireEachRound) {
  const int once = addEvent();
  game.EventOnlyOnce[once] = 1;
  const int every = addEvent();
  for (int turn = 1; turn <= 3; ++turn) {
    game.Turn = turn;
    doScenarioEvents();
    EXPECT_EQ(game.EventFiredTurn[once], 1);
    EXPECT_EQ(game.EventFiredTurn[every], turn);
  }
}

TEST_F(EventsTest, OnlyOnceHoldsAcrossSavingAndLoading) {
  TempProgramFolder folder;
  const int once = addEvent();
  game.EventOnlyOnce[once] = 1;
  game.Turn = 1;
  doScenarioEvents();
  ASSERT_EQ(game.EventFiredTurn[once], 1);

  const auto file = folder.path() / "once.vh1";
  ASSERT_TRUE(saveGameTo(file));
  // onlyclear wipes the stamp, so the load is what restores it.
  onlyclear();
  ASSERT_EQ(game.EventFiredTurn[once], 0);
  ASSERT_TRUE(loadGame(file));
  ASSERT_EQ(game.EventFiredTurn[once], 1);

  // Turn 2 after loading: the restored stamp keeps the event from firing again.
  game.Turn = 2;
  doScenarioEvents();
  EXPECT_EQ(game.EventFiredTurn[once], 1);
}

TEST_F(EventsTest, PoliticalPointsNeverEndBelowZero) {
  struct Case {
    int before, change, after;
  } cases[] = {{10, 5, 15}, {10, -4, 6}, {10, -11, 0}, {-5, 2, 0}, {-5, 10, 5}};
  for (const Case& c : cases) {
    game.EventCount = 0;
    // This action takes the regime from data 1 and the change from data 2; the regime is 3 here.
    const int e = addEvent(2);
    game.EventData[e][1] = 3;
    game.EventData[e][2] = c.change;
    game.RegimePP[3] = c.before;
    doScenarioEvents();
    EXPECT_EQ(game.RegimePP[3], c.after) << c.before << " " << c.change;
    EXPECT_TRUE(fired(e));
  }
}

// Pairs apply in order. BookVar 4 goes from 10 to 15 through the first pair, then the third pair
// sets it to 100. BookVar 6 goes from 1 to -2.
TEST_F(EventsTest, BookVariablesAddThenSetInOrder) {
  const int e = addEvent(3);
  game.BookVar[4] = 10;
  game.BookVar[6] = 1;
  game.EventData[e][1] = 4;  // += 5
  game.EventData[e][2] = 5;
  game.EventData[e][3] = 6;  // += -3
  game.EventData[e][4] = -3;
  game.EventData[e][5] = 4;  // = 100, after the addition
  game.EventData[e][6] = 100;
  game.EventData[e][7] = 0;  // number 0: no change to anything
  game.EventData[e][8] = 77;
  doScenarioEvents();
  EXPECT_EQ(game.BookVar[4], 100);
  EXPECT_EQ(game.BookVar[6], -2);
  EXPECT_EQ(game.BookVar[0], 0);
  EXPECT_TRUE(fired(e));
}

TEST_F(EventsTest, BookVariableNumbersBeyondTheTableChangeNothing) {
  const int e = addEvent(3);
  game.BookVarCount = 123;
  // Variable number 501 is past the table in both the adding pair and the setting pair; neither
  // the count nor the last entry, 500, changes.
  game.EventData[e][1] = 501;
  game.EventData[e][2] = 5;
  game.EventData[e][5] = 501;
  game.EventData[e][6] = 9;
  doScenarioEvents();
  EXPECT_EQ(game.BookVarCount, 123);
  EXPECT_EQ(game.BookVar[500], 0);
}

TEST_F(EventsTest, ABookVariableRaisedInThePassLetsALaterEventFire) {
  // Event order decides this. cond runs before raise and still sees 0, while later runs after
  // raise has set BookVar 9 to 1, so it passes its minimum.
  const int cond = addEvent();
  game.EventBookVar[cond] = 9;
  game.EventBookVarMin[cond] = 1;
  const int raise = addEvent(3);
  game.EventData[raise][1] = 9;
  game.EventData[raise][2] = 1;
  const int later = addEvent();
  game.EventBookVar[later] = 9;
  game.EventBookVarMin[later] = 1;
  doScenarioEvents();
  EXPECT_FALSE(fired(cond));
  EXPECT_TRUE(fired(raise));
  EXPECT_TRUE(fired(later));
}

TEST_F(EventsTest, ChoiceOfAComputerRegimeIsAppliedAtOnce) {
  const int e = addEvent(4);
  game.EventShowReg1[e] = 2;  // computer
  game.EventData[e][1] = 11;  // answer 1: BookVar 11 += 4
  game.EventData[e][6] = 4;
  game.EventData[e][2] = 12;  // answer 2: BookVar 12 += 8
  game.EventData[e][7] = 8;
  doScenarioEvents();
  EXPECT_EQ(game.BookVar[11], 4);  // D30 = 0 counts as answer 1
  EXPECT_EQ(game.BookVar[12], 0);

  // Data 30 carries the computer's answer; 2 selects the second answer, D2 with D7. The new turn
  // lets the repeating event fire again.
  game.EventData[e][30] = 2;
  game.Turn = 4;
  doScenarioEvents();
  EXPECT_EQ(game.BookVar[11], 4);
  EXPECT_EQ(game.BookVar[12], 8);
}

TEST_F(EventsTest, ChoiceOfAHumanRegimeWaitsForTheWindow) {
  const int e = addEvent(4);
  // Regime 1 is human: the event fires, but its answer is left for the window, so nothing is
  // applied yet.
  game.EventShowReg1[e] = 1;
  game.EventData[e][1] = 11;
  game.EventData[e][6] = 4;
  doScenarioEvents();
  EXPECT_TRUE(fired(e));
  EXPECT_EQ(game.BookVar[11], 0);
}

TEST_F(EventsTest, ApplyEventChoiceUsesBothPairsOfTheAnswer) {
  const int e = addEvent(4);
  // Answer 3: first pair D3/D8, second pair D13/D18.
  game.EventData[e][3] = 0;
  game.EventData[e][8] = 50;
  game.EventData[e][13] = 20;
  game.EventData[e][18] = -7;
  // D3 is 0, so the first pair names variable 0 and changes nothing; the second pair adds -7 to
  // BookVar 20.
  applyEventChoice(e, 3);
  EXPECT_EQ(game.BookVar[20], -7);
  EXPECT_EQ(game.BookVar[0], 0);

  game.EventData[e][3] = 21;
  // Each call adds again. BookVar 21 gets 50 twice, for 100, and BookVar 20 goes from -7 to -14 to
  // -21.
  applyEventChoice(e, 3);
  applyEventChoice(e, 3);
  EXPECT_EQ(game.BookVar[21], 100);
  EXPECT_EQ(game.BookVar[20], -21);
}

TEST_F(EventsTest, ApplyEventChoiceIgnoresAnswersOutsideTheDataFields) {
  const int e = addEvent(4);
  for (int k = 1; k <= 30; ++k) game.EventData[e][k] = 1;
  // Answer 16 would reach D31, answer -1 lies below D1, and event 501 is past the event table;
  // none of these calls changes anything.
  applyEventChoice(e, 16);
  applyEventChoice(e, -1);
  applyEventChoice(501, 1);
  EXPECT_EQ(game.BookVar[1], 0);
  applyEventChoice(e, 15);  // D15 and D20 are the first pair; D25 and D30 the second
  // Each of the two pairs adds 1 to BookVar 1, giving 2.
  EXPECT_EQ(game.BookVar[1], 2);
}

TEST_F(EventsTest, DiplomacySetsBothDirectionsAndALaterRecentWarTestSeesIt) {
  // Both directions start at peace, so the war event's change shows.
  game.RegimeRelation[1][3] = 1;
  game.RegimeRelation[3][1] = 1;
  const int none = addEvent(6);
  // Data 1 of 0 names no regime; the event still fires.
  game.EventData[none][1] = 0;
  game.EventData[none][2] = 3;
  game.EventData[none][3] = 0;
  const int war = addEvent(6);
  // Regimes 1 and 3, relation 0 (war), cost 250.
  game.EventData[war][1] = 1;
  game.EventData[war][2] = 3;
  game.EventData[war][3] = 0;
  game.EventData[war][4] = 250;
  const int later = addEvent();
  // Regime 3 looks for a recent war with regime 1. The war event just stamped the current turn, 3,
  // and that stamp counts as recent.
  game.EventShowReg1[later] = 3;
  game.EventIfWarWith[later] = 1;
  game.EventDipLastTurn[later] = 1;
  doScenarioEvents();
  EXPECT_TRUE(fired(none));
  EXPECT_TRUE(fired(war));
  EXPECT_TRUE(fired(later));
  for (auto [a, b] : {std::pair{1, 3}, std::pair{3, 1}}) {
    EXPECT_EQ(game.RegimeRelation[a][b], 0);
    EXPECT_EQ(game.RegimeRelationTurn[a][b], 3);
    EXPECT_EQ(game.RegimeRelationCost[a][b], 250);
  }
}

TEST_F(EventsTest, SetWinnerIsSeenByLaterEventsOfThePass) {
  // Data 1 is left at 0, and this winner event still fires.
  const int zero = addEvent(7);
  const int set = addEvent(7);
  game.EventData[set][1] = 2;
  const int cond = addEvent();
  game.EventGameWinner[cond] = 2;
  const int notCond = addEvent();
  game.EventNotGameWinner[notCond] = 2;
  doScenarioEvents();
  EXPECT_TRUE(fired(zero));
  EXPECT_EQ(game.GameWinner, 2);
  EXPECT_EQ(game.GameWinnerPop, 0);
  EXPECT_TRUE(fired(cond));
  EXPECT_FALSE(fired(notCond));
}

TEST_F(EventsTest, EventsWithoutActionFireWithTheirStory) {
  const int none = addEvent(0);
  const int loadFile = addEvent(5);
  // A file name is given, yet the pass leaves CampaignNextFile empty.
  game.EventString[loadFile][1] = "next.vh1";
  const int unknown = addEvent(8);
  doScenarioEvents();
  EXPECT_TRUE(fired(none));
  EXPECT_TRUE(fired(loadFile));
  EXPECT_TRUE(fired(unknown));
  EXPECT_EQ(game.CampaignNextFile, "");
}

TEST_F(EventsTest, ARelationIsStoredAsWarOrPeaceFromAnEventAndFromAFile) {
  TempProgramFolder folder;
  struct Case {
    int32_t given, stored;
  } cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {999, 0}};
  for (const Case& c : cases) {
    game.EventCount = 0;
    // Starts opposite to the expected value, so the stored value has to change for the checks to
    // pass.
    game.RegimeRelation[1][3] = game.RegimeRelation[3][1] = 1 - c.stored;
    const int e = addEvent(6);
    game.EventData[e][1] = 1;
    game.EventData[e][2] = 3;
    game.EventData[e][3] = c.given;
    doScenarioEvents();
    EXPECT_EQ(game.RegimeRelation[1][3], c.stored) << "an event setting " << c.given;
    EXPECT_EQ(game.RegimeRelation[3][1], c.stored) << "an event setting " << c.given;

    // The raw value goes straight into the table for regimes 1 and 2, so only saving and loading
    // can turn it into 0 or 1.
    game.RegimeRelation[1][2] = c.given;
    game.RegimeRelation[2][1] = c.given;
    ASSERT_TRUE(saveGameTo(folder.path() / "relations.vh1"));
    onlyclear();
    ASSERT_TRUE(loadGame(folder.path() / "relations.vh1"));
    EXPECT_EQ(game.RegimeRelation[1][2], c.stored) << "a file holding " << c.given;
    EXPECT_EQ(game.RegimeRelation[2][1], c.stored) << "a file holding " << c.given;
  }
}

TEST_F(EventsTest, ANewGameClearsEveryBookVariableAndEventTheTablesHold) {
  // Includes numbers beyond 200 and up to 500, so the whole table, not only its start, must be
  // cleared.
  for (int b : {1, 200, 201, 300, 500}) game.BookVar[b] = 1000 + b;
  for (int e : {1, 200, 201, 500}) {
    game.EventStory[e] = "Left over";
    game.EventType[e] = 2;
    game.EventData[e][1] = 1;
    game.EventString[e][1] = "Old";
    game.EventBookVar[e] = 7;
  }
  startNewGame();
  for (int b = 0; b <= kMaxBookVars; ++b) EXPECT_EQ(game.BookVar[b], 0) << "book variable " << b;
  for (int e = 0; e <= kMaxEvents; ++e) {
    EXPECT_TRUE(game.EventStory[e].empty()) << "event " << e;
    EXPECT_EQ(game.EventType[e], 0) << "event " << e;
    EXPECT_EQ(game.EventData[e][1], 0) << "event " << e;
    EXPECT_TRUE(game.EventString[e][1].empty()) << "event " << e;
    EXPECT_EQ(game.EventBookVar[e], 0) << "event " << e;
  }
}

// Book variables 1..200 count on in a game saved and loaded between rounds;
// those beyond are none that events read or write, so nothing the file drops
// changes the game.
TEST_F(EventsTest, AGameSavedAndLoadedBetweenRoundsGoesAsTheGamePlayedOn) {
  TempProgramFolder folder;
  // build clears points and every book variable so that both plays begin alike. For v = 200 it
  // serves regime 2: reward adds 1000 once BookVar 200 is at least 1, count adds 1 to BookVar 200
  // each round, choice adds 5 to BookVar 201, and chosen adds 1 once BookVar 201 reaches 10. v =
  // 300 does the same for regime 1.
  const auto build = [] {
    game.EventCount = 0;
    game.RegimePP[1] = game.RegimePP[2] = 0;
    for (int b = 0; b <= kMaxBookVars; ++b) game.BookVar[b] = 0;
    for (int v : {200, 300}) {
      const int reward = addEvent(2);
      game.EventBookVar[reward] = v;
      game.EventBookVarMin[reward] = 1;
      game.EventData[reward][1] = v == 200 ? 2 : 1;
      game.EventData[reward][2] = 1000;
      const int count = addEvent(3);
      game.EventData[count][1] = v;
      game.EventData[count][2] = 1;
      const int choice = addEvent(4);
      game.EventShowReg1[choice] = 2;  // a computer regime answers at once
      game.EventData[choice][1] = v + 1;
      game.EventData[choice][6] = 5;
      const int chosen = addEvent(2);
      game.EventBookVar[chosen] = v + 1;
      game.EventBookVarMin[chosen] = 10;
      game.EventData[chosen][1] = v == 200 ? 2 : 1;
      game.EventData[chosen][2] = 1;
    }
  };
  // Records regime 1's points, then regime 2's, after each of four rounds. For regime 2 played
  // straight on: round 1 gives 0, round 2 fires reward and chosen for 1001, and rounds 3 and 4
  // reach 2002 and 3003.
  const auto play = [&](bool saveBetweenRounds) {
    build();
    std::vector<int32_t> points;
    for (int turn = 1; turn <= 4; ++turn) {
      game.Turn = turn;
      doScenarioEvents();
      points.push_back(game.RegimePP[1]);
      points.push_back(game.RegimePP[2]);
      if (saveBetweenRounds) {
        EXPECT_TRUE(saveGameTo(folder.path() / "between.vh1"));
        onlyclear();
        EXPECT_TRUE(loadGame(folder.path() / "between.vh1"));
      }
    }
    return points;
  };
  const std::vector<int32_t> playedOn = play(false);
  const std::vector<int32_t> savedAndLoaded = play(true);
  EXPECT_EQ(savedAndLoaded, playedOn);
  // The last entry is regime 2's points after round 4, 3003 by that trace.
  EXPECT_GT(playedOn.back(), 0) << "the variables the file keeps count on";
}

}  // namespace
