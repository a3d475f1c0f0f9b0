/*
 * Works out a formation's movement points, speed class and carry percentage from its four troop
 * slots. allowanceOf chooses the land rule or the sea-and-air rule by theater and returns all
 * three values in an Allowance. calcUnitMP stores the points in UnitMP and returns the carry
 * percentage, while calcSlotMPNoStore returns only the speed class.
 */
#include "state/movement_allowance.h"

#include <cmath>
#include <limits>

#include "state/bounds.h"
#include "platform/numbers.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

namespace {

// These defaults are also what an invalid unit or an unknown theater gets: 0 points, 100 percent
// and no speed class.
struct Allowance {
  int32_t mp = 0;
  int32_t carryPct = 100;
  int32_t speedClass = kSpeedNone;
};

int32_t speed(int32_t type) { return isType(type) ? typeAttr(type, Attr::MovementCap) : 0; }

// Wide enough that no scenario's attribute x quantity can overflow; a sum of
// two may, and saturates.
int64_t product(int32_t unit, int slot, Attr attribute) {
  const int32_t type = slotType(unit, slot);
  return isType(type) ? static_cast<int64_t>(typeAttr(type, attribute)) * slotQty(unit, slot) : 0;
}

// 100 divided by the ratio, floored: a ratio of 0.5 (weight 9, carry 19) gives 200, and a ratio of
// 2 gives 50. Anything above 500 is capped at 500.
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
  const int64_t artWeight = product(u, 3, Attr::Weight);
  const int64_t c = saturatingAdd(product(u, 2, Attr::CarryCap), product(u, 4, Attr::CarryCap));
  const double ratio = calcRideRatio(u);
  // Starts at 999 so the armour and infantry tests below take any real speed; a branch that finds
  // no type keeps the 999.
  a.mp = kNoMovementLimit;
  if (ratio <= 1.0) {
    if (game.UnitMobType[u] > 0) {
      a.mp = speed(game.UnitMobType[u]);
      a.speedClass = kSpeedTruck;
    }
    if (game.UnitArmType[u] > 0 && speed(game.UnitArmType[u]) < a.mp) {
      a.mp = speed(game.UnitArmType[u]);
      a.speedClass = kSpeedArmour;
    }
  } else if (artWeight > c) {
    // The guns cannot ride: the slower of guns and infantry sets the pace.
    if (game.UnitArtType[u] > 0) {
      a.mp = speed(game.UnitArtType[u]);
      a.speedClass = kSpeedArtillery;
    }
    if (game.UnitInfType[u] > 0 && speed(game.UnitInfType[u]) < a.mp) {
      a.mp = speed(game.UnitInfType[u]);
      a.speedClass = kSpeedFoot;
    }
  } else {
    a.mp = speed(game.UnitInfType[u]);
    a.speedClass = kSpeedFoot;
  }
  // With no troops in any slot the formation cannot move, whatever types its slots name.
  if (game.UnitInfQty[u] == 0 && game.UnitMobQty[u] == 0 && game.UnitArtQty[u] == 0 && game.UnitArmQty[u] == 0) {
    a.mp = 0;
  }
  // Comes after the empty test, so a strategic headquarters gets 1 point even with no troops.
  if (game.UnitSHQSlot[u] > 0) a.mp = 1;
  a.carryPct = carryPercent(ratio);
  return a;
}

Allowance seaOrAirAllowance(int32_t u) {
  Allowance a;
  // Starts at 99, and the slowest type present sets the pace; the carry percentage and speed class
  // keep their defaults.
  a.mp = 99;
  for (int slot = 1; slot <= kTroopSlots; ++slot) {
    const int32_t type = slotType(u, slot);
    if (type > 0 && speed(type) < a.mp) a.mp = speed(type);
  }
  return a;
}

Allowance allowanceOf(int32_t u) {
  if (!isUnit(u)) return Allowance{};
  switch (game.UnitTheater[u]) {
    case kLand:
      return landAllowance(u);
    case kNaval:
    case kAir:
      return seaOrAirAllowance(u);
    default:
      return Allowance{};
  }
}

int32_t stackUnit(int32_t x, int32_t y, int32_t slot) {
  if (!isMapHex(x, y) || slot < 1 || slot > kStackSlots) return 0;
  return game.HexUnit[x][y][slot];
}

}  // namespace

double calcRideRatio(int32_t u) {
  if (!isUnit(u)) return 1.0;
  const int64_t w = saturatingAdd(product(u, 1, Attr::Weight), product(u, 3, Attr::Weight));
  const int64_t c = saturatingAdd(product(u, 2, Attr::CarryCap), product(u, 4, Attr::CarryCap));
  // Both sides get 1 added, so an empty formation gives 1/1 and a zero carry never divides by
  // zero: weight 9 and carry 19 give 10/20 = 0.5.
  return static_cast<double>(saturatingAdd(w, 1)) / static_cast<double>(saturatingAdd(c, 1));
}

int32_t calcUnitMP(int32_t unit, bool noStore) {
  const Allowance a = allowanceOf(unit);
  if (!noStore && isUnit(unit)) game.UnitMP[unit] = a.mp;
  return a.carryPct;
}

int32_t calcSlotMP(int32_t x, int32_t y, int32_t slot, bool noStore) {
  return calcUnitMP(stackUnit(x, y, slot), noStore);
}

// Returns the speed class, not points, and writes nothing to UnitMP.
int32_t calcSlotMPNoStore(int32_t x, int32_t y, int32_t slot) { return allowanceOf(stackUnit(x, y, slot)).speedClass; }
