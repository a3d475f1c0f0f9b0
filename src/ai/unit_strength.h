#pragma once
// The computer player's one yardstick of military strength.

#include <cstdint>

enum class StrengthMode : int32_t {
  Attack = 1,          // A
  Defence = 2,         // D
  Mean = 3,            // Int((A + D) / 2)
  MeanTroops = 4,      // the mean times the unit divider
};

// A formation's strength from its troops, readiness, experience and, on land,
// its command chain; A and D are each at most 99. (x, y) is where the unit
// stands, read only for a fleet (in a port it has no defence); a caller
// without a hex passes 0, 0. A free unit slot, or any other mode, gives 0.
int32_t calcUnitStrength(int32_t x, int32_t y, int32_t unit, int32_t mode);
inline int32_t calcUnitStrength(int32_t x, int32_t y, int32_t unit, StrengthMode mode) {
  return calcUnitStrength(x, y, unit, static_cast<int32_t>(mode));
}
