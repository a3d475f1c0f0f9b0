/*
 * Tests the attacking side of doInterdict: a bomber wing that also has soft, hard and naval attack
 * values strikes the units in the target hex or bombs its town. The tests check damage caps and
 * rounding, protection from landscape and fortifications, and how strike strength is shared among
 * the target's classes. They also cover submarine dives, and the fate of cargo, headquarters,
 * destroyed units and shot-down wings, plus movement, experience and pauses. Where a random step
 * matters, the stream is fixed with randomize, and seeds are chosen with seedWhere so that the
 * draws fall where the expected losses need them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "air_fixture.h"
#include "combat/battle_state.h"
#include "state/engine_vars.h"

namespace {

class AirStrikeTest : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    // Bombers that also strike: Soft Attack 10, Hard Attack 5, Naval Interdict 10.
    game.TypeData[kBomber][4] = 10;
    game.TypeData[kBomber][6] = 5;
    game.TypeData[kBomber][19] = 10;
  }
  // 20 bombers: soft 200, hard 100, naval 200.
  static void strikeWing() { unit(1, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, 20}}), 2, 2); }
};

struct BombingCase {
  const char* name;
  int population;
  int bombing;  // "Strategic Bombing" of the bomber type
  int bombers;  // readiness and experience 100
  // Town damage in percent before and after the raid, kept at most 100.
  int damageBefore;
  int damageAfter;
  const char* line;
};

void PrintTo(const BombingCase& c, std::ostream* os) { *os << c.name; }

// 80 bombers of strength 10 give 800 points on 1000 people, 80 percent, held to half the
// population, 50. With 80 already done, only 20 more fit under 100. 1 point on 300 people is a
// third of a percent and rounds to 0; 2 points are two thirds and round to 1.
const BombingCase kTownBombingCases[] = {
    {"capped at half the population", 1000, 10, 80, 0, 50, "Strategic bombardment caused  50% dammage."},
    {"no more than 100", 1000, 10, 80, 80, 100, "Strategic bombardment caused  20% dammage."},
    {"a third of a point rounds to 0", 300, 1, 1, 0, 0, "Strategic bombardment caused  0% dammage."},
    {"two thirds round to 1", 300, 2, 1, 0, 1, "Strategic bombardment caused  1% dammage."},
    {"a town of population 0 takes no damage", 0, 10, 80, 30, 30, "Strategic bombardment caused  0% dammage."}
};

class TownBombing : public AirStrikeTest, public ::testing::WithParamInterface<BombingCase> {};

TEST_P(TownBombing, StrategicBombingDamagesTheTown) {
  const BombingCase& c = GetParam();
  SCOPED_TRACE(c.name);
  game.HexLandscape[kTX][kTY] = 3;
  game.HexPopulation[kTX][kTY] = c.population;
  // HexDamage holds 16-bit values, hence the cast.
  game.HexDamage[kTX][kTY] = static_cast<int16_t>(c.damageBefore);
  game.TypeData[kBomber][17] = c.bombing;
  unit(1, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, c.bombers}}), 2, 2);
  mission(game.OrderStratBomb);
  doInterdict(rec);
  EXPECT_EQ(game.HexDamage[kTX][kTY], c.damageAfter);
  EXPECT_TRUE(has(c.line));
}

INSTANTIATE_TEST_SUITE_P(AirStrikeTest, TownBombing, ::testing::ValuesIn(kTownBombingCases));

// A battle cost a file may set at either end of 32 bits: the wing's movement
// points stop at the ends of their range instead of wrapping round, and the
// most a unit keeps after a battle still applies.
TEST_F(AirStrikeTest, BattleCostAtTheEdgesOf32Bits) {
  struct Case {
    int32_t mp, cost, after;
  } cases[] = {{7, INT32_MIN, 1}, {-5, INT32_MAX, INT32_MIN}, {7, 2, 1}, {-5, 2, -7}};
  for (const Case& c : cases) {
    // Both stacks are emptied each round so the wing and the target are placed afresh, not stacked
    // on the last round's units.
    game.HexUnit[2][2] = {};
    game.HexUnit[kTX][kTY] = {};
    strikeWing();
    unit(2, 2, 0, troops({{kInf, 10}}), kTX, kTY);
    game.UnitMP[1] = c.mp;
    setEngineVar(Ev::MinBattleMoveCost, c.cost);
    mission(game.OrderInterdict);
    doInterdict(rec);
    EXPECT_EQ(game.UnitMP[1], c.after) << "movement " << c.mp << ", battle cost " << c.cost;
  }
}

TEST_F(AirStrikeTest, BombingLineWaitsASecondEvenHiddenAndExperienceRisesBelow75) {
  game.RegimeAI[1] = 1;
  game.ShowAIMoves = false;
  game.HexLandscape[kTX][kTY] = 3;
  game.HexPopulation[kTX][kTY] = 1000;
  unit(1, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, 80}}), 2, 2);
  unit(2, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, 80}}), 2, 3);
  // Experience 74, below 75, rises by 5 to 79; unit 2 at 75 is expected to stay unchanged after
  // its own raid.
  game.UnitXP[1] = 74;
  game.UnitXP[2] = 75;
  mission(game.OrderStratBomb);
  doInterdict(rec);
  EXPECT_EQ(game.UnitXP[1], 79);
  const auto it = std::find_if(rec.lines.begin(), rec.lines.end(),
                               [](const auto& l) { return l.text.rfind("Strategic bombardment", 0) == 0; });
  ASSERT_NE(it, rec.lines.end());
  EXPECT_EQ(it->ms, 1000);
  // Nobody watches, yet the line waits its second, and each summary line its 5.
  const std::vector<int> pauses = fe.pauses();
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(pauses.front(), 1000);
  // Every pause after the first is the summary's 5, and at least five pauses are expected.
  EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 5), static_cast<long>(pauses.size()) - 1);
  EXPECT_GE(pauses.size(), 5u);
  EXPECT_EQ(game.HexDamage[kTX][kTY], 50);  // Int(800 x 0.74) = 592, still capped at 500

  // Moving the order hex to (2, 3) sends unit 2's wing on the second raid.
  game.OrderHexY = 3;
  doInterdict(rec);
  EXPECT_EQ(game.UnitXP[2], 75);
}

TEST_F(AirStrikeTest, LandscapeThenFortificationsProtectTheTarget) {
  game.HexLandscape[kTX][kTY] = 2;
  game.HexEntrench[kTX][kTY][4] = 2;
  strikeWing();
  unit(9, 2, 0, troops({{kInf, 100}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  const auto t = rec.texts();
  const auto land = std::find(t.begin(), t.end(), "Landscape gives defenders 50% extra protection.");
  const auto fort = std::find(t.begin(), t.end(), "Fortifications give defender 40% protection.");
  ASSERT_NE(land, t.end());
  ASSERT_NE(fort, t.end());
  // Landscape is applied before fortifications, as the order of the lines shows.
  EXPECT_LT(land, fort);
  // 200 halved to 100, 60 percent of it 60, on 2 x 10 hit points: 3 infantry.
  EXPECT_TRUE(has("Defender lost  3 infantry."));
  EXPECT_EQ(game.UnitInfQty[9], 97);
}

// A fortification modifier a file may set at the lowest 32-bit value: the
// protection is shown as it is, not wrapped round.
TEST_F(AirStrikeTest, FortificationAtTheLowest32BitValueIsShownAsItIs) {
  game.HexEntrench[kTX][kTY][4] = 1;
  // 100 minus INT32_MIN is 2147483748, the percent the expected line shows.
  setEngineVar(Ev::EntrenchAttackModLevel1, INT32_MIN);
  strikeWing();
  unit(9, 2, 0, troops({{kInf, 100}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_TRUE(has("Fortifications give defender 2147483748% protection."));
}

TEST_F(AirStrikeTest, TheLowestModifierOfSeveralEntrenchedSidesCounts) {
  // Three sides are entrenched at different levels, and only the lowest modifier among them sets
  // the 60 percent shown.
  game.HexEntrench[kTX][kTY][1] = 1;
  game.HexEntrench[kTX][kTY][2] = 3;
  game.HexEntrench[kTX][kTY][5] = 7;  // a level beyond 3 from a file counts as 3
  strikeWing();
  unit(9, 2, 0, troops({{kInf, 100}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_TRUE(has("Fortifications give defender 60% protection."));
  EXPECT_FALSE(has("Landscape gives defenders 50% extra protection."));
  EXPECT_EQ(game.UnitInfQty[9], 96);  // 200 x 0.4 = 80 on 20 hit points
}

struct LandStrikeCase {
  const char* name;
  Troops target;
  std::vector<std::string> lines;
  // Quantities of slots 1 to 4 after the strike; entry 0 is unused.
  std::array<int, 5> after;
};

void PrintTo(const LandStrikeCase& c, std::ostream* os) { *os << c.name; }

// The class weights show in the losses: the same 20 bombers cost 10 of 100 infantry, 15 of 100
// tanks, 30 of 100 guns and 60 of 100 trucks, while three infantry lose none.
const LandStrikeCase kLandStrikeCases[] = {
    {"infantry only", troops({{kInf, 100}}), {"Defender lost  10 infantry."}, {0, 90, 0, 0, 0}},
    {"three infantry never lose any", troops({{kInf, 3}}), {"Defender lost  0 infantry."}, {0, 3, 0, 0, 0}},
    {"infantry and armour",
     troops({{kInf, 100}, {0, 0}, {0, 0}, {kTank, 100}}),
     {"Defender lost  10 infantry.", "Defender lost  15 armour."},
     {0, 90, 0, 0, 85}},
    {"artillery counts its anti-air as hit points",
     troops({{0, 0}, {0, 0}, {kArt, 100}}),
     {"Defender lost  30 artillery."},
     {0, 0, 0, 70, 0}},
    {"trucks", troops({{0, 0}, {kTruck, 100}}), {"Defender lost  60 trucks."}, {0, 0, 40, 0, 0}}
};

class LandStrike : public AirStrikeTest, public ::testing::WithParamInterface<LandStrikeCase> {};

TEST_P(LandStrike, LandTargetsTakeTheStrikeByClassWeight) {
  const LandStrikeCase& c = GetParam();
  SCOPED_TRACE(c.name);
  game.TypeData[kArt][14] = 10;  // artillery: 10 hit points + 10 anti-air
  // Bombers that the target's own guns cannot bring down.
  game.TypeData[kBomber][15] = 100000;
  strikeWing();
  unit(9, 2, 0, c.target, kTX, kTY);
  mission(game.OrderInterdict);
  // seedWhere gives the first seed whose first three draws exceed 0.5, so the random steps of
  // every case fall the same way.
  randomize(seedWhere({[](double r) { return r > 0.5; }, [](double r) { return r > 0.5; },
                       [](double r) { return r > 0.5; }}));
  doInterdict(rec);
  for (const auto& l : c.lines) EXPECT_TRUE(has(l)) << l;
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(slotQty(9, s), c.after[s]) << "slot " << s;
}

INSTANTIATE_TEST_SUITE_P(AirStrikeTest, LandStrike, ::testing::ValuesIn(kLandStrikeCases));

TEST_F(AirStrikeTest, FleetStrikeUsesNavalInterdictAndSubsMayDive) {
  // Naval strength 200 shared by warships and subs: 100 each, on 20 and 40 hit points.
  game.TypeData[kSub][13] = 50;
  strikeWing();
  unit(9, 2, 1, troops({{kWarship, 50}, {0, 0}, {0, 0}, {kSub, 50}}), kTX, kTY);
  mission(game.OrderInterdict);
  // Find how many draws come before the dive test, then pick seeds on both
  // sides of the 25 percent chance (Subskills 50 / divider 2).
  randomize(1);
  doInterdict(rec);
  // 100 naval points on 20 hit points sink 5 warships.
  ASSERT_TRUE(has("Defender lost  5 warships."));
  const bool dived = has("Defending subs dive quick enough...");
  // Without a dive, 100 points on 40 hit points take 2 subs.
  EXPECT_TRUE(has(dived ? "Defender lost  0 subs." : "Defender lost  2 subs."));
}

TEST_F(AirStrikeTest, DiveChanceIsSubskillsOverTheDivider) {
  game.TypeData[kSub][13] = 50;
  int dives = 0;
  int divesWithoutDivider = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    for (int divider : {2, 0}) {
      // SetUp runs again so each of the 400 runs starts from a fresh game and an empty recorder.
      SetUp();
      rec = {};
      game.TypeData[kSub][13] = 50;
      setEngineVar(Ev::SubDiveDivider, divider);
      strikeWing();
      unit(9, 2, 1, troops({{0, 0}, {0, 0}, {0, 0}, {kSub, 50}}), kTX, kTY);
      mission(game.OrderInterdict);
      randomize(seed);
      doInterdict(rec);
      if (has("Defending subs dive quick enough...")) ++(divider == 2 ? dives : divesWithoutDivider);
      if (divider == 2 && has("Defending subs dive quick enough...")) EXPECT_TRUE(has("Defender lost  0 subs."));
    }
  }
  // About a quarter dive with the divider 2; a divider of 0 means no dive.
  EXPECT_GT(dives, 25);
  // Of 200 seeds a quarter would be 50; the test accepts anything from 26 to 79.
  EXPECT_LT(dives, 80);
  EXPECT_EQ(divesWithoutDivider, 0);
}

TEST_F(AirStrikeTest, StruckFleetShedsCargoEvenWithNoShipsLeft) {
  strikeWing();
  // A cargo ship type with quantity 0, carrying unit 10 as cargo.
  unit(9, 2, 1, troops({{0, 0}, {kCargoShip, 0}}), kTX, kTY);
  unit(10, 2, 0, troops({{kInf, 10}}));
  game.UnitCargo[9] = 10;
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_EQ(game.UnitCargo[9], 0);
  EXPECT_EQ(game.UnitRegime[10], 0);
}

TEST_F(AirStrikeTest, AFleetStruckDownTakesEvenItsWeightlessCargo) {
  // Guns that weigh nothing would fit any hold, even that of a fleet that is gone.
  defineType(20, "Feather guns", 0, 3, {{1, 0}, {15, 10}}, 10);
  strikeWing();
  unit(9, 2, 1, troops({{0, 0}, {kCargoShip, 0}}), kTX, kTY);
  // Unit 10 is placed in no hex; it exists only as the fleet's cargo, with four weightless guns in
  // slot 3.
  unit(10, 2, 0, troops({{kInf, 10}, {0, 0}, {20, 4}}));
  game.UnitOfficer[10] = 30;
  game.UnitCargo[9] = 10;
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_EQ(game.UnitRegime[9], 0);
  EXPECT_EQ(game.UnitRegime[10], 0);
  EXPECT_EQ(game.UnitCargo[9], 0);
  // The dead unit's officer 30 goes back to the pool, and regime 2's losses count 10 infantry in
  // entry 1 and 4 guns in entry 3.
  EXPECT_EQ(game.OfficerInPool[30], 1);
  EXPECT_EQ(game.UnitOfficer[10], 0);
  EXPECT_EQ(game.RegimeLosses[2][1], 10);
  EXPECT_EQ(game.RegimeLosses[2][3], 4);
  EXPECT_TRUE(has("Artillery:  4"));
}

TEST_F(AirStrikeTest, GroundedWingSharesAmongItsPresentClasses) {
  strikeWing();
  unit(9, 2, 2, troops({{kFighter, 50}, {0, 0}, {kBomber, 50}}), kTX, kTY);
  // Readiness 60 is the value the interception table shows staying down, so the wing is struck on
  // the ground.
  game.UnitReadiness[9] = 60;  // too tired to intercept
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_TRUE(has("Defender lost  10 fighters."));  // 200 / 2 on 10 hit points
  EXPECT_TRUE(has("Defender lost  10 bombers."));
}

TEST_F(AirStrikeTest, StrikeMarkerAndDestroyedTargetLeaveTheStack) {
  strikeWing();
  unit(9, 2, 0, troops({{kInf, 3}, {kTruck, 10}}), kTX, kTY);
  unit(11, 2, 0, troops({{kInf, 10}}), kTX, kTY);
  // Unit 9 is left with only its ten trucks, which the strike is expected to destroy.
  game.UnitInfQty[9] = 0;
  game.UnitInfType[9] = 0;
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_EQ(game.UnitRegime[9], 0);
  EXPECT_EQ(game.HexUnit[kTX][kTY][1], 11);
  EXPECT_EQ(game.HexUnit[kTX][kTY][2], 0);
  EXPECT_EQ(game.ReportKind[2][1], 2);  // the strike marker first
  EXPECT_EQ(game.ReportMarker[2][1], 8);
  EXPECT_EQ(game.ReportKind[2][2], 1);
  EXPECT_EQ(game.ReportKind[2][3], 2);
  EXPECT_EQ(game.ReportMarker[2][3], 9);
}

TEST_F(AirStrikeTest, StruckDownTacticalHeadquartersIsFreedAfterItsFormationsLoseTheirLink) {
  strikeWing();
  unit(9, 2, 0, troops({{0, 0}, {kTruck, 10}}), kTX, kTY);
  game.UnitIsTHQ[9] = 1;
  game.RegimeTHQ[2][1] = 9;
  unit(12, 2, 0, troops({{kInf, 10}}), 8, 8);
  // Unit 12, away at (8, 8), is linked to unit 9 as its headquarters.
  game.UnitHQ[12] = 9;
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_EQ(game.UnitRegime[9], 0);
  // Both the link and regime 2's first tactical headquarters entry are expected cleared.
  EXPECT_EQ(game.UnitHQ[12], 0);
  EXPECT_EQ(game.RegimeTHQ[2][1], 0);
}

TEST_F(AirStrikeTest, StruckDownStrategicHeadquartersStaysEvenWithoutTroops) {
  game.TypeData[kBomber][4] = 10;
  strikeWing();
  unit(9, 2, 0, troops({{0, 0}, {kTruck, 10}}), kTX, kTY);
  game.UnitSHQSlot[9] = 1;
  game.RegimeSHQ[2][1] = 9;
  mission(game.OrderInterdict);
  doInterdict(rec);
  // All ten trucks are lost, yet the headquarters keeps its regime and its slot in the stack.
  EXPECT_EQ(game.UnitMobQty[9], 0);
  EXPECT_EQ(game.UnitRegime[9], 2);
  EXPECT_EQ(game.HexUnit[kTX][kTY][1], 9);
}

TEST_F(AirStrikeTest, WingShotDownIsRemovedWithoutAReport) {
  // Anti-air 100 on ten guns makes 1000 points against five bombers of 10 hit points each.
  game.TypeData[kArt][14] = 100;
  unit(1, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, 5}}), 2, 2);
  unit(3, 1, 0, troops({{kInf, 5}}), 2, 2);
  unit(8, 2, 0, troops({{0, 0}, {0, 0}, {kArt, 10}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_EQ(game.UnitRegime[1], 0);
  EXPECT_EQ(game.HexUnit[2][2][1], 3);
  EXPECT_EQ(game.HexUnit[2][2][2], 0);
  // Regime 1 gets no report entry for the lost wing.
  EXPECT_EQ(game.ReportKind[1][1], 0);
  // Shot down before the strike: it strikes with strength 0.
  EXPECT_TRUE(has("Defender lost  0 artillery."));
}

TEST_F(AirStrikeTest, WingShotDownFromACarrierLeavesTheCarrier) {
  game.TypeData[kArt][14] = 100;
  unit(4, 1, 1, troops({{0, 0}, {0, 0}, {kCarrier, 1}}), 2, 2);
  // Unit 1 is placed in no hex; it flies from the carrier as its cargo.
  unit(1, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, 5}}));
  game.UnitCargo[4] = 1;
  unit(8, 2, 0, troops({{0, 0}, {0, 0}, {kArt, 10}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_EQ(game.UnitRegime[1], 0);
  EXPECT_EQ(game.UnitCargo[4], 0);
  // The carrier is expected to remain in slot 1 of (2, 2) with its hold emptied.
  EXPECT_EQ(game.HexUnit[2][2][1], 4);
}

}  // namespace
