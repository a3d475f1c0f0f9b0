#include "turn/supply_range.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "turn/fill_hex_table.h"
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

// What the rules of a step read about one hex that no step changes: worked
// out once per fill for the box and the hexes beside it.
struct SupplyHex {
  int64_t landscapeCost;
  bool sea;
  bool urban;
  bool road;
  bool own;           // owned by the current regime
  bool shore;         // grass, forest or town: a route that came ashore may not sail from it
  bool sailFrom;      // an own town (a port) or sea: a route may set sail from it
  bool lineBlocked;   // sea that foreign ships close, with no own ship in it
};

// The least a step into a hex can cost, whatever it comes from: kept apart
// from the rest, so that the fill's test of a neighbour reads one small
// table. Every price a step can give fits 32 bits.
struct SupplyFloor {
  int32_t least;
};

// The engine variables a step reads, once per fill.
struct StepPrices {
  int64_t road = engineVar(Ev::SupplyMoveRoad);
  int64_t sea = engineVar(Ev::SupplyMoveSea);
  double halfShqRange = double(engineVar(Ev::ShqRange)) / 2.0;
};

// What stepCost can give for a step into the hex: the sea's price where
// sailing is open, else the mark; on own land its landscape, the road's
// price where it has a road or a town, the sea's price of a landing, or the
// mark; on foreign land only the mark.
int32_t leastStepInto(const SupplyHex& hn, bool allowSea, const StepPrices& price) {
  const int64_t mark = kRangeUnreachable;
  if (hn.sea) return int32_t(hn.lineBlocked || !allowSea ? mark : std::min(price.sea, mark));
  if (!hn.own) return int32_t(mark);
  int64_t c = std::min({hn.landscapeCost, price.sea, mark});
  if (hn.road || hn.urban) c = std::min(c, price.road);
  return int32_t(c);
}

class SupplyHexes {
public:
  // Only hexes `passes` steps or fewer from the origin are worked out: the
  // fill never steps farther.
  SupplyHexes(const RouteBox& box, int32_t w, int32_t h, HexXY origin, int64_t passes, bool allowSea,
              const StepPrices& price)
      : table_(box, w, h), floor_(box, w, h) {
    const LandscapeCosts landscapeCost;
    table_.forEachInReach(origin.x, origin.y, passes, [&](int32_t x, int32_t y) {
      SupplyHex& e = table_.at(x, y);
      const int32_t land = game.HexLandscape[x][y];
      e.landscapeCost = landscapeCost(land);
      e.sea = land == kSea;
      e.urban = land == kUrban;
      e.road = game.HexRoad[x][y] == 1;
      e.own = game.HexOwner[x][y] == game.CurrentRegime;
      e.shore = land == kGrass || land == kForest || land == kUrban;
      e.sailFrom = (e.urban && e.own) || e.sea;
      e.lineBlocked = false;
      if (e.sea) {
        bool blocked = foreignUnitFirst(x, y);
        for (int32_t d = 1; d <= kHexSides && !blocked; ++d) {
          const HexXY m = getHexNeighbour(x, y, d);
          if (m.x != 0 && m.y != 0 && isSea(m.x, m.y) && foreignUnitFirst(m.x, m.y)) blocked = true;
        }
        if (ownUnitFirst(x, y)) blocked = false;  // own ships keep the lane open
        e.lineBlocked = blocked;
      }
      floor_.at(x, y).least = leastStepInto(e, allowSea, price);
    });
  }
  const SupplyHex& at(int32_t x, int32_t y) const { return table_.at(x, y); }
  const FillHexTable<SupplyHex>& table() const { return table_; }
  // Indexed as table().
  int64_t least(std::size_t at) const { return floor_.atIndex(at).least; }

private:
  FillHexTable<SupplyHex> table_;
  FillHexTable<SupplyFloor> floor_;
};

int64_t stepCost(const SupplyHex& hs, HexXY n, const SupplyHex& hn, bool allowSea, const StepPrices& price,
                 int16_t portXS) {
  int64_t c = hn.landscapeCost;
  if ((hs.road && hn.road) || (hn.urban && hs.road) || (hn.road && hs.urban)) c = price.road;

  if (hn.sea) {
    const bool blocked = hn.lineBlocked || !allowSea || !hs.sailFrom;
    c = blocked ? kRangeUnreachable : price.sea;
  }
  if (hs.sea && !hn.sea) c = price.sea;
  // A route takes to the sea only once.
  if (hn.sea && hs.shore && portXS != 0) c = kRangeUnreachable;
  // A landing never replaces a route through a port.
  if (hs.sea && !hn.sea && game.HexRangeCost[n.x][n.y] > 0 && game.HexRangePortX[n.x][n.y] > 0) c = kRangeUnreachable;
  if (!hn.sea && !hn.own) c = kRangeUnreachable;
  return c;
}

// The route of S as its steps read it; S's own steps never change it.
struct RouteOf {
  int64_t cost;
  int16_t landLeg, seaLeg, portX, portY;
  bool sea;
};

// Whether N takes the route from S: cost first, then the preferences that
// keep land routes and ports ahead of open shores.
inline bool takesRoute(const RouteOf& s, HexXY n, bool seaN, int64_t c, const StepPrices& price) {
  const int64_t costS = s.cost;
  const int64_t costN = game.HexRangeCost[n.x][n.y];
  const int32_t portS = s.portX;
  const int32_t portN = game.HexRangePortX[n.x][n.y];
  const int32_t seaLegS = s.seaLeg;
  const int32_t seaLegN = game.HexRangeSeaLeg[n.x][n.y];
  const bool seaS = s.sea;
  const bool reachedN = costN < kRangeUnreachable;
  // Neither route went to sea nor came ashore (the common case): of the
  // preferences below only the one against a route from the sea applies.
  if ((portS | portN | seaLegS | seaLegN) == 0) return costS + c < costN && !(reachedN && seaS);
  const bool bothLand = !seaS && !seaN;

  bool better = costS + c < costN;
  if (portS >= 0 && portN == -1) better = true;
  if (seaLegS == 0 && seaLegN > 0 && bothLand && kSeaRouteAdvantage * double(costN) > double(costS)) better = true;
  if (better && reachedN && portN == 0 && (seaS || portS == -1)) better = false;
  if (portS == -1 && portN > 0) better = false;
  if (seaLegS > 0 && seaLegN == 0 && bothLand && kSeaRouteAdvantage * double(costS) < double(costN) &&
      price.halfShqRange < double(costN)) {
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

void takeRoute(const RouteOf& s, HexXY n, const SupplyHex& hn, int64_t c, int32_t pass) {
  game.HexRangeCost[n.x][n.y] = clampRangeCost(s.cost + c);
  game.HexRangeStep[n.x][n.y] = pass + 1;
  const bool seaS = s.sea;
  const bool seaN = hn.sea;
  auto& landLegN = game.HexRangeLandLeg[n.x][n.y];
  auto& seaLegN = game.HexRangeSeaLeg[n.x][n.y];
  auto& portXN = game.HexRangePortX[n.x][n.y];
  auto& portYN = game.HexRangePortY[n.x][n.y];

  if (!seaS && !seaN) {
    landLegN = s.seaLeg == 0 ? int16_t(s.landLeg + 1) : s.landLeg;
    seaLegN = s.seaLeg;
    portXN = s.portX;
    portYN = s.portY;
  } else if (seaS && seaN) {
    if (s.portX == 0) {
      seaLegN = int16_t(s.seaLeg + 1);
      landLegN = s.landLeg;
      portXN = s.portX;
      portYN = s.portY;
    }
  } else if (!seaS && seaN) {
    if (s.seaLeg == 0) {
      landLegN = s.landLeg;
      seaLegN = 1;
    }
  } else if (s.portX == 0) {
    if (hn.urban) {
      portXN = int16_t(n.x);
      portYN = int16_t(n.y);
    } else {
      portXN = -1;
      portYN = -1;
    }
    landLegN = s.landLeg;
    seaLegN = s.seaLeg;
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
  if (range == 0) range = 1;

  resetRangeRoutes();
  if (ox < 1 || ox > w || oy < 1 || oy > h) return;  // no origin on the map: nothing is in supply
  game.HexRangeCost[ox][oy] = 0;
  game.HexRangeStep[ox][oy] = 1;

  // A negative range leaves a box of the origin alone, or none.
  const int64_t margin = std::max<int64_t>(range + 1, -1);
  const int32_t x0 = int32_t(std::max<int64_t>(1, ox - margin));
  const int32_t x1 = int32_t(std::min<int64_t>(w, ox + margin));
  const int32_t y0 = int32_t(std::max<int64_t>(1, oy - margin));
  const int32_t y1 = int32_t(std::min<int64_t>(h, oy + margin));
  game.RangeBoxMinX = x0;
  game.RangeBoxMaxX = x1;
  game.RangeBoxMinY = y0;
  game.RangeBoxMaxY = y1;
  // A step takes routes into the hexes beside the box; the origin's cost is
  // written even when a negative range leaves the box empty.
  noteRangeTablesWritten({x0 - 1, y0 - 1, x1 + 1, y1 + 1});
  noteRangeTablesWritten({ox, oy, ox, oy});

  // Only a pass hands out the next step: with none handed out every later
  // pass would find nothing (a huge range must not hang the turn).
  const int64_t lastPass = std::min(range, kMaxPasses);
  const StepPrices price;
  const SupplyHexes hexes({x0, y0, x1, y1}, w, h, {ox, oy}, lastPass, allowSea, price);
  const FillHexTable<SupplyHex>& table = hexes.table();
  PassFrontier frontier({x0, y0, x1, y1}, ox, oy);
  // A hex no route reached holds the unreachable mark, which is no cost to
  // carry on from however long the range: only reached hexes spread routes.
  const int64_t sourceCost = std::min<int64_t>(range, kRangeUnreachable - 1);
  for (int64_t pass = 1; pass <= lastPass && !frontier.empty(); ++pass) {
    frontier.forEach([&](int32_t x, int32_t y) {
      const int64_t costS = game.HexRangeCost[x][y];
      if (costS > sourceCost || game.HexRangeStep[x][y] != pass) return;
      const SupplyHex& hs = hexes.at(x, y);
      const RouteOf from{costS,
                         game.HexRangeLandLeg[x][y],
                         game.HexRangeSeaLeg[x][y],
                         game.HexRangePortX[x][y],
                         game.HexRangePortY[x][y],
                         hs.sea};
      // Where neither route went to sea, cost alone decides (takesRoute).
      const bool landS = (from.portX | from.seaLeg) == 0;
      table.forEachNeighbour(x, y, [&](int32_t, HexXY n, std::size_t at) {
        if (landS && costS + hexes.least(at) >= game.HexRangeCost[n.x][n.y] &&
            (game.HexRangePortX[n.x][n.y] | game.HexRangeSeaLeg[n.x][n.y]) == 0) {
          return;
        }
        const SupplyHex& hn = table.atIndex(at);
        const int64_t c = stepCost(hs, n, hn, allowSea, price, from.portX);
        if (takesRoute(from, n, hn.sea, c, price)) {
          takeRoute(from, n, hn, c, int32_t(pass));
          frontier.taken(n.x, n.y);
        }
      });
    });
    frontier.nextPass();
  }

  for (int32_t x = x0; x <= x1; ++x) {
    for (int32_t y = y0; y <= y1; ++y) {
      if (game.HexRangeCost[x][y] > range) game.HexRangeCost[x][y] = kRangeUnreachable;
    }
  }
  // No hex costs more than the range, also where a negative range leaves no
  // box to cut: such a range reaches nothing, not even its own hex.
  if (game.HexRangeCost[ox][oy] > range) game.HexRangeCost[ox][oy] = kRangeUnreachable;
}
