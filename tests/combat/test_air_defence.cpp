/*
 * Tests the defending side of an air operation run by doInterdict: which enemy fighter wings
 * intercept, and how interception and anti-aircraft losses are shared among the attacking wing's
 * classes. It also covers how far anti-aircraft points are gathered, and the caption, sounds,
 * pauses and movement cost of the operation. Each test places units through the combat fixture,
 * raises one mission flag, runs doInterdict and then inspects the recorder's texts, lines and
 * sounds or the game arrays. Parameterised suites feed tables of named cases through one test
 * body.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "air_fixture.h"
#include "state/engine_vars.h"

namespace {

using AirDefenceTest = AirTest;

// An enemy fighter wing at (x, y) with the given readiness; our bomber raid
// on the town.
struct InterceptCase {
  const char* name;
  int x, y;
  int regime;
  // The table puts the cut at 60: a wing with readiness 60 stays down and one with 61 intercepts.
  int readiness;
  // Written into both relation entries between regimes 1 and 2; the case with 1 expects no
  // interception.
  int peace;
  bool intercepts;
};

// Gives each parameterised case its name in test output.
void PrintTo(const InterceptCase& c, std::ostream* os) { *os << c.name; }

// The cases sit on either side of each limit: readiness 60 and 61, and an interceptor five hexes
// from the target at (1, 6) against one six hexes away at (10, 1).
const InterceptCase kInterceptionCases[] = {
    {"readiness equal to the minimum", 6, 7, 2, 60, 0, false},
    {"one point above the minimum", 6, 7, 2, 61, 0, true},
    {"exactly five hexes from the target", 1, 6, 2, 100, 0, true},
    {"six hexes from the target", 10, 1, 2, 100, 0, false},
    {"a regime at peace", 6, 7, 2, 100, 1, false},
    {"our own fighters", 6, 7, 1, 100, 0, false}
};

class Interception : public AirDefenceTest, public ::testing::WithParamInterface<InterceptCase> {};

TEST_P(Interception, WhoIntercepts) {
  const InterceptCase& c = GetParam();
  SCOPED_TRACE(c.name);
  // Landscape 3 with a population gives the strategic bombing mission a town to hit.
  game.HexLandscape[kTX][kTY] = 3;
  game.HexPopulation[kTX][kTY] = 1000;
  // troops() fills slots from 1, so the third pair puts the bombers in slot 3, whose quantity
  // UnitArtQty holds.
  unit(1, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, 10}}), 2, 2);
  unit(5, c.regime, 2, troops({{kFighter, 10}}), c.x, c.y);
  game.UnitReadiness[5] = c.readiness;
  game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = c.peace;
  mission(game.OrderStratBomb);
  doInterdict(rec);
  EXPECT_EQ(has("Attack intercepted by U5"), c.intercepts);
}

INSTANTIATE_TEST_SUITE_P(AirDefenceTest, Interception, ::testing::ValuesIn(kInterceptionCases));

// Distance counts from the interceptor to the target, not to the raiding wing:
// the interceptor at (1, 6) above is five hexes from the target.
TEST_F(AirDefenceTest, InterceptorDistanceCountsToTheTarget) { EXPECT_EQ(calcHexDistance(1, 6, kTX, kTY), 5); }

TEST_F(AirDefenceTest, CarriedFighterWingInterceptsAndIsLostFromTheCargo) {
  unit(1, 1, 2, troops({{kFighter, 100}}), 2, 2);
  unit(4, 2, 1, troops({{kCarrier, 2}}), 6, 7);
  // With no coordinates the wing sits in no hex and is reachable only as carrier 4's cargo.
  unit(5, 2, 2, troops({{kFighter, 1}}));
  game.UnitCargo[4] = 5;
  game.HexLandscape[kTX][kTY] = 3;
  game.HexPopulation[kTX][kTY] = 100;
  mission(game.OrderStratBomb);
  doInterdict(rec);
  EXPECT_TRUE(has("Attack intercepted by U5"));
  EXPECT_EQ(game.UnitRegime[5], 0);
  EXPECT_EQ(game.UnitCargo[4], 0);
  EXPECT_EQ(game.HexUnit[6][7][1], 4);  // the carrier stays
  EXPECT_EQ(game.UnitRegime[4], 2);
  EXPECT_EQ(game.ReportKind[2][1], 0);  // no report for cargo
}

TEST_F(AirDefenceTest, InterceptorDestroyedInRoundOneLeavesTheStackClosedAndFightsNoMore) {
  unit(1, 1, 2, troops({{kFighter, 100}}), 2, 2);
  unit(5, 2, 2, troops({{kFighter, 1}}), 6, 7);
  unit(6, 2, 0, troops({{kInf, 10}}), 6, 7);
  // An officer is given so the test can check it is cleared when the wing is destroyed.
  game.UnitOfficer[5] = 3;
  game.HexOwner[6][7] = 2;
  game.HexLandscape[kTX][kTY] = 3;
  game.HexPopulation[kTX][kTY] = 100;
  mission(game.OrderStratBomb);
  doInterdict(rec);
  EXPECT_EQ(game.UnitRegime[5], 0);
  EXPECT_EQ(game.UnitOfficer[5], 0);
  // Unit 6 is expected in slot 1 and slot 2 empty: the stack closes over the destroyed
  // interceptor.
  EXPECT_EQ(game.HexUnit[6][7][1], 6);
  EXPECT_EQ(game.HexUnit[6][7][2], 0);
  // The doubled space comes from numberText putting a space before the number.
  EXPECT_EQ(count("Defender (interceptor) lost  1 fighters."), 1);
  // 10 hits kill one of our fighters in round 1; rounds 2 and 3 hit with 0.
  EXPECT_EQ(count("Attacker lost  1 fighters due to Intercept."), 1);
  EXPECT_EQ(count("Attacker lost  0 fighters due to Intercept."), 2);
  EXPECT_EQ(game.ReportKind[2][1], 1);
  EXPECT_EQ(game.ReportKind[2][2], 2);
  // Regime 2's second report entry is expected at the interceptor's hex (6, 7).
  EXPECT_EQ(game.ReportMarker[2][2], 9);
  EXPECT_EQ(game.ReportX[2][2], 6);
  EXPECT_EQ(game.ReportY[2][2], 7);
}

TEST_F(AirDefenceTest, TwoInterceptorsFightInScanOrderThreeRoundsEach) {
  unit(1, 1, 2, troops({{kFighter, 10}, {0, 0}, {kBomber, 10}}), 2, 2);
  unit(5, 2, 2, troops({{kFighter, 10}}), 7, 6);
  unit(7, 2, 2, troops({{kFighter, 10}}), 5, 6);
  game.HexLandscape[kTX][kTY] = 3;
  game.HexPopulation[kTX][kTY] = 100;
  mission(game.OrderStratBomb);
  doInterdict(rec);
  const auto t = rec.texts();
  const auto first = std::find(t.begin(), t.end(), "Attack intercepted by U7");
  const auto second = std::find(t.begin(), t.end(), "Attack intercepted by U5");
  ASSERT_NE(first, t.end());
  ASSERT_NE(second, t.end());
  EXPECT_LT(first, second);  // x = 5 is scanned before x = 7
  // Each round writes a line holding a single space, so three such lines lie between the two
  // interception lines.
  EXPECT_EQ(std::count(first, second, " "), 3);
  EXPECT_EQ(std::count(second, t.end(), " "), 3 + 2);  // three rounds, then the summary's blanks
}

TEST_F(AirDefenceTest, EscortingFightersTakeTheInterceptorsFireFirst) {
  unit(1, 1, 2, troops({{kFighter, 100}, {0, 0}, {kBomber, 10}}), 2, 2);
  unit(5, 2, 2, troops({{kFighter, 20}}), 6, 7);
  game.HexLandscape[kTX][kTY] = 3;
  game.HexPopulation[kTX][kTY] = 100;
  mission(game.OrderStratBomb);
  doInterdict(rec);
  // 20 fighters of Dogfight 10 hit 200 on 10 hit points, share 1.
  EXPECT_EQ(rec.texts()[2], "Attacker lost  20 fighters due to Intercept.");
  EXPECT_FALSE(hasPrefix("Attacker lost  1 bombers due to Intercept"));
  EXPECT_EQ(game.UnitArtQty[1], 10);
}

TEST_F(AirDefenceTest, TransportersAloneShareTheWholeFireButTakeNoAntiAircraftLoss) {
  unit(1, 1, 2, troops({{0, 0}, {kTransporter, 50}}), 2, 2);
  unit(5, 2, 2, troops({{kFighter, 20}}), 6, 7);
  // Anti-air 100 on each of ten guns gives the 1000 points the expected line shows.
  game.TypeData[kArt][14] = 100;
  unit(8, 2, 0, troops({{0, 0}, {0, 0}, {kArt, 10}}), kTX, kTY);
  game.SelSlot = 2;  // an empty slot of the destination
  mission(game.OrderAirlift);
  doInterdict(rec);
  // Transporter loss lines carry no full stop, unlike the fighter and bomber lines.
  EXPECT_EQ(rec.texts()[2], "Attacker lost  20 transporters due to Intercept");
  EXPECT_TRUE(has("Defender has  1000 AA pts gathered in and around hex."));
  // Neither a 0 nor a 1 loss line for transporters is expected, so the 1000 points cost them
  // nothing.
  EXPECT_FALSE(hasPrefix("Attacker lost  0 transporters due to AA"));
  EXPECT_FALSE(hasPrefix("Attacker lost  1 transporters due to AA"));
}

TEST_F(AirDefenceTest, StrikeWithTransporterTypeButNoFightersTakesNoInterceptionLoss) {
  // The transporter slot has a type but quantity 0, so only the ten bombers fly.
  unit(1, 1, 2, troops({{0, 0}, {kTransporter, 0}, {kBomber, 10}}), 2, 2);
  unit(5, 2, 2, troops({{kFighter, 50}}), 6, 7);
  unit(9, 2, 0, troops({{kInf, 10}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_TRUE(has("Attack intercepted by U5"));
  EXPECT_FALSE(hasPrefix("Attacker lost  0 bombers due to Intercept"));
  // No loss is booked in entry 10 of the attacker losses, and all ten bombers remain in slot 3.
  EXPECT_EQ(game.BattleAttackerLosses[10], 0);
  EXPECT_EQ(game.UnitArtQty[1], 10);
}

struct AACase {
  const char* name;
  int reach;  // engine variable 502
  int x, y;   // where the gun stands
  int targetX, targetY;
  int points;
};

void PrintTo(const AACase& c, std::ostream* os) { *os << c.name; }

// Each counting case holds 5 anti-air on ten guns, so 50 points; a gun outside the reach leaves 0.
// The last case puts both the target and the gun in the map's corner (10, 10).
const AACase kAntiAircraftReachCases[] = {
    {"reach 0: the target hex itself", 0, 6, 6, 6, 6, 50},
    {"reach 0: a neighbour does not count", 0, 6, 7, 6, 6, 0},
    {"reach 1: a neighbour counts", 1, 6, 7, 6, 6, 50},
    {"reach 5: four rows away is outside the box", 5, 6, 10, 6, 6, 0},
    {"reach 5: three rows away is inside", 5, 6, 9, 6, 6, 50},
    {"the map's last row and column", 1, 10, 10, 10, 10, 50}
};

class AntiAircraftReach : public AirDefenceTest, public ::testing::WithParamInterface<AACase> {};

TEST_P(AntiAircraftReach, AntiAircraftGathering) {
  const AACase& c = GetParam();
  SCOPED_TRACE(c.name);
  setEngineVar(Ev::AntiAirRange, c.reach);
  game.SelX = c.targetX;
  game.SelY = c.targetY;
  game.HexOwner[c.targetX][c.targetY] = 2;
  game.HexOwner[c.x][c.y] = 2;
  game.TypeData[kArt][14] = 5;
  unit(1, 1, 2, troops({{0, 0}, {kTransporter, 5}}), 2, 2);
  unit(8, 2, 0, troops({{0, 0}, {0, 0}, {kArt, 10}}), c.x, c.y);
  game.SelSlot = 3;
  mission(game.OrderAirSupply);
  doInterdict(rec);
  EXPECT_TRUE(has("Defender has " + numberText(c.points) + " AA pts gathered in and around hex."));
}

INSTANTIATE_TEST_SUITE_P(AirDefenceTest, AntiAircraftReach, ::testing::ValuesIn(kAntiAircraftReachCases));

TEST_F(AirDefenceTest, NoAntiAircraftStillWritesTheZeroLines) {
  // No enemy unit exists, yet the four lines are still written with zeros, in this order.
  unit(1, 1, 2, troops({{kFighter, 5}, {kTransporter, 5}}), 2, 2);
  game.SelSlot = 1;
  mission(game.OrderAirSupply);
  doInterdict(rec);
  const auto t = rec.texts();
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t[0], "AirSupply");
  EXPECT_EQ(t[1], "Defender has  0 AA pts gathered in and around hex.");
  EXPECT_EQ(t[2], "Attacker lost  0 fighters due to AA.");
  EXPECT_EQ(t[3], "Attacker lost  0 transporters due to AA");
}

// Anti-aircraft values and quantities a file may set at the top of 32 bits:
// the points of several units add up beyond 64 bits and stop at the top.
TEST_F(AirDefenceTest, AntiAircraftPointsOfHugeBatteriesStopAtTheTop) {
  // Each battery gives INT32_MAX times INT32_MAX, about 4.6 x 10^18, and three of them pass the
  // 64-bit maximum of about 9.2 x 10^18; the total shown is 2147483647.
  game.TypeData[kArt][14] = INT32_MAX;
  unit(1, 1, 2, troops({{kFighter, 5}, {kTransporter, 5}}), 2, 2);
  unit(8, 2, 0, troops({{0, 0}, {0, 0}, {kArt, INT32_MAX}}), kTX, kTY);
  unit(9, 2, 0, troops({{0, 0}, {0, 0}, {kArt, INT32_MAX}}), kTX, kTY);
  unit(10, 2, 0, troops({{0, 0}, {0, 0}, {kArt, INT32_MAX}}), kTX, kTY);
  game.SelSlot = 1;
  mission(game.OrderAirSupply);
  doInterdict(rec);
  EXPECT_TRUE(has("Defender has  2147483647 AA pts gathered in and around hex."));
}

TEST_F(AirDefenceTest, AntiAircraftLossesGoToTheWingByShare) {
  // Fighters and bombers share 200 points: 100 each on 10 hit points.
  game.TypeData[kArt][14] = 20;
  unit(1, 1, 2, troops({{kFighter, 50}, {0, 0}, {kBomber, 50}}), 2, 2);
  unit(8, 2, 0, troops({{0, 0}, {0, 0}, {kArt, 10}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_TRUE(has("Attacker lost  10 fighters due to AA."));
  EXPECT_TRUE(has("Attacker lost  10 bombers due to AA."));
  EXPECT_FALSE(hasPrefix("Attacker lost  0 transporters due to AA"));
  // The same ten and ten are booked in the attacker loss entries 8 and 10.
  EXPECT_EQ(game.BattleAttackerLosses[8], 10);
  EXPECT_EQ(game.BattleAttackerLosses[10], 10);
}

TEST_F(AirDefenceTest, FrameCaptionMovementPointsAndSummary) {
  unit(1, 1, 2, troops({{0, 0}, {0, 0}, {kBomber, 10}}), 2, 2);
  game.UnitMP[1] = 7;
  game.HexLandscape[kTX][kTY] = 3;
  game.HexPopulation[kTX][kTY] = 1000;
  mission(game.OrderStratBomb);
  doInterdict(rec);
  EXPECT_EQ(rec.texts()[0], "Strategic Bombing");
  EXPECT_EQ(game.UnitMP[1], 1);  // 7 - 2, then at most 1 left
  // The battle frame is opened and closed once each, and not reshown at the end.
  EXPECT_EQ(rec.opened, 1);
  EXPECT_EQ(rec.closed, 1);
  EXPECT_FALSE(rec.lastReshow);
  EXPECT_TRUE(has("ATTACKER lost:"));
  EXPECT_TRUE(has("DEFENDER lost:"));
  EXPECT_FALSE(has("OFFENSIVE SUCCESFULL"));
}

TEST_F(AirDefenceTest, TransportMissionsPayNoMovementPoints) {
  unit(1, 1, 2, troops({{0, 0}, {kTransporter, 5}}), 2, 2);
  game.UnitMP[1] = 7;
  mission(game.OrderAirlift);
  doInterdict(rec);
  EXPECT_EQ(rec.texts()[0], "AirLift/Drop");
  // The airlift caption and the unchanged 7 movement points show that transport missions skip the
  // cost that strikes pay.
  EXPECT_EQ(game.UnitMP[1], 7);
}

TEST_F(AirDefenceTest, HiddenOperationHasNoSoundsNoBlankLinesAndNoPace) {
  // Regime 1 run by the AI with ShowAIMoves off makes the operation hidden from view.
  game.RegimeAI[1] = 1;
  game.ShowAIMoves = false;
  game.TypeData[kArt][14] = 5;
  unit(1, 1, 2, troops({{kFighter, 100}, {0, 0}, {kBomber, 10}}), 2, 2);
  unit(5, 2, 2, troops({{kFighter, 1}}), 6, 7);
  unit(8, 2, 0, troops({{0, 0}, {0, 0}, {kArt, 10}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  EXPECT_TRUE(rec.sounds.empty());
  EXPECT_FALSE(rec.lastShown);
  for (const auto& l : rec.lines) {
    // Summary lines keep their pause of 5; every other line must have none.
    if (l.ms != 5) EXPECT_EQ(l.ms, 0) << l.text;
  }
  EXPECT_EQ(count(" "), 2);  // only the loss summary's
}

TEST_F(AirDefenceTest, ShownOperationPlaysFighterAndGunSounds) {
  game.TypeData[kArt][14] = 5;
  unit(1, 1, 2, troops({{kFighter, 100}, {0, 0}, {kBomber, 10}}), 2, 2);
  unit(5, 2, 2, troops({{kFighter, 1}}), 6, 7);
  unit(8, 2, 0, troops({{0, 0}, {0, 0}, {kArt, 10}}), kTX, kTY);
  mission(game.OrderInterdict);
  doInterdict(rec);
  // The sound ids are compared in order, as the operation plays them, and the first line waits 200
  // ms when shown.
  EXPECT_EQ(rec.sounds, (std::vector<int>{23, 23, 23, 22, 24}));
  EXPECT_EQ(rec.lines[0].ms, 200);
}

}  // namespace
