#pragma once

#include <cstdint>

// A carrier that lost carrying capacity: its cargo sheds troops until it
// fits again, and a cargo left without troops is lost. A carrier left with no
// troops at all goes down, and its cargo with it (loseCargo).
void doCargoOverflow(int32_t carrier);

// A carrier lost in battle takes its cargo: every troop still aboard is
// booked as a loss of the cargo's regime, the cargo's officer goes back to
// the pool and its record is freed with every link to it. A carrier without
// cargo loses nothing.
void loseCargo(int32_t carrier);
