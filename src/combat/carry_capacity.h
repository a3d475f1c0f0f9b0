#pragma once
// What a formation weighs and what a carrier can take on board. A land cargo
// rides in the carrier's second troop slot (cargo ships, transporters), an
// air cargo in its third (carriers); nothing carries a fleet.

#include <cstdint>

// Sum of "Weight" times quantity over the formation's typed troop slots.
int32_t calcWeight(int32_t unit);

// What the carrier can take of a cargo of the same theater as `cargo`.
int32_t calcCarryCap(int32_t carrier, int32_t cargo);

// The same for a cargo theater given directly (0 land, 1 sea, 2 air).
int32_t calcCarryCapTheater(int32_t carrier, int32_t theater);
