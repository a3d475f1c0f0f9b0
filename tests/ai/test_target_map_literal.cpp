// The target map against the rule taken literally: every step as written, one
// full pass over the map after another, on random maps with real areas,
// fronts and postures. The fast map (ring lists, one scan per step) must give
// the same field, rings, marks and counts to the last hex.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/front_operations.h"
#include "ai/unit_strength.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"

namespace {

// ---- the rule, step by step --------------------------------------------------

void store(int x, int y, double v) {
  // Every write clamps to the int16_t range before narrowing, so large strength sums saturate.
  game.HexWorkValue[x][y] = int16_t(std::clamp<double>(v, std::numeric_limits<int16_t>::min(),
                                                       std::numeric_limits<int16_t>::max()));
}
int value(int x, int y) { return game.HexWorkValue[x][y]; }
bool isSea(int x, int y) { return game.HexLandscape[x][y] == kSea; }
bool isMountains(int x, int y) { return game.HexLandscape[x][y] == kMountains; }
bool isUrban(int x, int y) { return game.HexLandscape[x][y] == kUrban; }
// A hex is own when its owner is the regime whose turn it is.
bool own(int x, int y) { return game.HexOwner[x][y] == game.CurrentRegime; }
double influenceOf(int x, int y) { return ai.HexAreaInfluence[x][y]; }
// A neighbour counts only if both coordinates are at least 1 and it is neither sea nor mountains;
// every step below uses this test.
bool onMapAndOpen(HexXY n) { return n.x >= 1 && n.y >= 1 && !isSea(n.x, n.y) && !isMountains(n.x, n.y); }

// Builds front f's target map by following each step with whole-map scans. It values border or
// town targets first, then scales them by exposure marks, then spreads the field one ring per
// pass, and finally reshapes it by mode.
void literalTargetMap(int32_t f, int32_t penalty, int32_t mode) {
  const int W = game.MapWidth, H = game.MapHeight;
  const int32_t ownArea = ai.FrontOwnArea[f], enemy = ai.FrontEnemyArea[f], posture = ai.FrontPosture[f];
  // 1.
  for (int32_t g = 1; g <= ai.FrontCount; ++g) ai.FrontTargetCount.at(g) = ai.FrontUnitCount.at(g) = 0;
  // T numbers border targets in scan order, so 100 + T % 3 runs 101, 102, 100, 101 and on.
  int T = 0;
  // 2.-4. Border targets.
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) {
      // Only hexes 1..W by 1..H are cleared; cells outside keep whatever they held.
      game.HexRangeCost[x][y] = 0;
      game.HexWorkMark[x][y] = 0;
      game.HexWorkValue[x][y] = 0;
      if (!(game.HexArea[x][y] == ownArea && enemy > 0 && !isSea(x, y))) continue;
      for (int d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (!onMapAndOpen(n) || game.HexArea[n.x][n.y] != enemy) continue;
        // The first enemy neighbour makes the hex a target and sets ring 1, so later neighbours
        // skip this block; units on every enemy neighbour are still added below.
        if (game.HexRangeCost[x][y] == 0) {
          T = T + 1;
          double a = influenceOf(x, y);
          const double b = influenceOf(n.x, n.y);
          double v = influenceOf(x, y);
          // Towns scale only the own influence a. Posture 0 leaves v as the raw own influence.
          // Postures 1 to 4 mix a and b 10:0, 7:3, 4:6 and 1:9 over 30; with a 50, b 80 and
          // posture 2 that gives 590 / 30 = 19.
          if (isUrban(x, y)) a = a * 1.4;
          if (isUrban(n.x, n.y)) a = a * 1.2;
          if (posture == 1) v = std::floor((10 * a + 0 * b) / 30);
          if (posture == 2) v = std::floor((7 * a + 3 * b) / 30);
          if (posture == 3) v = std::floor((4 * a + 6 * b) / 30);
          if (posture == 4) v = std::floor((1 * a + 9 * b) / 30);
          store(x, y, 100 + T % 3);
          // The base is stored first, so the sum is taken from the clamped value and rounded half
          // to even.
          store(x, y, roundHalfEven(value(x, y) + v));
          if (game.HexLandscape[x][y] == kSwamp) store(x, y, std::floor(value(x, y) * 0.5));
          game.HexRangeCost[x][y] = 1;
          ai.FrontTargetCount.at(f) += 1;
          game.HexWorkMark[x][y] = int16_t(game.HexWorkMark[x][y] + 1);
        }
        for (int s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[n.x][n.y][s];
          // Every unit on an enemy neighbour adds its mode-3 strength, whatever its regime.
          if (u > 0) store(x, y, value(x, y) + calcUnitStrength(n.x, n.y, u, 3));
        }
      }
    }
  // 5. The town target.
  if (!(enemy > 0 && ai.AreaAdjLand(ownArea, enemy) > 0)) {
    const int cx = ai.AreaX[ownArea], cy = ai.AreaY[ownArea];
    store(cx, cy, 200);
    bool cargo = false;
    for (int s = 1; s <= kStackSlots; ++s) {
      const int32_t u = game.HexUnit[cx][cy][s];
      if (u > 0 && game.UnitTheater[u] == kNaval && game.UnitMobQty[u] > 0) cargo = true;
    }
    // Cargo aboard any naval unit in the stack gives 120; otherwise a unit in the third slot gives
    // 80; cargo wins when both hold.
    if (cargo)
      store(cx, cy, 120);
    else if (game.HexUnit[cx][cy][3] > 0)
      store(cx, cy, 80);
    game.HexRangeCost[cx][cy] = 1;
    // Set to 1, not added to.
    ai.FrontTargetCount.at(f) = 1;
    for (int d = 1; d <= 6; ++d) {
      const HexXY n = getHexNeighbour(cx, cy, d);
      if (!onMapAndOpen(n) || !own(n.x, n.y)) continue;
      store(n.x, n.y, 100);
      game.HexRangeCost[n.x][n.y] = 1;
    }
  }
  // 6. Exposure.
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) {
      // Towns and foreign hexes keep their values; other own hexes lose 10 to 40 per cent by mark.
      if (!own(x, y) || isUrban(x, y)) continue;
      const int m = game.HexWorkMark[x][y];
      if (m == 3) store(x, y, std::floor(value(x, y) * 0.9));
      if (m == 4) store(x, y, std::floor(value(x, y) * 0.8));
      if (m == 5) store(x, y, std::floor(value(x, y) * 0.7));
      if (m > 5) store(x, y, std::floor(value(x, y) * 0.6));
    }
  // 7. Spreading, pass after pass over the whole map.
  for (int p = 1; p <= engineVar(Ev::ShqRange); ++p)
    for (int x = 1; x <= W; ++x)
      for (int y = 1; y <= H; ++y) {
        if (game.HexRangeCost[x][y] != p) continue;
        for (int d = 1; d <= 6; ++d) {
          const HexXY n = getHexNeighbour(x, y, d);
          // Only unreached hexes are taken, so the first hex in scan order to reach a neighbour
          // sets its value.
          if (!onMapAndOpen(n) || game.HexRangeCost[n.x][n.y] != 0) continue;
          if (own(n.x, n.y)) {
            game.HexRangeCost[n.x][n.y] = int16_t(p + 1);
            // Own land keeps 85 per cent a step, 101 to 85 to 72; a town on a posture-1 front then
            // gains 40 per cent.
            store(n.x, n.y, std::floor(value(x, y) * 0.85));
            if (isUrban(n.x, n.y) && posture == 1) store(n.x, n.y, roundHalfEven(value(n.x, n.y) * 1.4));
          } else if (game.HexArea[n.x][n.y] == enemy && game.HexUnit[n.x][n.y][1] == 0) {
            game.HexRangeCost[n.x][n.y] = int16_t(p + 1);
            if (own(x, y)) {
              // The first step from own land takes a third of the enemy hex's influence plus the
              // source value, less the penalty.
              store(n.x, n.y, std::floor(influenceOf(n.x, n.y) / 3 + value(x, y) - penalty));
            } else {
              // Deeper steps keep 95 per cent, plus 15, 10 and 5 on passes 2, 3 and 4.
              double v = std::floor(value(x, y) * 0.95);
              if (p == 2) v += 15;
              if (p == 3) v += 10;
              if (p == 4) v += 5;
              store(n.x, n.y, v);
            }
          }
        }
        // Units are weighed after the spread, so neighbours take this hex's value before its units
        // lower it.
        for (int s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[x][y][s];
          if (u <= 0 || game.UnitTheater[u] != kLand) continue;
          // Only the regime's own formations count for its front.
          if (game.UnitFront[u] == f && game.UnitRegime[u] == game.CurrentRegime && game.UnitIsTHQ[u] <= 0 &&
              game.UnitSHQSlot[u] <= 0)
            ai.FrontUnitCount.at(f) += 1;
          // Every land unit, of any regime or front, takes twice its strength off its hex.
          store(x, y, value(x, y) - 2 * calcUnitStrength(x, y, u, 3));
        }
        // On the first pass only, a hex with an empty first slot gains a fifth of its influence,
        // e.g. 50 / 5 = 10.
        if (p == 1 && game.HexUnit[x][y][1] == 0)
          store(x, y, roundHalfEven(std::floor(influenceOf(x, y) / 5) + value(x, y)));
      }
  // 8.-10. Shaping by mode.
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) {
      // Modes outside 2 to 4 leave the field as spread.
      if (mode < 2 || mode > 4) continue;
      if (!own(x, y)) {
        store(x, y, 0);
        continue;
      }
      if (mode == 2 || mode == 3) {
        // A town counts as two exposed sides, and each open foreign neighbour adds one. One side
        // keeps 60 per cent, two keep 40, three keep 20 and more keep 10, so a town with one
        // foreign neighbour keeps a fifth.
        int e = isUrban(x, y) ? 2 : 0;
        for (int d = 1; d <= 6; ++d) {
          const HexXY n = getHexNeighbour(x, y, d);
          if (onMapAndOpen(n) && !own(n.x, n.y)) ++e;
        }
        if (e == 1) store(x, y, std::floor(value(x, y) * 0.6));
        if (e == 2) store(x, y, std::floor(value(x, y) * 0.4));
        if (e == 3) store(x, y, std::floor(value(x, y) * 0.2));
        if (e > 3) store(x, y, std::floor(value(x, y) * 0.1));
      }
      if (mode == 3) {
        // Negatives are raised to 0 before towns are halved.
        if (value(x, y) < 0) store(x, y, 0);
        if (isUrban(x, y)) store(x, y, std::floor(value(x, y) / 2.0));
      }
      if (mode == 4 && value(x, y) > 50) store(x, y, 50);
    }
}

// ---- random maps -----------------------------------------------------------

// Up to four regimes, each round a seed hex; some land stays neutral; sea,
// mountains, forest, swamp and towns scattered; formations, headquarters,
// wings and fleets of every regime on land and sea, some of them on foreign
// land and some of other regimes with old front numbers.
void buildRandomMap(std::mt19937& rng) {
  // roll(n) gives 0 to n - 1, all from one generator, so a seed repeats the same maps.
  auto roll = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  // Maps run 8 to 24 columns by 6 to 20 rows, with 2 to 4 regimes.
  const int W = 8 + roll(17), H = 6 + roll(15), regimes = 2 + roll(3);
  buildAiMap(randomAiRows(rng, W, H, regimes, {12, 4, 8}));
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) {
      // Only grass may turn to forest or swamp, one chance in ten each.
      if (game.HexLandscape[x][y] != kGrass) continue;
      const int k = roll(10);
      if (k == 0) game.HexLandscape[x][y] = kForest;
      if (k == 1) game.HexLandscape[x][y] = kSwamp;
    }
  if (roll(3) == 0) game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 1;

  // About one placement try per three hexes; a try is dropped on mountains or where slot 3 is
  // taken.
  const int units = W * H / 3;
  for (int i = 0; i < units; ++i) {
    const int x = 1 + roll(W), y = 1 + roll(H);
    if (game.HexUnit[x][y][3] != 0 || game.HexLandscape[x][y] == kMountains) continue;
    const int32_t owner = game.HexOwner[x][y];
    // An owned hex gets its owner's unit four times in five; otherwise the regime is drawn at
    // random.
    const int32_t regime = owner > 0 && roll(5) != 0 ? owner : 1 + roll(regimes);
    int32_t u = 0;
    if (game.HexLandscape[x][y] == kSea) {
      u = placeAiFleet(regime, x, y);
      if (roll(2) == 0) game.UnitMobQty[u] = 5;  // cargo ships aboard
    } else {
      const int k = roll(10);
      if (k == 0) u = placeAiTHQ(regime, x, y);
      else if (k == 1) u = placeAiWing(regime, x, y);
      else if (k == 2 && game.RegimeSHQ[regime][1] == 0) u = placeAiSHQ(regime, x, y, 1);
      else u = placeAiFormation(regime, x, y, 1 + roll(60));
    }
    if (regime != 1) game.UnitFront[u] = 1 + roll(6);  // left from another regime's turn
  }
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) game.HexVisible[x][y] = 1;
}

// Everything a build writes: the three hex tables and the counts of fronts 0 to FrontCount.
struct Field {
  HexTable<int16_t> value, ring, mark;
  std::vector<int32_t> targets, units;
};

Field fieldNow() {
  Field f{game.HexWorkValue, game.HexRangeCost, game.HexWorkMark, {}, {}};
  for (int32_t g = 0; g <= ai.FrontCount; ++g) {
    f.targets.push_back(ai.FrontTargetCount[g]);
    f.units.push_back(ai.FrontUnitCount[g]);
  }
  return f;
}

// The first hex where two fields part, for the failure message.
std::string whereTheyPart(const Field& a, const Field& b) {
  // The scan covers rows and columns 0 to kMaxMap, so differences off the map are found too.
  for (int x = 0; x <= kMaxMap; ++x)
    for (int y = 0; y <= kMaxMap; ++y)
      if (a.value[x][y] != b.value[x][y] || a.ring[x][y] != b.ring[x][y] || a.mark[x][y] != b.mark[x][y])
        return "hex " + std::to_string(x) + "," + std::to_string(y) + ": value " + std::to_string(a.value[x][y]) +
               "/" + std::to_string(b.value[x][y]) + ", ring " + std::to_string(a.ring[x][y]) + "/" +
               std::to_string(b.ring[x][y]) + ", mark " + std::to_string(a.mark[x][y]) + "/" +
               std::to_string(b.mark[x][y]);
  return a.targets != b.targets ? "target counts" : a.units != b.units ? "unit counts" : "nowhere";
}

// What earlier steps leave in the working tables and counters before a map is
// built: anything, on and off the map (the rule clears only the map's hexes).
struct Leftovers {
  HexTable<int16_t> value, ring, mark;
  std::vector<int32_t> targets, units;
};

// Every cell, on and off the map, gets a value from -40 to 400, a ring from 0 to 8 and a mark from
// 0 to 7, and each front gets random counts.
Leftovers randomLeftovers(std::mt19937& rng) {
  auto cell = [&rng] { return int16_t(std::uniform_int_distribution<int>(-40, 400)(rng)); };
  Leftovers l;
  for (int x = 0; x <= kMaxMap; ++x)
    for (int y = 0; y <= kMaxMap; ++y) {
      l.value[x][y] = cell();
      l.ring[x][y] = int16_t(std::uniform_int_distribution<int>(0, 8)(rng));
      l.mark[x][y] = int16_t(std::uniform_int_distribution<int>(0, 7)(rng));
    }
  for (int32_t g = 0; g <= ai.FrontCount; ++g) {
    l.targets.push_back(cell());
    l.units.push_back(cell());
  }
  return l;
}

// Writing the same leftovers back lets both builds start from identical tables and counts.
void putBack(const Leftovers& l) {
  game.HexWorkValue = l.value;
  game.HexRangeCost = l.ring;
  game.HexWorkMark = l.mark;
  for (int32_t g = 0; g <= ai.FrontCount; ++g) {
    ai.FrontTargetCount.at(g) = l.targets[size_t(g)];
    ai.FrontUnitCount.at(g) = l.units[size_t(g)];
  }
}

TEST(TargetMapLiteral, TheFastMapIsTheRuleTakenPassByPassOnRandomMaps) {
  ScriptedFrontend ui;
  std::mt19937 rng(20240611);
  int compared = 0, withEnemy = 0, garrisons = 0;
  for (int map = 0; map < 60; ++map) {
    buildRandomMap(rng);
    // The pass limit cycles 3, 30 and 60, so the spread both stops early and runs out of hexes.
    const int32_t passes = std::array<int32_t, 3>{3, 30, 60}[size_t(map % 3)];
    setEngineVar(Ev::ShqRange, passes);
    // These set up the fronts, their areas and postures that both builds read.
    analyseToFronts();
    assignFronts();
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      (ai.FrontEnemyArea[f] > 0 ? withEnemy : garrisons) += 1;
      for (const int32_t mode : {1, 2, 3, 4})
        for (const int32_t penalty : {0, 13, 40}) {
          // Now and then the tables hold what some other step left in them
          // (marks that would weigh a hex, rings and values anywhere).
          const bool stale = (f + mode + penalty) % 3 == 0;
          // Without leftovers, the fast build starts from the tables the literal build has just
          // filled.
          const Leftovers before = stale ? randomLeftovers(rng) : Leftovers{};
          if (stale) putBack(before);
          literalTargetMap(f, penalty, mode);
          const Field rule = fieldNow();
          // The literal build changed the tables, so the leftovers are put back before the fast
          // build.
          if (stale) putBack(before);
          buildTargetMap(f, penalty, mode);
          const Field fast = fieldNow();
          ++compared;
          // Whole tables are compared, off-map cells included.
          const bool same = rule.value == fast.value && rule.ring == fast.ring && rule.mark == fast.mark &&
                            rule.targets == fast.targets && rule.units == fast.units;
          ASSERT_TRUE(same) << "map " << map << ", front " << f << ", mode " << mode << ", penalty " << penalty
                            << ": parts at " << whereTheyPart(rule, fast);
        }
    }
  }
  // The maps gave both kinds of front in numbers.
  EXPECT_GT(withEnemy, 100);
  EXPECT_GT(garrisons, 30);
  // Each front gives twelve comparisons, four modes by three penalties.
  EXPECT_GT(compared, 1500);
}

}  // namespace
