/*
 * Reads the unit-type table and a unit's troop slots with bounds checks, answering 0 or an empty
 * name out of range. troopSlot gives pointers to one of four type and quantity field pairs, and
 * slotType, slotQty and slotValue all read through it. giveClassFrontsize fills a missing land
 * frontsize from the type's class.
 */
#include "state/type_attributes.h"

#include <array>

#include "state/bounds.h"
#include "state/game_state.h"

namespace {

// Entry 0 is blank so attribute numbers index the names directly.
constexpr std::array<std::string_view, kMaxTypeData + 1> kAttrNames{
    "",                 "Weight",      "Carry Cap",     "Movement Cap",      "Soft Attack",
    "Soft Defense",     "Hard Attack", "Hard Defense",  "Artillery Attack",  "Artillery Range",
    "Recon Cap",        "Supply Need", "Engineer Skill", "Subskills",        "Anti-Air Cap",
    "Hit Points",       "Frontsize",   "Strategic Bombing", "Dogfight",      "Naval Interdict",
    "Paradrop Cap"};

}  // namespace

std::string_view typeAttrName(int attribute) {
  return attribute >= 1 && attribute <= kMaxTypeData ? kAttrNames[attribute] : std::string_view{};
}

int32_t typeAttr(int32_t type, Attr attribute) {
  const int a = attrIndex(attribute);
  if (type < 0 || type > kMaxTypes || a < 1 || a > kMaxTypeData) return 0;
  return game.TypeData[type][a];
}

TroopSlot troopSlot(int32_t unit, int slot) {
  // An invalid unit yields a null slot before any field is addressed.
  if (!isUnit(unit)) return {};
  switch (slot) {
    case 1: return {&game.UnitInfType[unit], &game.UnitInfQty[unit]};
    case 2: return {&game.UnitMobType[unit], &game.UnitMobQty[unit]};
    case 3: return {&game.UnitArtType[unit], &game.UnitArtQty[unit]};
    case 4: return {&game.UnitArmType[unit], &game.UnitArmQty[unit]};
    default: return {};
  }
}

int32_t slotType(int32_t unit, int slot) {
  const TroopSlot s = troopSlot(unit, slot);
  return s ? *s.type : 0;
}

int32_t slotQty(int32_t unit, int slot) {
  const TroopSlot s = troopSlot(unit, slot);
  return s ? *s.qty : 0;
}

double slotValue(int32_t unit, int slot, Attr attribute) {
  const TroopSlot s = troopSlot(unit, slot);
  if (!s) return 0.0;
  // Multiplied in 64 bits before the conversion: attribute 100000 times quantity 50000 gives
  // 5000000000 rather than a wrapped value.
  return static_cast<double>(static_cast<int64_t>(typeAttr(*s.type, attribute)) * *s.qty);
}

void giveClassFrontsize(GameState& g, int32_t type) {
  if (!isType(type) || g.TypeTheater[type] != kLand) return;
  int32_t& frontsize = g.TypeData[type][attrIndex(Attr::Frontsize)];
  // A frontsize already set is kept; classes other than 1, 3 and 4 keep 0.
  if (frontsize != 0) return;
  if (g.TypeClass[type] == 1) frontsize = 1;
  if (g.TypeClass[type] == 3) frontsize = 10;
  if (g.TypeClass[type] == 4) frontsize = 20;
}
