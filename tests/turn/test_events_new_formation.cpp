/*
 * Checks the new-formation scenario event, which places one unit of a chosen regime on or beside a
 * chosen hex. Each test sets owners, stacks and the event's data fields, runs doScenarioEvents,
 * and reads whether the event fired and what unit and officer it made. The first fixture keeps one
 * event whose D1 and D2 give the hex and D13 the regime. The second fixture builds a real map with
 * buildAiMap and places whole formations, to check that the new unit never joins a stack of
 * another regime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/random.h"
#include "scenario_file/load_game.h"
#include "scenario_file/save_game.h"
#include "support/ai_map_builder.h"
#include "support/fixtures.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/new_game_fixture.h"
#include "support/scripted_frontend.h"
#include "turn/scenario_events.h"

namespace {

// Hex (5, 5) lies in an odd row; its neighbours in directions 1..6 are
// (5, 4), (6, 4), (6, 5), (6, 6), (5, 6) and (4, 5).
class NewFormationEventTest : public NewGameTest {
 protected:
  // Every test starts from the same state: three regimes with 20 political points each, turn 2
  // with regime 1 to move, and one new-formation event aimed at hex (5, 5) for regime 3.
  void SetUp() override {
    NewGameTest::SetUp();
    resetRandom();
    game.RegimeCount = 3;
    for (int r = 1; r <= 3; ++r) {
      game.RegimePeople[r] = 1;
      game.RegimeFormationName[r] = "Corps";
      // With 20 points, a land unit costing 7 leaves 20 - 7 = 13, as the first test expects.
      game.RegimePP[r] = 20;
    }
    // Each regime's RegimePeople is 1, so this is the only name an officer can be drawn from.
    game.PeopleFirstName[1][1] = "Anna";
    game.PeopleLastName[1][1] = "Berg";
    game.Turn = 2;
    game.CurrentRegime = 1;
    // Types 20, 22, 24 and 26 are of the classes of troop slots 1..4.
    game.TypeCount = 30;
    // Sets TypeClass[20] = 1, [22] = 2, [24] = 3 and [26] = 4, so an even type k in D20..D27
    // matches the class of the slot it is given for.
    for (int slot = 1; slot <= 4; ++slot) game.TypeClass[18 + 2 * slot] = slot;

    // e is remembered so that data() and fired() address this event.
    e = ++game.EventCount;
    game.EventType[e] = kEventNewFormation;
    game.EventStory[e] = "Reinforcements arrive";
    data(1) = 5;
    data(2) = 5;
    data(13) = 3;
  }

  // Returns a reference, so assigning to data(k) writes the event's field Dk.
  int32_t& data(int k) { return game.EventData[e][k]; }
  // The event has fired only if it is marked with the current turn; an unfired event keeps 0,
  // which never equals turn 2.
  bool fired() const { return game.EventFiredTurn[e] == game.Turn; }
  int nextUnit = 100;
  // Puts `units` new units of `regime` into slots 1..units of the hex. It always starts at slot 1,
  // and unit numbers count up from 100. UnitCount is raised to cover each new unit.
  void fill(int x, int y, int units, int regime = 3) {
    for (int s = 1; s <= units; ++s) {
      const int u = nextUnit++;
      game.UnitRegime[u] = regime;
      game.UnitInfQty[u] = 1;
      game.HexUnit[x][y][s] = u;
      if (game.UnitCount < u) game.UnitCount = u;
    }
  }

  int e = 0;
  ScriptedFrontend ui;
};

// D4 gives the theater, D5 readiness, D6 experience, D7 the officer's portrait, D8..D12 its land,
// air and sea skills, retreat and fame, and D20..D27 the type and quantity of the four troop
// slots. String 1 names the unit and string 2 its officer. Slots 1 and 2 are taken, so the unit
// lands in slot 3, and the selection points to it. Theater 0 pays CostLandUnit: 20 - 7 = 13. The
// moving regime stays 1.
TEST_F(NewFormationEventTest, OwnedHexWithTwoUnitsGetsTheFormationAsThird) {
  game.HexOwner[5][5] = 3;
  fill(5, 5, 2);
  setEngineVar(Ev::CostLandUnit, 7);
  data(4) = 0;
  data(5) = 80;
  data(6) = 40;
  data(7) = 12;
  data(8) = 6;
  data(9) = 5;
  data(10) = 4;
  data(11) = 3;
  data(12) = 2;
  for (int k = 20; k <= 27; ++k) data(k) = k;
  game.EventString[e][1] = "1st Guards";
  game.EventString[e][2] = "Carl Dahl";

  doScenarioEvents();

  ASSERT_TRUE(fired());
  const int u = game.HexUnit[5][5][3];
  ASSERT_GT(u, 0);
  EXPECT_EQ(game.UnitRegime[u], 3);
  EXPECT_EQ(game.UnitTheater[u], 0);
  EXPECT_EQ(game.UnitReadiness[u], 80);
  EXPECT_EQ(game.UnitXP[u], 40);
  EXPECT_EQ(game.UnitName[u], "1st Guards");
  EXPECT_EQ(game.UnitInfType[u], 20);
  EXPECT_EQ(game.UnitInfQty[u], 21);
  EXPECT_EQ(game.UnitMobType[u], 22);
  EXPECT_EQ(game.UnitMobQty[u], 23);
  EXPECT_EQ(game.UnitArtType[u], 24);
  EXPECT_EQ(game.UnitArtQty[u], 25);
  EXPECT_EQ(game.UnitArmType[u], 26);
  EXPECT_EQ(game.UnitArmQty[u], 27);
  EXPECT_EQ(game.RegimePP[3], 13);
  EXPECT_EQ(game.CurrentRegime, 1);
  EXPECT_EQ(game.SelX, 5);
  EXPECT_EQ(game.SelY, 5);
  EXPECT_EQ(game.SelSlot, 3);

  const int o = game.UnitOfficer[u];
  ASSERT_GT(o, 0);
  EXPECT_EQ(game.OfficerName[o], "Carl Dahl");
  EXPECT_EQ(game.OfficerLandSkill[o], 6);
  EXPECT_EQ(game.OfficerAirSkill[o], 5);
  EXPECT_EQ(game.OfficerSeaSkill[o], 4);
  EXPECT_EQ(game.OfficerRetreat[o], 3);
  EXPECT_EQ(game.OfficerFame[o], 2);
  EXPECT_EQ(game.OfficerPortrait[o], 12);
}

// Theater 2 pays CostAirUnit with no floor: 2 - 9 = -7.
TEST_F(NewFormationEventTest, PoliticalPointsMayFallBelowZero) {
  game.HexOwner[5][5] = 3;
  game.RegimePP[3] = 2;
  setEngineVar(Ev::CostAirUnit, 9);
  data(4) = 2;
  doScenarioEvents();
  ASSERT_TRUE(fired());
  EXPECT_EQ(game.RegimePP[3], -7);
  EXPECT_EQ(game.UnitTheater[game.HexUnit[5][5][1]], 2);
}

// "RaNdOm", the one-letter "x" and the empty string all give the drawn name "Anna Berg".
// EventFiredTurn is reset so the event fires again on each pass. Each pass adds a unit in the next
// free slot, which SelSlot then names.
TEST_F(NewFormationEventTest, OfficerKeepsTheDrawnNameForRandomOrShortNames) {
  game.HexOwner[5][5] = 3;
  for (const std::string name : {"RaNdOm", "x", ""}) {
    game.EventString[e][2] = name;
    game.EventFiredTurn[e] = 0;
    doScenarioEvents();
    ASSERT_TRUE(fired());
    const int u = game.HexUnit[5][5][game.SelSlot];
    ASSERT_GT(game.UnitOfficer[u], 0) << name;
    EXPECT_EQ(game.OfficerName[game.UnitOfficer[u]], "Anna Berg") << name;
  }
}

// Neighbours are tried in direction order. (5, 4) is sea and (6, 4) mountains, so both are passed
// over. (6, 5) is full. (6, 6) is free land of regime 2 and takes the unit in slot 3, and its
// owner stays 2.
TEST_F(NewFormationEventTest, FullOwnedHexUsesTheFirstFreeLandNeighbourWhoeverOwnsIt) {
  game.HexOwner[5][5] = 3;
  fill(5, 5, 3);
  game.HexLandscape[5][4] = 4;  // sea
  game.HexLandscape[6][4] = 6;  // mountains
  fill(6, 5, 3);                // full
  game.HexOwner[6][6] = 2;
  fill(6, 6, 2);
  doScenarioEvents();
  ASSERT_TRUE(fired());
  EXPECT_GT(game.HexUnit[6][6][3], 0);
  EXPECT_EQ(game.UnitRegime[game.HexUnit[6][6][3]], 3);
  EXPECT_EQ(game.HexOwner[6][6], 2);
}

// All six neighbours fail: (5, 4) and (6, 6) are sea, (6, 4) and (4, 5) mountains, and (6, 5) and
// (5, 6) full. No points are charged and EventFiredTurn stays 0.
TEST_F(NewFormationEventTest, NoPlaceMeansTheEventDoesNotFire) {
  game.HexOwner[5][5] = 3;
  fill(5, 5, 3);
  game.HexLandscape[5][4] = 4;
  game.HexLandscape[6][4] = 6;
  fill(6, 5, 3);
  game.HexLandscape[6][6] = 4;
  fill(5, 6, 3);
  game.HexLandscape[4][5] = 6;
  const int pp = game.RegimePP[3];
  doScenarioEvents();
  EXPECT_FALSE(fired());
  EXPECT_EQ(game.RegimePP[3], pp);
  EXPECT_EQ(game.EventFiredTurn[e], 0);
}

// D14 is 0 here, so a hex another regime owns makes no unit and keeps its owner.
TEST_F(NewFormationEventTest, ForeignHexNeedsTheOverride) {
  game.HexOwner[5][5] = 1;
  doScenarioEvents();
  EXPECT_FALSE(fired());
  EXPECT_EQ(game.HexUnit[5][5][1], 0);
  EXPECT_EQ(game.HexOwner[5][5], 1);
}

// With D14 set, the empty foreign hex changes to regime 3 and its HexSupplySHQ drops to 0.
TEST_F(NewFormationEventTest, OverrideTakesTheEmptyHexAndCutsItsTown) {
  game.HexOwner[5][5] = 1;
  game.HexSupplySHQ[5][5] = 7;
  data(14) = 1;
  doScenarioEvents();
  ASSERT_TRUE(fired());
  EXPECT_EQ(game.HexOwner[5][5], 3);
  EXPECT_EQ(game.HexSupplySHQ[5][5], 0);
  EXPECT_EQ(game.UnitRegime[game.HexUnit[5][5][1]], 3);
}

// (5, 5) holds a regime-1 unit, (5, 4) is sea and (6, 4) is occupied, so the first empty land
// neighbour is (6, 5). That hex changes owner and loses its HexSupplySHQ, and (5, 5) stays regime
// 1's.
TEST_F(NewFormationEventTest, OverrideOnAnOccupiedHexTakesTheFirstEmptyLandNeighbour) {
  game.HexOwner[5][5] = 1;
  fill(5, 5, 1, 1);
  game.HexLandscape[5][4] = 4;
  fill(6, 4, 1, 1);
  game.HexOwner[6][5] = 1;
  game.HexSupplySHQ[6][5] = 4;
  data(14) = 1;
  doScenarioEvents();
  ASSERT_TRUE(fired());
  EXPECT_EQ(game.HexOwner[5][5], 1);
  EXPECT_EQ(game.HexOwner[6][5], 3);
  EXPECT_EQ(game.HexSupplySHQ[6][5], 0);
  EXPECT_EQ(game.UnitRegime[game.HexUnit[6][5][1]], 3);
}

// The first four cases put the hex off the map (y = 0, x = 0, x = 21, y = 101). The last three
// give regime 0, regime 4 beyond RegimeCount 3, and regime 21. HexOwner[5][0] is 3, so the y = 0
// case fails on the map bounds and not on ownership.
TEST_F(NewFormationEventTest, HexOffTheMapOrRegimeOutsideTheGameDoesNotFire) {
  struct Case {
    int x, y, regime;
  } cases[] = {{5, 0, 3}, {0, 5, 3}, {21, 5, 3}, {5, 101, 3}, {5, 5, 0}, {5, 5, 4}, {5, 5, 21}};
  for (const Case& c : cases) {
    game.HexOwner[5][0] = 3;
    // The event hex is owned by the case's regime when that fits the owner range, so the regime
    // check alone decides.
    game.HexOwner[5][5] = c.regime >= 0 && c.regime <= 20 ? c.regime : 0;
    data(1) = c.x;
    data(2) = c.y;
    data(13) = c.regime;
    doScenarioEvents();
    EXPECT_FALSE(fired()) << c.x << "," << c.y << " regime " << c.regime;
  }
  EXPECT_EQ(game.HexUnit[5][0][1], 0);
  EXPECT_EQ(game.HexUnit[5][5][1], 0);
}

// The unit gets regime 3's tactical HQ with the smallest |dx| + |dy|. A tie goes to the one met
// first in a scan by rising x, and another regime's HQ is ignored even when nearer.
TEST_F(NewFormationEventTest, AttachesToTheNearestTacticalHeadquartersOnTheGrid) {
  game.HexOwner[5][5] = 3;
  auto thq = [&](int x, int y, int regime) {
    // Read before fill, which advances nextUnit, so u is the unit fill places.
    const int u = nextUnit;
    fill(x, y, 1, regime);
    game.UnitIsTHQ[u] = 1;
    return u;
  };
  thq(5, 8, 3);                  // |dx| + |dy| = 3
  const int first = thq(3, 5, 3);  // 2, met first in the scan (x = 3)
  thq(7, 5, 3);                  // 2, met later
  thq(5, 6, 1);                  // nearer, but another regime's
  doScenarioEvents();
  ASSERT_TRUE(fired());
  EXPECT_EQ(game.UnitHQ[game.HexUnit[5][5][1]], first);
}

TEST_F(NewFormationEventTest, WithoutHeadquartersTheFormationHasNone) {
  game.HexOwner[5][5] = 3;
  doScenarioEvents();
  ASSERT_TRUE(fired());
  EXPECT_EQ(game.UnitHQ[game.HexUnit[5][5][1]], 0);
}

// Every unit record up to kMaxUnits has a regime, so none is free. The event still counts as
// fired, places nothing and tells the user.
TEST_F(NewFormationEventTest, FullUnitTableFiresButMakesNothing) {
  game.HexOwner[5][5] = 3;
  for (int u = 1; u <= kMaxUnits; ++u) game.UnitRegime[u] = 2;
  game.UnitCount = kMaxUnits;
  ui.failOnUnusedAnswers = false;
  doScenarioEvents();
  EXPECT_TRUE(fired());
  EXPECT_EQ(game.HexUnit[5][5][1], 0);
  EXPECT_FALSE(ui.messages().empty());
}

// Each case breaks one field and must leave the event unfired, the hex empty and the points
// unchanged. Type 31 is beyond TypeCount 30.
TEST_F(NewFormationEventTest, UnitFieldsTheFileCannotKeepSkipTheEventAndTheGameStillSaves) {
  game.HexOwner[5][5] = 3;
  game.MapWidth = game.MapHeight = 10;
  struct Case {
    int field, value;
  } cases[] = {
      {4, 3},   {4, -1},  {4, 9},     // theater 0..2
      {5, 101}, {5, -1},            // readiness 0..100
      {6, 151}, {6, -1},            // experience 0..150
      {20, 31}, {20, 501},          // beyond the type table
      {20, 22}, {22, 20}, {26, 24}, // a type of another slot's class
      {21, -1}, {27, -5},           // a negative quantity
  };
  for (const Case& c : cases) {
    // Valid start for each case: every even field k holds type k, matching its slot's class, and
    // every quantity is 3.
    for (int k = 20; k <= 27; ++k) data(k) = k % 2 == 0 ? k : 3;
    data(4) = 0;
    data(5) = 50;
    data(6) = 50;
    data(c.field) = c.value;
    const int pp = game.RegimePP[3];
    doScenarioEvents();
    EXPECT_FALSE(fired()) << "D" << c.field << " = " << c.value;
    EXPECT_EQ(game.HexUnit[5][5][1], 0) << "D" << c.field << " = " << c.value;
    EXPECT_EQ(game.RegimePP[3], pp) << "D" << c.field << " = " << c.value;
  }

  // The limits themselves are kept.
  for (int k = 20; k <= 27; ++k) data(k) = k % 2 == 0 ? k : 3;
  // Now every field sits at its limit: theater 2, readiness 100, experience 150, infantry quantity
  // 0 and artillery type 0. The event must accept them.
  data(4) = 2;
  data(5) = 100;
  data(6) = 150;
  data(21) = 0;
  data(24) = 0;
  doScenarioEvents();
  ASSERT_TRUE(fired());
  const int u = game.HexUnit[5][5][1];
  ASSERT_GT(u, 0);
  EXPECT_EQ(game.UnitTheater[u], 2);
  EXPECT_EQ(game.UnitArtType[u], 0);

  // A save and load round trip shows the values the event wrote are ones the file keeps.
  TempProgramFolder folder;
  ASSERT_TRUE(saveGameTo(folder.path() / "events.vh1"));
  onlyclear();
  ASSERT_TRUE(loadGame(folder.path() / "events.vh1")) << "the game after the events loads back";
  EXPECT_EQ(game.UnitTheater[u], 2);
  EXPECT_EQ(game.UnitXP[u], 150);
}

// Hex (5, 5) of a map of regime 1's plains, with neighbours (5, 4), (6, 4),
// (6, 5), (6, 6), (5, 6) and (4, 5) in directions 1..6. Regime 2 holds the
// corner.
class NewFormationAmongOthersTest : public ::testing::Test {
 protected:
  // A 10x10 map of regime 1 with regime 2 in the corner (10, 10); the event asks for a regime-1
  // unit at (5, 5).
  void SetUp() override {
    buildAiMap({"1111111111", "1111111111", "1111111111", "1111111111", "1111111111", "1111111111",
                "1111111111", "1111111111", "1111111111", "1111111112"});
    game.Turn = 2;
    const int e = ++game.EventCount;
    game.EventType[e] = kEventNewFormation;
    game.EventStory[e] = "Reinforcements arrive";
    game.EventData[e][1] = 5;
    game.EventData[e][2] = 5;
    game.EventData[e][13] = 1;
  }
  // Reads event 1, the one SetUp adds.
  static bool fired() { return game.EventFiredTurn[1] == game.Turn; }
  // Where a unit stands that was not there before, (0, 0) when none is.
  static HexXY placed(const std::vector<int32_t>& before) {
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y)
        for (int s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[x][y][s];
          if (u > 0 && std::find(before.begin(), before.end(), u) == before.end()) return {x, y};
        }
    return {};
  }
  ScriptedFrontend ui;
};

// The garrison case sends the unit to (5, 4), the first neighbour. In the second case the own hex
// is full and (5, 4) and (6, 4) hold regime 2, so (6, 5) is next. In the last case every neighbour
// holds regime 2, so nothing is placed and the event does not fire.
TEST_F(NewFormationAmongOthersTest, TheFormationPassesOverHexesHoldingAnotherRegimesUnits) {
  struct Case {
    const char* what;
    std::vector<HexXY> own;     // a formation of regime 1 each
    std::vector<HexXY> others;  // a formation of regime 2 each
    HexXY wanted;
  } cases[] = {
      {"a garrison on the event hex", {}, {{5, 5}}, {5, 4}},
      {"a full hex beside another regime's stacks",
       {{5, 5}, {5, 5}, {5, 5}},
       {{5, 4}, {6, 4}, {6, 4}},
       {6, 5}},
      {"a full hex ringed by another regime's stacks",
       {{5, 5}, {5, 5}, {5, 5}},
       {{5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 5}},
       {0, 0}},
  };
  for (const Case& c : cases) {
    // SetUp runs again for each case to rebuild the map and the event.
    SetUp();
    std::vector<int32_t> before;
    for (const HexXY h : c.own) before.push_back(placeAiFormation(1, h.x, h.y));
    for (const HexXY h : c.others) before.push_back(placeAiFormation(2, h.x, h.y));
    doScenarioEvents();
    EXPECT_EQ(placed(before), c.wanted) << c.what;
    EXPECT_EQ(fired(), c.wanted.x != 0) << c.what;
    // Every occupied slot from 2 up must match slot 1's regime, so no stack anywhere mixes
    // regimes.
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y)
        for (int s = 2; s <= kStackSlots; ++s)
          if (game.HexUnit[x][y][s] > 0)
            EXPECT_EQ(game.UnitRegime[game.HexUnit[x][y][s]], game.UnitRegime[game.HexUnit[x][y][1]])
                << c.what << ": the stack at " << x << "," << y << " mixes regimes";
  }
}

}  // namespace
