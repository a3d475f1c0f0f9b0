#pragma once
// The twenty attributes of a unit type (TypeData[type][attribute]) and the
// four troop slots of a unit, named once.

#include <cstdint>
#include <string_view>

struct GameState;

enum class Attr : int {
  Weight = 1,
  CarryCap = 2,
  MovementCap = 3,
  SoftAttack = 4,
  SoftDefense = 5,
  HardAttack = 6,
  HardDefense = 7,
  ArtilleryAttack = 8,
  ArtilleryRange = 9,
  ReconCap = 10,
  SupplyNeed = 11,
  EngineerSkill = 12,
  Subskills = 13,
  AntiAirCap = 14,
  HitPoints = 15,
  Frontsize = 16,
  StrategicBombing = 17,
  Dogfight = 18,
  NavalInterdict = 19,
  ParadropCap = 20,
};

// The column of TypeData that holds an attribute, for code that fills the
// table (the scenario reader, the fixtures) rather than reading it.
constexpr int attrIndex(Attr attribute) { return static_cast<int>(attribute); }

// The editor's name of an attribute ("Weight", "Carry Cap", ...); empty
// outside 1..20.
std::string_view typeAttrName(int attribute);

// A type's attribute; 0 for a type number outside the table.
int32_t typeAttr(int32_t type, Attr attribute);

// A land type of class 1, 3 or 4 without a frontsize gets its class's: 1, 10
// or 20. Files from before the frontsize rule load so, and the editor stores
// it so, so that a type plays the same before and after a save and a load.
void giveClassFrontsize(GameState& g, int32_t type);

// The troop slots: 1 infantry / warships / fighters, 2 trucks / cargo ships /
// transporters, 3 artillery / carriers / bombers, 4 armour / submarines /
// rockets.
inline constexpr int kTroopSlots = 4;

// One troop slot of a unit: its type and quantity fields. A unit or slot
// number outside the tables gives no slot, which converts to false.
struct TroopSlot {
  int32_t* type = nullptr;
  int32_t* qty = nullptr;
  explicit operator bool() const { return type != nullptr; }
};
TroopSlot troopSlot(int32_t unit, int slot);

// A slot's type and quantity, 0 for no slot. Writers go through troopSlot.
int32_t slotType(int32_t unit, int slot);
int32_t slotQty(int32_t unit, int slot);

// Attribute x quantity of a slot, in 64 bits: scenario data can overflow 32.
double slotValue(int32_t unit, int slot, Attr attribute);
