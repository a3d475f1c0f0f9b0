// The officer pool: what buying costs and where it stops, what a new
// commander does to his unit, firing, and the editor's changes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/officer_pool_rules.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/scenario_fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

using Strings = std::vector<std::string>;

class OfficerPoolTest : public ::testing::Test {
protected:
  // Every test starts from a 10 by 10 game in which regime 1 has 12 political points. It has one
  // unit at hex 3,4 with supply 20, and that unit is selected. Regime 2 exists with another
  // portrait set. Loops call SetUp again, so each case begins from this same state.
  void SetUp() override {
    resetUnitTestGame(10, 10);
    randomize(99);
    addTestRegime(1, {.portraitSet = 1});
    addTestRegime(2, {.portraitSet = 2});
    game.CurrentRegime = 1;
    game.RegimePP[1] = 12;
    unit = addTestUnit(1, 0, 3, 4);
    game.UnitSupply[unit] = 20;
    select(3, 4, 1);
    // A fresh OfficerPoolRules drops the rows, selection and captions that an earlier test or loop
    // case left behind.
    officerPoolDialog() = OfficerPoolRules{};
  }

  static void select(int32_t x, int32_t y, int32_t slot) {
    game.SelX = x;
    game.SelY = y;
    game.SelSlot = slot;
  }

  // An officer record of a regime, in the pool or commanding a unit.
  static int32_t officer(int32_t o, int32_t regime, const std::string& name, int32_t commands = 0) {
    // With commands 0 the officer goes into the pool. With a unit number he is marked out of the
    // pool and set as that unit's officer. Every officer gets portrait 11, land 5, sea 3, air 7,
    // fame 0 and retreat 45, and the display tests read these values back.
    game.OfficerRegime[o] = regime;
    game.OfficerName[o] = name;
    game.OfficerInPool[o] = commands == 0 ? 1 : 0;
    game.OfficerPortrait[o] = 11;
    game.OfficerLandSkill[o] = 5;
    game.OfficerSeaSkill[o] = 3;
    game.OfficerAirSkill[o] = 7;
    game.OfficerFame[o] = 0;
    game.OfficerRetreat[o] = 45;
    if (commands > 0) game.UnitOfficer[commands] = o;
    // OfficerCount is only raised. Making officer 7 before officer 3 leaves the count at 7.
    if (o > game.OfficerCount) game.OfficerCount = o;
    return o;
  }

  // Scans the whole officer table for records of the regime whose pool flag is 1. Commanders and
  // other regimes' officers are not counted. A fired officer has regime 0, so he drops out even
  // though his flag stays 1.
  static int32_t poolSize(int32_t regime) {
    int32_t n = 0;
    for (int32_t o = 1; o <= kMaxOfficers; ++o) n += game.OfficerRegime[o] == regime && game.OfficerInPool[o] == 1;
    return n;
  }

  OfficerPoolRules& dialog() { return officerPoolDialog(); }
  // Opens the pool with the row of pool officer o selected.
  void openOn(int32_t o) {
    // rowOfficer keeps a 0 at index 0, so list row i shows officer rowOfficer[i + 1]. If o is not
    // in the pool, List1Index keeps the value doPool gave it. List1_Click then fills the details
    // for that row.
    dialog().doPool();
    for (std::size_t r = 1; r < dialog().rowOfficer.size(); ++r)
      if (dialog().rowOfficer[r] == o) dialog().List1Index = static_cast<int>(r) - 1;
    dialog().List1_Click();
  }

  // Tests that make no ScriptedFrontend of their own read messages and calls from fe.
  ScriptedFrontend fe;
  int32_t unit = 0;
};

// The list is sorted by officer number, so Piet Hals (3) comes before Jan Vos (7) even though he
// was made later. The enemy's officer and the commander are left out. doPool selects row 0, so
// List2 shows the first officer. List3 shows the officer of the unit at the selection, and a
// negative fame takes the place of the second space.
TEST_F(OfficerPoolTest, ListsTheRegimesPoolInOfficerOrderAndShowsTheFirstAndTheMapOfficer) {
  officer(7, 1, "Jan Vos");
  officer(3, 1, "Piet Hals");
  officer(4, 2, "Enemy Man");
  officer(5, 1, "Commander", unit);
  game.OfficerFame[5] = -2;
  dialog().doPool();

  EXPECT_EQ(dialog().List1, (Strings{"Piet Hals", "Jan Vos"}));
  EXPECT_EQ(dialog().rowOfficer, (std::vector<int32_t>{0, 3, 7}));
  EXPECT_EQ(dialog().Label4, "(12pp available)");
  EXPECT_EQ(dialog().politicalPoints, "12");
  EXPECT_FALSE(dialog().editingButtonsShown);
  EXPECT_EQ(dialog().List1Index, 0);
  EXPECT_EQ(dialog().List2, (Strings{"Piet Hals", "LAND:  5", "SEA:  3", "AIR:  7", "FAME:  0", "RETREAT:  45"}));
  EXPECT_EQ(dialog().Picture3, 11);
  EXPECT_EQ(dialog().List3, (Strings{"Commander", "LAND:  5", "SEA:  3", "AIR:  7", "FAME: -2", "RETREAT:  45"}));
  EXPECT_EQ(dialog().Picture1, 11);
}

// Portrait 201 lies above the 1 to 200 range that the portrait editor accepts, so Picture3 stays 0
// while the name still shows. A unit without an officer gets one line in List3. A hex without a
// unit gets an empty List3 and no picture.
TEST_F(OfficerPoolTest, AMapUnitWithoutOfficerSaysSoAndAPortraitOutsideTheFacesDrawsNothing) {
  officer(2, 1, "Odd Face");
  game.OfficerPortrait[2] = 201;
  dialog().doPool();
  EXPECT_EQ(dialog().List3, Strings{"No officer attached to unit."});
  EXPECT_EQ(dialog().Picture3, 0);
  EXPECT_EQ(dialog().List2.front(), "Odd Face");

  select(5, 5, 1);  // no unit there
  dialog().doPool();
  EXPECT_TRUE(dialog().List3.empty());
  EXPECT_EQ(dialog().Picture1, 0);
}

// The limit of 50 is checked before the points, so 50 in the pool with 100 points is refused with
// the limit message. 49 in the pool with 1 point buys, leaving 0. Zero and negative points are
// refused. After a buy the list is refilled, the selection is -1 and the details are empty.
TEST_F(OfficerPoolTest, BuyingCostsOnePointAndStopsAtFiftyBeforeThePointsAreLookedAt) {
  struct Case {
    int32_t inPool;
    int32_t points;
    std::optional<std::string> message;
  };
  for (const Case& c : {Case{49, 1, std::nullopt}, Case{50, 100, "Max 50 officers in pool."},
                        Case{0, 0, "Not enough PP to buy"}, Case{10, -3, "Not enough PP to buy"}}) {
    SCOPED_TRACE(c.inPool);
    SetUp();
    ScriptedFrontend ui;
    for (int32_t k = 1; k <= c.inPool; ++k) officer(k, 1, "Pool " + std::to_string(k));
    // Officers in command and the other regime's pool do not count.
    officer(c.inPool + 1, 1, "Commander", unit);
    officer(c.inPool + 2, 2, "Enemy");
    game.RegimePP[1] = c.points;
    dialog().doPool();
    dialog().Command7_Click();
    if (c.message) {
      EXPECT_EQ(ui.messages(), Strings{*c.message});
      EXPECT_EQ(game.RegimePP[1], c.points);
      EXPECT_EQ(poolSize(1), c.inPool);
    } else {
      EXPECT_TRUE(ui.messages().empty());
      EXPECT_EQ(game.RegimePP[1], c.points - 1);
      EXPECT_EQ(poolSize(1), c.inPool + 1);
      EXPECT_EQ(dialog().List1.size(), static_cast<std::size_t>(c.inPool + 1));
      EXPECT_EQ(dialog().Label4, "(0pp available)");
      EXPECT_EQ(dialog().List1Index, -1);
      EXPECT_TRUE(dialog().List2.empty());
    }
  }
}

TEST_F(OfficerPoolTest, AnOfficerWhoCannotBeMadeCostsNothing) {
  game.RegimePortraitSet[1] = 6;  // a set with no faces
  // Making the officer fails, and the point is not taken, so the charge happens only once an
  // officer exists.
  dialog().doPool();
  dialog().Command7_Click();
  EXPECT_EQ(fe.messages(), Strings{"There is no single portrait for this people.. bad scenarioset design! quiting make officer."});
  EXPECT_EQ(game.RegimePP[1], 12);
  EXPECT_EQ(poolSize(1), 0);
}

// The expectations trace the swap rules. Readiness drops by 15 but ends at least 10: 20 gives 10,
// 60 gives 45, 100 gives 85, and 5 is raised to 10. Disruption rises by the engine variable and is
// capped at 100: 70 + 50 gives 100. MP goes to 0, and a map redraw is requested.
TEST_F(OfficerPoolTest, ANewCommanderStopsTheUnitCostsReadinessAndDisruptsIt) {
  struct Case {
    int32_t readiness, disruption, readinessAfter, disruptionAfter;
  };
  for (const Case& c : {Case{20, 0, 10, 50}, Case{60, 10, 45, 60}, Case{100, 70, 85, 100}, Case{5, 0, 10, 50}}) {
    SCOPED_TRACE(c.readiness);
    SetUp();
    ScriptedFrontend ui;
    // The engine variable sets how much disruption a new commander adds, 50 here.
    setEngineVar(Ev::NewCommanderDisruption, 50);
    officer(4, 1, "New Man");
    game.UnitReadiness[unit] = c.readiness;
    game.UnitDisruption[unit] = c.disruption;
    game.UnitMP[unit] = 30;
    openOn(4);
    dialog().Command2_Click();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(game.UnitOfficer[unit], 4);
    EXPECT_EQ(game.OfficerInPool[4], 0);
    EXPECT_EQ(game.UnitMP[unit], 0);
    EXPECT_EQ(game.UnitReadiness[unit], c.readinessAfter);
    EXPECT_EQ(game.UnitDisruption[unit], c.disruptionAfter);
    EXPECT_EQ(dialog().List3.front(), "New Man");
    EXPECT_TRUE(dialog().List1.empty());  // a unit without officer sent nobody back
    EXPECT_TRUE(ui.called(ScriptedFrontend::Kind::RedrawMap));
  }
}

// Old Man returns to the pool. The refilled list holds only him, since New Man now commands, and
// the selection and details are cleared.
TEST_F(OfficerPoolTest, TheFormerCommanderGoesBackToThePool) {
  officer(2, 1, "Old Man", unit);
  officer(6, 1, "New Man");
  openOn(6);
  dialog().Command2_Click();
  EXPECT_EQ(game.UnitOfficer[unit], 6);
  EXPECT_EQ(game.OfficerInPool[2], 1);
  EXPECT_EQ(dialog().List1, Strings{"Old Man"});
  EXPECT_EQ(dialog().List1Index, -1);
  EXPECT_TRUE(dialog().List2.empty());
}

// The checks run in order: a pool row first, then a unit at the selection, then its owner, then
// its supply. An empty hex without a row still gets the no-officer message. No case touches any
// unit's officer, its readiness of 100 or its disruption of 0.
TEST_F(OfficerPoolTest, ASwapIsRefusedInOrderAndChangesNothing) {
  const int32_t enemy = addTestUnit(2, 0, 6, 6);
  game.UnitSupply[enemy] = 20;
  const int32_t cutOff = addTestUnit(1, 0, 7, 7);
  game.UnitSupply[cutOff] = 0;
  struct Case {
    bool poolRow;
    int32_t x, y;
    std::string message;
  };
  for (const Case& c : {Case{false, 3, 4, "No officer selected"},
                        Case{false, 5, 5, "No officer selected"},
                        Case{true, 5, 5, "You selected no unit before going to the officerpool."},
                        Case{true, 6, 6, "You can only change officers of your own units"},
                        Case{true, 7, 7, "You cannot replace an officer in a unit that is out of supply"}}) {
    SCOPED_TRACE(c.message);
    fe.clearCalls();
    officer(9, 1, "Waiting");
    select(c.x, c.y, 1);
    if (c.poolRow) openOn(9);
    else {
      dialog().doPool();
      // doPool selects row 0 when the pool is not empty, so the no-row cases force -1 afterwards.
      dialog().List1Index = -1;
    }
    dialog().Command2_Click();
    EXPECT_EQ(fe.messages(), Strings{c.message});
    for (int32_t u : {unit, enemy, cutOff}) {
      EXPECT_EQ(game.UnitOfficer[u], 0);
      EXPECT_EQ(game.UnitReadiness[u], 100);
      EXPECT_EQ(game.UnitDisruption[u], 0);
    }
    EXPECT_EQ(game.OfficerInPool[9], 1);
  }
}

// In edit mode with regime 0, doPool takes the selected unit's regime (2) and shows that regime's
// pool and points. A swap then skips the supply test, since supply is 0. Readiness still drops 15
// (50 gives 35), but disruption gets nothing added and is only cut from 130 to 100. Command1 puts
// the regime back to 0 and redraws the info panel.
TEST_F(OfficerPoolTest, EditingWorksForTheSelectedUnitsRegimeWithoutSupplyTestOrDisruption) {
  game.EditMode = 1;
  game.CurrentRegime = 0;
  const int32_t foreign = addTestUnit(2, 0, 6, 6);
  game.UnitSupply[foreign] = 0;
  game.UnitDisruption[foreign] = 130;
  game.UnitReadiness[foreign] = 50;
  game.RegimePP[2] = 7;
  officer(3, 2, "Their Man");
  officer(4, 1, "Our Man");
  select(6, 6, 1);
  dialog().doPool();
  EXPECT_EQ(game.CurrentRegime, 2);
  EXPECT_TRUE(dialog().editingButtonsShown);
  EXPECT_EQ(dialog().List1, Strings{"Their Man"});
  EXPECT_EQ(dialog().Label4, "(7pp available)");

  // doPool already selected row 0, Their Man, so the swap needs no openOn.
  dialog().Command2_Click();
  EXPECT_TRUE(fe.messages().empty());
  EXPECT_EQ(game.UnitOfficer[foreign], 3);
  EXPECT_EQ(game.UnitReadiness[foreign], 35);
  EXPECT_EQ(game.UnitDisruption[foreign], 100);  // only held at 100

  dialog().Command3_Click();  // ADD OFFICER: free
  EXPECT_EQ(poolSize(2), 1);
  EXPECT_EQ(game.RegimePP[2], 7);
  dialog().Command7_Click();  // buying still costs a point
  EXPECT_EQ(poolSize(2), 2);
  EXPECT_EQ(game.RegimePP[2], 6);

  dialog().Command1_Click();
  EXPECT_EQ(game.CurrentRegime, 0);
  EXPECT_TRUE(fe.called(ScriptedFrontend::Kind::RedrawInfoPanel));
}

// No unit at 5,5 leaves the regime at 0, and nothing is listed. Neither add nor buy makes an
// officer: slot 2 stays empty, OfficerCount stays 1, and no message is shown.
TEST_F(OfficerPoolTest, EditingOnAnEmptySlotHasNoPoolAndMakesNobody) {
  game.EditMode = 1;
  officer(1, 0, "");  // a deleted officer keeps his pool flag
  select(5, 5, 1);
  dialog().doPool();
  EXPECT_EQ(game.CurrentRegime, 0);
  EXPECT_TRUE(dialog().List1.empty());
  dialog().Command3_Click();
  dialog().Command7_Click();
  EXPECT_EQ(game.OfficerRegime[2], 0);
  EXPECT_EQ(game.OfficerCount, 1);
  EXPECT_TRUE(fe.messages().empty());
}

TEST_F(OfficerPoolTest, AddingInAGameIsRefused) {
  dialog().doPool();
  // Outside edit mode, add only shows the refusal; no officer is made.
  dialog().Command3_Click();
  EXPECT_EQ(fe.messages(), Strings{"Only in edit mode. sorry if button is still there"});
  EXPECT_EQ(poolSize(1), 0);
}

// Firing sets the regime to 0 and clears the name, while the pool flag stays 1. The list is
// refilled without him and the details are cleared. Without a selection, firing only shows a
// message, and Command6 does nothing.
TEST_F(OfficerPoolTest, FiringDeletesThePoolOfficerForGoodAndNeedsASelection) {
  officer(2, 1, "Leaving");
  officer(3, 1, "Staying");
  openOn(2);
  dialog().Command8_Click();
  EXPECT_EQ(fe.messages(), Strings{"Officer is fired and will never return"});
  EXPECT_EQ(game.OfficerRegime[2], 0);
  EXPECT_EQ(game.OfficerName[2], "");
  EXPECT_EQ(game.OfficerInPool[2], 1);
  EXPECT_EQ(dialog().List1, Strings{"Staying"});
  EXPECT_TRUE(dialog().List2.empty());

  fe.clearCalls();
  dialog().List1Index = -1;
  dialog().Command8_Click();
  EXPECT_EQ(fe.messages(), Strings{"No officer selected"});
  EXPECT_EQ(game.OfficerRegime[3], 1);

  dialog().Command6_Click();  // Delete with no row: nothing
  EXPECT_EQ(game.OfficerRegime[3], 1);
}

// The cases run in order without SetUp. Once "200" is stored, each refused or cancelled case is
// checked against 200. "7.5" is taken as 8. The prompt text is also the refusal message. A cancel
// gives no message and no change.
TEST_F(OfficerPoolTest, ChangeSpriteTakesOnlyAFaceOfTheSet) {
  game.EditMode = 1;
  officer(2, 1, "Face");
  struct Case {
    std::optional<std::string> typed;
    int32_t portrait;
    bool refused;
  };
  for (const Case& c : {Case{"7", 7, false}, Case{"7.5", 8, false}, Case{"200", 200, false}, Case{"0", 200, true},
                        Case{"", 200, true}, Case{"201", 200, true}, Case{"-4", 200, true},
                        Case{std::nullopt, 200, false}}) {
    SCOPED_TRACE(c.typed.value_or("cancel"));
    fe.clearCalls();
    openOn(2);
    fe.inputAnswers = {c.typed};
    dialog().Command4_Click();
    EXPECT_EQ(fe.callsOf(ScriptedFrontend::Kind::Input).at(0).text, "Give correct existing number btwn min 1- max200");
    EXPECT_EQ(game.OfficerPortrait[2], c.portrait);
    EXPECT_EQ(fe.messages(), c.refused ? Strings{"Give correct existing number btwn min 1- max200"} : Strings{});
  }
}

// The name comes from an ItemText box and the five numbers from Input boxes. "9.5" gives 10, "abc"
// gives 0 and "-3" is kept negative. The refreshed list shows the new name.
TEST_F(OfficerPoolTest, ChangeStatsAsksSixBoxesAndStoresEachAnswer) {
  game.EditMode = 1;
  officer(2, 1, "Old Name");
  openOn(2);
  fe.inputAnswers = {"Karel Doorman", "8", "9.5", "abc", "-3", "99999999999"};
  dialog().Command5_Click();
  EXPECT_EQ(fe.callsOf(ScriptedFrontend::Kind::ItemText).at(0).text, "Name");
  Strings prompts;
  for (const auto& call : fe.callsOf(ScriptedFrontend::Kind::Input)) prompts.push_back(call.text);
  EXPECT_EQ(prompts, (Strings{"Land", "Sea", "Air", "Fame", "Retreat"}));
  EXPECT_EQ(game.OfficerName[2], "Karel Doorman");
  EXPECT_EQ(game.OfficerLandSkill[2], 8);
  EXPECT_EQ(game.OfficerSeaSkill[2], 10);
  EXPECT_EQ(game.OfficerAirSkill[2], 0);
  EXPECT_EQ(game.OfficerFame[2], -3);
  EXPECT_EQ(game.OfficerRetreat[2], 45);  // beyond 32 bits: kept
  EXPECT_EQ(dialog().List1, Strings{"Karel Doorman"});

  // A cancel ends the questions; what was answered stays.
  openOn(2);
  // The third answer is cancelled, so Sea keeps the 10 from the first round.
  fe.inputAnswers = {"Kees", "2", std::nullopt};
  dialog().Command5_Click();
  EXPECT_EQ(game.OfficerName[2], "Kees");
  EXPECT_EQ(game.OfficerLandSkill[2], 2);
  EXPECT_EQ(game.OfficerSeaSkill[2], 10);
}

// The pool is empty, so Command9 acts on the unit's officer. Land, sea and air become 5 and
// retreat 50, fame stays 40, and List3 is refreshed.
TEST_F(OfficerPoolTest, AverageStatsForTheMapOfficerKeepHisFame) {
  game.EditMode = 1;
  officer(2, 1, "Hero", unit);
  game.OfficerFame[2] = 40;
  game.OfficerLandSkill[2] = 9;
  dialog().doPool();
  dialog().Command9_Click();
  EXPECT_EQ(game.OfficerLandSkill[2], 5);
  EXPECT_EQ(game.OfficerSeaSkill[2], 5);
  EXPECT_EQ(game.OfficerAirSkill[2], 5);
  EXPECT_EQ(game.OfficerRetreat[2], 50);
  EXPECT_EQ(game.OfficerFame[2], 40);
  EXPECT_EQ(dialog().List3.at(1), "LAND:  5");
}

// Row 1099 maps through rowOfficer[1100] to officer 1100, and firing then deletes that same
// record.
TEST_F(OfficerPoolTest, APoolOfMoreThanAThousandMapsEveryRow) {
  for (int32_t o = 1; o <= 1200; ++o) officer(o, 1, "Officer " + std::to_string(o));
  dialog().doPool();
  ASSERT_EQ(dialog().List1.size(), 1200u);
  dialog().List1Index = 1099;
  dialog().List1_Click();
  EXPECT_EQ(dialog().List2.front(), "Officer 1100");
  dialog().Command8_Click();
  EXPECT_EQ(game.OfficerRegime[1100], 0);
}

TEST_F(OfficerPoolTest, ChangeStatsStoresTheNameAsALoadGivesItBack) {
  game.EditMode = 1;
  officer(2, 1, "Old Name");
  openOn(2);
  // The three leading spaces are dropped and the name is cut to 255 characters. The cancelled
  // second box ends the questions, and a save and load gives the same name back.
  fe.inputAnswers = {"   " + std::string(300, 'K'), std::nullopt};
  dialog().Command5_Click();
  EXPECT_EQ(game.OfficerName[2], std::string(255, 'K'));
  EXPECT_EQ(game.OfficerName[2], savedAndLoaded()->OfficerName[2]);
}

}  // namespace
