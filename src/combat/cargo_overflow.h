#pragma once

#include <cstdint>

// A carrier that lost carrying capacity: its cargo sheds troops until it
// fits again, and a cargo left without troops is lost.
void doCargoOverflow(int32_t carrier);
