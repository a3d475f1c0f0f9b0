/*
 * Checks doEngagementOpening and doRoundHead. doEngagementOpening pairs a listed attacker with a
 * defender in the order hex and picks the combat kind and whether the fire comes from afar. It
 * also writes the engagement header, charges movement points in round 2, and tells the defender's
 * regime where the attack came from. doRoundHead writes the round header. open() resets the
 * Battle, counts the defenders, fixes the random seed and opens the engagement for attacker entry
 * 1. The CombatKind suite runs one pairing per row of pairingCases.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "combat/battle_state.h"
#include "combat_fixture.h"
#include "state/hex_geometry.h"

namespace {

class EngagementOpeningTest : public CombatTest {
 protected:
  BattleRecorder rec;
  Battle b;

  Battle& open(int round = 1) {
    b = Battle{};
    b.report = &rec;
    b.round = round;
    b.attackerIndex = 1;
    b.defenderCount = 0;
    // Counts occupied stack slots from slot 1, stopping at the first empty one or at three.
    while (b.defenderCount < 3 && game.HexUnit[game.OrderHexX][game.OrderHexY][b.defenderCount + 1] > 0)
      ++b.defenderCount;
    // A fixed seed makes the random choice of defender slot repeat from run to run.
    randomize(7);
    doEngagementOpening(b);
    return b;
  }
};

enum Side { Land, Sea, Air };

struct PairingCase {
  const char* what;
  int ownLandscape, targetLandscape;
  Side attacker;
  Troops attackerTroops;
  Side defender;
  int distance;  // 1 adjacent, 2 two hexes away
  // kind and fromDistance are the values the opening is expected to set on the Battle.
  int kind, fromDistance;
  const char* verb;
};

// Names each parameterised case by its description in test output.
void PrintTo(const PairingCase& c, std::ostream* os) { *os << c.what; }

Troops rifles() { return troops({{kInf, 10}}); }
Troops howitzers() { return troops({{0, 0}, {0, 0}, {kLongArt, 4}}); }
Troops cruisers() { return troops({{kWarship, 2}}); }
Troops fighters() { return troops({{kFighter, 2}}); }

std::vector<PairingCase> pairingCases() {
  return {
      {"land on land", 1, 1, Land, rifles(), Land, 1, 4, 0, " Engages "},
      {"land on ships in a port", 1, 3, Land, rifles(), Sea, 1, 5, 0, " Engages "},
      {"land on aircraft", 1, 1, Land, rifles(), Air, 1, 6, 0, " Engages "},
      {"artillery two hexes away", 1, 1, Land, howitzers(), Land, 2, 1, 1, " Bombards "},
      {"artillery next door still fires from afar", 1, 2, Land, howitzers(), Land, 1, 1, 1, " Bombards "},
      {"land on ships at sea", 1, 4, Land, rifles(), Sea, 1, 2, 1, " Bombards "},
      {"land on aircraft over sea", 1, 4, Land, rifles(), Air, 1, 3, 1, " Bombards "},
      {"ships at sea", 4, 4, Sea, cruisers(), Sea, 1, 7, 0, " Engages "},
      {"ships on ships in a port", 4, 3, Sea, cruisers(), Sea, 1, 2, 1, " Bombards "},
      {"ships on land", 4, 1, Sea, cruisers(), Land, 1, 1, 1, " Bombards "},
      {"ships in port on land", 3, 1, Sea, cruisers(), Land, 1, 1, 0, " Engages "},
      {"aircraft on land", 1, 1, Air, fighters(), Land, 1, 4, 0, " Engages "},
  };
}

class CombatKind : public EngagementOpeningTest, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(CombatKind, ForEachPairing) {
  const PairingCase& c = GetParam();
  SCOPED_TRACE(c.what);
  attackOn(5, 5);
  // The attacker stands on the left neighbour when adjacent, otherwise two hexes off at (3, 5).
  const HexXY from = c.distance == 1 ? getHexNeighbour(5, 5, kDirLeft) : HexXY{3, 5};
  game.HexLandscape[from.x][from.y] = c.ownLandscape;
  game.HexLandscape[5][5] = c.targetLandscape;
  game.HexOwner[5][5] = 2;
  unit(1, 1, c.attacker, c.attackerTroops, from.x, from.y);
  const Troops defence = c.defender == Land ? rifles() : c.defender == Sea ? cruisers() : fighters();
  unit(2, 2, c.defender, defence, 5, 5);
  addAttacker(from.x, from.y, 1);
  open();
  EXPECT_EQ(b.combatKind, c.kind);
  EXPECT_EQ(b.fromDistance, c.fromDistance);
  ASSERT_GE(rec.lines.size(), 3u);
  EXPECT_EQ(rec.lines[0].text, std::string("_____________U1") + c.verb + "U2");
  // Only an engagement that does not fire from afar counts as direct.
  EXPECT_EQ(b.directEngagements, c.fromDistance == 0 ? 1 : 0);
  // The defender's regime is told where the enemy struck from.
  EXPECT_EQ(game.ReportKind[2][1], 2);
  // 7 marks fire from afar, and an adjacent direct attack names its side, kDirLeft.
  EXPECT_EQ(game.ReportMarker[2][1], c.fromDistance == 1 ? 7 : (c.distance == 1 ? kDirLeft : 0));
}

INSTANTIATE_TEST_SUITE_P(EngagementOpeningTest, CombatKind, ::testing::ValuesIn(pairingCases()));

TEST_F(EngagementOpeningTest, HeaderLinesAndPaces) {
  attackOn(5, 5);
  b.pace = 50;
  unit(1, 1, 0, troops({{kInf, 10}}), 4, 5);
  unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  addAttacker(4, 5, 1);
  b = Battle{};
  b.report = &rec;
  b.pace = 50;
  b.round = 1;
  b.attackerIndex = 1;
  b.defenderCount = 1;
  doRoundHead(b);
  doEngagementOpening(b);
  const std::vector<BattleRecorder::Line> expected = {
      {"", 50},
      {"______________________________Battle Round  1", 50},
      {"", 50},
      {"_____________U1 Engages U2", 50},
      {"", 0},
      {"Land attack versus Land Unit", 50},
  };
  // The blank line after the engagement header is the only one written with no pause.
  EXPECT_EQ(rec.lines, expected);
}

TEST_F(EngagementOpeningTest, RoundTwoCostsMovementPoints) {
  attackOn(5, 5);
  unit(1, 1, 0, troops({{kInf, 10}}), 4, 5);
  unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  addAttacker(4, 5, 1);
  for (auto [round, mp, expected] : {std::tuple{1, 7, 7}, {2, 7, 1}, {2, 1, -1}, {3, 7, 7}}) {
    game.UnitMP[1] = mp;
    game.UnitAttackX[1] = 0;
    open(round);
    EXPECT_EQ(game.UnitMP[1], expected) << "round " << round;
    // Only round 2 changes the points, and it also records the target's x, 5, in UnitAttackX.
    // Rounds 1 and 3 leave both untouched.
    EXPECT_EQ(game.UnitAttackX[1], round == 2 ? 5 : 0);
  }
}

// The same at a battle cost a file may set at either end of 32 bits: the
// movement points stop at the ends of their range instead of wrapping round.
TEST_F(EngagementOpeningTest, RoundTwoCostAtTheEdgesOf32Bits) {
  attackOn(5, 5);
  unit(1, 1, 0, troops({{kInf, 10}}), 4, 5);
  unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  addAttacker(4, 5, 1);
  for (auto [mp, cost, expected] : {std::tuple{7, INT32_MIN, 1}, {-5, INT32_MAX, INT32_MIN}}) {
    game.UnitMP[1] = mp;
    setEngineVar(Ev::MinBattleMoveCost, cost);
    open(2);
    // A cost of INT32_MIN still leaves 7 at 1, as the default cost does. A cost of INT32_MAX takes
    // -5 down to INT32_MIN instead of wrapping round.
    EXPECT_EQ(game.UnitMP[1], expected) << "movement " << mp << ", battle cost " << cost;
  }
}

TEST_F(EngagementOpeningTest, DirectAttackersGoForTheStrategicHeadquarters) {
  attackOn(5, 5);
  const int shq = unit(2, 2, 0, troops({{kInf, 1}}), 5, 5);
  // Marks unit 2, in stack slot 1, as the strategic headquarters the direct attacker is drawn to.
  game.UnitSHQSlot[shq] = 1;
  unit(3, 2, 0, troops({{kInf, 10}}), 5, 5);
  unit(4, 2, 0, troops({{kInf, 10}}), 5, 5);
  unit(1, 1, 0, troops({{kInf, 10}}), 4, 5);
  addAttacker(4, 5, 1);
  open();
  EXPECT_EQ(b.defenderSlot, 1);

  // Bombard-capable artillery spares it: drawing slot 1 it takes slot 3.
  unit(1, 1, 0, troops({{0, 0}, {0, 0}, {kLongArt, 4}}));
  b = Battle{};
  b.report = &rec;
  b.round = 1;
  b.attackerIndex = 1;
  b.defenderCount = 3;
  // Any first draw below 1/3 would pick slot 1 of the three defenders.
  randomize(seedWhere({[](double r) { return r < 1.0 / 3; }}));
  doEngagementOpening(b);
  EXPECT_EQ(b.defenderSlot, 3);
}

}  // namespace
