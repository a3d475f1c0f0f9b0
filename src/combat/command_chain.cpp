#include "combat/command_chain.h"

#include <algorithm>
#include <cmath>

#include "state/bounds.h"
#include "state/game_state.h"

namespace {

int32_t officerOf(int32_t u) { return chainOfficer(u); }
int32_t hqOf(int32_t u) { return chainHQ(u); }

int32_t disruptionOf(int32_t u) { return isUnit(u) ? game.UnitDisruption[u] : 0; }

// Every level of the chain is judged by the skill that fits the led unit's
// own theater, whatever theater its headquarters serve.
double contribution(int32_t officer, int32_t theater) {
  int32_t skill = 0;
  if (theater == kLand) {
    skill = game.OfficerLandSkill[officer];
  } else if (theater == kNaval) {
    skill = game.OfficerSeaSkill[officer];
  } else {
    skill = game.OfficerAirSkill[officer];
  }
  return skill / 10.0 + calcOfficerXPBonus(officer);
}

}  // namespace

int32_t chainOfficer(int32_t unit) {
  if (!isUnit(unit)) return 0;
  const int32_t o = game.UnitOfficer[unit];
  return isOfficer(o) ? o : 0;
}

int32_t chainHQ(int32_t unit) {
  if (!isUnit(unit)) return 0;
  const int32_t hq = game.UnitHQ[unit];
  return isUnit(hq) ? hq : 0;
}

double calcOfficerXPBonus(int32_t officer) {
  if (!isOfficer(officer)) return 0.0;
  // The officer editor can store a negative fame; it earns no bonus rather
  // than a value that is no number.
  const int32_t fame = std::max(game.OfficerFame[officer], 0);
  return std::sqrt(static_cast<double>(fame)) / 5.0;
}

double calcLeadershipMod(int32_t unit) {
  if (!isUnit(unit)) return 1.0;
  if (game.UnitSHQSlot[unit] > 0) return 1.0;
  const int32_t theater = game.UnitTheater[unit];
  double l1 = 1.0;
  double l2 = 1.0;
  double l3 = 1.0;
  int32_t cur = unit;
  bool ownOfficer = false;
  if (game.UnitIsTHQ[cur] == 0 && officerOf(cur) > 0) {
    l1 += contribution(officerOf(cur), theater);
    ownOfficer = true;
  }
  // A land formation without an officer cannot pass on its headquarters'
  // orders; ships and aircraft are led from above regardless.
  if (theater != kLand || ownOfficer) cur = hqOf(cur);
  if (cur > 0) {
    if (game.UnitIsTHQ[cur] > 0 && officerOf(cur) > 0) l2 += contribution(officerOf(cur), theater);
    cur = hqOf(cur);
    if (cur > 0 && game.UnitSHQSlot[cur] > 0 && officerOf(cur) > 0) l3 += contribution(officerOf(cur), theater);
  }
  l1 = std::max(l1, 1.0);
  l2 = std::max(l2, 1.0);
  l3 = std::max(l3, 1.0);
  return ((3.0 * l1 + 2.0 * l2 + l3) / 6.0 - 1.0) / 2.0 + 1.0;
}

double calcDisruptionMod(int32_t unit) {
  if (!isUnit(unit)) return 1.0;
  if (game.UnitSHQSlot[unit] > 0) return 1.0 - game.UnitDisruption[unit] / 100.0;
  if (game.UnitIsTHQ[unit] > 0) {
    double d = 2.0 * game.UnitDisruption[unit];
    const int32_t hq = hqOf(unit);
    if (hq > 0) d += disruptionOf(hq);
    if (d > 0) d /= 3.0;
    if (d > 100) d = 100;
    return 1.0 - d / 100.0;
  }
  double d = 3.0 * game.UnitDisruption[unit];
  const int32_t h = hqOf(unit);
  if (h > 0) {
    d += 2.0 * disruptionOf(h);
    const int32_t s = hqOf(h);
    if (s > 0) d += disruptionOf(s);
  }
  if (d > 0) d /= 6.0;
  return 1.0 - d / 100.0;
}
