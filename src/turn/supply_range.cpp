#include "turn/supply_range.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "turn/range_overlay.h"

namespace {

constexpr int32_t kTHQMinimumRange = 10;
// No route can usefully pass more hexes than the largest map has; this keeps
// an absurd engine variable from turning the fill into an endless loop.
constexpr int64_t kMaxPasses = int64_t(kMaxMap) * kMaxMap;
// A route that stayed on land keeps a hex against a seaborne one unless the
// sea route is this much cheaper.
constexpr double kSeaRouteAdvantage = 1.6;


bool isSea(int32_t x, int32_t y) { return game.HexLandscape[x][y] == kSea; }

bool foreignUnitFirst(int32_t x, int32_t y) {
  const int32_t u = game.HexUnit[x][y][1];
  return isUnit(u) && game.UnitRegime[u] != game.CurrentRegime;
}

bool ownUnitFirst(int32_t x, int32_t y) {
  const int32_t u = game.HexUnit[x][y][1];
  return isUnit(u) && game.UnitRegime[u] == game.CurrentRegime;
}

// What supply pays to enter each landscape, read once per fill (nothing
// changes the engine variables during one); sea is priced by the step itself.
class LandscapeCosts {
public:
  LandscapeCosts() {
    cost_.fill(kRangeUnreachable);
    cost_[kGrass] = engineVar(Ev::SupplyMoveGrass);
    cost_[kForest] = engineVar(Ev::SupplyMoveForest);
    cost_[kUrban] = engineVar(Ev::SupplyMoveUrban);
    cost_[kSwamp] = engineVar(Ev::SupplyMoveSwamp);
    cost_[kMountains] = engineVar(Ev::SupplyMoveMountain);
  }
  int64_t operator()(int32_t land) const {
    return land >= 0 && land <= kMountains ? cost_[static_cast<std::size_t>(land)] : kRangeUnreachable;
  }

private:
  std::array<int64_t, kMountains + 1> cost_{};
};

int64_t stepCost(HexXY s, HexXY n, bool allowSea, const LandscapeCosts& landscapeCost) {
  const bool seaS = isSea(s.x, s.y);
  const bool seaN = isSea(n.x, n.y);
  const int32_t landS = game.HexLandscape[s.x][s.y];
  const int32_t landN = game.HexLandscape[n.x][n.y];

  int64_t c = landscapeCost(landN);
  const bool roadS = game.HexRoad[s.x][s.y] == 1;
  const bool roadN = game.HexRoad[n.x][n.y] == 1;
  if ((roadS && roadN) || (landN == kUrban && roadS) || (roadN && landS == kUrban)) c = engineVar(Ev::SupplyMoveRoad);

  if (seaN) {
    bool blocked = foreignUnitFirst(n.x, n.y);
    for (int32_t d = 1; d <= kHexSides && !blocked; ++d) {
      const HexXY m = getHexNeighbour(n.x, n.y, d);
      if (m.x != 0 && m.y != 0 && isSea(m.x, m.y) && foreignUnitFirst(m.x, m.y)) blocked = true;
    }
    if (ownUnitFirst(n.x, n.y)) blocked = false;  // own ships keep the lane open
    const bool portOk = (landS == kUrban && game.HexOwner[s.x][s.y] == game.CurrentRegime) || seaS;
    if (!allowSea || !portOk) blocked = true;
    c = blocked ? kRangeUnreachable : engineVar(Ev::SupplyMoveSea);
  }
  if (seaS && !seaN) c = engineVar(Ev::SupplyMoveSea);
  // A route takes to the sea only once.
  if (seaN && (landS == kGrass || landS == kForest || landS == kUrban) && game.HexRangePortX[s.x][s.y] != 0) {
    c = kRangeUnreachable;
  }
  // A landing never replaces a route through a port.
  if (seaS && !seaN && game.HexRangeCost[n.x][n.y] > 0 && game.HexRangePortX[n.x][n.y] > 0) c = kRangeUnreachable;
  if (!seaN && game.HexOwner[n.x][n.y] != game.CurrentRegime) c = kRangeUnreachable;
  return c;
}

// Whether N takes the route from S: cost first, then the preferences that
// keep land routes and ports ahead of open shores.
bool takesRoute(HexXY s, HexXY n, int64_t c) {
  const int64_t costS = game.HexRangeCost[s.x][s.y];
  const int64_t costN = game.HexRangeCost[n.x][n.y];
  const int32_t portS = game.HexRangePortX[s.x][s.y];
  const int32_t portN = game.HexRangePortX[n.x][n.y];
  const int32_t seaLegS = game.HexRangeSeaLeg[s.x][s.y];
  const int32_t seaLegN = game.HexRangeSeaLeg[n.x][n.y];
  const bool seaS = isSea(s.x, s.y);
  const bool bothLand = !seaS && !isSea(n.x, n.y);
  const bool reachedN = costN < kRangeUnreachable;

  bool better = costS + c < costN;
  if (portS >= 0 && portN == -1) better = true;
  if (seaLegS == 0 && seaLegN > 0 && bothLand && kSeaRouteAdvantage * double(costN) > double(costS)) better = true;
  if (better && reachedN && portN == 0 && (seaS || portS == -1)) better = false;
  if (portS == -1 && portN > 0) better = false;
  if (seaLegS > 0 && seaLegN == 0 && bothLand && kSeaRouteAdvantage * double(costS) < double(costN) &&
      double(engineVar(Ev::ShqRange)) / 2.0 < double(costN)) {
    better = true;
  }
  if (seaLegN > 0 && c < kRangeUnreachable && reachedN) {
    if ((portN > 0 && portS == 0) || (portN == -1 && portS > -1)) better = true;
  }
  if (better) {
    if (reachedN && portN == 0 && portS != 0) better = false;
    if (portN > 0 && portS == -1) better = false;
  }
  return better;
}

void takeRoute(HexXY s, HexXY n, int64_t c, int32_t pass) {
  game.HexRangeCost[n.x][n.y] = clampRangeCost(int64_t(game.HexRangeCost[s.x][s.y]) + c);
  game.HexRangeStep[n.x][n.y] = pass + 1;
  const bool seaS = isSea(s.x, s.y);
  const bool seaN = isSea(n.x, n.y);
  auto& landLegN = game.HexRangeLandLeg[n.x][n.y];
  auto& seaLegN = game.HexRangeSeaLeg[n.x][n.y];
  auto& portXN = game.HexRangePortX[n.x][n.y];
  auto& portYN = game.HexRangePortY[n.x][n.y];
  const int16_t landLegS = game.HexRangeLandLeg[s.x][s.y];
  const int16_t seaLegS = game.HexRangeSeaLeg[s.x][s.y];
  const int16_t portXS = game.HexRangePortX[s.x][s.y];
  const int16_t portYS = game.HexRangePortY[s.x][s.y];

  if (!seaS && !seaN) {
    landLegN = seaLegS == 0 ? int16_t(landLegS + 1) : landLegS;
    seaLegN = seaLegS;
    portXN = portXS;
    portYN = portYS;
  } else if (seaS && seaN) {
    if (portXS == 0) {
      seaLegN = int16_t(seaLegS + 1);
      landLegN = landLegS;
      portXN = portXS;
      portYN = portYS;
    }
  } else if (!seaS && seaN) {
    if (seaLegS == 0) {
      landLegN = landLegS;
      seaLegN = 1;
    }
  } else if (portXS == 0) {
    if (game.HexLandscape[n.x][n.y] == kUrban) {
      portXN = int16_t(n.x);
      portYN = int16_t(n.y);
    } else {
      portXN = -1;
      portYN = -1;
    }
    landLegN = landLegS;
    seaLegN = seaLegS;
  }
}

}  // namespace

void calcSupplyRange(bool allowSea) {
  const int32_t w = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t h = std::clamp(game.MapHeight, 0, kMaxMap);
  // Outside what was written since the last clear they are 0 already.
  auto clearLegs = [&] {
    const RouteBox b = rangeTablesWritten();
    for (int32_t x = b.minX; x <= b.maxX; ++x) {
      for (int32_t y = b.minY; y <= b.maxY; ++y) {
        game.HexWorkMark[x][y] = 0;
        game.HexRangeLandLeg[x][y] = 0;
        game.HexRangeSeaLeg[x][y] = 0;
        game.HexRangePortX[x][y] = 0;
        game.HexRangePortY[x][y] = 0;
      }
    }
  };
  if (game.EditMode == 1) {
    clearLegs();
    for (int32_t x = 1; x <= w; ++x) {
      for (int32_t y = 1; y <= h; ++y) game.HexRangeCost[x][y] = 0;
    }
    noteRangeTablesWrittenEverywhere();
    return;
  }
  clearLegs();

  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  const int32_t slot = game.OrderHexSlot;
  int32_t u = 0;
  if (ox >= 0 && ox <= kMaxMap && oy >= 0 && oy <= kMaxMap && slot >= 0 && slot <= kStackSlots) {
    u = game.HexUnit[ox][oy][slot];
    if (!isUnit(u)) u = 0;
  }
  int64_t range;
  if (game.UnitIsTHQ[u] > 0) {
    range = std::max<int64_t>(kTHQMinimumRange, game.UnitMP[u]);
  } else if (game.UnitSHQSlot[u] > 0) {
    range = engineVar(Ev::ShqRange);
  } else {
    range = game.UnitMP[u];
  }
  if (range <= 0) range = 1;

  resetRangeRoutes();
  if (ox < 1 || ox > w || oy < 1 || oy > h) return;  // no origin on the map: nothing is in supply
  game.HexRangeCost[ox][oy] = 0;
  game.HexRangeStep[ox][oy] = 1;

  const int64_t margin = range + 1;
  const int32_t x0 = int32_t(std::max<int64_t>(1, ox - margin));
  const int32_t x1 = int32_t(std::min<int64_t>(w, ox + margin));
  const int32_t y0 = int32_t(std::max<int64_t>(1, oy - margin));
  const int32_t y1 = int32_t(std::min<int64_t>(h, oy + margin));
  game.RangeBoxMinX = x0;
  game.RangeBoxMaxX = x1;
  game.RangeBoxMinY = y0;
  game.RangeBoxMaxY = y1;
  // The pass over the whole box takes routes into the hexes beside it.
  noteRangeTablesWritten({x0 - 1, y0 - 1, x1 + 1, y1 + 1});

  const LandscapeCosts landscapeCost;
  PassFrontier frontier({x0, y0, x1, y1}, ox, oy);
  // Only a pass hands out the next step; with none handed out every later
  // pass would find nothing (a huge range must not hang the turn).
  for (int64_t pass = 1; pass <= std::min(range, kMaxPasses) && !frontier.empty(); ++pass) {
    const auto expand = [&](int32_t x, int32_t y) {
      if (game.HexRangeCost[x][y] > range || game.HexRangeStep[x][y] != pass) return;
      const HexXY s{x, y};
      for (int32_t d = 1; d <= kHexSides; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (n.x == 0 || n.y == 0) continue;
        const int64_t c = stepCost(s, n, allowSea, landscapeCost);
        if (takesRoute(s, n, c)) {
          takeRoute(s, n, c, int32_t(pass));
          frontier.taken(n.x, n.y);
        }
      }
    };
    if (pass == kRangeUnreachable) {
      // Hexes never reached hold this step too, and a range this long
      // expands them from their cost of kRangeUnreachable: this pass looks at
      // the whole box.
      for (int32_t x = x0; x <= x1; ++x) {
        for (int32_t y = y0; y <= y1; ++y) expand(x, y);
      }
    } else {
      frontier.forEach(expand);
    }
    frontier.nextPass();
  }

  for (int32_t x = x0; x <= x1; ++x) {
    for (int32_t y = y0; y <= y1; ++y) {
      if (game.HexRangeCost[x][y] > range) game.HexRangeCost[x][y] = kRangeUnreachable;
    }
  }
}
