#pragma once
// Officers: every new formation and headquarters gets one, and regimes buy
// more into their officer pool.

#include <cstdint>

// Makes an officer of CurrentRegime with a portrait of the regime's portrait
// set, a name from its people's lists and drawn skills. unit 0 puts the
// officer in the regime's pool; otherwise the unit's UnitOfficer names him.
// Returns the new officer; on a failure a message is shown, nothing is made
// and the result is 0, so that nobody pays for an officer who never came.
int32_t makeOfficer(int32_t unit);

// A unit that leaves the game without its officer falling: the officer goes
// back to his regime's pool and the unit names none.
void officerBackToPool(int32_t unit);
