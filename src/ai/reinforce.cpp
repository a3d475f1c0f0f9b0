// Troop slots filled from the strategic headquarters' pools: one phase per
// troop class, each SHQ in map order scoring the formations it serves and
// asking the Transfer dialog to send troops to the best of them.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/organisation_steps.h"
#include "ai/unit_strength.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/movement_allowance.h"
#include "state/sort_list.h"
#include "state/type_attributes.h"
#include "turn/range_overlay.h"
#include "turn/supply_range.h"

namespace {

// Class numbers pick the formation's troop slot through troopSlot and the matching request fields.
inline constexpr int kInfantry = 1;
inline constexpr int kMobile = 2;
inline constexpr int kArtillery = 3;
inline constexpr int kArmour = 4;
// Ordinary formations get at most have − 20 from a pool slot; tactical headquarters may take it
// all.
inline constexpr int32_t kKeptBack = 20;  // infantry an SHQ keeps for ordinary formations

// Where a unit was found: its hex and stack slot.
struct Spot {
  int32_t x = 0;
  int32_t y = 0;
  int32_t slot = 0;
};

// An SHQ to serve. k indexes the pool tables, and spot is where the troops are sent from.
struct SHQ {
  int32_t unit = 0;
  int32_t k = 0;
  Spot spot{};
};

// One phase call: where each candidate was found, and the range fill of the
// SHQ in hand (transfers move no unit, so one fill serves all its attempts).
struct Phase {
  // Indexed directly by unit number, so the vector is one larger than kMaxUnits. addCandidate
  // overwrites an entry each time that unit is listed.
  std::vector<Spot> found = std::vector<Spot>(kMaxUnits + 1);
  // The unit whose calcSupplyRange fill is currently in HexRangeCost. 0 means no fill has been
  // made yet.
  int32_t rangeOf = 0;
};

// The hexes of each area in map order.
std::vector<std::vector<HexXY>> hexesByArea() {
  std::vector<std::vector<HexXY>> byArea;
  for (int32_t x = 1; x <= aiMapWidth(); ++x)
    for (int32_t y = 1; y <= aiMapHeight(); ++y) {
      const int32_t a = game.HexArea[x][y];
      // Negative area numbers are dropped. The outer vector grows to the highest area seen.
      if (a < 0) continue;
      if (size_t(a) >= byArea.size()) byArea.resize(size_t(a) + 1);
      byArea[size_t(a)].push_back({x, y});
    }
  return byArea;
}

const std::vector<HexXY>& hexesOf(const std::vector<std::vector<HexXY>>& byArea, int32_t a) {
  // Areas out of range get this empty list, so callers simply loop zero times.
  static const std::vector<HexXY> none;
  return a >= 0 && size_t(a) < byArea.size() ? byArea[size_t(a)] : none;
}

// The regime's SHQs in map order, on own hexes only.
std::vector<SHQ> shqsToServe() {
  // Only units of the current regime on hexes it owns, with an SHQ slot between 1 and
  // kMaxSHQSlots. They are listed by column, then row, then stack slot.
  std::vector<SHQ> list;
  const int32_t r = game.CurrentRegime;
  for (int32_t x = 1; x <= aiMapWidth(); ++x)
    for (int32_t y = 1; y <= aiMapHeight(); ++y) {
      if (game.HexOwner[x][y] != r) continue;
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u) || game.UnitRegime[u] != r) continue;
        const int32_t k = game.UnitSHQSlot[u];
        if (k >= 1 && k <= kMaxSHQSlots) list.push_back({u, k, {x, y, s}});
      }
    }
  return list;
}

// A quarter of the regime's units, rounded down: 43 units give 10. Below 4 units the window is 0,
// and WindowWalk then always returns entry 1.
int32_t listWindow() {
  const int32_t r = game.CurrentRegime;
  int32_t n = 0;
  const int32_t last = std::clamp(game.UnitCount, 0, kMaxUnits);
  for (int32_t u = 1; u <= last; ++u)
    if (game.UnitRegime[u] == r) ++n;
  return n / 4;
}

int32_t& mobCap(const SHQ& q) { return game.SHQPoolMobCap[game.CurrentRegime][q.k]; }

// A formation the SHQ may send troops to: never the SHQ itself, never another
// regime's unit.
bool ownOther(int32_t u, const SHQ& q) { return isUnit(u) && u != q.unit && game.UnitRegime[u] == game.CurrentRegime; }

// The sort list carries only the unit, with item B set to 0. Its hex and slot come back from
// ph.found.
void addCandidate(Phase& ph, int32_t u, int32_t x, int32_t y, int32_t s, int32_t score) {
  ph.found[size_t(u)] = {x, y, s};
  addToSortList(u, 0, score);
}

// An attempt on formation f: the request from the first
// matching pool slot, and the transfer. `amount` gives the quantity from a
// pool slot of q troops (below 1: nothing from it); `takes` whether a pool
// slot may be taken at all.
void attempt(Phase& ph, const SHQ& q, int32_t f, int cls, bool reachTest,
             const std::function<int32_t(int32_t q)>& amount, const std::function<bool(int32_t q)>& takes,
             const std::function<void()>& afterScan = {}) {
  const int32_t r = game.CurrentRegime;
  // The spot comes from the current SHQ's scan, since every listed unit went through addCandidate.
  const Spot at = ph.found[size_t(f)];
  // The selection marks the receiving formation and the order hex marks the SHQ, matching the
  // split and merge steps, where the order hex holds the source.
  game.SelX = at.x;
  game.SelY = at.y;
  game.SelSlot = at.slot;
  game.OrderHexX = q.spot.x;
  game.OrderHexY = q.spot.y;
  game.OrderHexSlot = q.spot.slot;
  clearAiTransferRequest();
  const TroopSlot slot = troopSlot(f, cls);
  if (!slot) return;
  // An empty troop slot first takes the best land type of the class, so the pool search has a type
  // to match.
  if (*slot.type == 0) *slot.type = ai.AiBestType[kLand][cls];
  int32_t& type = aiRequestType(cls);
  int32_t& qty = aiRequestQty(cls);
  for (int32_t t = 1; t <= aiPoolSlots(); ++t) {
    // Once a pool slot is taken, type is nonzero and the remaining slots are skipped.
    if (game.SHQPoolType[r][q.k][t] != *slot.type || type != 0) continue;
    const int32_t have = game.SHQPoolQty[r][q.k][t];
    if (!takes(have)) continue;
    type = *slot.type;
    qty = amount(have);
    // If the amount is below 1 the request is cleared, so a later pool slot of the same type can
    // still be tried. For example, infantry with have = 18 for an ordinary formation gives min(3 +
    // 5, −2) = −2.
    if (qty < 1) {
      type = 0;
      qty = 0;
    }
  }
  if (afterScan) afterScan();
  // A troop slot that was given a type above but stays empty with nothing requested loses that
  // type again.
  if (*slot.qty < 1 && qty < 1) *slot.type = 0;
  if (qty <= 0) return;
  // Transfers move no unit, so the fill is remade only when the SHQ changes.
  if (ph.rangeOf != q.unit) {
    calcSupplyRange(true);
    ph.rangeOf = q.unit;
  }
  // In phases without the reach test, the transfer runs even where the fill does not reach.
  // showAiTransfer runs in both cases.
  if (!reachTest || game.HexRangeCost[game.SelX][game.SelY] < kRangeUnreachable) runAiTransfer();
  showAiTransfer();
}

// Fronts an SHQ in area `home` serves in the infantry and armour phases.
bool servesFront(int32_t home, int32_t f) {
  // A front counts when its own area is the SHQ's area, or when its land distance from it lies
  // between 1 and 998.
  const int32_t own = ai.FrontOwnArea[f];
  const int32_t d = ai.AreaDistLand(home, own);
  return own == home || (d >= 1 && d <= 998);
}

// Walks the list window: each attempt advances one entry, back to 1 past the
// window or at an empty entry.
struct WindowWalk {
  int32_t window = 0;
  int32_t p = 0;
  // With window 3 and five entries the walk yields entries 1, 2, 3, 1, 2. An empty entry also
  // restarts at 1.
  int32_t next() {
    ++p;
    if (p > window || p > kMaxSortList || game.SortItemA[p] == 0) p = 1;
    return game.SortItemA[p];
  }
};

}  // namespace

void reinforceInfSlot() {
  Phase ph;
  const auto byArea = hexesByArea();
  const int32_t window = listWindow();
  for (const SHQ& q : shqsToServe()) {
    clearSortList();
    const int32_t home = game.HexArea[q.spot.x][q.spot.y];
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      if (!servesFront(home, f)) continue;
      // The front's need minus its strength share, kept in 64 bits so the subtraction cannot
      // overflow.
      const int64_t d = int64_t{ai.FrontNeed[f]} - ai.FrontStrengthShare[f];
      for (const HexXY& hx : hexesOf(byArea, ai.FrontOwnArea[f]))
        for (int s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[hx.x][hx.y][s];
          if (!ownOther(u, q) || game.UnitTheater[u] != kLand || game.UnitSHQSlot[u] > 0) continue;
          // A formation that holds infantry must be supplied. One without infantry is listed
          // either way.
          if (game.UnitInfQty[u] != 0 && game.UnitSupply[u] <= 0) continue;
          // 10 + floor((MP − 100) / 10), clamped to 0..20: MP 150 gives 15, MP 350 gives 20, MP 0
          // gives 0.
          int64_t score = 10 + floorToInt((int64_t{calcSlotMP(hx.x, hx.y, s, true)} - 100) / 10.0);
          score = std::clamp<int64_t>(score, 0, 20) + d;
          // A tactical headquarters without infantry jumps 2500 points ahead of ordinary
          // formations.
          if (game.UnitIsTHQ[u] > 0 && game.UnitInfQty[u] < 1) score += 2500;
          if (game.UnitArtQty[u] > 0 && game.UnitInfQty[u] == 0 &&
              typeAttr(game.UnitArtType[u], Attr::ArtilleryRange) < 2)
            score += 50;
          score -= calcUnitStrength(hx.x, hx.y, u, StrengthMode::Mean);
          addCandidate(ph, u, hx.x, hx.y, s, saturateToInt32(score));
        }
    }
    if (game.SortItemA[1] == 0) continue;
    WindowWalk walk{window};
    // Up to five attempts per SHQ, walking the list window. Skipped formations still use up an
    // attempt.
    for (int i = 0; i < 5; ++i) {
      const int32_t f = walk.next();
      if (f == 0) break;
      const Spot at = ph.found[size_t(f)];
      // When the mobility cap is 0, only formations on the SHQ's own hex are served.
      if (mobCap(q) <= 0 && !(at.x == q.spot.x && at.y == q.spot.y)) continue;
      const bool thq = game.UnitIsTHQ[f] > 0;
      attempt(ph, q, f, kInfantry, true,
              [thq](int32_t have) { return std::min(floorToInt(have / 5.0) + 5, thq ? have : have - kKeptBack); },
              [](int32_t) { return true; });
    }
  }
}

// Candidates are taken from anywhere the SHQ's fill reaches with no port entry. Only list entry 1
// gets an attempt, and only when the mobility cap is above 0.
void reinforceArtSlot() {
  const int32_t r = game.CurrentRegime;
  Phase ph;
  for (const SHQ& q : shqsToServe()) {
    clearSortList();
    for (int32_t x = 1; x <= aiMapWidth(); ++x)
      for (int32_t y = 1; y <= aiMapHeight(); ++y) {
        if (game.HexSHQSupplyCost[x][y][q.k] == kRangeUnreachable || game.HexSHQPortX[x][y][q.k] != 0) continue;
        for (int s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[x][y][s];
          if (!ownOther(u, q) || game.UnitTheater[u] != kLand) continue;
          const int32_t g = game.UnitFront[u];
          // Worked example: a tactical headquarters on a posture-3 front whose share exceeds its
          // need, holding artillery and next to foreign open land, scores 100 − 3 + 8 − 6 + 1 − 50
          // = 50.
          int32_t score = 100;
          if (game.UnitIsTHQ[u] > 0) score -= 3;
          switch (ai.FrontPosture[g]) {
            case 1: score += 4; break;
            case 2: score += 6; break;
            case 3: score += 8; break;
            case 4: score += 6; break;
            default: break;
          }
          if (ai.FrontStrengthShare[g] > ai.FrontNeed[g]) score -= 6;
          if (game.UnitArtQty[u] > 0) score += 1;
          for (int32_t dir = 1; dir <= 6; ++dir) {
            const HexXY n = getHexNeighbour(x, y, dir);
            if (n.x < 1 || n.y < 1) continue;
            // The −50 applies once, however many neighbours are foreign open land.
            if (isOpenLand(n.x, n.y) && game.HexOwner[n.x][n.y] != r) {
              score -= 50;
              break;
            }
          }
          // A front whose own and enemy areas lie on different landmasses loses 50.
          if (ai.AreaLandmass[ai.FrontOwnArea[g]] != ai.AreaLandmass[ai.FrontEnemyArea[g]]) score -= 50;
          addCandidate(ph, u, x, y, s, score);
        }
      }
    const int32_t f = game.SortItemA[1];
    if (f == 0 || mobCap(q) <= 0) continue;
    attempt(ph, q, f, kArtillery, true, [](int32_t have) { return have; }, [](int32_t) { return true; });
  }
}

void reinforceMobSlot() {
  const int32_t r = game.CurrentRegime;
  Phase ph;
  const auto byArea = hexesByArea();
  const int32_t foot = ai.AiBestType[kLand][kInfantry];
  const int32_t trucks = ai.AiBestType[kLand][kMobile];
  const double range = engineVar(Ev::ShqRange);
  const int32_t divider = engineVar(Ev::TransferLandDivider);
  for (const SHQ& q : shqsToServe()) {
    // The trucks the SHQ keeps to carry the infantry its towns will make.
    int64_t reserve = 0;
    // Population 600, infantry cost 10, ShqRange 30 and divider 2 give made = 600 / 10 × 10 / 2 =
    // 300. With weight 1 and carry capacity 4 that hex reserves 75 trucks.
    if (foot > 0 && trucks > 0 && isType(foot) && isType(trucks) && game.TypeCost[foot] > 0 && divider > 0 &&
        typeAttr(trucks, Attr::CarryCap) > 0) {
      for (int32_t x = 1; x <= aiMapWidth(); ++x)
        for (int32_t y = 1; y <= aiMapHeight(); ++y) {
          if (game.HexOwner[x][y] != r || game.HexPopulation[x][y] <= 0 || game.HexSupplySHQ[x][y] != q.unit) continue;
          const int32_t made =
              floorToInt(static_cast<double>(game.HexPopulation[x][y]) / game.TypeCost[foot] * (range / 3) / divider);
          reserve += floorToInt(static_cast<double>(made) * typeAttr(foot, Attr::Weight) /
                                typeAttr(trucks, Attr::CarryCap));
        }
    }
    // Stored in ai so the attempt lambdas below can read it. It is recomputed for each SHQ.
    ai.AiMobileReserve = static_cast<int32_t>(std::clamp<int64_t>(reserve, 0, INT32_MAX));

    clearSortList();
    const int32_t home = game.HexArea[q.spot.x][q.spot.y];
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      // Fronts whose own area is at land distance 0 or less from the SHQ's area are left out.
      if (ai.AreaDistLand(home, ai.FrontOwnArea[f]) <= 0) continue;
      for (const HexXY& hx : hexesOf(byArea, ai.FrontOwnArea[f])) {
        if (game.HexLandscape[hx.x][hx.y] == kSwamp) continue;
        for (int s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[hx.x][hx.y][s];
          if (!ownOther(u, q) || game.UnitTheater[u] != kLand || game.UnitSupply[u] <= 0) continue;
          // Fewer movement points mean a higher score: MP 100 gives 500.
          addCandidate(ph, u, hx.x, hx.y, s, saturateToInt32(600 - int64_t{calcSlotMP(hx.x, hx.y, s, true)}));
        }
      }
    }
    // Every list entry gets an attempt, not just a window.
    const int32_t entries = std::min(game.SortCount, kMaxSortList);
    for (int32_t p = 1; p <= entries; ++p) {
      const int32_t f = game.SortItemA[p];
      if (f == 0) continue;
      auto amount = [f](int32_t have) {
        int64_t weight = 0;
        if (game.UnitInfType[f] > 0) weight += int64_t(typeAttr(game.UnitInfType[f], Attr::Weight)) * game.UnitInfQty[f];
        if (game.UnitArtType[f] > 0) weight += int64_t(typeAttr(game.UnitArtType[f], Attr::Weight)) * game.UnitArtQty[f];
        const int32_t carry = typeAttr(game.UnitMobType[f], Attr::CarryCap);
        // A truck that carries nothing cannot be counted out: nothing from this slot.
        if (carry <= 0) return 0;
        // Troop weight 50 with carry capacity 8 and 2 trucks already held gives 1 + 6 − 2 = 5,
        // capped by the pool's quantity.
        const int64_t wanted = 1 + weight / carry - game.UnitMobQty[f];
        return static_cast<int32_t>(std::min<int64_t>(wanted, have));
      };
      // Only pool slots holding more than the reserve may be taken. A mobile request above the
      // reserve is dropped after the scan.
      attempt(ph, q, f, kMobile, false, amount, [](int32_t have) { return have > ai.AiMobileReserve; },
              [] {
                if (game.AiTransferMobQty > ai.AiMobileReserve) game.AiTransferMobQty = 0;
              });
    }
  }
}

void reinforceArmSlot() {
  Phase ph;
  const auto byArea = hexesByArea();
  const int32_t window = listWindow();
  for (const SHQ& q : shqsToServe()) {
    clearSortList();
    const int32_t home = game.HexArea[q.spot.x][q.spot.y];
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      // Only fronts whose own area has importance above 0 are served.
      if (!servesFront(home, f) || ai.AreaImportance[ai.FrontOwnArea[f]] <= 0) continue;
      const int32_t d = ai.FrontNeed[f] - ai.FrontStrengthShare[f];
      const int32_t posture = std::clamp(ai.FrontPosture[f], 0, 4);
      const int32_t weight = 1 << (2 * posture);  // 4 to the posture: 1, 4, 16, 64, 256
      for (const HexXY& hx : hexesOf(byArea, ai.FrontOwnArea[f])) {
        if (game.HexLandscape[hx.x][hx.y] == kSwamp) continue;
        for (int s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[hx.x][hx.y][s];
          // Skips strategic headquarters, non-land units, other regimes and unsupplied formations.
          if (!ownOther(u, q) || game.UnitTheater[u] != kLand || game.UnitSHQSlot[u] > 0 || game.UnitSupply[u] <= 0)
            continue;
          // Posture 2 (16) with d = 45 and strength 12 scores 16 + 4 − 12 = 8; holding artillery
          // lowers that to −2.
          int32_t score = weight + floorToInt(d / 10.0) - calcUnitStrength(hx.x, hx.y, u, StrengthMode::Mean);
          if (game.UnitArtQty[u] > 0) score -= 10;
          if (game.UnitIsTHQ[u] > 0) score -= 25;
          addCandidate(ph, u, hx.x, hx.y, s, score);
        }
      }
    }
    if (game.SortItemA[1] == 0) continue;
    WindowWalk walk{window};
    // Up to 20 attempts. The mobility cap is checked before each one.
    for (int i = 0; i < 20 && mobCap(q) > 0; ++i) {
      const int32_t f = walk.next();
      if (f == 0) break;
      attempt(ph, q, f, kArmour, false,
              [](int32_t have) { return std::min(floorToInt(have / 20.0) + 1, have); }, [](int32_t) { return true; });
    }
  }
}
