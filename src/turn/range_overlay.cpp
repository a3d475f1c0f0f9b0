#include "turn/range_overlay.h"

#include <algorithm>
#include <limits>

#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/move_unit.h"
#include "state/movement_allowance.h"
#include "state/unit_slots.h"

namespace {

constexpr int32_t kMaxMoveSteps = 15;

// Route entries are written by the movement fill, inside its box, and put
// back by whoever restores a saved route table (the supply view). Keeping the
// union of the boxes written since the last reset lets the reset clear just
// that instead of the 3 MB route table, and still leave no entry behind.
RouteBox routeWrites{0, 0, kMaxMap, kMaxMap};  // unknown at start: all of it

int32_t mapW() { return std::clamp(game.MapWidth, 0, kMaxMap); }
int32_t mapH() { return std::clamp(game.MapHeight, 0, kMaxMap); }

// The written boxes live in the game state, so that a state copied or put
// back brings the boxes that go with its tables.
RouteBox tableBox(const RouteBox& b) {
  return RouteBox{std::max(b.minX, 1), std::max(b.minY, 1), std::min(b.maxX, kMaxMap), std::min(b.maxY, kMaxMap)};
}

RouteBox unite(const RouteBox& a, const RouteBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return RouteBox{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
                  std::max(a.maxY, b.maxY)};
}

void setRangeWritten(const RouteBox& b) {
  game.RangeWrittenMinX = b.minX;
  game.RangeWrittenMinY = b.minY;
  game.RangeWrittenMaxX = b.maxX;
  game.RangeWrittenMaxY = b.maxY;
}

void setStepsWritten(const RouteBox& b) {
  game.StepWrittenMinX = b.minX;
  game.StepWrittenMinY = b.minY;
  game.StepWrittenMaxX = b.maxX;
  game.StepWrittenMaxY = b.maxY;
}


// getHexNeighbour gives a 0 coordinate past the map's edge.
bool isNeighbour(HexXY h) { return h.x != 0 && h.y != 0; }

int32_t unitAt(int32_t x, int32_t y, int32_t slot) {
  if (x < 0 || x > kMaxMap || y < 0 || y > kMaxMap || slot < 0 || slot > kStackSlots) return 0;
  int32_t u = game.HexUnit[x][y][slot];
  return isUnit(u) ? u : 0;
}

bool atPeaceWith(int32_t owner) {
  int32_t cr = game.CurrentRegime;
  if (!isRegime(owner) || owner == cr || !isRegimeIndex(cr)) return false;
  return game.RegimeRelation[cr][owner] == 1;
}

bool humanRegime() {
  int32_t cr = game.CurrentRegime;
  return isRegimeIndex(cr) && game.RegimeAI[cr] == 0;
}

bool exploredByCurrent(int32_t x, int32_t y) {
  int32_t cr = game.CurrentRegime;
  return cr >= 0 && cr <= kMaxRegimes && game.HexExplored[x][y][cr] >= 1;
}

// What the origin unit brings to every step; worked out once per fill.
struct Mover {
  int32_t unit = 0;
  int32_t theater = 0;
  int64_t mp = 0;
  bool heavy = false;  // trucks, artillery or armour: no swamp
  bool shqOne = false;
  int32_t motorisation = 0;
  bool motorisationKnown = false;
  int32_t softAttack = 0;
  bool softAttackKnown = false;
};

int64_t landStepCost(Mover& m, HexXY s, int32_t dir, HexXY n, int32_t pass) {
  int64_t c;
  switch (game.HexLandscape[n.x][n.y]) {
    case kGrass: c = engineVar(Ev::LandMoveGrass); break;
    case kForest: c = engineVar(Ev::LandMoveForest); break;
    case kUrban: c = engineVar(Ev::LandMoveUrban); break;
    case kSea: c = engineVar(Ev::LandMoveSea); break;
    case kSwamp: c = engineVar(Ev::LandMoveSwamp); break;
    case kMountains: c = engineVar(Ev::LandMoveMountain); break;
    default: c = kRangeUnreachable; break;
  }
  const int32_t landN = game.HexLandscape[n.x][n.y];
  if (landN == kForest) {
    if (!m.motorisationKnown) {
      m.motorisation = calcSlotMP(game.OrderHexX, game.OrderHexY, game.OrderHexSlot, true);
      m.motorisationKnown = true;
    }
    if (m.motorisation > 100) c += engineVar(Ev::MobileForestExtraMove);
  }
  if (landN == kSwamp && m.heavy) c = kRangeUnreachable;
  if (game.HexRiver[s.x][s.y][dir] == 1) c += engineVar(Ev::RiverCrossingExtraMove);
  const bool roadS = game.HexRoad[s.x][s.y] == 1;
  const bool roadN = game.HexRoad[n.x][n.y] == 1;
  const bool urbanS = game.HexLandscape[s.x][s.y] == kUrban;
  if ((roadS && roadN) || (landN == kUrban && roadS) || (urbanS && roadN)) c = 1;
  // The regime's first SHQ moves at one point a hex wherever a formation
  // could go at all.
  if (m.shqOne && c < kRangeUnreachable) c = 1;
  if (game.HexUnit[n.x][n.y][3] > 0) c = kRangeUnreachable;
  if (game.HexVisible[n.x][n.y] < 1 && humanRegime()) c = kRangeUnreachable;
  if (game.HexOwner[n.x][n.y] != game.CurrentRegime) {
    c += engineVar(Ev::EnemyLandExtraMove);
    if (game.HexUnit[n.x][n.y][1] > 0) c = kRangeUnreachable;
    if (!m.softAttackKnown) {
      m.softAttack = calcSoftAttackStrength(m.unit);
      m.softAttackKnown = true;
    }
    if (m.softAttack < engineVar(Ev::MinSoftAttackToOccupy)) c = kRangeUnreachable;
  }
  // Advancing into a hex just won costs nothing.
  if (pass == 1 && game.UnitAttackX[m.unit] == n.x && game.UnitAttackY[m.unit] == n.y &&
      game.HexUnit[n.x][n.y][3] == 0 && game.HexOwner[n.x][n.y] == game.CurrentRegime) {
    c = 0;
  }
  // Another regime's units bar the hex whoever owns it: a garrison standing
  // on a partner's land stays a stack of its own.
  if (holdsOtherRegime(n.x, n.y, game.CurrentRegime)) c = kRangeUnreachable;
  return c;
}

int64_t seaStepCost(HexXY n) {
  int64_t c;
  switch (game.HexLandscape[n.x][n.y]) {
    case kUrban: c = engineVar(Ev::SeaUnitMoveUrban); break;
    case kSea: c = engineVar(Ev::SeaUnitMoveSea); break;
    default: c = kRangeUnreachable; break;
  }
  if (game.HexUnit[n.x][n.y][3] > 0) c = kRangeUnreachable;
  const int32_t first = unitAt(n.x, n.y, 1);
  if (first > 0 && game.UnitRegime[first] != game.CurrentRegime) c = kRangeUnreachable;
  if (game.HexLandscape[n.x][n.y] == kUrban && game.HexOwner[n.x][n.y] != game.CurrentRegime) c = kRangeUnreachable;
  if (game.HexVisible[n.x][n.y] < 1 && humanRegime()) c = kRangeUnreachable;
  return c;
}

// A place an air wing may be based: own, open or a town, with room in the stack.
bool unfitAirBase(int32_t x, int32_t y) {
  if (game.HexUnit[x][y][3] > 0 && !(x == game.SelX && y == game.SelY)) return true;
  const int32_t land = game.HexLandscape[x][y];
  if (land != kGrass && land != kUrban) return true;
  return game.HexOwner[x][y] != game.CurrentRegime || holdsOtherRegime(x, y, game.CurrentRegime);
}

void applyOrderLimits(const Mover& m, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  const bool airOrder =
      game.OrderInterdict > 0 || game.OrderStratBomb > 0 || game.OrderAirlift > 0 || game.OrderAirSupply > 0;
  const bool paradrop = game.OrderAirlift == 1 && game.AirliftNoParadrop == 0;
  for (int32_t x = x0; x <= x1; ++x) {
    for (int32_t y = y0; y <= y1; ++y) {
      auto& cost = game.HexRangeCost[x][y];
      auto reachable = [&] { return cost < kRangeUnreachable; };
      const int32_t land = game.HexLandscape[x][y];
      if ((game.OrderInterdict > 0 || game.OrderStratBomb > 0) && atPeaceWith(game.HexOwner[x][y])) {
        cost = kRangeUnreachable;
      }
      if (!(game.OrderStratBomb > 0 || paradrop) && game.HexVisible[x][y] < 1) cost = kRangeUnreachable;
      if (m.theater == kAir && !airOrder && reachable() && unfitAirBase(x, y)) cost = kRangeUnreachable;
      if (game.OrderAirlift > 0 && game.AirliftNoParadrop == 1 && reachable() && unfitAirBase(x, y)) {
        cost = kRangeUnreachable;
      }
      if (paradrop && reachable()) {
        if (atPeaceWith(game.HexOwner[x][y]) || (game.FogOfExploration == 1 && !exploredByCurrent(x, y)) ||
            land == kMountains || land == kSea) {
          cost = kRangeUnreachable;
        }
      }
      if (game.OrderAirSupply > 0 && reachable()) {
        if (game.HexOwner[x][y] != game.CurrentRegime || land == kMountains || land == kSea) {
          cost = kRangeUnreachable;
        }
      }
      if (m.theater == kNaval && reachable()) {
        for (int32_t d = 1; d <= kHexSides; ++d) {
          HexXY n = getHexNeighbour(x, y, d);
          if (isNeighbour(n) && game.HexRangeCost[n.x][n.y] == kRangeUnreachable) {
            game.HexRangeCost[n.x][n.y] = kRangeShoreMark;
          }
        }
      }
    }
  }
}

void setRangeBox(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  game.RangeBoxMinX = x0;
  game.RangeBoxMaxX = x1;
  game.RangeBoxMinY = y0;
  game.RangeBoxMaxY = y1;
}

}  // namespace

int16_t clampRangeCost(int64_t cost) {
  return int16_t(std::clamp<int64_t>(cost, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

void resetRangeRoutes() {
  const RouteBox costs = rangeTablesWritten();
  for (int32_t x = costs.minX; x <= costs.maxX; ++x) {
    for (int32_t y = costs.minY; y <= costs.maxY; ++y) game.HexRangeCost[x][y] = kRangeUnreachable;
  }
  const RouteBox steps = rangeStepsWritten();
  for (int32_t x = steps.minX; x <= steps.maxX; ++x) {
    for (int32_t y = steps.minY; y <= steps.maxY; ++y) game.HexRangeStep[x][y] = kRangeUnreachable;
  }
  setStepsWritten(RouteBox{});
  if (!routeWrites.empty()) {
    for (int32_t x = routeWrites.minX; x <= routeWrites.maxX; ++x) {
      for (int32_t y = routeWrites.minY; y <= routeWrites.maxY; ++y) game.HexRangePath[x][y] = {};
    }
    routeWrites = RouteBox{};
  }
}

void clearRangeOverlay() {
  for (auto& column : game.HexRangeCost) column.fill(kRangeUnreachable);
  for (auto& column : game.HexRangeStep) column.fill(kRangeUnreachable);
  for (auto* table : {&game.HexRangeLandLeg, &game.HexRangeSeaLeg, &game.HexRangePortX, &game.HexRangePortY})
    for (auto& column : *table) column.fill(0);
  for (auto& column : game.HexRangePath)
    for (auto& route : column) route.fill(HexXY{});
  game.RangeBoxMinX = game.RangeBoxMinY = game.RangeBoxMaxX = game.RangeBoxMaxY = 0;
  routeWrites = RouteBox{};
  setStepsWritten(RouteBox{});
  setRangeWritten(RouteBox{1, 1, kMaxMap, kMaxMap});  // the work marks are not reset here
}

PassFrontier::PassFrontier(const RouteBox& box, int32_t originX, int32_t originY) : box_(box) {
  current_.reserve(256);
  next_.reserve(256);
  taken(originX, originY);
  nextPass();
}

void PassFrontier::nextPass() {
  std::sort(next_.begin(), next_.end());
  next_.erase(std::unique(next_.begin(), next_.end()), next_.end());
  current_.swap(next_);
  next_.clear();
}

RouteBox routeEntriesWritten() { return routeWrites; }

RouteBox rangeTablesWritten() {
  return tableBox({game.RangeWrittenMinX, game.RangeWrittenMinY, game.RangeWrittenMaxX, game.RangeWrittenMaxY});
}

RouteBox rangeStepsWritten() {
  return tableBox({game.StepWrittenMinX, game.StepWrittenMinY, game.StepWrittenMaxX, game.StepWrittenMaxY});
}

void noteRangeTablesWritten(const RouteBox& box) {
  const RouteBox inside = tableBox(box);
  if (inside.empty()) return;
  setRangeWritten(unite(rangeTablesWritten(), inside));
  setStepsWritten(unite(rangeStepsWritten(), inside));
}

void noteRangeTablesWrittenEverywhere() { noteRangeTablesWritten({1, 1, kMaxMap, kMaxMap}); }

void noteRouteEntriesWritten(const RouteBox& box) {
  if (box.empty()) return;
  // Only the tables' own indices can hold entries.
  const RouteBox inside{std::max(box.minX, 0), std::max(box.minY, 0), std::min(box.maxX, kMaxMap),
                        std::min(box.maxY, kMaxMap)};
  if (inside.empty()) return;
  if (routeWrites.empty()) {
    routeWrites = inside;
    return;
  }
  routeWrites.minX = std::min(routeWrites.minX, inside.minX);
  routeWrites.minY = std::min(routeWrites.minY, inside.minY);
  routeWrites.maxX = std::max(routeWrites.maxX, inside.maxX);
  routeWrites.maxY = std::max(routeWrites.maxY, inside.maxY);
}

void clearRange(bool noRedraw) {
  const RouteBox b = rangeTablesWritten();
  for (int32_t x = b.minX; x <= b.maxX; ++x) {
    for (int32_t y = b.minY; y <= b.maxY; ++y) {
      const int16_t old = game.HexRangeCost[x][y];
      game.HexRangeCost[x][y] = kRangeUnreachable;
      game.HexWorkMark[x][y] = 0;
      game.HexRangeLandLeg[x][y] = 0;
      game.HexRangeSeaLeg[x][y] = 0;
      game.HexRangePortX[x][y] = 0;
      game.HexRangePortY[x][y] = 0;
      if (old != kRangeUnreachable && !noRedraw && x <= mapW() && y <= mapH()) frontend().redrawHex(x, y);
    }
  }
  setRangeWritten(RouteBox{});
}

void calcMoveRange(bool noRedraw) {
  const int32_t w = mapW();
  const int32_t h = mapH();
  if (game.EditMode == 1) {
    for (int32_t x = 1; x <= w; ++x) {
      for (int32_t y = 1; y <= h; ++y) game.HexRangeCost[x][y] = 0;
    }
    setRangeBox(1, w, 1, h);
    noteRangeTablesWrittenEverywhere();
    return;
  }

  Mover m;
  m.unit = unitAt(game.OrderHexX, game.OrderHexY, game.OrderHexSlot);
  m.theater = game.UnitTheater[m.unit];
  m.mp = game.UnitMP[m.unit];
  m.heavy = game.UnitMobQty[m.unit] > 0 || game.UnitArtQty[m.unit] > 0 || game.UnitArmQty[m.unit] > 0;
  m.shqOne = game.UnitSHQSlot[m.unit] == 1;
  int32_t steps = std::min<int32_t>(game.UnitMP[m.unit], kMaxMoveSteps);
  if (steps == 0) steps = 1;

  resetRangeRoutes();
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  if (ox < 1 || ox > w || oy < 1 || oy > h) {  // no origin on the map: nothing is reachable
    setRangeBox(1, 0, 1, 0);
    return;
  }
  game.HexRangeCost[ox][oy] = 0;
  game.HexRangeStep[ox][oy] = 1;

  const int32_t margin = std::max(steps, 0) + 1;
  const int32_t x0 = std::max(1, ox - margin);
  const int32_t x1 = std::min(w, ox + margin);
  const int32_t y0 = std::max(1, oy - margin);
  const int32_t y1 = std::min(h, oy + margin);
  setRangeBox(x0, x1, y0, y1);
  noteRouteEntriesWritten({x0, y0, x1, y1});
  // A step reaches at most one hex past the hexes it expands, and the shore
  // marks lie beside the box.
  noteRangeTablesWritten({x0 - 1, y0 - 1, x1 + 1, y1 + 1});

  PassFrontier frontier({x0, y0, x1, y1}, ox, oy);
  for (int32_t pass = 1; pass <= steps && !frontier.empty(); ++pass) {
    frontier.forEach([&](int32_t x, int32_t y) {
      if (game.HexRangeCost[x][y] >= kRangeUnreachable || game.HexRangeStep[x][y] != pass) return;
      const HexXY s{x, y};
      for (int32_t d = 1; d <= kHexSides; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (!isNeighbour(n)) continue;
        int64_t c;
        if (m.theater == kLand) {
          c = landStepCost(m, s, d, n, pass);
        } else if (m.theater == kNaval) {
          c = seaStepCost(n);
        } else {
          c = engineVar(Ev::AirMovePerHex);
        }
        if (atPeaceWith(game.HexOwner[n.x][n.y])) c = kRangeUnreachable;

        const int64_t total = int64_t(game.HexRangeCost[x][y]) + c;
        if (total < game.HexRangeCost[n.x][n.y] && total <= m.mp) {
          game.HexRangeCost[n.x][n.y] = clampRangeCost(total);
          game.HexRangeStep[n.x][n.y] = pass + 1;
          auto& route = game.HexRangePath[n.x][n.y];
          const auto& from = game.HexRangePath[x][y];
          for (int32_t i = 1; i < pass && i <= kMaxRoutePath; ++i) route[i] = from[i];
          if (pass <= kMaxRoutePath) route[pass] = s;
          frontier.taken(n.x, n.y);
        }
      }
    });
    // With nothing taken, later passes would find no hex of their step.
    frontier.nextPass();
  }

  applyOrderLimits(m, x0, x1, y0, y1);

  if (!noRedraw) {
    for (int32_t x = x0; x <= x1; ++x) {
      for (int32_t y = y0; y <= y1; ++y) {
        const int16_t c = game.HexRangeCost[x][y];
        if (c < kRangeUnreachable || c == kRangeShoreMark) frontend().redrawHex(x, y);
      }
    }
  }
}
