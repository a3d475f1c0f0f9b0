#pragma once
// Taking a headquarters out of its regime's command list when it leaves the
// game. The caller frees the headquarters' own record afterwards, and must
// call these while its UnitRegime still names the regime.

#include <cstdint>

// Frees the THQ's number and detaches every unit that answered to it.
void removeTHQ(int32_t unit);

// Frees the SHQ's slot and detaches every unit that answered to it.
void removeSHQ(int32_t unit);
