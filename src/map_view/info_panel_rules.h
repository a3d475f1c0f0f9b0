#pragma once
// What the information panel shows, worked out without a window.

#include <cstdint>

// The front-line shares of a unit's troop classes:
// frontsize points I, A and M of the infantry, artillery and armour that
// stand in a front of `front` points, and the front R left uncovered.
struct FrontShares {
  double infantry = 0;   // I
  double artillery = 0;  // A
  double armour = 0;     // M
  double uncovered = 0;  // R
  int64_t passes = 0;    // passes of one point each that were made
};

// P1, P3, P4: the frontsize points of the infantry, artillery and armour
// slots; has*: whether the slot holds troops; frontArtillery: the artillery
// slot's type reaches less than 2 hexes; front: engine variable 538.
FrontShares frontShares(int32_t P1, int32_t P3, int32_t P4, bool hasInfantry, bool hasArtillery, bool hasArmour,
                        bool frontArtillery, int32_t front);
