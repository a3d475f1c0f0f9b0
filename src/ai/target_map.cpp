#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "ai/unit_strength.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "turn/range_overlay.h"

namespace {

bool isUrbanHex(int32_t x, int32_t y) { return game.HexLandscape[x][y] == kUrban; }
bool ownHex(int32_t x, int32_t y) { return game.HexOwner[x][y] == game.CurrentRegime; }
int32_t influence(int32_t x, int32_t y) { return ai.HexAreaInfluence[x][y]; }

// A neighbour that an area can hold (on the map, neither sea nor mountain).
bool openNeighbour(HexXY n) { return onMap(n.x, n.y) && isOpenLand(n.x, n.y); }

// The share of a border hex's own and enemy influence a posture looks at,
// tenths over 30.
bool postureMix(int32_t posture, double& own, double& enemy) {
  switch (posture) {
    case 1: own = 10; enemy = 0; return true;
    case 2: own = 7; enemy = 3; return true;
    case 3: own = 4; enemy = 6; return true;
    case 4: own = 1; enemy = 9; return true;
    default: return false;
  }
}

// The hexes one call gives a ring number to: the targets (border hexes in
// scan order, then the town and its own neighbours) and every hex the spread
// reaches. No other hex of the map holds a value, a ring or a mark.
struct Field {
  std::vector<HexXY> border;   // marked once each, in scan order
  std::vector<HexXY> targets;  // the first ring, in scan order
  std::vector<HexXY> reached;  // every hex with a ring, each once
  std::vector<HexXY> ring, next;

  void clear() {
    border.clear();
    targets.clear();
    reached.clear();
  }
};

// The three working tables start empty over the map, column by column.
void clearWorkTables(int32_t W, int32_t H) {
  if (H <= 0) return;
  for (int32_t x = 1; x <= W; ++x) {
    std::fill_n(&game.HexRangeCost[x][1], H, int16_t(0));
    std::fill_n(&game.HexWorkMark[x][1], H, int16_t(0));
    std::fill_n(&game.HexWorkValue[x][1], H, int16_t(0));
  }
}

// Whether a column of the map holds a hex of the area.
bool columnHoldsArea(int32_t x, int32_t H, int32_t area) {
  const auto& column = game.HexArea[x];
  bool any = false;
  for (int32_t y = 1; y <= H; ++y) any |= column[y] == area;
  return any;
}

// Own hexes next to the enemy area: one target each, worth more where the
// enemy stands strong beside it.
void markBorderTargets(int32_t f, int32_t W, int32_t H, Field& field) {
  const int32_t own = ai.FrontOwnArea[f];
  const int32_t enemy = ai.FrontEnemyArea[f];
  const int32_t posture = ai.FrontPosture[f];
  if (enemy <= 0) return;
  int32_t T = 0;
  for (int32_t x = 1; x <= W; ++x) {
    if (!columnHoldsArea(x, H, own)) continue;
    for (int32_t y = 1; y <= H; ++y) {
      if (game.HexArea[x][y] != own || isSeaHex(x, y)) continue;
      for (int32_t d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (!openNeighbour(n) || game.HexArea[n.x][n.y] != enemy) continue;
        if (game.HexRangeCost[x][y] == 0) {
          ++T;
          double a = influence(x, y);
          const double b = influence(n.x, n.y);
          int64_t v = influence(x, y);
          if (isUrbanHex(x, y)) a = a * 1.4;
          if (isUrbanHex(n.x, n.y)) a = a * 1.2;
          double mixOwn = 0, mixEnemy = 0;
          if (postureMix(posture, mixOwn, mixEnemy)) v = floorToInt((mixOwn * a + mixEnemy * b) / 30);
          setWorkValue(x, y, 100 + T % 3);
          setWorkValue(x, y, game.HexWorkValue[x][y] + v);
          if (game.HexLandscape[x][y] == kSwamp) setWorkValue(x, y, floorToInt(game.HexWorkValue[x][y] * 0.5));
          game.HexRangeCost[x][y] = 1;
          ++ai.FrontTargetCount.at(f);
          game.HexWorkMark[x][y] = int16_t(game.HexWorkMark[x][y] + 1);
          field.border.push_back({x, y});
        }
        for (int32_t s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[n.x][n.y][s];
          if (u > 0) setWorkValue(x, y, game.HexWorkValue[x][y] + calcUnitStrength(n.x, n.y, u, StrengthMode::Mean));
        }
      }
    }
  }
}

// A garrison front, or one that faces its enemy across the sea, holds its
// area's town and the own hexes round it.
void markTownTarget(int32_t f, Field& field) {
  const int32_t own = ai.FrontOwnArea[f];
  const int32_t enemy = ai.FrontEnemyArea[f];
  if (enemy > 0 && ai.AreaAdjLand(own, enemy) > 0) return;
  const int32_t cx = ai.AreaX[own];
  const int32_t cy = ai.AreaY[own];
  if (!onMap(cx, cy)) return;
  game.HexWorkValue[cx][cy] = 200;
  bool cargoFleet = false;
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    const int32_t u = game.HexUnit[cx][cy][s];
    if (isUnit(u) && game.UnitTheater[u] == kNaval && game.UnitMobQty[u] > 0) cargoFleet = true;
  }
  if (cargoFleet) {
    game.HexWorkValue[cx][cy] = 120;
  } else if (game.HexUnit[cx][cy][3] > 0) {
    game.HexWorkValue[cx][cy] = 80;
  }
  game.HexRangeCost[cx][cy] = 1;
  ai.FrontTargetCount.at(f) = 1;
  field.targets.push_back({cx, cy});
  for (int32_t d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(cx, cy, d);
    if (!openNeighbour(n) || !ownHex(n.x, n.y)) continue;
    game.HexWorkValue[n.x][n.y] = 100;
    game.HexRangeCost[n.x][n.y] = 1;
    field.targets.push_back(n);
  }
}

// Own hexes touched by the enemy on several sides are worth less to hold.
// Only border targets carry a mark.
void weighExposure(const Field& field) {
  for (const HexXY h : field.border) {
    const int32_t x = h.x, y = h.y;
    if (!ownHex(x, y) || isUrbanHex(x, y)) continue;
    const int32_t marks = game.HexWorkMark[x][y];
    double factor = 1;
    if (marks == 3) factor = 0.9;
    else if (marks == 4) factor = 0.8;
    else if (marks == 5) factor = 0.7;
    else if (marks > 5) factor = 0.6;
    else continue;
    setWorkValue(x, y, floorToInt(game.HexWorkValue[x][y] * factor));
  }
}

// The rings of the spread, each in map order (x, then y) as the pass that
// scans the whole map for them would meet them.
void sortRing(std::vector<HexXY>& ring) {
  std::sort(ring.begin(), ring.end(), scanOrder);
}

// The first ring: the border targets and the town's, each once.
void gatherTargets(Field& field) {
  std::vector<HexXY>& ring = field.targets;
  if (ring.empty()) {
    ring = field.border;
    return;
  }
  ring.insert(ring.end(), field.border.begin(), field.border.end());
  sortRing(ring);
  ring.erase(std::unique(ring.begin(), ring.end(), [](HexXY a, HexXY b) { return a.x == b.x && a.y == b.y; }),
             ring.end());
}

void spread(int32_t f, int32_t penalty, Field& field) {
  const int32_t enemy = ai.FrontEnemyArea[f];
  const int32_t posture = ai.FrontPosture[f];
  const int32_t passes = engineVar(Ev::ShqRange);
  std::vector<HexXY>& ring = field.ring;
  std::vector<HexXY>& next = field.next;
  ring = field.targets;
  field.reached = field.targets;
  for (int32_t p = 1; p <= passes && !ring.empty(); ++p) {
    next.clear();
    for (const HexXY h : ring) {
      for (int32_t d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(h.x, h.y, d);
        // Most neighbours already hold a ring: that is the cheaper test.
        if (!onMap(n.x, n.y) || game.HexRangeCost[n.x][n.y] != 0 || !isOpenLand(n.x, n.y)) continue;
        if (ownHex(n.x, n.y)) {
          game.HexRangeCost[n.x][n.y] = int16_t(p + 1);
          setWorkValue(n.x, n.y, floorToInt(game.HexWorkValue[h.x][h.y] * 0.85));
          if (isUrbanHex(n.x, n.y) && posture == 1)
            setWorkValue(n.x, n.y, roundHalfEven(game.HexWorkValue[n.x][n.y] * 1.4));
          next.push_back(n);
        } else if (game.HexArea[n.x][n.y] == enemy && game.HexUnit[n.x][n.y][1] == 0) {
          game.HexRangeCost[n.x][n.y] = int16_t(p + 1);
          if (ownHex(h.x, h.y)) {
            setWorkValue(n.x, n.y,
                         floorToInt(influence(n.x, n.y) / 3.0 + game.HexWorkValue[h.x][h.y] - penalty));
          } else {
            int64_t v = floorToInt(game.HexWorkValue[h.x][h.y] * 0.95);
            if (p == 2) v += 15;
            if (p == 3) v += 10;
            if (p == 4) v += 5;
            setWorkValue(n.x, n.y, v);
          }
          next.push_back(n);
        }
      }
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[h.x][h.y][s];
        if (!isUnit(u) || game.UnitTheater[u] != kLand) continue;
        if (game.UnitFront[u] == f && game.UnitRegime[u] == game.CurrentRegime && game.UnitIsTHQ[u] <= 0 &&
            game.UnitSHQSlot[u] <= 0)
          ++ai.FrontUnitCount.at(f);
        setWorkValue(h.x, h.y,
                     game.HexWorkValue[h.x][h.y] - 2 * int64_t(calcUnitStrength(h.x, h.y, u, StrengthMode::Mean)));
      }
      if (p == 1 && game.HexUnit[h.x][h.y][1] == 0)
        setWorkValue(h.x, h.y, floorToInt(influence(h.x, h.y) / 5.0) + int64_t(game.HexWorkValue[h.x][h.y]));
    }
    sortRing(next);
    field.reached.insert(field.reached.end(), next.begin(), next.end());
    ring.swap(next);
  }
}

// How many of a hex's sides face land that is not the regime's (a town
// counts two more).
int32_t exposedSides(int32_t x, int32_t y) {
  int32_t e = isUrbanHex(x, y) ? 2 : 0;
  for (int32_t d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(x, y, d);
    // Most neighbours of an own hex are own: that test goes first.
    if (onMap(n.x, n.y) && !ownHex(n.x, n.y) && isOpenLand(n.x, n.y)) ++e;
  }
  return e;
}

// Each hex is shaped on its own. A hex outside the field holds 0, which
// every mode keeps.
void shapeForMode(int32_t mode, const Field& field) {
  if (mode < 2 || mode > 4) return;
  for (const HexXY h : field.reached) {
    const int32_t x = h.x, y = h.y;
    if (!ownHex(x, y)) {
      game.HexWorkValue[x][y] = 0;
      continue;
    }
    int32_t v = game.HexWorkValue[x][y];
    if (mode == 2 || mode == 3) {
      const int32_t e = exposedSides(x, y);
      if (e == 1) v = floorToInt(v * 0.6);
      else if (e == 2) v = floorToInt(v * 0.4);
      else if (e == 3) v = floorToInt(v * 0.2);
      else if (e > 3) v = floorToInt(v * 0.1);
    }
    if (mode == 3) {
      if (v < 0) v = 0;
      if (isUrbanHex(x, y)) v = floorToInt(v / 2.0);
    }
    if (mode == 4 && v > 50) v = 50;
    setWorkValue(x, y, v);
  }
}

}  // namespace

void buildTargetMap(int32_t f, int32_t penalty, int32_t mode) {
  if (!isFrontNumber(f)) return;
  for (int32_t g = 1; g <= ai.FrontCount; ++g) {
    ai.FrontTargetCount.at(g) = 0;
    ai.FrontUnitCount.at(g) = 0;
  }
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  // The lists keep their room from call to call: a turn builds thousands of maps.
  thread_local Field field;
  field.clear();
  noteRangeTablesWrittenEverywhere();
  clearWorkTables(W, H);
  markBorderTargets(f, W, H, field);
  markTownTarget(f, field);
  weighExposure(field);
  gatherTargets(field);
  spread(f, penalty, field);
  shapeForMode(mode, field);
}
