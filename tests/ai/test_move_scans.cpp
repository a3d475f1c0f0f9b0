// The computer player's moves against the rule taken literally: every hex of
// the map walked for units to move, every hex of the map searched for the
// best place to go. The fast moves walk only hexes holding such a unit and
// search only the box of the movement fill; they must consider the same units
// in the same order and leave the same map.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/ai_transfer.h"
#include "ai/decision_tests.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "ai/move_range_box.h"
#include "ai/unit_strength.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/move_unit.h"
#include "support/ai_front_fixture.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "turn/range_overlay.h"

namespace {

// ---- the rule, as written ---------------------------------------------------

bool literalMovesInMode(int32_t u, int32_t mode, int32_t x, int32_t y) {
  bool moves = false;
  if (mode == 1) moves = game.UnitIsTHQ[u] == 0 && game.UnitSHQSlot[u] == 0;
  if (mode == 2) moves = game.UnitIsTHQ[u] > 0 && game.UnitSHQSlot[u] <= 0;
  if (mode == 3) moves = game.UnitSHQSlot[u] > 0;
  if (mode == 4) moves = game.UnitTheater[u] == kAir;
  if (longRangeArtillery(u)) {
    if (mode == 1) moves = false;
    if (mode == 2) moves = true;
  }
  if (game.UnitTheater[u] == kAir) {
    if (mode != 4) moves = false;
    else moves = (game.HexLandscape[x][y] == kUrban && isInland(x, y) == 1) ||
                 (u <= kMaxAiUnits && game.UnitAiIdleAir[u] == 1);
  }
  return moves;
}

// The best reachable hex other than (x, y), over the whole map.
template <class Score>
BestCandidate literalBestHex(int32_t x, int32_t y, Score score) {
  BestCandidate best;
  for (int32_t hx = 1; hx <= aiMapWidth(); ++hx)
    for (int32_t hy = 1; hy <= aiMapHeight(); ++hy) {
      if (game.HexWorkValue[hx][hy] <= 0 || game.HexRangeCost[hx][hy] >= kRangeUnreachable) continue;
      if (hx == x && hy == y) continue;
      best.offer(hx, hy, score(hx, hy));
    }
  return best;
}

void literalMoveFrontUnits(int32_t f, int32_t mode) {
  const bool facesByLand = ai.AreaAdjLand(ai.FrontOwnArea[f], ai.FrontEnemyArea[f]) != 0;
  std::vector<bool> moved(size_t(kMaxUnits) + 1, false);
  for (int32_t x = 1; x <= aiMapWidth(); ++x)
    for (int32_t y = 1; y <= aiMapHeight(); ++y) {
      if (game.HexLandscape[x][y] == kSea) continue;
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u) || !literalMovesInMode(u, mode, x, y)) continue;
        if (game.UnitSHQSlot[u] <= 0 && (game.UnitFront[u] != f || moved[size_t(u)])) continue;
        if (game.UnitRegime[u] != game.CurrentRegime) continue;
        game.OrderHexX = x;
        game.OrderHexY = y;
        game.OrderHexSlot = s;
        frontend().centerMap(x, y);
        calcMoveRange(rangeNoRedraw());
        const BestCandidate best = literalBestHex(x, y, [&](int32_t hx, int32_t hy) {
          if (!facesByLand && game.HexLandscape[hx][hy] == kUrban && game.HexUnit[hx][hy][2] > 0 &&
              game.HexOwner[hx][hy] == game.CurrentRegime)
            return int64_t(0);
          return int64_t(game.HexWorkValue[hx][hy]) - 3 * int64_t(game.HexRangeCost[hx][hy]);
        });
        if (best.found && best.score > 0 &&
            2 * int64_t(calcUnitStrength(x, y, u, StrengthMode::Mean)) + game.HexWorkValue[best.x][best.y] -
                    game.HexWorkValue[x][y] >
                4) {
          game.SelX = best.x;
          game.SelY = best.y;
          game.OrderMove = u;
          playTransferSound();
          doMoveUnit(game.ShowAIMoves);
          const int64_t k = 2 * int64_t(calcUnitStrength(game.SelX, game.SelY, u, StrengthMode::Mean));
          setWorkValue(game.SelX, game.SelY, game.HexWorkValue[game.SelX][game.SelY] - k);
          setWorkValue(x, y, game.HexWorkValue[x][y] + k);
          moved[size_t(u)] = true;
        }
        clearRange(rangeNoRedraw());
      }
    }
}

void literalMoveUnitToBestHex(int32_t unit, int32_t x, int32_t y, int32_t slot) {
  game.OrderHexX = x;
  game.OrderHexY = y;
  game.OrderHexSlot = slot;
  frontend().centerMap(x, y);
  calcMoveRange(rangeNoRedraw());
  const BestCandidate best = literalBestHex(x, y, [](int32_t hx, int32_t hy) {
    return int64_t(game.HexWorkValue[hx][hy]) - game.HexRangeCost[hx][hy];
  });
  if (best.found && best.score > 0) {
    game.SelX = best.x;
    game.SelY = best.y;
    game.OrderMove = unit;
    playTransferSound();
    doMoveUnit(game.ShowAIMoves);
    const int64_t s = calcUnitStrength(game.SelX, game.SelY, unit, StrengthMode::Mean);
    setWorkValue(best.x, best.y, game.HexWorkValue[best.x][best.y] - 2 * s);
    setWorkValue(x, y, game.HexWorkValue[x][y] + 2 * s);
  }
  clearRange(rangeNoRedraw());
}

// ---- comparing the two ------------------------------------------------------

// What a pass of moves leaves behind, and the hexes it looked from in order.
struct Outcome {
  HexTable3<int32_t, kStackSlots> units;
  HexTable<int16_t> value;
  HexTable<int32_t> owner;
  std::vector<int32_t> mp, readiness;
  std::vector<std::pair<int, int>> lookedFrom;

  bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const ScriptedFrontend& ui) {
  Outcome o{game.HexUnit, game.HexWorkValue, game.HexOwner, {}, {}, {}};
  for (int32_t u = 1; u <= game.UnitCount; ++u) {
    o.mp.push_back(game.UnitMP[u]);
    o.readiness.push_back(game.UnitReadiness[u]);
  }
  for (const auto& c : ui.callsOf(ScriptedFrontend::Kind::CenterMap)) o.lookedFrom.push_back({c.x, c.y});
  return o;
}

// Runs the rule and the fast routine from the same game; true when they end
// alike. `moves` counts the units that changed hex.
template <class Rule, class Fast>
bool sameOutcome(Rule rule, Fast fast, int* moves = nullptr) {
  const auto startGame = std::make_unique<GameState>(game);
  const auto startAi = std::make_unique<AiState>(ai);
  Outcome expected, got;
  {
    ScriptedFrontend ui;
    rule();
    expected = outcomeOf(ui);
  }
  game = *startGame;
  ai = *startAi;
  {
    ScriptedFrontend ui;
    fast();
    got = outcomeOf(ui);
  }
  if (moves)
    for (int x = 1; x <= aiMapWidth(); ++x)
      for (int y = 1; y <= aiMapHeight(); ++y)
        for (int s = 1; s <= kStackSlots; ++s) *moves += startGame->HexUnit[x][y][s] != got.units[x][y][s];
  return expected == got;
}

bool standsAt(int32_t u, int x, int y) {
  for (int s = 1; s <= kStackSlots; ++s)
    if (game.HexUnit[x][y][s] == u) return true;
  return false;
}

// ---- crafted stacks ---------------------------------------------------------

class MoveScans : public ::testing::Test {
public:
  void start(const std::vector<std::string>& rows) {
    buildAiMap(rows);
    clearAIMaps();
    areasByColumn(std::string(rows[0].size(), '1'));
    front = addTestFront(1, 2, 2);
  }
  int32_t formation(int x, int y, int32_t strength, int32_t mp = 10) {
    const int32_t u = placeAiFormation(1, x, y, strength);
    game.UnitMP[u] = mp;
    game.UnitFront[u] = front;
    return u;
  }
  int32_t front = 0;
};

TEST_F(MoveScans, AnSHQMovedAheadIsMetAgainWhereItArrives) {
  // From (1,1): (3,1) scores 100 - 6, (6,1) 108 - 15. From (3,1) the SHQ
  // gains 8 by going on to (6,1), which the walk over the map finds when it
  // reaches (3,1) again.
  start({"1111111"});
  const int32_t shq = placeAiSHQ(1, 1, 1, 1);
  game.UnitMP[shq] = 10;
  game.HexWorkValue[3][1] = 100;
  game.HexWorkValue[6][1] = 108;
  int moves = 0;
  EXPECT_TRUE(sameOutcome([&] { literalMoveFrontUnits(front, 3); }, [&] { moveFrontUnits(front, 3); }, &moves));
  EXPECT_TRUE(standsAt(shq, 6, 1));
  EXPECT_EQ(game.UnitMP[shq], 5) << "two moves of 2 and 3 hexes at one point each";
}

TEST_F(MoveScans, StacksShiftUnderTheWalkAsUnderTheRule) {
  // Each case is the rule and the fast walk on the same stacks; after the
  // first slot leaves, the unit behind it slides into slot 1, which the walk
  // has passed.
  struct Case {
    const char* name;
    int mode;
    std::function<void(MoveScans&)> build;
  };
  const std::vector<Case> cases = {
      {"a stack of two, the first leaving", 1,
       [](MoveScans& t) {
         t.formation(2, 1, 5);
         t.formation(2, 1, 5);
         game.HexWorkValue[5][1] = 60;
       }},
      {"a full stack, the middle one is a THQ", 2,
       [](MoveScans& t) {
         t.formation(2, 1, 5);
         game.UnitIsTHQ[t.formation(2, 1, 0)] = 1;
         game.UnitIsTHQ[t.formation(2, 1, 0)] = 1;
         game.HexWorkValue[4][2] = 60;
         game.HexWorkValue[6][1] = 61;
       }},
      {"formations moving onto each other's hexes ahead", 1,
       [](MoveScans& t) {
         t.formation(1, 1, 5);
         t.formation(3, 1, 5);
         t.formation(3, 1, 5);
         game.HexWorkValue[3][1] = 50;
         game.HexWorkValue[5][1] = 90;
         game.HexWorkValue[6][2] = 90;
       }},
      {"SHQs leapfrogging in one stack", 3,
       [](MoveScans& t) {
         game.UnitMP[placeAiSHQ(1, 1, 1, 1)] = 3;
         game.UnitMP[placeAiSHQ(1, 1, 1, 2)] = 6;
         t.formation(1, 1, 5);
         game.HexWorkValue[3][1] = 40;
         game.HexWorkValue[4][2] = 50;
         game.HexWorkValue[6][1] = 70;
       }},
      {"a formation of another front moved over by the front's own", 1,
       [](MoveScans& t) {
         game.UnitFront[t.formation(4, 1, 5)] = t.front + 1;
         t.formation(2, 1, 5);
         game.HexWorkValue[4][1] = 70;
         game.HexWorkValue[7][2] = 80;
       }},
  };
  for (const Case& c : cases) {
    start({"1111111", "1111111"});
    c.build(*this);
    int moves = 0;
    EXPECT_TRUE(sameOutcome([&] { literalMoveFrontUnits(front, c.mode); }, [&] { moveFrontUnits(front, c.mode); },
                            &moves))
        << c.name;
    EXPECT_GT(moves, 0) << c.name << ": nothing moved";
  }
}

// ---- random maps --------------------------------------------------------------

TEST(MoveScansOnRandomMaps, EveryReachableHexLiesInTheFillsBox) {
  ScriptedFrontend ui;
  std::mt19937 rng(7031);
  int fills = 0, naval = 0;
  for (int map = 0; map < 40; ++map) {
    buildRandomAiMap(rng);
    for (int x = 1; x <= aiMapWidth(); ++x)
      for (int y = 1; y <= aiMapHeight(); ++y)
        for (int s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[x][y][s];
          if (!isUnit(u)) continue;
          game.CurrentRegime = game.UnitRegime[u];
          // The computer player's maps leave costs of 0 everywhere before
          // its fills; none of them may be left in reach.
          if (s == 1) clearAttackMaps(-1);
          game.OrderHexX = x;
          game.OrderHexY = y;
          game.OrderHexSlot = s;
          calcMoveRange(true);
          const RouteBox box = moveRangeBox();
          for (int hx = 1; hx <= aiMapWidth(); ++hx)
            for (int hy = 1; hy <= aiMapHeight(); ++hy)
              if (game.HexRangeCost[hx][hy] < kRangeUnreachable)
                ASSERT_TRUE(hx >= box.minX && hx <= box.maxX && hy >= box.minY && hy <= box.maxY)
                    << "map " << map << ", unit at " << x << "," << y << " reaches " << hx << "," << hy;
          ++fills;
          naval += game.UnitTheater[u] == kNaval;
          clearRange(true);
        }
  }
  EXPECT_GT(fills, 2000);
  EXPECT_GT(naval, 100);

  // In edit mode every hex is reachable; from off the map nothing is.
  game.EditMode = 1;
  calcMoveRange(true);
  const RouteBox all = moveRangeBox();
  EXPECT_EQ(all.minX, 1);
  EXPECT_EQ(all.maxX, aiMapWidth());
  EXPECT_EQ(all.maxY, aiMapHeight());
  clearRange(true);
  game.EditMode = 0;
  game.OrderHexX = 0;
  calcMoveRange(true);
  EXPECT_TRUE(moveRangeBox().empty());
}

TEST(MoveScansOnRandomMaps, TheFastMovesAreTheRuleTakenLiterally) {
  std::mt19937 rng(44017);
  int passes = 0, moves = 0, bestHexMoves = 0;
  for (int map = 0; map < 3; ++map) {
    buildRandomAiFronts(rng);
    // Each front in one mode, the modes taken in turn.
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      const int32_t mode = 1 + (f + map) % 4;
      {
        {
          ScriptedFrontend quiet;
          buildTargetMap(f, 20, mode);
        }
        ++passes;
        ASSERT_TRUE(sameOutcome([&] { literalMoveFrontUnits(f, mode); }, [&] { moveFrontUnits(f, mode); }, &moves))
            << "map " << map << ", front " << f << ", mode " << mode;
      }
    }
    // Units of regime 1 sent to the best hex on the last target map.
    for (int x = 1; x <= aiMapWidth(); ++x)
      for (int y = 1 + x % 3; y <= aiMapHeight(); y += 3) {
        const int32_t u = game.HexUnit[x][y][1];
        if (!isUnit(u) || game.UnitRegime[u] != 1) continue;
        ASSERT_TRUE(sameOutcome([&] { literalMoveUnitToBestHex(u, x, y, 1); },
                                [&] { moveUnitToBestHex(u, x, y, 1); }, &bestHexMoves))
            << "map " << map << ", unit at " << x << "," << y;
      }
  }
  // The maps made the passes move units, and in numbers.
  EXPECT_GT(passes, 60);
  EXPECT_GT(moves, 80);
  EXPECT_GT(bestHexMoves, 60);
}

// A pass that builds its map when it first meets a unit to move moves as one
// that finds the map built before it. A pass that meets none reads no map:
// the rule's pass, with the map built, then moves nothing and looks nowhere.
TEST(MoveScansOnRandomMaps, AMapBuiltWhenThePassFirstMeetsAUnitIsTheMapBuiltBefore) {
  std::mt19937 rng(5309);
  int built = 0, unread = 0, moves = 0;
  for (int map = 0; map < 4; ++map) {
    buildRandomAiFronts(rng);
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      for (int32_t mode = 1; mode <= 4; ++mode) {
        const int32_t penalty = mode == 1 ? 35 : 20;
        bool prepared = false;
        int moved = 0;
        // The tables hold the last pass's map and moves: the lazy pass must
        // not read them.
        const bool same = sameOutcome(
            [&] {
              buildTargetMap(f, penalty, mode);
              moveFrontUnits(f, mode);
            },
            [&] {
              moveFrontUnits(f, mode, [&] {
                prepared = true;
                buildTargetMap(f, penalty, mode);
              });
            },
            &moved);
        if (prepared) {
          ASSERT_TRUE(same) << "map " << map << ", front " << f << ", mode " << mode;
          ++built;
          moves += moved;
          continue;
        }
        ++unread;
        // Nothing moved and nothing was looked at, with the map or without.
        const auto lazyUnits = std::make_unique<HexTable3<int32_t, kStackSlots>>(game.HexUnit);
        ScriptedFrontend ui;
        buildTargetMap(f, penalty, mode);
        moveFrontUnits(f, mode);
        ASSERT_EQ(ui.count(ScriptedFrontend::Kind::CenterMap), 0) << "map " << map << ", front " << f;
        ASSERT_TRUE(game.HexUnit == *lazyUnits) << "map " << map << ", front " << f;
        ASSERT_EQ(moved, 0);
      }
    }
  }
  EXPECT_GT(built, 30);
  EXPECT_GT(unread, 30);
  EXPECT_GT(moves, 40);
}

}  // namespace
