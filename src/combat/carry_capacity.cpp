#include "combat/carry_capacity.h"

#include <algorithm>
#include <limits>

#include "state/game_state.h"

namespace {

inline constexpr int kAttrWeight = 1;
inline constexpr int kAttrCarryCap = 2;

bool isUnit(int32_t u) { return u > 0 && u <= kMaxUnits; }

// Scenario data can make attribute x quantity exceed 32 bits; the sum is
// kept wide and saturated when it is handed out.
int32_t saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int64_t slotValue(int32_t type, int32_t qty, int attr) {
  if (type <= 0 || type > kMaxTypes) return 0;
  return static_cast<int64_t>(game.TypeData[type][attr]) * qty;
}

}  // namespace

int32_t calcWeight(int32_t unit) {
  if (!isUnit(unit)) return 0;
  int64_t w = slotValue(game.UnitInfType[unit], game.UnitInfQty[unit], kAttrWeight);
  w += slotValue(game.UnitMobType[unit], game.UnitMobQty[unit], kAttrWeight);
  w += slotValue(game.UnitArtType[unit], game.UnitArtQty[unit], kAttrWeight);
  w += slotValue(game.UnitArmType[unit], game.UnitArmQty[unit], kAttrWeight);
  return saturate(w);
}

int32_t calcCarryCapTheater(int32_t carrier, int32_t theater) {
  if (!isUnit(carrier)) return 0;
  if (theater == 0) return saturate(slotValue(game.UnitMobType[carrier], game.UnitMobQty[carrier], kAttrCarryCap));
  if (theater == 2) return saturate(slotValue(game.UnitArtType[carrier], game.UnitArtQty[carrier], kAttrCarryCap));
  return 0;
}

int32_t calcCarryCap(int32_t carrier, int32_t cargo) {
  if (!isUnit(cargo)) return 0;
  return calcCarryCapTheater(carrier, game.UnitTheater[cargo]);
}
