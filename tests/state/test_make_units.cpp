/*
 * Checks makeFormation, makeTHQ, formationOrdinal and calcTypeCount: where a new unit lands, what
 * it is charged, how it is named, and what happens when it cannot be made. SetUp gives two regimes
 * with their own formation names, a price for each kind of unit, and a selected hex (4,6) for
 * regime 1, which holds 100 political points. The makers read these from the global game and put
 * the new unit into the selected hex's first free slot. A THQ asks the scripted front end for a
 * name unless the regime is run by the computer, and in the editor a unit goes to the hex's owner
 * free of charge. Full hexes, full unit tables and refused names are checked to change nothing.
 * Prices, points and counters near the 32-bit limits are checked to stop at the edge rather than
 * wrap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/make_units.h"
#include "support/scenario_fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

class MakeUnits : public ::testing::Test {
protected:
  // Each kind of unit has a different price (land 2, sea 3, air 4, THQ 5), so the remaining points
  // show which price was charged.
  void SetUp() override {
    resetUnitTestGame();
    addTestRegime(1, {.colour = 4, .formationName = "Bataljon"});
    addTestRegime(2, {.colour = 9, .people = 2, .portraitSet = 2, .formationName = "Brigade"});
    setEngineVar(Ev::CostLandUnit, 2);
    setEngineVar(Ev::CostSeaUnit, 3);
    setEngineVar(Ev::CostAirUnit, 4);
    setEngineVar(Ev::CostThq, 5);
    setEngineVar(Ev::NewUnitDisruption, 25);
    game.CurrentRegime = 1;
    game.RegimePP[1] = 100;
    game.SelX = 4;
    game.SelY = 6;
  }

  ScriptedFrontend ui;
};

TEST_F(MakeUnits, FormationInEachTheater) {
  struct Case {
    int32_t theater;
    int32_t cost;
  } cases[] = {{0, 2}, {1, 3}, {2, 4}};
  int32_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theater);
    const int32_t pp = game.RegimePP[1];
    // Emptied each round so the new unit always goes into slot 1 and SelSlot follows it.
    game.HexUnit[4][6] = {};
    const int32_t u = makeFormation(c.theater);
    ASSERT_GT(u, 0);
    ++n;
    // n follows the regime's formation counter, which each formation raises by one, ending at 3.
    EXPECT_EQ(game.UnitName[u], formationOrdinal(n) + " Bataljon");
    EXPECT_EQ(game.UnitRegime[u], 1);
    EXPECT_EQ(game.UnitTheater[u], c.theater);
    EXPECT_EQ(game.UnitIsTHQ[u], 0);
    EXPECT_EQ(game.UnitReadiness[u], 50);
    EXPECT_EQ(game.UnitXP[u], 25);
    EXPECT_EQ(game.UnitDisruption[u], 25);
    EXPECT_EQ(game.UnitMP[u], 0);
    EXPECT_EQ(game.UnitSprite[u], 204);
    // Theater 0 pays the land price of 2, theater 1 the sea price of 3, and theater 2 the air
    // price of 4.
    EXPECT_EQ(game.RegimePP[1], pp - c.cost);
    // Each formation gets a new officer of its own regime, one that is not left in the pool.
    const int32_t o = game.UnitOfficer[u];
    ASSERT_GT(o, 0);
    EXPECT_EQ(game.OfficerRegime[o], 1);
    EXPECT_EQ(game.OfficerInPool[o], 0);
    EXPECT_EQ(game.HexUnit[4][6][1], u);
    EXPECT_EQ(game.SelSlot, 1);
  }
  EXPECT_EQ(game.RegimeFormationCounter[1], 3);
}

TEST_F(MakeUnits, OrdinalsAndComputerTHQName) {
  // For a computer regime the THQ is not named through the box. It is numbered from the same
  // counter as formations, so after three formations it is the 4th.
  game.RegimeAI[1] = 1;
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    game.HexUnit[4][6] = {};
    names.push_back(game.UnitName[makeFormation(0)]);
  }
  // In the cases shown only 1 and 2 get their own suffixes; 3, 4, 11 and 21 all end in th.
  EXPECT_EQ(names, (std::vector<std::string>{"1st Bataljon", "2nd Bataljon", "3th Bataljon"}));
  game.HexUnit[4][6] = {};
  const int32_t thq = makeTHQ();
  ASSERT_GT(thq, 0);
  EXPECT_EQ(game.UnitName[thq], "4th THQ");
  EXPECT_EQ(formationOrdinal(11), "11th");
  EXPECT_EQ(formationOrdinal(21), "21th");
}

TEST_F(MakeUnits, NewUnitTakesFirstFreeStackSlot) {
  // Slots 1 and 2 are taken, so the new unit fills slot 3.
  addTestUnit(1, 0, 4, 6);
  addTestUnit(1, 0, 4, 6);
  const int32_t u = makeFormation(0);
  ASSERT_GT(u, 0);
  EXPECT_EQ(game.HexUnit[4][6][3], u);
  EXPECT_EQ(game.SelSlot, 3);
  EXPECT_EQ(game.SelHexUnits, 2);
}

TEST_F(MakeUnits, FullHexMakesNothing) {
  // Three units fill the hex. Neither maker may charge points, advance the counter, make an
  // officer or show a message.
  for (int i = 0; i < 3; ++i) addTestUnit(1, 0, 4, 6);
  const auto before = game.HexUnit[4][6];
  const int32_t counter = game.RegimeFormationCounter[1];
  EXPECT_EQ(makeFormation(0), 0);
  EXPECT_EQ(makeTHQ(), 0);  // refused before the name is asked for
  EXPECT_EQ(game.HexUnit[4][6], before);
  EXPECT_EQ(game.UnitRegime[4], 0);  // the record handed out stays free
  EXPECT_EQ(game.RegimePP[1], 100);
  EXPECT_EQ(game.RegimeFormationCounter[1], counter);
  EXPECT_EQ(game.OfficerCount, 0);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MakeUnits, FullUnitTableMakesNothing) {
  // Every record is owned, so none is free. Each maker refuses with one message, two in all, and
  // charges nothing.
  for (int u = 1; u <= kMaxUnits; ++u) game.UnitRegime[u] = 2;
  game.UnitCount = kMaxUnits;
  EXPECT_EQ(makeFormation(0), 0);
  EXPECT_EQ(makeTHQ(), 0);
  EXPECT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(game.HexUnit[4][6][1], 0);
  EXPECT_EQ(game.RegimePP[1], 100);
}

TEST_F(MakeUnits, PoliticalPointsMayGoNegative) {
  setEngineVar(Ev::CostLandUnit, 1);
  game.RegimePP[1] = 0;
  // Points have no floor at 0: a price of 1 taken from 0 leaves -1.
  ASSERT_GT(makeFormation(0), 0);
  EXPECT_EQ(game.RegimePP[1], -1);
}

// Prices and points that a file may set anywhere in 32 bits: a price below 0
// is charged as 0, and the points stop at their lowest value instead of
// wrapping round to the highest. The same for every kind of new unit.
TEST_F(MakeUnits, ChargesStopAtTheEdgesOf32Bits) {
  game.RegimeAI[1] = 1;  // a computer's THQ needs no name
  struct Maker {
    Ev price;
    int32_t (*make)();
  } makers[] = {{Ev::CostLandUnit, [] { return makeFormation(kLand); }},
                {Ev::CostSeaUnit, [] { return makeFormation(kNaval); }},
                {Ev::CostAirUnit, [] { return makeFormation(kAir); }},
                {Ev::CostThq, [] { return makeTHQ(); }}};
  // Each row gives the points, the price and the points after. INT32_MIN minus 2 stays at
  // INT32_MIN, and -5 minus INT32_MAX stops at INT32_MIN. The negative prices INT32_MIN, -7 and -1
  // charge nothing, so even INT32_MAX points stay put.
  struct Case {
    int32_t points;
    int32_t price;
    int32_t after;
  } cases[] = {{INT32_MIN, 2, INT32_MIN}, {-5, INT32_MAX, INT32_MIN}, {100, INT32_MIN, 100},
               {100, -7, 100},            {INT32_MAX, -1, INT32_MAX}, {100, 2, 98}};
  for (const Maker& m : makers) {
    for (const Case& c : cases) {
      // Emptied so every make finds slot 1 free; the computer setting above keeps makeTHQ from
      // waiting for a name.
      game.HexUnit[4][6] = {};
      game.RegimePP[1] = c.points;
      setEngineVar(m.price, c.price);
      ASSERT_GT(m.make(), 0);
      EXPECT_EQ(game.RegimePP[1], c.after)
          << "engine variable " << static_cast<int>(m.price) << " = " << c.price << ", points " << c.points;
    }
  }
}

// A formation counter a file set to its highest value stays there: the
// names repeat rather than turn negative.
TEST_F(MakeUnits, FormationCounterStopsAtItsHighestValue) {
  game.RegimeAI[1] = 1;
  // One below the top: the first formation lifts the counter to INT32_MAX, and later makes, the
  // THQ included, reuse that number.
  game.RegimeFormationCounter[1] = INT32_MAX - 1;
  EXPECT_EQ(game.UnitName[makeFormation(kLand)], "2147483647th Bataljon");
  EXPECT_EQ(game.UnitName[makeFormation(kLand)], "2147483647th Bataljon");
  EXPECT_EQ(game.UnitName[makeTHQ()], "2147483647th THQ");
  EXPECT_EQ(game.RegimeFormationCounter[1], INT32_MAX);
}

TEST_F(MakeUnits, EditingBelongsToHexOwnerAndCostsNothing) {
  // The editor runs with CurrentRegime 0 and takes the unit's regime from the hex owner, here
  // regime 2.
  game.EditMode = 1;
  game.CurrentRegime = 0;
  game.HexOwner[4][6] = 2;
  game.UnitDisruption[1] = 7;  // what the free record held
  const int32_t u = makeFormation(1);
  // Record 1 is the first free one.
  ASSERT_EQ(u, 1);
  EXPECT_EQ(game.UnitRegime[u], 2);
  EXPECT_EQ(game.UnitName[u], "1st Brigade");
  EXPECT_EQ(game.OfficerRegime[game.UnitOfficer[u]], 2);
  // The editor does not set disruption here, so the 7 the old record held is kept.
  EXPECT_EQ(game.UnitDisruption[u], 7);
  EXPECT_EQ(game.RegimePP[2], 0);
  EXPECT_EQ(game.CurrentRegime, 0);
}

// Every way out of the editor's creation hands CurrentRegime back as 0.
TEST_F(MakeUnits, EditingRestoresCurrentRegimeOnEveryPath) {
  game.EditMode = 1;
  game.HexOwner[4][6] = 2;
  struct Path {
    const char* name;
    std::function<int32_t()> make;
    std::function<void()> prepare;
  } paths[] = {
      {"formation made", [] { return makeFormation(0); }, [] {}},
      {"formation, full hex", [] { return makeFormation(0); },
       [] {
         for (int i = 0; i < 3; ++i) addTestUnit(2, 0, 4, 6);
       }},
      {"THQ made", [] { return makeTHQ(); }, [this] { ui.inputAnswers.push_back("Nordgruppe"); }},
      {"THQ, short name", [] { return makeTHQ(); }, [this] { ui.inputAnswers.push_back("N"); }},
      {"THQ, cancelled", [] { return makeTHQ(); }, [this] { ui.inputAnswers.push_back(std::nullopt); }},
      {"THQ, full hex", [] { return makeTHQ(); },
       [] {
         for (int i = 0; i < 3; ++i) addTestUnit(2, 0, 4, 6);
       }},
  };
  // Each path starts on an emptied hex with CurrentRegime 0; prepare then fills the hex or queues
  // the answer to the name box.
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    game.HexUnit[4][6] = {};
    p.prepare();
    game.CurrentRegime = 0;
    p.make();
    // Made, refused and cancelled alike must leave CurrentRegime at 0.
    EXPECT_EQ(game.CurrentRegime, 0);
  }
}

// A unit needs a regime: a neutral hex in the editor gets none.
TEST_F(MakeUnits, EditingRefusesNeutralHex) {
  game.EditMode = 1;
  game.CurrentRegime = 0;
  // 0 is neutral, and 99 is an owner SetUp never added; both are refused.
  for (int32_t owner : {0, 99}) {
    game.HexOwner[4][6] = owner;
    EXPECT_EQ(makeFormation(0), 0);
    EXPECT_EQ(game.HexUnit[4][6][1], 0);
    EXPECT_EQ(game.CurrentRegime, 0);
  }
}

TEST_F(MakeUnits, NamedTHQ) {
  // Only "Kampfgruppe Nord" of this answer is kept as the name.
  ui.inputAnswers.push_back("Kampfgruppe Nord-Ost 12");
  const int32_t thq = makeTHQ();
  ASSERT_GT(thq, 0);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Give a name to the new Tactical HQ.");
  // The name is stored as an item text, so its field refuses what would break one.
  EXPECT_EQ(ui.shown()[0].kind, ScriptedFrontend::Kind::ItemText);
  EXPECT_EQ(game.UnitName[thq], "Kampfgruppe Nord");
  EXPECT_EQ(game.UnitIsTHQ[thq], 1);
  EXPECT_EQ(game.UnitTheater[thq], 0);
  EXPECT_EQ(game.UnitSprite[thq], 224);
  EXPECT_EQ(game.UnitReadiness[thq], 50);
  EXPECT_EQ(game.UnitDisruption[thq], 25);
  EXPECT_GT(game.UnitOfficer[thq], 0);
  // 100 minus the THQ price of 5.
  EXPECT_EQ(game.RegimePP[1], 95);
  EXPECT_EQ(game.RegimeFormationCounter[1], 0);  // a named THQ takes no number
  EXPECT_EQ(game.HexUnit[4][6][1], thq);
  EXPECT_EQ(game.SelSlot, 1);
}

TEST_F(MakeUnits, THQNameLength) {
  struct Case {
    std::optional<std::string> answer;
    bool made;
  } cases[] = {{"Ab", true}, {"A", false}, {"", false}, {std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("<cancel>"));
    game.HexUnit[4][6] = {};
    ui.clearCalls();
    ui.inputAnswers.push_back(c.answer);
    const int32_t pp = game.RegimePP[1];
    const int32_t thq = makeTHQ();
    EXPECT_EQ(thq > 0, c.made);
    EXPECT_EQ(game.HexUnit[4][6][1] > 0, c.made);
    EXPECT_EQ(game.RegimePP[1], c.made ? pp - 5 : pp);
  }
}

// A THQ's name box cancelled, or answered with no name of two letters, takes
// no unit record: the file written afterwards is the one written before.
TEST_F(MakeUnits, ATHQNameNotGivenTakesNoUnitRecord) {
  addTestUnit(1, kLand, 2, 2);
  // The answer "    X" shows that leading blanks do not count toward the two letters.
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>(), std::optional<std::string>("N"), std::optional<std::string>("    X")}) {
    SCOPED_TRACE(answer.value_or("<cancel>"));
    // The scenario written before and after each refusal must match, so a refused name leaves no
    // record, count or other change that reaches the file.
    const std::string before = writeScenario(game);
    ui.inputAnswers.push_back(answer);
    EXPECT_EQ(makeTHQ(), 0);
    EXPECT_EQ(ui.last(ScriptedFrontend::Kind::ItemText)->text, "Give a name to the new Tactical HQ.");
    EXPECT_EQ(game.UnitCount, 1);
    EXPECT_TRUE(writeScenario(game) == before);
  }
  ui.inputAnswers.push_back("Nordgruppe");
  const int32_t thq = makeTHQ();
  // The named THQ then takes record 2, the next after the one unit added.
  EXPECT_EQ(thq, 2);
  EXPECT_EQ(game.UnitCount, 2);
  EXPECT_EQ(game.UnitName[thq], "Nordgruppe");
  EXPECT_EQ(game.HexUnit[4][6][1], thq);
}

TEST_F(MakeUnits, ReusedRecordDropsOldLinks) {
  // Placed at (0,0) and then freed by setting its regime to 0, so that makeFormation reuses it.
  const int32_t old = addTestUnit(1, 1, 0, 0);
  game.UnitCargo[old] = 17;
  game.UnitAttackX[old] = 3;
  game.UnitOfficer[old] = 55;
  game.UnitRegime[old] = 0;  // freed
  setTestPeople(1, {}, {});  // no officer can be made now
  const int32_t u = makeFormation(0);
  ASSERT_EQ(u, old);
  // The cargo, attack target and officer left from the old unit are cleared; the officer stays 0
  // because none could be made.
  EXPECT_EQ(game.UnitCargo[u], 0);
  EXPECT_EQ(game.UnitAttackX[u], 0);
  EXPECT_EQ(game.UnitOfficer[u], 0);
}

TEST(CalcTypeCount, WholeTroopsForPoints) {
  resetUnitTestGame();
  const int32_t t = addTestType({.cost = 100});
  // Only whole troops count: 250 points buy 2 at a cost of 100, and 99 points buy none.
  EXPECT_EQ(calcTypeCount(t, 250), 2);
  EXPECT_EQ(calcTypeCount(t, 99), 0);
  game.TypeCost[t] = 0;  // outside what the editor allows; buys nothing
  EXPECT_EQ(calcTypeCount(t, 250), 0);
}

TEST_F(MakeUnits, ATHQNameIsStoredAsALoadGivesItBack) {
  ui.inputAnswers.push_back("    Kampfgruppe Nord-Ost 12");
  const int32_t thq = makeTHQ();
  ASSERT_GT(thq, 0);
  EXPECT_EQ(game.UnitName[thq], "Kampfgruppe Nord");
  // savedAndLoaded writes the scenario and reads it back, and the name must come through
  // unchanged; the four leading blanks give the same name as the answer without them.
  EXPECT_EQ(game.UnitName[thq], savedAndLoaded()->UnitName[thq]);
  // Blanks are not a name: one letter after them makes nothing.
  ui.inputAnswers.push_back("     X");
  EXPECT_EQ(makeTHQ(), 0);
}

}  // namespace
