#pragma once
// A formation's movement points per turn, from the troops in its four slots
// and their types' "Weight", "Carry Cap" and "Movement Cap".

#include <cstdint>

// How fast a formation goes, shown as a picture in the information panel.
inline constexpr int32_t kSpeedNone = 0;
inline constexpr int32_t kSpeedFoot = 1;
inline constexpr int32_t kSpeedTruck = 2;
inline constexpr int32_t kSpeedArtillery = 3;
inline constexpr int32_t kSpeedArmour = 4;

// 999: a land formation that could ride but has nothing to ride in.
inline constexpr int32_t kNoMovementLimit = 999;

// The unit in stack slot `slot` of hex (x, y): stores its movement points in
// UnitMP unless noStore, and returns its carry percentage (0..500; every
// fleet and air wing 100).
int32_t calcSlotMP(int32_t x, int32_t y, int32_t slot, bool noStore);

// The same for a unit given by number.
int32_t calcUnitMP(int32_t unit, bool noStore);

// The speed class of the unit in a stack slot; changes nothing.
int32_t calcSlotMPNoStore(int32_t x, int32_t y, int32_t slot);

// (W + 1) / (C + 1) of a land formation: infantry and artillery weight over
// what trucks and armour can carry. At most 1 means everything rides.
double calcRideRatio(int32_t unit);
