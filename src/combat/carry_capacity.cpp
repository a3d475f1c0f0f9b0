/*
 * Weight and carrying capacity are each a type attribute times troop quantity, summed in 64 bits
 * and clamped into 32 bits when returned. Capacity reads only the carrier slot that matches the
 * cargo's theater, and any other theater gives 0.
 */
#include "combat/carry_capacity.h"

#include <algorithm>
#include <limits>

#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

namespace {

// Scenario data can make attribute x quantity exceed 32 bits; the sum is
// kept wide and saturated when it is handed out.
int32_t saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int64_t slotProduct(int32_t unit, int slot, Attr attribute) {
  const int32_t type = slotType(unit, slot);
  // An untyped slot, or one whose type is out of range, adds nothing, whatever quantity it holds.
  if (!isType(type)) return 0;
  return static_cast<int64_t>(typeAttr(type, attribute)) * slotQty(unit, slot);
}

}  // namespace

int32_t calcWeight(int32_t unit) {
  if (!isUnit(unit)) return 0;
  int64_t w = 0;
  // saturatingAdd stops the running sum from wrapping even before the final clamp.
  for (int s = 1; s <= kTroopSlots; ++s) w = saturatingAdd(w, slotProduct(unit, s, Attr::Weight));
  return saturate(w);
}

int32_t calcCarryCapTheater(int32_t carrier, int32_t theater) {
  if (!isUnit(carrier)) return 0;
  if (theater == kLand) return saturate(slotProduct(carrier, 2, Attr::CarryCap));
  if (theater == kAir) return saturate(slotProduct(carrier, 3, Attr::CarryCap));
  return 0;
}

int32_t calcCarryCap(int32_t carrier, int32_t cargo) {
  if (!isUnit(cargo)) return 0;
  return calcCarryCapTheater(carrier, game.UnitTheater[cargo]);
}
