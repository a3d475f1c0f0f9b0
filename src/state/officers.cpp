/*
 * Creates an officer for the current regime, or returns a unit's officer to the pool. makeOfficer
 * picks a portrait, takes the first free officer record, draws a name from the regime's people and
 * rolls three skills and a retreat value. It links the officer to the unit when one is given.
 */
#include "state/officers.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"

namespace {
inline constexpr int32_t kMaxRetreat = 95;

// An entry of one character or none is a gap in the list, not a name.
bool isName(const std::string& entry) { return entry.size() >= 2; }

int32_t draw(int32_t n) { return floorToInt(rnd() * n); }

// The first threshold the draw falls below decides the skill. Below the first, a second rnd()
// above 0.8 gives 9, else 8; below the sixth, a second draw gives 3 or 2; at or above all six, 1.
int32_t drawSkill() {
  const int32_t d = draw(100);
  if (d < officerSkillThreshold(1)) return rnd() > 0.8 ? 9 : 8;
  if (d < officerSkillThreshold(2)) return 7;
  if (d < officerSkillThreshold(3)) return 6;
  if (d < officerSkillThreshold(4)) return 5;
  if (d < officerSkillThreshold(5)) return 4;
  if (d < officerSkillThreshold(6)) return rnd() > 0.5 ? 3 : 2;
  return 1;
}

// The n-th (1-based) entry of the list that is a name.
const std::string& nthName(const Table<std::string, kMaxNames>& list, int32_t n) {
  for (int32_t k = 1; k <= kMaxNames; ++k) {
    if (isName(list[k]) && --n == 0) return list[k];
  }
  return list[0];
}

int32_t countNames(const Table<std::string, kMaxNames>& list) {
  int32_t n = 0;
  for (int32_t k = 1; k <= kMaxNames; ++k) n += isName(list[k]) ? 1 : 0;
  return n;
}

}  // namespace

int32_t makeOfficer(int32_t unit) {
  const int32_t regime = game.CurrentRegime;
  if (!isRegimeIndex(regime)) return 0;

  // Only officers that have a regime hold their portrait, so a freed record's face is free again.
  std::array<bool, kMaxPortraits + 1> inUse{};
  for (int32_t o = 1; o <= kMaxOfficers; ++o) {
    const int32_t p = game.OfficerPortrait[o];
    if (game.OfficerRegime[o] > 0 && p > 0 && p <= kMaxPortraits) inUse[p] = true;
  }

  const int32_t set = game.RegimePortraitSet[regime];
  int32_t portrait = 0;
  // The lowest-numbered free face of the regime's set is taken.
  for (int32_t p = 1; p <= kMaxPortraits && portrait == 0; ++p) {
    if (game.PortraitSet[p] == set && !inUse[p]) portrait = p;
  }
  if (portrait == 0) {
    int32_t count = 0;
    for (int32_t p = 1; p <= kMaxPortraits; ++p) count += game.PortraitSet[p] == set ? 1 : 0;
    if (count == 0) {
      frontend().message("There is no single portrait for this people.. bad scenarioset design! quiting make officer.");
      return 0;
    }
    // Every face of the set is taken: share one.
    int32_t pick = draw(count) + 1;
    for (int32_t p = 1; p <= kMaxPortraits && portrait == 0; ++p) {
      if (game.PortraitSet[p] == set && --pick == 0) portrait = p;
    }
  }

  int32_t officer = 0;
  for (int32_t o = 1; o <= kMaxOfficers && officer == 0; ++o) {
    if (game.OfficerRegime[o] == 0) officer = o;
  }
  if (officer == 0) {
    frontend().message("Error.. no empty slots");
    return 0;
  }

  const int32_t people = game.RegimePeople[regime];
  const bool knownPeople = people >= 0 && people <= kMaxPeople;
  const int32_t firstCount = knownPeople ? countNames(game.PeopleFirstName[people]) : 0;
  const int32_t lastCount = knownPeople ? countNames(game.PeopleLastName[people]) : 0;
  // A people outside 0..kMaxPeople counts as having no names.
  if (firstCount == 0 || lastCount == 0) {
    frontend().message("Not enough names.. Thats a bug mister scenario editor");
    return 0;
  }
  const int32_t first = draw(firstCount) + 1;
  const int32_t last = draw(lastCount) + 1;
  const std::string name = nthName(game.PeopleFirstName[people], first) + " " +
                           nthName(game.PeopleLastName[people], last);

  // The officer tables are written only from here, after every check has passed, so a 0 return
  // leaves them as they were. OfficerCount only grows; reusing a record below it leaves it
  // unchanged.
  if (officer > game.OfficerCount) game.OfficerCount = officer;
  game.OfficerPortrait[officer] = portrait;
  game.OfficerRegime[officer] = regime;
  game.OfficerName[officer] = name;
  game.OfficerInPool[officer] = unit == 0 ? 1 : 0;
  game.OfficerAirSkill[officer] = drawSkill();
  game.OfficerLandSkill[officer] = drawSkill();
  game.OfficerSeaSkill[officer] = drawSkill();
  game.OfficerFame[officer] = 0;
  // Base plus a floored random share, capped at 95. Base 50 and random 30 with rnd() 0.5 give 65;
  // base 90 and random 20 can reach 109, which becomes 95.
  const int64_t retreat =
      int64_t{engineVar(Ev::OfficerRetreatBase)} + floorToInt(rnd() * engineVar(Ev::OfficerRetreatRandom));
  game.OfficerRetreat[officer] = saturateToInt32(std::min<int64_t>(retreat, kMaxRetreat));
  game.OfficerValue10[officer] = 0;
  if (isUnit(unit)) game.UnitOfficer[unit] = officer;
  return officer;
}

void officerBackToPool(int32_t unit) {
  if (unit < 1 || unit > kMaxUnits) return;
  const int32_t o = game.UnitOfficer[unit];
  if (o > 0 && o <= kMaxOfficers) game.OfficerInPool[o] = 1;
  // The link is cleared even when its number lies past the officer table, though then no record is
  // marked.
  if (o > 0) game.UnitOfficer[unit] = 0;
}
