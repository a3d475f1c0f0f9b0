#include "state/movement_allowance.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "state/game_state.h"

namespace {

inline constexpr int kAttrWeight = 1;
inline constexpr int kAttrCarryCap = 2;
inline constexpr int kAttrMovementCap = 3;

struct Allowance {
  int32_t mp = 0;
  int32_t carryPct = 100;
  int32_t speedClass = kSpeedNone;
};

bool isType(int32_t t) { return t > 0 && t <= kMaxTypes; }

int32_t attr(int32_t type, int a) { return isType(type) ? game.TypeData[type][a] : 0; }

// Wide enough that no attribute x quantity overflows; a sum of two may, and
// saturates.
int64_t product(int32_t type, int32_t qty, int a) { return static_cast<int64_t>(attr(type, a)) * qty; }

int32_t carryPercent(double ratio) {
  double pct = (1.0 / ratio) * 100.0;
  // Negative data can make the ratio 0 or no number at all; neither may
  // reach the integer conversion.
  if (std::isnan(pct) || pct > 500.0) return 500;
  if (pct < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::floor(pct));
}

Allowance landAllowance(int32_t u) {
  Allowance a;
  const int64_t artWeight = product(game.UnitArtType[u], game.UnitArtQty[u], kAttrWeight);
  const int64_t c = saturatingAdd(product(game.UnitMobType[u], game.UnitMobQty[u], kAttrCarryCap),
                                  product(game.UnitArmType[u], game.UnitArmQty[u], kAttrCarryCap));
  const double ratio = calcRideRatio(u);
  a.mp = kNoMovementLimit;
  if (ratio <= 1.0) {
    if (game.UnitMobType[u] > 0) {
      a.mp = attr(game.UnitMobType[u], kAttrMovementCap);
      a.speedClass = kSpeedTruck;
    }
    if (game.UnitArmType[u] > 0 && attr(game.UnitArmType[u], kAttrMovementCap) < a.mp) {
      a.mp = attr(game.UnitArmType[u], kAttrMovementCap);
      a.speedClass = kSpeedArmour;
    }
  } else if (artWeight > c) {
    // The guns cannot ride: the slower of guns and infantry sets the pace.
    if (game.UnitArtType[u] > 0) {
      a.mp = attr(game.UnitArtType[u], kAttrMovementCap);
      a.speedClass = kSpeedArtillery;
    }
    if (game.UnitInfType[u] > 0 && attr(game.UnitInfType[u], kAttrMovementCap) < a.mp) {
      a.mp = attr(game.UnitInfType[u], kAttrMovementCap);
      a.speedClass = kSpeedFoot;
    }
  } else {
    a.mp = attr(game.UnitInfType[u], kAttrMovementCap);
    a.speedClass = kSpeedFoot;
  }
  if (game.UnitInfQty[u] == 0 && game.UnitMobQty[u] == 0 && game.UnitArtQty[u] == 0 && game.UnitArmQty[u] == 0) {
    a.mp = 0;
  }
  if (game.UnitSHQSlot[u] > 0) a.mp = 1;
  a.carryPct = carryPercent(ratio);
  return a;
}

Allowance seaOrAirAllowance(int32_t u) {
  Allowance a;
  a.mp = 99;
  for (int32_t type : {game.UnitInfType[u], game.UnitMobType[u], game.UnitArtType[u], game.UnitArmType[u]}) {
    if (type > 0 && attr(type, kAttrMovementCap) < a.mp) a.mp = attr(type, kAttrMovementCap);
  }
  return a;
}

Allowance allowanceOf(int32_t u) {
  if (u <= 0 || u > kMaxUnits) return Allowance{};
  switch (game.UnitTheater[u]) {
    case 0:
      return landAllowance(u);
    case 1:
    case 2:
      return seaOrAirAllowance(u);
    default:
      return Allowance{};
  }
}

int32_t stackUnit(int32_t x, int32_t y, int32_t slot) {
  if (x < 0 || x > kMaxMap || y < 0 || y > kMaxMap || slot < 1 || slot > kStackSlots) return 0;
  return game.HexUnit[x][y][slot];
}

}  // namespace

double calcRideRatio(int32_t u) {
  if (u <= 0 || u > kMaxUnits) return 1.0;
  const int64_t w = saturatingAdd(product(game.UnitInfType[u], game.UnitInfQty[u], kAttrWeight),
                                  product(game.UnitArtType[u], game.UnitArtQty[u], kAttrWeight));
  const int64_t c = saturatingAdd(product(game.UnitMobType[u], game.UnitMobQty[u], kAttrCarryCap),
                                  product(game.UnitArmType[u], game.UnitArmQty[u], kAttrCarryCap));
  return static_cast<double>(saturatingAdd(w, 1)) / static_cast<double>(saturatingAdd(c, 1));
}

int32_t calcUnitMP(int32_t unit, bool noStore) {
  const Allowance a = allowanceOf(unit);
  if (!noStore && unit > 0 && unit <= kMaxUnits) game.UnitMP[unit] = a.mp;
  return a.carryPct;
}

int32_t calcSlotMP(int32_t x, int32_t y, int32_t slot, bool noStore) {
  return calcUnitMP(stackUnit(x, y, slot), noStore);
}

int32_t calcSlotMPNoStore(int32_t x, int32_t y, int32_t slot) { return allowanceOf(stackUnit(x, y, slot)).speedClass; }
