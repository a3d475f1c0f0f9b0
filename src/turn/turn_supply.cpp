/*
 * Computes the current regime's supply from its strategic HQs. doTurnSupply resets the per-SHQ
 * cost maps and runs serveSHQ for each SHQ standing on own ground. serveSHQ works out the SHQ's
 * reach with the range overlay, copies it into that SHQ's slot of the maps, and adds up linked
 * town output and formation needs; each formation in reach then gets a level from the ratio of the
 * two. A formation's level also falls with distance, disruption and, under a tactical HQ, the
 * THQ's distance; the SHQ's stock is settled last.
 */
#include "turn/turn_supply.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/type_attributes.h"
#include "turn/range_overlay.h"
#include "turn/supply_range.h"
#include "turn/town_yield.h"

namespace {

constexpr int32_t kTHQSearch = 5;  // a THQ is looked for this many hexes around its formation
constexpr int32_t kMaxDisruption = 75;
constexpr int32_t kSHQRangeMP = 30;  // the SHQ's movement points while its reach is worked out
constexpr int32_t kSHQReadinessAfterSupply = 25;


int32_t saturate(int64_t v) { return saturateToInt32(v); }

int32_t validUnit(int32_t u) { return isUnit(u) ? u : 0; }

int32_t hqOf(int32_t u) { return validUnit(game.UnitHQ[validUnit(u)]); }

// A unit belongs to an SHQ either directly or through its HQ's HQ; invalid numbers along the chain
// become 0.
bool belongsTo(int32_t w, int32_t shq) { return hqOf(w) == shq || hqOf(hqOf(w)) == shq; }

int32_t officerSkill(int32_t unit) {
  int32_t o = game.UnitOfficer[unit];
  if (o < 0 || o > kMaxOfficers) o = 0;
  switch (game.UnitTheater[unit]) {
    case kLand: return game.OfficerLandSkill[o];
    case kNaval: return game.OfficerSeaSkill[o];
    default: return game.OfficerAirSkill[o];
  }
}

int32_t officerFameRoot(int32_t unit) {
  int32_t o = game.UnitOfficer[unit];
  if (o < 0 || o > kMaxOfficers) o = 0;
  return floorToInt(std::sqrt(std::max(0.0, double(game.OfficerFame[o]))));
}

int32_t clampDisruption(int32_t d) { return std::clamp(d, 0, kMaxDisruption); }

int64_t slotNeed(int32_t unit, int slot) {
  const int32_t qty = slotQty(unit, slot);
  if (qty <= 0) return 0;
  return int64_t(typeAttr(slotType(unit, slot), Attr::SupplyNeed)) * qty;
}

// The THQ factor: how much of the supply reaches a formation at its
// distance, counted through own or neutral land, from its tactical HQ.
double thqFactor(int32_t thq, int32_t x, int32_t y) {
  const int32_t w = std::min(game.MapWidth, kMaxMap);
  const int32_t h = std::min(game.MapHeight, kMaxMap);
  int32_t n = kRangeUnreachable;
  bool found = false;
  for (int32_t hx = std::max(1, x - kTHQSearch); hx <= std::min(w, x + kTHQSearch) && !found; ++hx) {
    for (int32_t hy = std::max(1, y - kTHQSearch); hy <= std::min(h, y + kTHQSearch) && !found; ++hy) {
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        if (game.HexUnit[hx][hy][s] == thq) {
          n = calcOwnTerritoryDistance(hx, hy, x, y);
          found = true;
          break;
        }
      }
    }
  }
  // A distance outside 0..5 takes ThqSupplyDistanceFar; a THQ not found in the square leaves n at
  // kRangeUnreachable.
  if (n >= 0 && n <= 5) return double(thqDistanceSupplyPct(n)) / 100.0;
  return double(engineVar(Ev::ThqSupplyDistanceFar)) / 100.0;
}

void recoverDisruption(int32_t w) {
  if (game.UnitDisruption[w] > 0) {
    // Example: disruption 40 under an officer of skill 10 with fame 16 gives floor(0.5 * 40) - 4 -
    // 10 = 6; the clamp to 0..75 below applies even when no recovery did.
    int64_t d = floorToInt((20.0 - officerSkill(w)) / 20.0 * game.UnitDisruption[w]);
    d -= officerFameRoot(w);
    d -= 10;
    game.UnitDisruption[w] = saturate(d);
  }
  game.UnitDisruption[w] = clampDisruption(game.UnitDisruption[w]);
}

void serveFormation(int32_t w, int32_t x, int32_t y, int32_t k, float f) {
  const int64_t range = engineVar(Ev::ShqRange);
  const double c = game.HexRangeCost[x][y];
  const int32_t h = hqOf(w);

  double d = 1.0;
  // The distance factor drops in steps with the hex's supply cost: with ShqRange 100, a cost of 75
  // is above 70 but not 80, so d is 0.6.
  if (c > 0.5 * range) d = 0.9;
  if (c > 0.6 * range) d = 0.8;
  if (c > 0.7 * range) d = 0.6;
  if (c > 0.8 * range) d = 0.4;
  if (c > 0.9 * range) d = 0.2;

  const bool underTHQ = game.UnitIsTHQ[h] > 0;
  double level;
  if (underTHQ) {
    double t = thqFactor(h, x, y);
    if (game.UnitTheater[w] > kLand) t = 1.0;
    // Disruption is averaged with weights 3, 2 and 1 over formation, THQ and the THQ's own HQ;
    // without a THQ, 2 and 1 over formation and HQ. Example: f 0.5, d 0.6, no disruption and no
    // THQ give a level of 30.
    double dis = 3.0 * game.UnitDisruption[w];
    if (h > 0) dis += 2.0 * game.UnitDisruption[h];
    const int32_t top = hqOf(h);
    if (top > 0) dis += game.UnitDisruption[top];
    if (dis > 0) dis /= 6.0;
    const double g = (100.0 - dis) / 100.0;
    level = 100.0 * f * t * d * g;
  } else {
    double dis = 2.0 * game.UnitDisruption[w];
    if (h > 0) dis += game.UnitDisruption[h];
    if (dis > 0) dis /= 3.0;
    const double g = (100.0 - dis) / 100.0;
    level = 100.0 * f * d * g;
  }
  // A level is a share of what is needed: factors below nothing (a stock or
  // an engine variable a file set so) leave a formation out of supply, never
  // owing it.
  game.UnitSupply[w] = std::max(0, roundHalfEven(level));
  // A hex whose route has a port field of -1 keeps only ShoreSupplyPct of its level, floored.
  if (game.HexSHQPortX[x][y][k] == -1) {
    game.UnitSupply[w] =
        std::max(0, floorToInt(double(game.UnitSupply[w]) * double(engineVar(Ev::ShoreSupplyPct)) / 100.0));
  }
  recoverDisruption(w);
  const int32_t cargo = validUnit(game.UnitCargo[w]);
  if (cargo > 0) game.UnitSupply[cargo] = game.UnitSupply[w];
}

template <class Fn>
void forEachMapHex(Fn fn) {
  const int32_t w = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t h = std::clamp(game.MapHeight, 0, kMaxMap);
  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) fn(x, y);
  }
}

// Formations of the current regime in a hex that belong to the SHQ.
template <class Fn>
void forEachServed(int32_t x, int32_t y, int32_t shq, Fn fn) {
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    const int32_t w = validUnit(game.HexUnit[x][y][s]);
    if (w > 0 && game.UnitRegime[w] == game.CurrentRegime && belongsTo(w, shq)) fn(w);
  }
}

void serveSHQ(int32_t u, int32_t x, int32_t y, int32_t s) {
  const int32_t k = game.UnitSHQSlot[u];
  const int64_t range = engineVar(Ev::ShqRange);

  game.OrderHexX = x;
  game.OrderHexY = y;
  game.OrderHexSlot = s;
  // The overlay reads the SHQ's movement points, so 30 are lent for the calculation and taken back
  // to 0 right after.
  game.UnitMP[u] = kSHQRangeMP;
  clearRange(true);
  calcSupplyRange(true);
  game.UnitMP[u] = 0;
  // Slot k of the per-SHQ maps keeps this SHQ's reach, so produceTownAtTurnStart can later check a
  // town's cost and sea leg.
  forEachMapHex([&](int32_t hx, int32_t hy) {
    game.HexSHQSupplyCost[hx][hy][k] = game.HexRangeCost[hx][hy];
    game.HexSHQSeaLeg[hx][hy][k] = game.HexRangeSeaLeg[hx][hy];
    game.HexSHQLandLeg[hx][hy][k] = game.HexRangeLandLeg[hx][hy];
    game.HexSHQPortX[hx][hy][k] = game.HexRangePortX[hx][hy];
    game.HexSHQPortY[hx][hy][k] = game.HexRangePortY[hx][hy];
  });

  const bool bonus = game.AIProductionBonus == 1 && game.CurrentRegime >= 0 &&
                     game.CurrentRegime <= kMaxRegimeIndex && game.RegimeAI[game.CurrentRegime] == 1;
  int64_t a = 0;
  forEachMapHex([&](int32_t hx, int32_t hy) {
    // A town counts only within range, off a port field of -1, owned by the current regime and
    // linked to this SHQ. Example: 5000 people at damage 20 count as 4000, which with a divider of
    // 100 yield 40, or 80 with the computer's production bonus.
    if (game.HexRangeCost[hx][hy] > range || game.HexRangePortX[hx][hy] == -1) return;
    if (game.HexOwner[hx][hy] != game.CurrentRegime || game.HexPopulation[hx][hy] <= 0) return;
    if (game.HexSupplySHQ[hx][hy] != u) return;
    int64_t p = floorToInt(townSupplyYield(game.HexPopulation[hx][hy] / 100.0 * (100 - game.HexDamage[hx][hy])));
    if (bonus) p *= 2;
    if (game.HexProdSetting[hx][hy] == -1) p = saturatingMul(p, engineVar(Ev::SupplyProductionMultiplier));
    // A town delivers nothing rather than take supply away, whatever its factors.
    a = saturatingAdd(a, std::max<int64_t>(p, 0));
  });
  game.UnitSupplyPoints[u] = saturate(a);

  int64_t total = 0;
  forEachMapHex([&](int32_t hx, int32_t hy) {
    if (game.HexRangeCost[hx][hy] > range) return;
    forEachServed(hx, hy, u, [&](int32_t w) {
      // Each product fits 64 bits; four of them may not.
      double raw = 0;
      for (int slot = 1; slot <= kTroopSlots; ++slot) raw += double(slotNeed(w, slot));
      // Need grows with missing readiness, never below a tenth: raw need 200 at readiness 90 with
      // attrition 5 takes 15%, 30 points; at readiness 100 and attrition 0 it takes the 10% floor,
      // 20 points.
      const int64_t r =
          std::max<int64_t>(10, int64_t{100} + engineVar(Ev::ReadinessAttritionInSupply) - game.UnitReadiness[w]);
      const int64_t need = floorToInt(raw * double(r) / 100.0);
      total += need;
      game.UnitSupplyPoints[w] = saturate(need);
    });
  });
  game.UnitSupplyNeedTotal[u] = saturate(total);

  float f = 1.0f;
  if (total > 0) {
    // The share of need covered: stock 50 and towns 30 against need 160 give f = 0.5; no need at
    // all leaves f at 1.
    f = float((double(game.UnitSupply[u]) + double(a)) / double(total));
    if (f > 1.0f) f = 1.0f;
  }

  forEachMapHex([&](int32_t hx, int32_t hy) {
    if (game.HexRangeCost[hx][hy] > range) return;
    forEachServed(hx, hy, u, [&](int32_t w) { serveFormation(w, hx, hy, k, f); });
  });

  // A shortfall spends the whole stock. Otherwise the rest is kept: stock 100, towns 40 and need
  // 60 leave 80; with a multiplier of 1 and an always-allowed stock of 50, 80 exceeds both the cap
  // of 40 and 50, so 40 is kept.
  if (f < 1.0f) {
    game.UnitSupply[u] = 0;
  } else {
    int64_t stock = saturatingAdd(saturatingAdd(game.UnitSupply[u], a), -total);
    const int64_t cap = saturatingMul(a, engineVar(Ev::ShqStockMultiplier));
    if (stock > engineVar(Ev::ShqAlwaysAllowedStock) && stock > cap) stock = cap;
    // Negative factors (cap or town output) must not leave the SHQ owing supply.
    stock = std::max<int64_t>(stock, 0);
    game.UnitSupply[u] = saturate(stock);
  }
  game.UnitReadiness[u] = kSHQReadinessAfterSupply;
  game.UnitXP[u] = kSHQReadinessAfterSupply;

  if (game.UnitDisruption[u] > 0) {
    // The SHQ recovers as a formation does, but with the product rounded half to even instead of
    // floored.
    int64_t d = roundHalfEven((20.0 - officerSkill(u)) / 20.0 * game.UnitDisruption[u]);
    d -= officerFameRoot(u);
    d -= 10;
    game.UnitDisruption[u] = clampDisruption(saturate(d));
  }

  // Fleets under the SHQ's tactical HQs get their supply wherever they sail.
  const int32_t shipLevel = std::max(0, roundHalfEven(100.0 * f));
  // This pass runs after the formations are served and ignores range, so a fleet two levels below
  // the SHQ ends with round(100 * f) even where serveFormation set another level.
  forEachMapHex([&](int32_t hx, int32_t hy) {
    for (int32_t slot = 1; slot <= kStackSlots; ++slot) {
      const int32_t w = validUnit(game.HexUnit[hx][hy][slot]);
      if (w == 0 || game.UnitTheater[w] != kNaval || game.UnitRegime[w] != game.CurrentRegime) continue;
      const int32_t h = hqOf(w);
      if (h > 0 && hqOf(h) > 0 && hqOf(h) == u) game.UnitSupply[w] = shipLevel;
    }
  });
}

}  // namespace

void doTurnSupply() {
  forEachMapHex([](int32_t x, int32_t y) {
    // Every slot starts unreachable, so a slot that no SHQ serves this turn keeps no reach from an
    // earlier turn.
    for (int32_t k = 1; k <= kMaxSHQSlots; ++k) game.HexSHQSupplyCost[x][y][k] = kRangeUnreachable;
  });
  forEachMapHex([](int32_t x, int32_t y) {
    for (int32_t s = 1; s <= kStackSlots; ++s) {
      const int32_t u = validUnit(game.HexUnit[x][y][s]);
      if (u == 0 || game.HexOwner[x][y] != game.CurrentRegime) continue;
      const int32_t k = game.UnitSHQSlot[u];
      // The maps and pools are the current regime's: another regime's SHQ
      // must not write into them.
      if (k < 1 || k > kMaxSHQSlots || game.UnitRegime[u] != game.CurrentRegime) continue;
      serveSHQ(u, x, y, s);
    }
  });
}
