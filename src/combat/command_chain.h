#pragma once
// Figures a formation draws from its command chain (formation -> tactical HQ
// -> strategic HQ): leadership and disruption. Pure reads of the unit and
// officer tables, so every caller gets the same value for the same state.

#include <cstdint>

// Links come from files and editors; one that points outside its table counts
// as no link at all.
int32_t chainOfficer(int32_t unit);  // the unit's officer, 0 = none
int32_t chainHQ(int32_t unit);       // the unit's headquarters, 0 = none

// Leadership a single officer owes to fame.
double calcOfficerXPBonus(int32_t officer);

// Factor by which a formation's strengths are multiplied; never below 1.
double calcLeadershipMod(int32_t unit);

// Factor by which a formation's strengths are multiplied; 1 when nobody in
// the chain is disrupted, 0 when all of it is fully disrupted.
double calcDisruptionMod(int32_t unit);
