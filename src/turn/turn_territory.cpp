/*
 * Applies the territory rules at a turn's start. Neutral hexes and unguarded enemy hexes next to
 * the current regime join it. Each own town linked to an SHQ in reach yields political points or
 * builds unit types into that SHQ's pool, and the pool transport capacity of each SHQ on own
 * ground is recounted. HexRangeCost serves as a scratch mark during joining, and town production
 * reads the per-SHQ maps the supply pass has just filled.
 */
#include "turn/turn_territory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/numbers.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/type_attributes.h"
#include "turn/town_yield.h"
#include "turn/range_overlay.h"

namespace {


int32_t mapW() { return std::clamp(game.MapWidth, 0, kMaxMap); }
int32_t mapH() { return std::clamp(game.MapHeight, 0, kMaxMap); }

int32_t saturate(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool productionBonus() {
  const int32_t cr = game.CurrentRegime;
  return game.AIProductionBonus == 1 && isRegimeIndex(cr) && game.RegimeAI[cr] == 1;
}

bool marksForJoining(int32_t x, int32_t y) {
  const int32_t cr = game.CurrentRegime;
  const int32_t owner = game.HexOwner[x][y];
  if (!isRegime(owner)) {
    // A neutral land hex joins when any neighbour belongs to the current regime, unless
    // NeutralHexNoAutoJoin is set.
    if (game.HexLandscape[x][y] == kSea || engineVar(Ev::NeutralHexNoAutoJoin) != 0) return false;
    for (int32_t d = 1; d <= kHexSides; ++d) {
      const HexXY n = getHexNeighbour(x, y, d);
      if (n.x != 0 && n.y != 0 && game.HexOwner[n.x][n.y] == cr) return true;
    }
    return false;
  }
  // An enemy hex joins only at relation 0, with no unit in its first stack slot or in that of any
  // neighbour its owner holds, and with at least one non-SHQ unit of the current regime next to
  // it.
  if (owner == cr || !isRegimeIndex(cr) || game.RegimeRelation[cr][owner] != 0) return false;
  int32_t enemy = game.HexUnit[x][y][1] > 0 ? 1 : 0;
  int32_t own = 0;
  for (int32_t d = 1; d <= kHexSides; ++d) {
    const HexXY n = getHexNeighbour(x, y, d);
    if (n.x == 0 || n.y == 0) continue;
    if (game.HexOwner[n.x][n.y] == owner && game.HexUnit[n.x][n.y][1] > 0) ++enemy;
    if (game.HexOwner[n.x][n.y] == cr) {
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[n.x][n.y][s];
        if (isUnit(u) && game.UnitSHQSlot[u] <= 0) ++own;
      }
    }
  }
  return enemy == 0 && own > 0;
}

}  // namespace

void joinHexesAtTurnStart() {
  const int32_t w = mapW();
  const int32_t h = mapH();
  // The range cost table is reused as the mark grid and zeroed first; the call after it records
  // that the whole table was written.
  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) game.HexRangeCost[x][y] = 0;
  }
  noteRangeTablesWrittenEverywhere();
  // Marks first, against the ownership before this step, so that a hex that
  // joins does not carry its neighbours along.
  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) {
      if (marksForJoining(x, y)) game.HexRangeCost[x][y] = 1;
    }
  }
  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) {
      if (game.HexRangeCost[x][y] != 1) continue;
      // A joining town loses its SHQ link and its setting returns to 0, so it yields nothing until
      // linked again.
      if (game.HexPopulation[x][y] > 0) {
        game.HexProdSetting[x][y] = 0;
        game.HexSupplySHQ[x][y] = 0;
      }
      game.HexOwner[x][y] = game.CurrentRegime;
    }
  }
}

void produceTownAtTurnStart(int32_t x, int32_t y) {
  const int32_t cr = game.CurrentRegime;
  if (!isRegime(cr)) return;
  if (game.HexOwner[x][y] != cr || game.HexPopulation[x][y] <= 0) return;
  const int32_t u = game.HexSupplySHQ[x][y];
  if (!isUnit(u)) return;
  // A town whose link names no SHQ of this regime (the SHQ is gone, or the
  // town was taken with the enemy's link) yields nothing this turn.
  const int32_t k = game.UnitSHQSlot[u];
  if (game.UnitRegime[u] != cr || k < 1 || k > kMaxSHQSlots) return;
  // A town beyond ShqRange from its SHQ, as the supply pass just measured it, yields nothing.
  if (game.HexSHQSupplyCost[x][y][k] > engineVar(Ev::ShqRange)) return;

  const int32_t setting = game.HexProdSetting[x][y];
  const double intact = (100 - game.HexDamage[x][y]) / 100.0;
  if (setting == 0) {
    // Setting 0 gives political points: the whole part always and the fraction as a chance, so q =
    // 2.3 adds 2 and a third point with probability 0.3.
    double q = intact * townPoliticalYield(game.HexPopulation[x][y]);
    if (productionBonus()) q *= 2;
    const int32_t i = floorToInt(q);
    if (q >= 1) game.RegimePP[cr] = saturate(int64_t(game.RegimePP[cr]) + i);
    const double r = rnd();
    if (r < q - i) game.RegimePP[cr] = saturate(int64_t(game.RegimePP[cr]) + 1);
    return;
  }
  if (!isType(setting)) return;

  const int32_t t = setting;
  double points = intact * game.HexPopulation[x][y];
  if (productionBonus()) points *= 2;
  if (game.HexSHQSeaLeg[x][y][k] > 0) points = 0;  // production does not cross the sea
  // Points carry over from turn to turn until calcTypeCount finds enough for at least one unit.
  game.HexProdPoints[x][y] = roundHalfEven(double(game.HexProdPoints[x][y]) + points);
  const int32_t n = calcTypeCount(t, game.HexProdPoints[x][y]);
  if (n <= 0) return;

  auto& types = game.SHQPoolType[cr][k];
  const int32_t slots = poolSlotCount();
  int32_t s = 0;
  for (int32_t i = 1; i <= slots; ++i) {
    // The last pool slot already holding this type is used; otherwise the first empty one.
    if (types[i] == t) s = i;
  }
  if (s == 0) {
    for (int32_t i = 1; i <= slots && s == 0; ++i) {
      if (types[i] == 0) s = i;
    }
    // A full pool takes nothing: the points wait for a free slot.
    if (s == 0) return;
    types[s] = t;
  }
  // Only the spent points are taken: if calcTypeCount gives 2 units of cost 100 from 250 points,
  // 50 remain for the next turn.
  const int64_t left = int64_t(game.HexProdPoints[x][y]) - int64_t(n) * game.TypeCost[t];
  game.HexProdPoints[x][y] = saturate(std::max<int64_t>(left, 0));
  game.SHQPoolQty[cr][k][s] = saturate(int64_t(game.SHQPoolQty[cr][k][s]) + n);
}

void calcPoolTransportCap() {
  const int32_t cr = game.CurrentRegime;
  if (!isRegimeIndex(cr)) return;
  const int32_t w = mapW();
  const int32_t h = mapH();
  const int32_t slots = poolSlotCount();
  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) {
      // Only SHQs on hexes the current regime owns are recounted; any other keeps its caps from
      // before.
      if (game.HexOwner[x][y] != cr) continue;
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u)) continue;
        const int32_t k = game.UnitSHQSlot[u];
        if (k < 1 || k > kMaxSHQSlots) continue;
        int64_t land = 0;
        int64_t sea = 0;
        for (int32_t i = 1; i <= slots; ++i) {
          const int32_t type = game.SHQPoolType[cr][k][i];
          if (!isType(type)) continue;
          const int64_t cap = typeAttr(type, Attr::CarryCap);
          if (cap <= 0) continue;
          const int64_t carried = cap * game.SHQPoolQty[cr][k][i];
          // Land types add to the mobile capacity and naval types to the cargo capacity; other
          // theaters add nothing.
          if (game.TypeTheater[type] == kLand) land = saturatingAdd(land, carried);
          if (game.TypeTheater[type] == kNaval) sea = saturatingAdd(sea, carried);
        }
        game.SHQPoolMobCap[cr][k] = saturate(land);
        game.SHQPoolCargoCap[cr][k] = saturate(sea);
      }
    }
  }
}
