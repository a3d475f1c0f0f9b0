/*
 * Checks doBattleSetup, which tallies the listed attackers into prongs and coordination and counts
 * the defender's supporting line. It also sets the land-type factors and the round limit from the
 * target hex. The fixture gives every hex of the 10 by 10 area to regime 2 and puts defender 2
 * with 10 rifles in (5, 5). attackerFrom() adds one rifle unit per call, numbered from 10 upward,
 * on the chosen side of (5, 5), and lists it.
 */
#include <gtest/gtest.h>

#include "combat/battle_state.h"
#include "combat_fixture.h"
#include "state/hex_geometry.h"

namespace {

class BattleSetupTest : public CombatTest {
 protected:
  BattleRecorder rec;
  Battle b;
  int next = 10;

  void SetUp() override {
    CombatTest::SetUp();
    b.report = &rec;
    attackOn(5, 5);
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) game.HexOwner[x][y] = 2;
    unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  }

  // A formation of headquarters hq (0 none) attacking from direction d.
  void attackerFrom(int d, int hq, bool isTHQ = false) {
    const HexXY n = getHexNeighbour(5, 5, d);
    const int u = unit(next++, 1, 0, troops({{kInf, 10}}), n.x, n.y);
    game.UnitHQ[u] = hq;
    game.UnitIsTHQ[u] = isTHQ ? 1 : 0;
    int slot = 1;
    while (game.HexUnit[n.x][n.y][slot] != u) ++slot;
    addAttacker(n.x, n.y, slot);
  }
};

struct TallyCase {
  const char* what;
  std::vector<std::pair<int, int>> attackers;  // direction, headquarters
  int prongs;
  int coordination;
};

void PrintTo(const TallyCase& c, std::ostream* os) { *os << c.what; }

class ProngTally : public BattleSetupTest, public ::testing::WithParamInterface<TallyCase> {};

TEST_P(ProngTally, ProngsAndCoordinationFollowTheTally) {
  const TallyCase& c = GetParam();
  SCOPED_TRACE(c.what);
  for (auto [d, hq] : c.attackers) attackerFrom(d, hq);
  doBattleSetup(b);
  EXPECT_EQ(b.prongs, c.prongs);
  EXPECT_EQ(b.attackerCoordination, c.coordination);
}

// In the third row the fourth headquarters, 103, attacks from two sides, yet coordination stays at
// 1.
INSTANTIATE_TEST_SUITE_P(
    BattleSetupTest, ProngTally,
    ::testing::Values(
        TallyCase{"one THQ from three sides", {{1, 100}, {2, 100}, {3, 100}}, 3, 3},
        TallyCase{"two of A in direction 1, one in direction 2", {{1, 100}, {1, 100}, {2, 100}}, 2, 2},
        TallyCase{"a fourth headquarters is not counted", {{1, 100}, {2, 101}, {3, 102}, {4, 103}, {5, 103}}, 5, 1},
        TallyCase{"no-HQ formations share an entry that A later claims", {{1, 0}, {2, 100}}, 2, 2}));

TEST_F(BattleSetupTest, HeadquartersCountForProngsOnlyAndDistantArtilleryForNothing) {
  attackerFrom(1, 0, true);
  unit(30, 1, 0, troops({{0, 0}, {0, 0}, {kLongArt, 5}}), 5, 3);  // two hexes away
  addAttacker(5, 3, 1);
  doBattleSetup(b);
  EXPECT_EQ(b.prongs, 1);
  // The THQ formation with no headquarters adds a prong but no coordination, and the artillery two
  // hexes away adds neither.
  EXPECT_EQ(b.attackerCoordination, 0);
}

TEST_F(BattleSetupTest, DefenderLineCountsOwnHexesWithUnitsStrongEnoughToOccupy) {
  // 50 infantry of soft attack 10 and 10 hit points make 250, engine variable 101.
  game.UnitInfQty[2] = 50;
  game.UnitHQ[2] = 200;
  const HexXY n1 = getHexNeighbour(5, 5, 1);
  const HexXY n2 = getHexNeighbour(5, 5, 2);
  const HexXY n3 = getHexNeighbour(5, 5, 3);
  game.UnitHQ[unit(3, 2, 0, troops({{kInf, 50}}), n1.x, n1.y)] = 200;
  unit(4, 2, 0, troops({{kInf, 49}}), n2.x, n2.y);    // too weak
  unit(5, 2, 0, troops({{kInf, 60}}), n3.x, n3.y);
  game.HexOwner[n3.x][n3.y] = 3;                       // another owner's hex
  doBattleSetup(b);
  // Of the three neighbours, only the one in direction 1 meets the strength, because 49 infantry
  // fall short and direction 3 belongs to regime 3.
  EXPECT_EQ(b.defenderLine, 2);
  EXPECT_EQ(b.defenderCoordination, 2);
}

TEST_F(BattleSetupTest, LandscapeFactorsAndRoundLimit) {
  struct Case {
    int landscape;
    bool landing;
    double soft;
    double hard;
    int rounds;
  };
  // A landing (OrderUnload 1) raises the round limit to 999 and counts no prongs. Landscape 7
  // gives both factors 0.
  for (const Case& c : {Case{2, true, 2.6, 0.5, 999}, Case{5, false, 1.3, 0.2, 3}, Case{3, false, 1.6, 1.0, 3},
                        Case{7, false, 0.0, 0.0, 3}}) {
    SCOPED_TRACE(c.landscape);
    b = Battle{};
    b.report = &rec;
    game.HexLandscape[5][5] = c.landscape;
    game.OrderUnload = c.landing ? 1 : 0;
    game.AttackerCount = 1;
    game.AttackerX[1] = 4;
    game.AttackerY[1] = 5;
    // Unit 20 stands on no hex, and the entry names it directly.
    game.AttackerSlot[1] = unit(20, 1, 0, troops({{kInf, 5}}));
    doBattleSetup(b);
    EXPECT_DOUBLE_EQ(b.landSoftDefenseMod, c.soft);
    EXPECT_DOUBLE_EQ(b.landHardAttackMod, c.hard);
    EXPECT_EQ(b.roundLimit, c.rounds);
    if (c.landing) EXPECT_EQ(b.prongs, 0);
  }
}

}  // namespace
