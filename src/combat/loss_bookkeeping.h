#pragma once
// Every loss of troops in a fight passes through here: the troops leave the
// slot, the loss is booked for the fight and for both regimes, and it turns
// into readiness lost and experience gained on both sides, and fame.

#include <cstdint>

inline constexpr int32_t kLossAirStrike = 10;
inline constexpr int32_t kLossDogfight = 20;
inline constexpr int32_t kLossLandCombat = 30;
inline constexpr int32_t kLossSeaBattle = 31;
inline constexpr int32_t kLossFire = 40;  // artillery, anti-air, troops written off

// opponent: a formation 1..9999, 10000 + r for regime r without a formation,
// 0 or less for nobody.
void doLossExperience(int32_t unit, int32_t opponent, int32_t lossKind, int32_t slot, int32_t lostQty);

// Adds to a tally of troops lost or killed, or of experience. A file may
// start a tally anywhere in 32 bits: it stops at the ends instead of wrapping.
void addToTally(int32_t& tally, int64_t amount);

// One officer of the unit's command chain may gain a point of fame.
void doOfficerXP(int32_t unit);
