#include "combat/retreat_pct.h"

#include "combat/command_chain.h"

#include <array>

#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"

namespace {

int32_t officerOf(int32_t u) { return chainOfficer(u); }
int32_t hqOf(int32_t u) { return chainHQ(u); }

}  // namespace

int32_t calcRetreatPct(int32_t unit) {
  if (!isUnit(unit)) return 50;
  if (game.UnitSHQSlot[unit] > 0) {
    const int32_t o = officerOf(unit);
    return o > 0 ? game.OfficerRetreat[o] : 0;
  }
  // A level that counts also fills every level still empty, so that a chain
  // with officers missing further up is judged by the officer below.
  std::array<int32_t, 4> r{};
  const auto count = [&r](int level, int32_t value) {
    r[level] = value;
    for (int l = 1; l <= 3; ++l)
      if (r[l] == 0) r[l] = value;
  };
  int32_t cur = unit;
  if (game.UnitIsTHQ[cur] == 0 && officerOf(cur) > 0) {
    count(1, game.OfficerRetreat[officerOf(cur)]);
    cur = hqOf(cur);
  }
  if (cur > 0 && game.UnitIsTHQ[cur] > 0 && officerOf(cur) > 0) count(2, game.OfficerRetreat[officerOf(cur)]);
  if (cur > 0) {
    cur = hqOf(cur);
    if (cur > 0 && game.UnitSHQSlot[cur] > 0 && officerOf(cur) > 0) count(3, game.OfficerRetreat[officerOf(cur)]);
  }
  for (int l = 1; l <= 3; ++l)
    if (r[l] < 1) r[l] = 50;
  return floorToInt((3.0 * r[1] + 2.0 * r[2] + r[3]) / 6.0);
}
