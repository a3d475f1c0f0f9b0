/*
 * Tests the computer's front operations: land attacks, artillery fire and air interdiction. Each
 * takes a front number, an odds factor and a mode. The FrontFights fixture builds a small map,
 * assigns areas column by column and routes battles into a recording fight log, so tests count
 * battles without fighting them. TearDown removes that report hook. The random-map test plays
 * every front twice, once after building its target map and once after filling the same tables
 * with noise, and requires identical results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/front_operations.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "turn/range_overlay.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "support/ai_front_fixture.h"

namespace {

class FrontFights : public ::testing::Test {
protected:
  // Order matters: areas are assigned after the AI maps are cleared, and fights are recorded
  // before any attack runs.
  void start(const std::vector<std::string>& rows, const std::string& areas) {
    buildAiMap(rows);
    clearAIMaps();
    areasByColumn(areas);
    recordFights();
  }
  void TearDown() override { setAIBattleReport(nullptr); }

  // A formation ready to attack: strength q in attack and in defence.
  static int32_t attacker(int x, int y, int32_t q) {
    // MP 10 is enough to attack. The TiredAttacker case shows that 1 is not.
    const int32_t u = placeAiFormation(1, x, y, q);
    game.UnitMP[u] = 10;
    return u;
  }
  // Counts battles opened since recordFights() was last called in start.
  static int battles() { return fightLog().opened; }
  ScriptedFrontend ui;
};

// One row: own formation at (1,1), a defender of 9 at (2,1), so D = 1 + 9.
struct OddsCase {
  const char* name;
  int32_t attack;
  double odds;
  int32_t river;     // on the target's side facing the attacker (left, 6)
  int32_t entrench;  // level on that side
  int32_t landscape;
  bool attacks;
};

// D is 10 here. An attack needs an estimate strictly above D x odds after river, entrenchment and
// terrain cuts, for example 17 x 0.6 = 10.2 > 10 but 16 x 0.6 = 9.6.
TEST_F(FrontFights, ALandAttackIsMadeOnlyWhenTheEstimateBeatsTheDefenceTimesOdds) {
  const OddsCase cases[] = {
      {"equal to D x odds does not qualify", 10, 1.0, 0, 0, kGrass, false},
      {"one more does", 11, 1.0, 0, 0, kGrass, true},
      {"odds 0.7 lets a weaker force go", 8, 0.7, 0, 0, kGrass, true},
      {"odds 1.2", 12, 1.2, 0, 0, kGrass, false},
      {"a river cuts to 30 %: 40 gives 12", 40, 1.0, 1, 0, kGrass, true},
      {"a river cuts to 30 %: 33 gives 9.9", 33, 1.0, 1, 0, kGrass, false},
      {"entrenchment 2 cuts to 60 %: 17 gives 10.2", 17, 1.0, 0, 2, kGrass, true},
      {"entrenchment 2 cuts to 60 %: 16 gives 9.6", 16, 1.0, 0, 2, kGrass, false},
      {"forest defence x1.3: 13 is not above 13", 13, 1.0, 0, 0, kForest, false},
      {"forest defence x1.3: 14 is", 14, 1.0, 0, 0, kForest, true},
  };
  for (const OddsCase& c : cases) {
    // Each case rebuilds the map, so nothing carries over between cases.
    start({"12"}, "12");
    const int32_t f = addTestFront(1, 2, 2);
    attacker(1, 1, c.attack);
    placeAiFormation(2, 2, 1, 9);
    game.HexLandscape[2][1] = c.landscape;
    game.HexRiver[2][1][kDirLeft] = int16_t(c.river);
    game.HexEntrench[2][1][kDirLeft] = c.entrench;
    doAILandAttack(f, c.odds, 1);
    EXPECT_EQ(battles(), c.attacks ? 1 : 0) << c.name;
    // After an attack the attacker list and the order flag are back at 0 whether or not a battle
    // was fought.
    EXPECT_EQ(game.AttackerCount, 0) << c.name;
    EXPECT_EQ(game.OrderAttack, 0) << c.name;
  }
}

// ShowAIMoves only decides whether the recorded battle is shown. In neither case is a message box
// raised.
TEST_F(FrontFights, TheBattleIsShownOnlyWhileTheComputersMovesAreShown) {
  for (bool shown : {false, true}) {
    start({"12"}, "12");
    game.ShowAIMoves = shown;
    const int32_t f = addTestFront(1, 2, 2);
    attacker(1, 1, 30);
    placeAiFormation(2, 2, 1, 5);
    doAILandAttack(f, 1.0, 1);
    ASSERT_EQ(battles(), 1);
    EXPECT_EQ(fightLog().lastShown, shown);
    EXPECT_TRUE(ui.messages().empty());
  }
}

// The margin is estimate minus D: 20 - 6 = 14 against 20 - 3 = 17, so (3,1) is chosen.
TEST_F(FrontFights, TheTargetIsTheHexWithTheLargestMargin) {
  start({"212"}, "212");
  const int32_t f = addTestFront(1, 2, 2);
  attacker(2, 1, 20);
  placeAiFormation(2, 1, 1, 5);  // D 6, margin 14
  placeAiFormation(2, 3, 1, 2);  // D 3, margin 17
  doAILandAttack(f, 1.0, 1);
  ASSERT_EQ(battles(), 1);
  EXPECT_EQ(game.OrderHexX, 3);
  EXPECT_EQ(game.OrderHexY, 1);
}

// D = 10 x 115 / 100 = 11.5, so an attack of 11 fails and 12 succeeds. The 99-strength neighbour
// only adds its 15 %.
TEST_F(FrontFights, DefendersBesideTheTargetStrengthenIt) {
  // (2,1) and (2,2) of regime 2 stand together: D = 10 x (15 + 100) / 100.
  for (int32_t a : {11, 12}) {
    start({"12", "12"}, "12");
    const int32_t f = addTestFront(1, 2, 2);
    attacker(1, 1, a);
    placeAiFormation(2, 2, 1, 9);
    placeAiFormation(2, 2, 2, 99);
    game.HexArea[2][2] = 3;  // not a target itself
    doAILandAttack(f, 1.0, 1);
    EXPECT_EQ(battles(), a > 11.5 ? 1 : 0) << a;
  }
}

// A neutral owner still allows the attack on the enemy formation. A headquarters attacks only in
// mode 2.
TEST_F(FrontFights, PeaceHeadquartersWornOutFormationsAndStrangersMakeNoAttack) {
  enum Setup { Peace, Neutral, Headquarters, HeadquartersMode2, TiredAttacker, OutsideOwnArea };
  struct Case {
    Setup setup;
    bool attacks;
  };
  for (const Case c : {Case{Peace, false}, Case{Neutral, true}, Case{Headquarters, false},
                       Case{HeadquartersMode2, true}, Case{TiredAttacker, false}, Case{OutsideOwnArea, false}}) {
    start({"12"}, "12");
    const int32_t f = addTestFront(1, 2, 2);
    const int32_t a = attacker(1, 1, 30);
    const int32_t d = placeAiFormation(2, 2, 1, 5);
    int32_t mode = 1;
    switch (c.setup) {
      case Peace:
        game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 1;
        break;
      case Neutral:
        game.HexOwner[2][1] = 0;
        break;
      case Headquarters:
        game.UnitIsTHQ[a] = 1;
        break;
      case HeadquartersMode2:
        game.UnitIsTHQ[a] = 1;
        mode = 2;
        break;
      case TiredAttacker:
        game.UnitMP[a] = 1;
        break;
      case OutsideOwnArea:
        // Rated through a formation that stands outside the front's own
        // area: nobody is sent, and no empty battle is fought.
        game.HexArea[1][1] = 3;
        break;
    }
    (void)d;
    doAILandAttack(f, 1.0, mode);
    EXPECT_EQ(battles(), c.attacks ? 1 : 0) << int(c.setup);
  }
}

// Odds of 0.5 would allow every attack, so only who stands in the hex decides.
TEST_F(FrontFights, AHexHoldingOwnOrPartnerUnitsIsNeverAttackedWhoeverOwnsIt) {
  // Regime 3 is at peace with the computer; regime 2 is at war.
  struct Case {
    const char* name;
    int32_t owner;      // of the target (2,1), in the enemy area
    int32_t landscape;  // of the target
    int32_t regime;     // of the formation or fleet standing there
    bool attacks;
  };
  const Case cases[] = {
      {"own formation on neutral land", 0, kGrass, 1, false},
      {"partner's formation on neutral land", 0, kGrass, 3, false},
      {"partner's fleet in unowned water", 0, kSea, 3, false},
      {"partner's formation on the enemy's land", 2, kGrass, 3, false},
      {"enemy formation on neutral land", 0, kGrass, 2, true},
  };
  for (const Case& c : cases) {
    start({"12"}, "12");
    // Raising the regime count makes regime 3 a real regime, so its peace entry is read.
    game.RegimeCount = 3;
    game.RegimeRelation[1][3] = game.RegimeRelation[3][1] = 1;
    const int32_t f = addTestFront(1, 2, 4);
    attacker(1, 1, 30);
    game.HexOwner[2][1] = c.owner;
    game.HexLandscape[2][1] = c.landscape;
    const int32_t v = c.landscape == kSea ? placeAiFleet(c.regime, 2, 1) : placeAiFormation(c.regime, 2, 1, 5);
    doAILandAttack(f, 0.5, 1);
    EXPECT_EQ(battles(), c.attacks ? 1 : 0) << c.name;
    // When no attack is made, the occupant stays in stack slot 1 of the target hex.
    if (!c.attacks) EXPECT_EQ(game.HexUnit[2][1][1], v) << c.name;
  }
}

// Long-range guns of the front's own area at (1,1); a row of open land.
class ArtilleryFire : public FrontFights {
protected:
  // Column 9 of the type row carries the range that each case varies. The troops come from
  // setTestTroops, not from the formation's strength.
  int32_t gun(int32_t range) {
    const int32_t t = addTestType({.theater = kLand, .typeClass = 3, .weight = 1, .movementCap = 10});
    game.TypeData[t][8] = 50;
    game.TypeData[t][9] = range;
    const int32_t u = placeAiFormation(1, 1, 1, 0);
    setTestTroops(u, 3, t, 5);
    game.UnitMP[u] = 10;
    return u;
  }
};

// With the gun at x = 1, range 2 reaches x = 3 and range 3 reaches x = 4. The other two cases fire
// at nothing.
TEST_F(ArtilleryFire, RangeTwoReachesTwoHexesAndRangeThreeThree) {
  struct Case {
    int32_t range;
    int targetX;
    bool fires;
  };
  for (const Case c : {Case{2, 3, true}, Case{2, 4, false}, Case{3, 4, true}, Case{5, 5, false}, Case{1, 2, false}}) {
    start({"1222222"}, "1222222");
    const int32_t f = addTestFront(1, 2, 2);
    gun(c.range);
    placeAiFormation(2, c.targetX, 1, 5);
    doAIArtilleryAttack(f, 1.0, 1);
    EXPECT_EQ(battles(), c.fires ? 1 : 0) << c.range << " at " << c.targetX;
    if (c.fires) EXPECT_EQ(game.OrderHexX, c.targetX);
  }
}

// In the adjacent ring a target needs a warring owner and a warring formation. Farther out, the
// formation's regime decides, but a neutral owner still blocks. An adjacent hex refused for its
// owner can still be fired on once the far ring reaches it.
TEST_F(ArtilleryFire, TheNearRingLooksAtTheOwnerTheFarRingsAtTheFormation) {
  struct Case {
    const char* name;
    int x;
    int32_t owner;
    int32_t unitRegime;
    bool fires;
  };
  const Case cases[] = {
      {"near: warring owner, formation of a third regime at war", 2, 2, 4, true},
      {"near: warring owner, formation of a regime at peace", 2, 2, 3, false},
      {"near: warring owner, own formation", 2, 2, 1, false},
      {"near: neutral owner", 2, 0, 2, false},
      {"near: owner at peace, warring formation, met again from the far ring", 2, 3, 2, true},
      {"far: owner at peace, warring formation", 3, 3, 2, true},
      {"far: warring owner, formation at peace", 3, 2, 3, false},
      {"far: neutral owner", 3, 0, 2, false},
  };
  for (const Case& c : cases) {
    start({"1222.", "....."}, "12222");
    game.RegimeCount = 4;
    game.RegimeRelation[1][3] = game.RegimeRelation[3][1] = 1;
    const int32_t f = addTestFront(1, 2, 2);
    gun(3);
    // Only the case's hex keeps an owner, so the other hexes in range cannot become targets.
    for (int x = 2; x <= 4; ++x) game.HexOwner[x][1] = 0;
    game.HexOwner[c.x][1] = c.owner;
    const int32_t v = placeAiFormation(c.unitRegime, c.x, 1, 5);
    game.UnitRegime[v] = c.unitRegime;
    doAIArtilleryAttack(f, 1.0, 1);
    EXPECT_EQ(battles(), c.fires ? 1 : 0) << c.name;
  }
}

class AirInterdiction : public FrontFights {
protected:
  // Readiness is set per case, and the threshold lies between 60 and 61. MP 30 lets the wing move.
  int32_t wing(int x, int y, int32_t readiness) {
    const int32_t u = placeAiWing(1, x, y);
    game.UnitReadiness[u] = readiness;
    game.UnitMP[u] = 30;
    return u;
  }
};

// (3,3) is chosen over (4,1), so the scan runs through lower x before higher y. The selection
// lands in SelX/SelY and the interdiction order flag is cleared.
TEST_F(AirInterdiction, AReadyWingStrikesTheFirstVisibleEnemyInMapOrder) {
  start({"A..2", "...2", "..22"}, "1000");
  seeWholeMap();
  const int32_t f = addTestFront(1, 2, 2);
  const int32_t w = wing(1, 1, 61);
  placeAiFormation(2, 4, 1, 5);
  placeAiFormation(2, 3, 3, 5);  // x 3 comes first in the scan
  doAIInterdict(f, 1.0, 1);
  EXPECT_EQ(battles(), 1);
  EXPECT_EQ(game.SelX, 3);
  EXPECT_EQ(game.SelY, 3);
  EXPECT_EQ(game.OrderInterdict, 0);
  EXPECT_EQ(game.UnitAiIdleAir[w], 0);
}

// At readiness 60 the wing neither strikes nor goes idle. In every other case it is marked idle
// without striking.
TEST_F(AirInterdiction, ReadinessAndWhatTheWingFindsDecideStrikeOrIdleMark) {
  // A hidden hex lies outside every interdiction range, so a wing that
  // sees no enemy is marked idle even when one hides nearby.
  enum Setup { Readiness60, NobodyThere, OnlyHidden, OnlyHeadquarters, AtPeace, BesideAPartner };
  struct Case {
    Setup setup;
    bool idle;
  };
  for (const Case c : {Case{Readiness60, false}, Case{NobodyThere, true}, Case{OnlyHidden, true},
                       Case{OnlyHeadquarters, true}, Case{AtPeace, true}, Case{BesideAPartner, true}}) {
    start({"A..2"}, "1002");
    seeWholeMap();
    const int32_t f = addTestFront(1, 2, 2);
    const int32_t w = wing(1, 1, c.setup == Readiness60 ? 60 : 80);
    if (c.setup != NobodyThere) {
      const int32_t e = placeAiFormation(2, 4, 1, 5);
      if (c.setup == OnlyHidden) game.HexVisible[4][1] = 0;
      if (c.setup == OnlyHeadquarters) game.UnitSHQSlot[e] = 1;
      if (c.setup == AtPeace) game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 1;
      if (c.setup == BesideAPartner) {
        // A stack as a file may hold it: the enemy shares its hex with a
        // formation of a regime at peace.
        game.RegimeCount = 3;
        game.RegimeRelation[1][3] = game.RegimeRelation[3][1] = 1;
        placeAiFormation(3, 4, 1, 5);
      }
    }
    doAIInterdict(f, 1.0, 1);
    EXPECT_EQ(battles(), 0) << int(c.setup);
    EXPECT_EQ(game.UnitAiIdleAir[w], c.idle ? 1 : 0) << int(c.setup);
  }
}


// ---- random maps --------------------------------------------------------------

// What a front's attacks leave behind: stacks, owners, the units' troops and
// state, the battles, and what the screen was asked to do.
struct FightOutcome {
  // Full copies of the stack and owner tables are kept, so any move or capture shows up in the
  // comparison.
  HexTable3<int32_t, kStackSlots> units;
  HexTable<int32_t> owner;
  std::vector<std::array<int32_t, 11>> unitRows;
  int battles = 0;
  std::vector<std::tuple<int, int, int>> screen;

  bool operator==(const FightOutcome&) const = default;
};

// Randomness is reseeded with the front number after before() runs, so both runs of a front draw
// the same numbers. The outcome lives on the heap because of the full hex tables it holds.
std::unique_ptr<FightOutcome> attacksOfFront(int32_t f, const std::function<void()>& before) {
  ScriptedFrontend ui;
  recordFights();
  clearAttackMaps(f);
  before();
  randomize(double(f));
  // Odds low enough that most fronts attack where they can.
  doAIArtilleryAttack(f, 0.3, 1);
  doAILandAttack(f, 0.3, 1);
  doAIInterdict(f, 0.3, 1);
  doAILandAttack(f, 0.3, 1);
  doAILandAttack(f, 0.3, 1);
  auto o = std::make_unique<FightOutcome>();
  o->units = game.HexUnit;
  o->owner = game.HexOwner;
  for (int32_t u = 1; u <= game.UnitCount; ++u)
    o->unitRows.push_back({game.UnitRegime[u], game.UnitMP[u], game.UnitReadiness[u], game.UnitInfQty[u],
                           game.UnitArmQty[u], game.UnitArtQty[u], game.UnitMobQty[u], game.UnitAttackX[u],
                           game.UnitAttackY[u], game.UnitXP[u], u <= kMaxAiUnits ? game.UnitAiIdleAir[u] : 0});
  o->battles = fightLog().opened;
  for (const auto& c : ui.calls) o->screen.push_back({int(c.kind), c.x, c.y});
  // There is no fixture here, so the battle report hook is removed by hand.
  setAIBattleReport(nullptr);
  return o;
}

// The attacks of a front's waves read no target map: they fight alike after
// the front's map was built and after the tables were filled with anything.
TEST(FrontFightsOnRandomMaps, TheAttacksReadNoTargetMap) {
  // A fixed seed makes the twelve maps and all noise the same on every run.
  std::mt19937 rng(90211);
  auto roll = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  int fronts = 0, battles = 0;
  for (int map = 0; map < 12; ++map) {
    buildRandomAiFronts(rng);
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      // The whole game and AI state are copied before the first run and restored before the
      // second, so only the before() step differs.
      const auto startGame = std::make_unique<GameState>(game);
      const auto startAi = std::make_unique<AiState>(ai);
      const auto withMap = attacksOfFront(f, [&] { buildTargetMap(f, 20, 1); });
      game = *startGame;
      ai = *startAi;
      noteRangeTablesWrittenEverywhere();
      const auto withNoise = attacksOfFront(f, [&] {
        for (int x = 1; x <= aiMapWidth(); ++x)
          for (int y = 1; y <= aiMapHeight(); ++y) {
            // About a third of the range costs are unreachable, and work values run from -100 to
            // 499.
            game.HexRangeCost[x][y] = int16_t(roll(3) == 0 ? kRangeUnreachable : roll(40));
            game.HexWorkMark[x][y] = int16_t(roll(7));
            game.HexWorkValue[x][y] = int16_t(roll(600) - 100);
          }
        for (int32_t g = 1; g <= ai.FrontCount; ++g) {
          ai.FrontTargetCount.at(g) = roll(50);
          ai.FrontUnitCount.at(g) = roll(50);
        }
      });
      // Any difference means an attack read the target map or the per-front counts.
      ASSERT_TRUE(*withMap == *withNoise) << "map " << map << ", front " << f;
      ++fronts;
      battles += withMap->battles;
    }
  }
  // Guards against maps that are too small to prove anything: more than 40 fronts and more than 40
  // battles must be seen.
  EXPECT_GT(fronts, 40);
  EXPECT_GT(battles, 40);
}

}  // namespace
