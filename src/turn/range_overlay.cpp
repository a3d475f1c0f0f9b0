#include "turn/range_overlay.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/move_unit.h"
#include "state/movement_allowance.h"
#include "state/unit_slots.h"
#include "turn/fill_hex_table.h"

namespace {

constexpr int32_t kMaxMoveSteps = 15;
static_assert(kMaxMoveSteps < kMaxRoutePath, "a move's route fits the route table");

// A move's route entries are copied and cleared in blocks of fixed size
// (entries 1-4, 5-8, 9-12, 13-15), as many as cover the first `entries`:
// copying or clearing past a route's end within the first kMaxMoveSteps
// entries changes nothing, as those entries are empty. Fixed sizes keep each
// block a few moves, where a loop would become a call of a copy routine.
static_assert(kMaxMoveSteps == 15, "four blocks cover a move's entries");
template <class Block>
void forRouteBlocks(int32_t entries, Block block) {
  switch ((entries + 3) / 4) {
    case 4: block(13, std::integral_constant<int32_t, 3>{}); [[fallthrough]];
    case 3: block(9, std::integral_constant<int32_t, 4>{}); [[fallthrough]];
    case 2: block(5, std::integral_constant<int32_t, 4>{}); [[fallthrough]];
    case 1: block(1, std::integral_constant<int32_t, 4>{}); break;
    default: break;
  }
}

int32_t mapW() { return std::clamp(game.MapWidth, 0, kMaxMap); }
int32_t mapH() { return std::clamp(game.MapHeight, 0, kMaxMap); }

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
  int64_t riverExtra = 0;
};

// What a land unit pays to enter each landscape, for this mover: read once
// per fill, since nothing changes the engine variables or the unit during
// one. The unit's motorisation and soft attack are pure, so working them out
// up front changes nothing even where no step would have asked for them.
class LandPrices {
public:
  explicit LandPrices(const Mover& m) {
    price_.fill(kRangeUnreachable);
    price_[kGrass] = engineVar(Ev::LandMoveGrass);
    price_[kForest] = engineVar(Ev::LandMoveForest);
    price_[kUrban] = engineVar(Ev::LandMoveUrban);
    price_[kSea] = engineVar(Ev::LandMoveSea);
    price_[kSwamp] = engineVar(Ev::LandMoveSwamp);
    price_[kMountains] = engineVar(Ev::LandMoveMountain);
    if (m.theater != kLand) return;
    // Trucks and tanks lose time in the forest.
    if (calcSlotMP(game.OrderHexX, game.OrderHexY, game.OrderHexSlot, true) > 100) {
      price_[kForest] += engineVar(Ev::MobileForestExtraMove);
    }
    // Only a unit of infantry alone may enter a swamp.
    if (m.heavy) price_[kSwamp] = kRangeUnreachable;
    tooWeakToOccupy_ = calcSoftAttackStrength(m.unit) < engineVar(Ev::MinSoftAttackToOccupy);
  }
  int64_t operator()(int32_t land) const {
    return land >= 0 && land <= kMountains ? price_[std::size_t(land)] : kRangeUnreachable;
  }
  bool tooWeakToOccupy() const { return tooWeakToOccupy_; }

private:
  std::array<int64_t, kMountains + 1> price_{};
  bool tooWeakToOccupy_ = false;
};

// What a step into one hex costs, as far as the hex alone decides it, worked
// out once per fill. The river on the side crossed and the roads belong to
// the step and are applied at it, between the landscape's price and the
// rest, which either bars the hex whatever the step (a fixed cost) or adds
// the price of foreign land.
struct EntryCost {
  int64_t landscape;  // with the forest and swamp rules for this mover
  int64_t rest;       // the fixed cost, or what is added after the step's own rules
  bool fixed;
  bool road;
  bool urban;
};

// The rules of a land unit's entry into a hex, with what they read once per
// fill taken out of the loop over the hexes.
class LandEntryRules {
public:
  LandEntryRules(const Mover& m, bool human)
      : price_(m), human_(human), regime_(game.CurrentRegime), foreignExtra_(engineVar(Ev::EnemyLandExtraMove)) {}

  void operator()(EntryCost& e, int32_t x, int32_t y) const {
    const int32_t land = game.HexLandscape[x][y];
    e.landscape = price_(land);
    e.road = game.HexRoad[x][y] == 1;
    e.urban = land == kUrban;
    const auto& stack = game.HexUnit[x][y];
    bool fixed = stack[3] > 0 || (game.HexVisible[x][y] < 1 && human_);
    int64_t rest = fixed ? kRangeUnreachable : 0;
    if (game.HexOwner[x][y] != regime_) {
      rest += foreignExtra_;
      if (stack[1] > 0 || price_.tooWeakToOccupy()) {
        fixed = true;
        rest = kRangeUnreachable;
      }
    }
    // Another regime's units bar the hex whoever owns it: a garrison standing
    // on a partner's land stays a stack of its own. (An empty stack holds none.)
    if ((stack[1] != 0 || stack[2] != 0 || stack[3] != 0) && holdsOtherRegime(x, y, regime_)) {
      fixed = true;
      rest = kRangeUnreachable;
    }
    e.fixed = fixed;
    e.rest = rest;
  }

private:
  LandPrices price_;
  bool human_;
  int32_t regime_;
  int64_t foreignExtra_;
};

// Whether the current regime is at peace with each owner a regime table
// holds; any other owner is no regime to be at peace with.
class PeaceByOwner {
public:
  PeaceByOwner() {
    for (int32_t r = 0; r <= kMaxRegimeIndex; ++r) peace_[std::size_t(r)] = atPeaceWith(r);
  }
  bool operator()(int32_t owner) const { return isRegimeIndex(owner) ? peace_[std::size_t(owner)] : atPeaceWith(owner); }

private:
  std::array<bool, kMaxRegimeIndex + 1> peace_{};
};

int64_t seaStepCost(int32_t x, int32_t y, bool human) {
  int64_t c;
  switch (game.HexLandscape[x][y]) {
    case kUrban: c = engineVar(Ev::SeaUnitMoveUrban); break;
    case kSea: c = engineVar(Ev::SeaUnitMoveSea); break;
    default: c = kRangeUnreachable; break;
  }
  if (game.HexUnit[x][y][3] > 0) c = kRangeUnreachable;
  const int32_t first = unitAt(x, y, 1);
  if (first > 0 && game.UnitRegime[first] != game.CurrentRegime) c = kRangeUnreachable;
  if (game.HexLandscape[x][y] == kUrban && game.HexOwner[x][y] != game.CurrentRegime) c = kRangeUnreachable;
  if (game.HexVisible[x][y] < 1 && human) c = kRangeUnreachable;
  return c;
}

// The step from S across side dir into N, by the rules in their order.
int64_t stepCost(const Mover& m, const EntryCost& from, bool river, const EntryCost& into) {
  if (into.fixed) return into.rest;
  int64_t c = into.landscape;
  if (river) c += m.riverExtra;
  if ((from.road && (into.road || into.urban)) || (from.urban && into.road)) c = 1;
  // The regime's first SHQ moves at one point a hex wherever a formation
  // could go at all.
  if (m.shqOne && c < kRangeUnreachable) c = 1;
  return c + into.rest;
}

// The least a step into a hex can cost, whatever hex it comes from and
// whichever side it crosses: kept apart from the entry costs, so that the
// fill's test of a neighbour reads one small table.
struct StepFloor {
  int64_t least;
};

int64_t leastStepCost(const Mover& m, const EntryCost& into) {
  if (into.fixed) return into.rest;
  // What stepCost can start from: the landscape, with the river or without,
  // or the road's one point where a road or town can make the road rule fire.
  int64_t c = std::min(into.landscape, into.landscape + m.riverExtra);
  if (into.road || into.urban) c = std::min<int64_t>(c, 1);
  // The SHQ's rule only raises what it changes, to 1, and changes every cost
  // below the mark: so it keeps the least the least.
  if (m.shqOne && c < kRangeUnreachable) c = 1;
  return c + into.rest;
}

// A hex's cost while the movement fill works on it.
struct WorkCost {
  int16_t cost;
};

// The entry costs of the hexes a step of the fill can enter: the box and the
// hexes beside it, on the map.
class EntryCosts {
public:
  // Only hexes `passes` steps or fewer from the origin are worked out: the
  // fill never steps farther.
  EntryCosts(const Mover& m, const RouteBox& box, HexXY origin, int32_t passes)
      : table_(box, mapW(), mapH()), floor_(box, mapW(), mapH()) {
    const bool human = humanRegime();
    const LandEntryRules landEntry(m, human);
    const PeaceByOwner atPeace;
    table_.forEachInReach(origin.x, origin.y, passes, [&](int32_t x, int32_t y) {
      EntryCost& e = table_.at(x, y);
      if (m.theater == kLand) {
        landEntry(e, x, y);
      } else {
        e = EntryCost{0, m.theater == kNaval ? seaStepCost(x, y, human) : engineVar(Ev::AirMovePerHex), true,
                      false, false};
      }
      if (atPeace(game.HexOwner[x][y])) {
        e.fixed = true;
        e.rest = kRangeUnreachable;
      }
      floor_.at(x, y).least = leastStepCost(m, e);
    });
  }
  const EntryCost& at(int32_t x, int32_t y) const { return table_.at(x, y); }
  const FillHexTable<EntryCost>& table() const { return table_; }
  // Indexed as table().
  int64_t least(std::size_t at) const { return floor_.atIndex(at).least; }

private:
  FillHexTable<EntryCost> table_;
  FillHexTable<StepFloor> floor_;
};

// A place an air wing may be based: own, open or a town, with room in the stack.
bool unfitAirBase(int32_t x, int32_t y) {
  if (game.HexUnit[x][y][3] > 0 && !(x == game.SelX && y == game.SelY)) return true;
  const int32_t land = game.HexLandscape[x][y];
  if (land != kGrass && land != kUrban) return true;
  return game.HexOwner[x][y] != game.CurrentRegime || holdsOtherRegime(x, y, game.CurrentRegime);
}

void applyOrderLimits(const Mover& m, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  // Which rules apply is the same for every hex; the rules run in their order.
  const bool airOrder =
      game.OrderInterdict > 0 || game.OrderStratBomb > 0 || game.OrderAirlift > 0 || game.OrderAirSupply > 0;
  const bool paradrop = game.OrderAirlift == 1 && game.AirliftNoParadrop == 0;
  const bool peaceBars = game.OrderInterdict > 0 || game.OrderStratBomb > 0;
  const bool hiddenBars = !(game.OrderStratBomb > 0 || paradrop);
  const bool rebasing = m.theater == kAir && !airOrder;
  const bool airlanding = game.OrderAirlift > 0 && game.AirliftNoParadrop == 1;
  const bool airSupply = game.OrderAirSupply > 0;
  const bool fleet = m.theater == kNaval;
  const bool reachableOnly = rebasing || airlanding || paradrop || airSupply || fleet;
  if (!peaceBars && !reachableOnly) {  // the common move: the fog alone bars
    if (!hiddenBars) return;
    for (int32_t x = x0; x <= x1; ++x) {
      auto& cost = game.HexRangeCost[x];
      const auto& visible = game.HexVisible[x];
      for (int32_t y = y0; y <= y1; ++y) {
        if (visible[y] < 1) cost[y] = kRangeUnreachable;
      }
    }
    return;
  }
  for (int32_t x = x0; x <= x1; ++x) {
    for (int32_t y = y0; y <= y1; ++y) {
      auto& cost = game.HexRangeCost[x][y];
      if (peaceBars && atPeaceWith(game.HexOwner[x][y])) cost = kRangeUnreachable;
      if (hiddenBars && game.HexVisible[x][y] < 1) cost = kRangeUnreachable;
      if (!reachableOnly || cost >= kRangeUnreachable) continue;
      const auto reachable = [&] { return cost < kRangeUnreachable; };
      const int32_t land = game.HexLandscape[x][y];
      if (rebasing && reachable() && unfitAirBase(x, y)) cost = kRangeUnreachable;
      if (airlanding && reachable() && unfitAirBase(x, y)) cost = kRangeUnreachable;
      if (paradrop && reachable()) {
        if (atPeaceWith(game.HexOwner[x][y]) || (game.FogOfExploration == 1 && !exploredByCurrent(x, y)) ||
            land == kMountains || land == kSea) {
          cost = kRangeUnreachable;
        }
      }
      if (airSupply && reachable()) {
        if (game.HexOwner[x][y] != game.CurrentRegime || land == kMountains || land == kSea) {
          cost = kRangeUnreachable;
        }
      }
      if (fleet && reachable()) {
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
  RangeWrites& written = game.RangeWritten;
  written.steps = RouteBox{};
  const RouteBox routes = written.routes;
  if (!routes.empty()) {
    for (int32_t x = routes.minX; x <= routes.maxX; ++x) {
      auto& column = game.HexRangePath[x];
      if (written.routesLastEntry <= kMaxMoveSteps) {
        // Clearing a move's entries alone leaves the rest of the table alone.
        static constexpr std::array<HexXY, kMaxMoveSteps + 1> kNoEntries{};
        for (int32_t y = routes.minY; y <= routes.maxY; ++y) {
          std::memcpy(&column[y][0], kNoEntries.data(), sizeof kNoEntries);
        }
      } else {
        static constexpr std::remove_cvref_t<decltype(column[0])> kNoRoute{};
        std::fill(&column[routes.minY], &column[routes.maxY] + 1, kNoRoute);
      }
    }
    written.routes = RouteBox{};
    written.routesLastEntry = 0;
  }
  const RouteBox moves = written.moveRoutes;
  for (int32_t x = moves.minX; x <= moves.maxX; ++x) {
    for (int32_t y = moves.minY; y <= moves.maxY; ++y) {
      uint8_t& length = written.moveRouteLength[x][y];
      if (length == 0) continue;
      HexXY* route = game.HexRangePath[x][y].data();
      forRouteBlocks(length, [&](int32_t first, auto count) {
        std::memset(static_cast<void*>(route + first), 0, decltype(count)::value * sizeof(HexXY));
      });
      length = 0;
    }
  }
  written.moveRoutes = RouteBox{};
}

void clearRangeOverlay() {
  for (auto& column : game.HexRangeCost) column.fill(kRangeUnreachable);
  for (auto& column : game.HexRangeStep) column.fill(kRangeUnreachable);
  for (auto* table : {&game.HexRangeLandLeg, &game.HexRangeSeaLeg, &game.HexRangePortX, &game.HexRangePortY})
    for (auto& column : *table) column.fill(0);
  for (auto& column : game.HexRangePath)
    for (auto& route : column) route.fill(HexXY{});
  game.RangeBoxMinX = game.RangeBoxMinY = game.RangeBoxMaxX = game.RangeBoxMaxY = 0;
  game.RangeWritten.reset();
}

PassFrontier::PassFrontier(const RouteBox& box, int32_t originX, int32_t originY) : box_(box) {
  if (!box.empty()) {
    words_ = std::size_t(box.maxY - box.minY) / 64 + 1;
    current_.assign(std::size_t(box.maxX - box.minX + 1) * words_, 0);
    next_ = current_;
  }
  taken(originX, originY);
  nextPass();
}

void PassFrontier::nextPass() {
  current_.swap(next_);
  currentCount_ = nextCount_;
  std::fill(next_.begin(), next_.end(), 0);
  nextCount_ = 0;
}

RouteBox rangeTablesWritten() { return game.RangeWritten.tables; }

RouteBox rangeStepsWritten() { return game.RangeWritten.steps; }

void noteRangeTablesWritten(const RouteBox& box) { game.RangeWritten.noteTables(box); }

void noteRangeTablesWrittenEverywhere() { noteRangeTablesWritten({1, 1, kMaxMap, kMaxMap}); }

void noteRouteEntriesWritten(const RouteBox& box) { noteRouteEntriesWritten(box, kMaxRoutePath); }

void noteRouteEntriesWritten(const RouteBox& box, int32_t lastEntry) { game.RangeWritten.noteRoutes(box, lastEntry); }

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
  game.RangeWritten.tables = RouteBox{};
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
  m.riverExtra = engineVar(Ev::RiverCrossingExtraMove);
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

  // Negative movement points leave a box of the origin alone, or none.
  const int64_t margin = std::max<int64_t>(int64_t(steps) + 1, -1);  // below -1 the box is as empty
  const int32_t x0 = int32_t(std::max<int64_t>(1, ox - margin));
  const int32_t x1 = int32_t(std::min<int64_t>(w, ox + margin));
  const int32_t y0 = int32_t(std::max<int64_t>(1, oy - margin));
  const int32_t y1 = int32_t(std::min<int64_t>(h, oy + margin));
  // The recorded box holds every hex left within reach, the origin included.
  setRangeBox(std::min(x0, ox), std::max(x1, ox), std::min(y0, oy), std::max(y1, oy));
  game.RangeWritten.noteMoveRoutes({x0, y0, x1, y1});
  // A step reaches at most one hex past the hexes it expands, and the shore
  // marks lie beside the box.
  noteRangeTablesWritten({x0 - 1, y0 - 1, x1 + 1, y1 + 1});
  noteRangeTablesWritten({ox, oy, ox, oy});

  const EntryCosts entry(m, {x0, y0, x1, y1}, {ox, oy}, steps);
  const FillHexTable<EntryCost>& entries = entry.table();
  // Advancing into a hex just won costs nothing, in the first pass.
  const HexXY won{game.UnitAttackX[m.unit], game.UnitAttackY[m.unit]};
  const auto advanceIntoWon = [&](HexXY n, int64_t c) {
    if (game.HexUnit[n.x][n.y][3] == 0 && game.HexOwner[n.x][n.y] == game.CurrentRegime) {
      c = 0;
      if (holdsOtherRegime(n.x, n.y, game.CurrentRegime)) c = kRangeUnreachable;
      if (atPeaceWith(game.HexOwner[n.x][n.y])) c = kRangeUnreachable;
    }
    return c;
  };

  GameState& g = game;
  auto& step = g.HexRangeStep;
  RangeWrites& written = g.RangeWritten;
  auto& path = g.HexRangePath;
  // The fill works on the costs laid out as its entry table, so that a
  // neighbour's cost sits beside its entry; they go back to the overlay
  // when the passes are done.
  FillHexTable<WorkCost> work({x0, y0, x1, y1}, w, h);
  for (int32_t x = work.minX(); x <= work.maxX(); ++x) {
    for (int32_t y = work.minY(); y <= work.maxY(); ++y) work.at(x, y).cost = g.HexRangeCost[x][y];
  }
  PassFrontier frontier({x0, y0, x1, y1}, ox, oy);
  for (int32_t pass = 1; pass <= steps && !frontier.empty(); ++pass) {
    const bool advancing = pass == 1 && m.theater == kLand;
    frontier.forEach([&](int32_t x, int32_t y) {
      // No step of S changes S's own cost.
      const int64_t costS = work.at(x, y).cost;
      if (costS >= kRangeUnreachable || step[x][y] != pass) return;
      const HexXY s{x, y};
      const EntryCost& from = entry.at(x, y);
      const auto& riverS = g.HexRiver[x][y];
      entries.forEachNeighbour(x, y, [&](int32_t d, HexXY n, std::size_t at) {
        int16_t& costN = work.atIndex(at).cost;
        // Most neighbours are settled: no step into them could be taken.
        const int64_t least = costS + entry.least(at);
        if ((least >= costN || least > m.mp) && !(advancing && n == won)) return;
        int64_t c = stepCost(m, from, riverS[d] == 1, entries.atIndex(at));
        if (advancing && n == won) c = advanceIntoWon(n, c);

        const int64_t total = costS + c;
        if (total < costN && total <= m.mp) {
          costN = clampRangeCost(total);
          step[n.x][n.y] = pass + 1;
          // S's route fills entries 1..pass - 1 and N's so far no more than
          // 1..pass; the entries after them are empty since the reset. So
          // S's entries and S itself leave N nothing of its old route.
          auto& route = path[n.x][n.y];
          const HexXY* routeS = path[x][y].data();
          forRouteBlocks(pass - 1, [&](int32_t first, auto count) {
            std::memcpy(route.data() + first, routeS + first, decltype(count)::value * sizeof(HexXY));
          });
          route[pass] = s;
          written.noteMoveRoute(n.x, n.y, pass);
          frontier.taken(n.x, n.y);
        }
      });
    });
    // With nothing taken, later passes would find no hex of their step.
    frontier.nextPass();
  }
  for (int32_t x = work.minX(); x <= work.maxX(); ++x) {
    for (int32_t y = work.minY(); y <= work.maxY(); ++y) g.HexRangeCost[x][y] = work.at(x, y).cost;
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
