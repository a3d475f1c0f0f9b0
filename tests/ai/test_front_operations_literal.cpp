// The front step against its rule taken literally: the six target maps built
// where the rule builds them, before the first wave, before each pass of
// moves, whether or not the pass finds a unit to move. The game's step builds
// a pass's map only when the pass meets its first unit; on random games both
// must leave the same game, the same computer tables, the same battles and
// the same log.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/front_operations.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "turn/range_overlay.h"
#include "support/ai_front_fixture.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"

namespace {

// ---- the rule, step by step --------------------------------------------------

struct Posture {
  // penalty, scaled by the supply ratio, goes to buildTargetMap for the mode-1 passes; firstWave
  // and secondWave, also scaled, are the odds handed to each wave of attacks.
  double penalty, firstWave, secondWave;
};

// Lower factors mean lower odds, which let more attacks go; any posture other than 0 to 3 takes
// the last row.
Posture postureOf(int32_t posture) {
  switch (posture) {
    case 0: return {40, 1.3, 1.5};
    case 1: return {40, 1.2, 1.3};
    case 2: return {20, 1.1, 1.2};
    case 3: return {10, 0.9, 1.1};
    default: return {0, 0.7, 0.9};
  }
}

// Pads non-negative numbers with one space: 3 gives " 3", while -2 stays "-2".
std::string withSign(int32_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

void literalFrontOperations() {
  // 1.-2.
  double stock = 0, output = 0;
  // Only hexes of the regime whose turn it is count: stock sums the supply points of SHQs in any
  // slot, and output adds each hex's population over the engine's divider, floored per hex, so
  // 1000 at a divider of 10 adds 100.
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) {
      if (game.HexOwner[x][y] != game.CurrentRegime) continue;
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (u > 0 && game.UnitSHQSlot[u] > 0) stock += game.UnitSupplyPoints[u];
      }
      if (game.HexPopulation[x][y] > 0)
        output += std::floor(double(game.HexPopulation[x][y]) / engineVar(Ev::PopulationDivider));
    }
  // With no output the earlier ratio is kept; otherwise it is held at 1, so a stock of 500 over
  // 100 gives 1.
  if (output > 0) {
    ai.AiSupplyRatio = stock / output;
    if (ai.AiSupplyRatio > 1) ai.AiSupplyRatio = 1;
  }
  // 3.
  if (ai.FrontCount == 0) return;
  // R is read once, so every front uses the same ratio.
  const double R = ai.AiSupplyRatio;
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    // 4.-5.
    clearAttackMaps(f);
    const Posture posture = postureOf(ai.FrontPosture[f]);
    // Posture 2 at R = 0.25 gives 20 x 0.25 = 5; at R = 0.125 it gives 2.5, rounded half to even
    // to 2.
    const int32_t P = roundHalfEven(posture.penalty * R);
    buildTargetMap(f, P, 1);
    // 6.
    double odds = posture.firstWave * R;
    doAIArtilleryAttack(f, odds, 1);
    doAILandAttack(f, odds, 1);
    doAIInterdict(f, odds, 1);
    doAILandAttack(f, odds, 1);
    doAILandAttack(f, odds, 1);
    // 7.
    buildTargetMap(f, P, 1);
    moveFrontUnits(f, 1);
    // 8.
    odds = posture.secondWave * R;
    doAIArtilleryAttack(f, odds, 1);
    doAILandAttack(f, odds, 1);
    doAILandAttack(f, odds, 1);
    doAILandAttack(f, odds, 1);
    // 9.
    buildTargetMap(f, P, 1);
    moveFrontUnits(f, 1);
    // The passes in modes 2, 4 and 3 use a fixed penalty of 20 whatever the supply, in that order.
    buildTargetMap(f, 20, 2);
    moveFrontUnits(f, 2);
    buildTargetMap(f, 20, 4);
    moveFrontUnits(f, 4);
    buildTargetMap(f, 20, 3);
    moveFrontUnits(f, 3);
    // 10.
    const int32_t own = ai.FrontOwnArea[f], enemy = ai.FrontEnemyArea[f];
    // Transports run only when both areas are set and have no land border between them.
    if (own >= 1 && enemy >= 1 && ai.AreaAdjLand(own, enemy) == 0) workTransports(f);
    // 11.-12.
    ai.FrontUnitShortfall.at(f) = ai.FrontTargetCount[f] - ai.FrontUnitCount[f];
    frontend().addAILog("AREAFRONT(" + withSign(f) + ") : " + withSign(ai.FrontTargetCount[f]) + "-" +
                        withSign(ai.FrontUnitCount[f]) + "=" + withSign(ai.FrontUnitShortfall[f]) + ")");
  }
}

// ---- random games ------------------------------------------------------------

// Everything the step can touch, and what it told the world.
struct Outcome {
  std::unique_ptr<GameState> game;
  double supplyRatio = 0;
  std::vector<int32_t> targets, units, shortfalls, postures;
  std::vector<BattleRecorder::Line> battleLines;
  int battles = 0;
  std::vector<std::string> log;
  double nextDraw = 0;
};

// Both steps start from copies of the same game and computer tables and from the same seed; the
// draw taken afterwards shows whether they used the same number of random draws.
Outcome outcomeOf(void (*step)(), const GameState& startGame, const AiState& startAi, double seed) {
  game = startGame;
  ai = startAi;
  noteRangeTablesWrittenEverywhere();
  ScriptedFrontend ui;
  recordFights();
  randomize(seed);
  step();
  Outcome o;
  o.game = std::make_unique<GameState>(game);
  o.supplyRatio = ai.AiSupplyRatio;
  // Reads entry 0 and one front past the last as well, so a write outside the fronts is caught
  // too.
  for (int32_t f = 0; f <= ai.FrontCount + 1; ++f) {
    o.targets.push_back(ai.FrontTargetCount[f]);
    o.units.push_back(ai.FrontUnitCount[f]);
    o.shortfalls.push_back(ai.FrontUnitShortfall[f]);
    o.postures.push_back(ai.FrontPosture[f]);
  }
  o.battleLines = fightLog().lines;
  o.battles = fightLog().opened;
  o.log = ui.aiLog();
  o.nextDraw = rnd();
  setAIBattleReport(nullptr);
  return o;
}

// The first thing in which two outcomes part, for the failure message.
std::string whereTheyPart(const Outcome& a, const Outcome& b) {
  if (a.supplyRatio != b.supplyRatio) return "supply ratio";
  if (a.targets != b.targets) return "front target counts";
  if (a.units != b.units) return "front unit counts";
  if (a.shortfalls != b.shortfalls) return "front shortfalls";
  if (a.battles != b.battles || a.battleLines != b.battleLines) return "battles";
  if (a.log != b.log) return "log";
  if (a.nextDraw != b.nextDraw) return "draws";
  const GameState& g = *a.game;
  const GameState& h = *b.game;
  // Runs over the whole table from 0 to kMaxMap, not just the map, so writes off the map are found
  // too.
  for (int x = 0; x <= kMaxMap; ++x)
    for (int y = 0; y <= kMaxMap; ++y) {
      const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
      if (g.HexWorkValue[x][y] != h.HexWorkValue[x][y]) return "work value" + at;
      if (g.HexRangeCost[x][y] != h.HexRangeCost[x][y]) return "range cost" + at;
      if (g.HexWorkMark[x][y] != h.HexWorkMark[x][y]) return "work mark" + at;
      if (g.HexUnit[x][y] != h.HexUnit[x][y]) return "stack" + at;
      if (g.HexOwner[x][y] != h.HexOwner[x][y]) return "owner" + at;
    }
  // Reached when every hex field checked agrees; comparing the whole game tells a difference
  // elsewhere.
  return g == h ? "nowhere" : "another field of the game";
}

bool same(const Outcome& a, const Outcome& b) {
  return *a.game == *b.game && a.supplyRatio == b.supplyRatio && a.targets == b.targets && a.units == b.units &&
         a.shortfalls == b.shortfalls && a.postures == b.postures && a.battles == b.battles &&
         a.battleLines == b.battleLines && a.log == b.log && a.nextDraw == b.nextDraw;
}

TEST(FrontOperationsLiteral, TheStepIsTheRuleWithItsSixTargetMapsOnRandomGames) {
  std::mt19937 rng(77031);
  // Draws uniformly from 0 to n - 1.
  auto roll = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  int fronts = 0, battles = 0, moved = 0;
  for (int map = 0; map < 40; ++map) {
    buildRandomAiFronts(rng);
    {
      ScriptedFrontend quiet;
      assignTHQsToFronts();
    }
    // Headquarters' stocks against the towns' output: supply ratios from 0
    // to above 1, so that every posture's penalties and odds are met.
    for (int32_t u = 1; u <= game.UnitCount; ++u)
      if (game.UnitSHQSlot[u] > 0) game.UnitSupplyPoints[u] = roll(4) == 0 ? 0 : roll(1200);
    // Stocks are 0 in one SHQ of four and 0 to 1199 otherwise; the starting ratio of 0 to 0.99 is
    // what remains when a map has no output.
    ai.AiSupplyRatio = roll(100) / 100.0;
    const auto startGame = std::make_unique<GameState>(game);
    const auto startAi = std::make_unique<AiState>(ai);

    // The map number is the seed for both runs.
    const Outcome rule = outcomeOf(literalFrontOperations, *startGame, *startAi, map);
    const Outcome step = outcomeOf(doFrontOperations, *startGame, *startAi, map);
    ASSERT_TRUE(same(rule, step)) << "game " << map << ": parts at " << whereTheyPart(rule, step);

    // ai here is what the last run left.
    fronts += ai.FrontCount;
    battles += step.battles;
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y)
        if (startGame->HexUnit[x][y] != step.game->HexUnit[x][y]) ++moved;
  }
  // The games fought and moved.
  EXPECT_GT(fronts, 100);
  // These floors fail the test if the random games stopped fighting or moving, which would leave
  // the comparison with nothing to check.
  EXPECT_GT(battles, 40);
  EXPECT_GT(moved, 200);
}

}  // namespace
