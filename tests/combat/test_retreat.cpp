/*
 * Exercises doRetreatStage on a Battle that the fixture sets up. An attacker below 70 % of its
 * start strength breaks off and leaves the attacker list, and a defender below that mark looks for
 * a free neighbouring hex. Units with nothing left to fight with are eliminated, and sunk fleets
 * take their cargo with them. A BattleRecorder collects the report lines, and seeded draws pick
 * the escape direction and the losses.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "combat/battle_state.h"
#include "combat_fixture.h"
#include "state/hex_geometry.h"
#include "state/reports.h"

namespace {

class RetreatTest : public CombatTest {
 protected:
  BattleRecorder rec;
  Battle b;

  void SetUp() override {
    CombatTest::SetUp();
    attackOn(5, 5);
    // The whole 10 by 10 map belongs to regime 2, the defender, so every neighbour is home ground
    // unless a test changes it.
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) game.HexOwner[x][y] = 2;
    defineType(20, "Pikes", 0, 1, {{4, 1}, {5, 1}, {15, 10}, {16, 1}}, 10);
    b.report = &rec;
    b.round = 1;
    b.attackerIndex = 1;
    b.combatKind = 4;
    // The attacker stands at (4,5) as entry 1 of the attacker list. The defender holds the
    // attacked hex (5,5) in stack slot 1.
    b.attacker = unit(1, 1, 0, troops({{20, 70}}), 4, 5);
    addAttacker(4, 5, 1);
    b.defender = unit(2, 2, 0, troops({{20, 1000}}), 5, 5);
    b.defenderSlot = 1;
    b.defenderCount = 1;
  }
};

// With a start of 100 and 70 left the attacker stays. At 69 it breaks off: movement drops to 1,
// readiness falls from 100 to 80, disruption becomes 20, and it leaves the list.
TEST_F(RetreatTest, AttackerBreaksOffBelowSeventyPercentOfItsStart) {
  b.attackerStartStrength[1] = 100;
  doRetreatStage(b);
  EXPECT_FALSE(b.attackerLeftList);  // exactly 70: the comparison is strict

  game.UnitInfQty[1] = 69;
  game.UnitMP[1] = 5;
  game.UnitReadiness[1] = 100;
  doRetreatStage(b);
  EXPECT_TRUE(b.attackerLeftList);
  EXPECT_EQ(game.AttackerCount, 0);
  EXPECT_EQ(game.UnitMP[1], 1);
  EXPECT_EQ(game.UnitReadiness[1], 80);
  EXPECT_EQ(game.UnitDisruption[1], 20);
  EXPECT_EQ(rec.texts(), std::vector<std::string>{"ATTACKING UNIT RETREATS"});
}

// A battle cost a file may set at either end of 32 bits: the movement points
// of the unit that breaks off stop at the ends of their range.
TEST_F(RetreatTest, BreakOffCostAtTheEdgesOf32Bits) {
  // The first case takes the most negative cost from 5 and still lands on 1. The second takes the
  // top cost from -5 and stops at INT32_MIN.
  for (auto [mp, cost, expected] : {std::tuple{5, INT32_MIN, 1}, {-5, INT32_MAX, INT32_MIN}}) {
    b.attackerLeftList = false;
    game.AttackerCount = 0;
    addAttacker(4, 5, 1);
    b.attackerStartStrength[1] = 100;
    game.UnitInfQty[1] = 69;
    game.UnitMP[1] = mp;
    setEngineVar(Ev::MinBattleMoveCost, cost);
    doRetreatStage(b);
    ASSERT_TRUE(b.attackerLeftList);
    EXPECT_EQ(game.UnitMP[1], expected) << "movement " << mp << ", battle cost " << cost;
  }
}

// A break-off disruption a file may set at the top of 32 bits: the unit's
// disruption stops at 100 instead of wrapping round below 0.
TEST_F(RetreatTest, BreakOffDisruptionAtTheTopOf32Bits) {
  b.attackerStartStrength[1] = 100;
  game.UnitInfQty[1] = 69;
  game.UnitMP[1] = 5;
  game.UnitDisruption[1] = 20;
  setEngineVar(Ev::BreakOffDisruption, INT32_MAX);
  doRetreatStage(b);
  ASSERT_TRUE(b.attackerLeftList);
  EXPECT_EQ(game.UnitDisruption[1], 100);
}

// Attackers at y 7, 8 and 9 join, and the swap puts the retreating unit at index 2 with (4,7) at
// index 1. Once it leaves, the entries for y 8 and 9 must move down to indexes 2 and 3.
TEST_F(RetreatTest, BreakOffShiftsTheRestOfTheListDownInOrder) {
  for (int k = 2; k <= 4; ++k) addAttacker(4, 5 + k, 1);
  std::swap(game.AttackerX[1], game.AttackerX[2]);
  std::swap(game.AttackerY[1], game.AttackerY[2]);
  b.attackerIndex = 2;
  b.attackerStartStrength[2] = 1000;
  doRetreatStage(b);
  EXPECT_EQ(game.AttackerCount, 3);
  EXPECT_EQ(game.AttackerY[2], 8);
  EXPECT_EQ(game.AttackerY[3], 9);
}

TEST_F(RetreatTest, BreakOffLosesTrucksOnlyWhenTheSecondDrawAllows) {
  game.UnitMobType[1] = kTruck;
  game.UnitMobQty[1] = 10;
  game.UnitInfQty[1] = 1;
  b.attackerStartStrength[1] = 100;
  // Count Int(0.45 x 10) + 1 = 5; the second draw x 3 stays at or below 1.
  randomize(seedWhere({[](double r) { return r >= 0.4 && r < 0.5; }, [](double r) { return r <= 0.3; }}));
  doRetreatStage(b);
  // The 10 trucks lose 5, and the loss is the recorder's second line, after the break-off notice.
  EXPECT_EQ(game.UnitMobQty[1], 5);
  EXPECT_EQ(rec.texts().at(1), "Lost  5 transport vehicles while retreating.");
}

// The draw starts at direction 5, which belongs to regime 3. Direction 6 is ruled out by its
// landscape, so the defender ends in direction 1. The unit stacked behind it moves up to slot 1,
// and the defender count drops from 2 to 1.
TEST_F(RetreatTest, DefenderEscapesClockwiseFromTheDrawnDirection) {
  game.UnitInfQty[2] = 1000;
  b.defenderStartStrength[1] = 3000;  // 2000 now: below 70 %
  const HexXY d5 = getHexNeighbour(5, 5, 5);
  const HexXY d6 = getHexNeighbour(5, 5, 6);
  const HexXY d1 = getHexNeighbour(5, 5, 1);
  game.HexOwner[d5.x][d5.y] = 3;
  game.HexLandscape[d6.x][d6.y] = 6;
  unit(3, 1, 0, troops({{20, 1}}), 5, 5);  // the stack closes up behind the defender
  b.defenderCount = 2;
  randomize(seedWhere({[](double r) { return r >= 4.0 / 6 && r < 5.0 / 6; }}));
  doRetreatStage(b);
  EXPECT_EQ(game.HexUnit[d1.x][d1.y][1], 2);
  EXPECT_EQ(game.HexUnit[5][5][1], 3);
  EXPECT_EQ(b.defenderCount, 1);
  EXPECT_EQ(game.UnitReadiness[2], 66);
  EXPECT_EQ(rec.texts(), (std::vector<std::string>{"U2 attempting to retreat", "DEFENDING UNIT HAS RETREATED."}));
}

TEST_F(RetreatTest, ADefenderNeverRetreatsAmongAnotherRegimesUnits) {
  // The first way out holds a garrison of regime 3 on the owner's land, the
  // next the attacker, on land the owner still holds.
  game.UnitInfQty[2] = 1000;
  b.defenderStartStrength[1] = 3000;
  const HexXY d5 = getHexNeighbour(5, 5, 5);
  const HexXY d6 = getHexNeighbour(5, 5, 6);
  const HexXY d1 = getHexNeighbour(5, 5, 1);
  // This pins the second way out to the attacker's own hex. Both it and the garrison's hex must be
  // passed over, and the defender ends in d1.
  ASSERT_EQ(d6, (HexXY{4, 5}));
  const int32_t garrison = unit(3, 3, 0, troops({{20, 5}}), d5.x, d5.y);
  randomize(seedWhere({[](double r) { return r >= 4.0 / 6 && r < 5.0 / 6; }}));
  doRetreatStage(b);
  EXPECT_EQ(game.HexUnit[d5.x][d5.y][1], garrison);
  EXPECT_EQ(game.HexUnit[d5.x][d5.y][2], 0);
  EXPECT_EQ(game.HexUnit[d6.x][d6.y][2], 0);
  EXPECT_EQ(game.HexUnit[d1.x][d1.y][1], 2);
}

// Landscape 4 on every neighbour leaves no exit. Each call costs 5 readiness, 50 to 45 to 40.
TEST_F(RetreatTest, TrappedDefenderLosesReadinessEachTime) {
  for (int d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(5, 5, d);
    game.HexLandscape[n.x][n.y] = 4;
  }
  b.defenderStartStrength[1] = 3000;
  game.UnitReadiness[2] = 50;
  doRetreatStage(b);
  EXPECT_EQ(game.UnitReadiness[2], 45);
  doRetreatStage(b);
  EXPECT_EQ(game.UnitReadiness[2], 40);
  EXPECT_EQ(rec.texts().back(), "could not find an escape. ");
}

// At the corner (1,1) on neutral land the first direction tried lies off the map. It is skipped,
// and a later neighbour still takes the defender.
TEST_F(RetreatTest, OffMapNeighboursAreSkippedAlsoForANeutralHex) {
  attackOn(1, 1);
  game.HexUnit[1][1][1] = 2;
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) game.HexOwner[x][y] = 0;
  b.defenderStartStrength[1] = 3000;
  randomize(seedWhere({[](double r) { return r < 1.0 / 6; }}));  // starts with the upper left, off the map
  doRetreatStage(b);
  EXPECT_EQ(rec.texts().back(), "DEFENDING UNIT HAS RETREATED.");
}

// With no infantry and only 3 trucks, the defender is dissolved with no recorder line. The trucks
// are booked under defender column 1, and two entries go to regime 2's report table.
TEST_F(RetreatTest, DefenderWithoutInfantryOrArmourIsEliminated) {
  game.UnitInfQty[2] = 0;
  game.UnitMobType[2] = kTruck;
  game.UnitMobQty[2] = 3;
  doRetreatStage(b);
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(b.defenderCount, 0);
  EXPECT_EQ(game.BattleDefenderLosses[1], 3);
  EXPECT_TRUE(rec.lines.empty());
  EXPECT_EQ(game.ReportKind[2][1], 2);
  EXPECT_EQ(game.ReportMarker[2][1], 9);
  EXPECT_EQ(game.ReportKind[2][2], 1);
  EXPECT_EQ(game.ReportText[2][2], "U2");
}

// The SHQ escapes, but its pool pays: infantry falls from 10 to 6 and tanks from 2 to 1. The 4
// infantry are booked as regime 2's loss and the tank as regime 1's kill. In round 2, back on the
// hex, the SHQ is eliminated and the regime's SHQ slot is cleared.
TEST_F(RetreatTest, StrategicHeadquartersFleesWithItsPoolThenFallsInRoundTwo) {
  game.UnitSHQSlot[2] = 1;
  game.RegimeSHQ[2][1] = 2;
  game.SHQPoolType[2][1][1] = kInf;
  game.SHQPoolQty[2][1][1] = 10;
  game.SHQPoolType[2][1][2] = kTank;
  game.SHQPoolQty[2][1][2] = 2;
  // Start direction, then the pool slot of 2 (Int(0.8) = 0) loses one when the draw is at most 0.4.
  randomize(seedWhere({[](double r) { return r < 1.0 / 6; }, [](double r) { return r <= 0.4; }}));
  doRetreatStage(b);
  EXPECT_EQ(game.SHQPoolQty[2][1][1], 6);
  EXPECT_EQ(game.SHQPoolQty[2][1][2], 1);
  EXPECT_EQ(game.BattleDefenderLosses[0], 4);
  EXPECT_EQ(game.RegimeKills[1][4], 1);
  EXPECT_EQ(game.RegimeLosses[2][1], 4);
  EXPECT_EQ(rec.texts().at(1), "Lost  4Rifles while retreating.");

  b.round = 2;
  b.defenderCount = 1;
  game.HexUnit[5][5][1] = 2;
  doRetreatStage(b);
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(game.RegimeSHQ[2][1], 0);
}

// Losses and kills a file may start at the top of 32 bits stay there.
TEST_F(RetreatTest, PoolLossesAtTheTopOf32BitsStayThere) {
  game.UnitSHQSlot[2] = 1;
  game.RegimeSHQ[2][1] = 2;
  game.SHQPoolType[2][1][1] = kInf;
  game.SHQPoolQty[2][1][1] = 10;
  game.RegimeLosses[2][1] = INT32_MAX;
  game.RegimeKills[1][1] = INT32_MAX;
  game.BattleDefenderLosses[0] = INT32_MAX;
  randomize(seedWhere({[](double r) { return r < 1.0 / 6; }}));
  doRetreatStage(b);
  ASSERT_EQ(game.SHQPoolQty[2][1][1], 6);
  EXPECT_EQ(game.RegimeLosses[2][1], INT32_MAX);
  EXPECT_EQ(game.RegimeKills[1][1], INT32_MAX);
  EXPECT_EQ(game.BattleDefenderLosses[0], INT32_MAX);
}

// Both fleets have 0 warships. The defender is removed, then the attacker leaves the list, and the
// only recorder line names the attacker.
TEST_F(RetreatTest, SeaAttackerWithoutShipsIsObliteratedAfterTheDefender) {
  b.attacker = unit(1, 1, 1, troops({{kWarship, 0}}));
  b.combatKind = 7;
  b.defender = unit(2, 2, 1, troops({{kWarship, 0}}), 5, 5);
  doRetreatStage(b);
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(game.UnitRegime[1], 0);
  EXPECT_EQ(game.AttackerCount, 0);
  EXPECT_EQ(rec.texts(), std::vector<std::string>{"U1 is obliterated."});
}

// Counts the regime's lost-formation reports over table slots 1 to kMaxReports.
int lostFormationReports(int regime) {
  int n = 0;
  for (int k = 1; k <= kMaxReports; ++k) n += game.ReportKind[regime][k] == kReportLostFormation ? 1 : 0;
  return n;
}

// Sinking both fleets dissolves both cargoes, returns officers 21 and 22 to the pool, and unlinks
// formation 13 from THQ 11 and regime 1's THQ slot. Each loss is booked under the cargo's own
// regime.
TEST_F(RetreatTest, SunkFleetsTakeTheirCargoWithThem) {
  b.combatKind = 7;
  b.attacker = unit(1, 1, 1, troops({{kWarship, 0}}));
  b.defender = unit(2, 2, 1, troops({{kWarship, 0}}), 5, 5);
  // The attacker's cargo is a THQ with a formation under it; the defender's
  // carries infantry and armour. Both have officers.
  unit(11, 1, 0, troops({{kInf, 10}}));
  game.UnitIsTHQ[11] = 1;
  game.RegimeTHQ[1][1] = 11;
  game.UnitOfficer[11] = 21;
  unit(13, 1, 0, troops({{kInf, 5}}), 3, 3);
  game.UnitHQ[13] = 11;
  unit(12, 2, 0, troops({{kInf, 20}, {0, 0}, {0, 0}, {kTank, 3}}));
  game.UnitOfficer[12] = 22;
  game.UnitCargo[1] = 11;
  game.UnitCargo[2] = 12;

  doRetreatStage(b);

  for (int cargo : {11, 12}) {
    SCOPED_TRACE(cargo);
    EXPECT_EQ(game.UnitRegime[cargo], 0);
    EXPECT_EQ(game.UnitOfficer[cargo], 0);
    EXPECT_EQ(game.UnitInfQty[cargo], 0);
  }
  EXPECT_EQ(game.UnitCargo[1], 0);
  EXPECT_EQ(game.UnitCargo[2], 0);
  EXPECT_EQ(game.OfficerInPool[21], 1);
  EXPECT_EQ(game.OfficerInPool[22], 1);
  EXPECT_EQ(game.UnitHQ[13], 0);
  EXPECT_EQ(game.RegimeTHQ[1][1], 0);
  // Each loss stands under the side of the cargo's own regime.
  EXPECT_EQ(game.BattleAttackerLosses[0], 10);
  EXPECT_EQ(game.BattleDefenderLosses[0], 20);
  EXPECT_EQ(game.BattleDefenderLosses[3], 3);
  EXPECT_EQ(game.RegimeLosses[2][1], 20);
  EXPECT_EQ(game.RegimeLosses[2][4], 3);
  EXPECT_EQ(game.RegimeLosses[1][1], 0);
  EXPECT_EQ(lostFormationReports(1), 1);
  EXPECT_EQ(lostFormationReports(2), 2);  // the fleet and its cargo
}

}  // namespace
