// The command chain mended at the end of a computer turn: each tactical
// headquarters under the strategic one of its zone, each formation without a
// near headquarters under the best tactical one.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/organisation_steps.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/sort_list.h"
#include "turn/range_overlay.h"

namespace {

inline constexpr int32_t kNearHQ = 4;

// Straight-line distance over columns and rows, not hex steps.
int32_t lineDistance(HexXY a, HexXY b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return floorToInt(std::sqrt(dx * dx + dy * dy));
}

struct Placed {
  int32_t unit = 0;
  HexXY hex{};
};

}  // namespace

void attachUnitsToTHQ() {
  const int32_t r = game.CurrentRegime;

  // Units do not move here, so where each stands is found once.
  std::vector<HexXY> where(kMaxUnits + 1);
  std::vector<Placed> thqs;
  forEachUnitOnMap([&](int32_t x, int32_t y, int32_t u) {
    where[size_t(u)] = {x, y};
    if (game.UnitRegime[u] == r && game.UnitIsTHQ[u] > 0) thqs.push_back({u, {x, y}});
  });

  forEachUnitOnMap([&](int32_t x, int32_t y, int32_t u) {
    if (game.UnitRegime[u] != r || game.UnitSHQSlot[u] > 0) return;
    const bool isTHQ = game.UnitIsTHQ[u] > 0;
    const int32_t zone = ai.AreaSHQ[game.HexArea[x][y]];
    const int32_t hq = game.UnitHQ[u];
    bool needs = hq == 0;
    if (!needs && isTHQ) needs = hq != zone;
    if (!needs && !isTHQ && isUnit(hq) && where[size_t(hq)].x > 0)
      needs = lineDistance({x, y}, where[size_t(hq)]) > kNearHQ;
    if (!needs) return;

    if (isTHQ) {
      const int32_t k = isUnit(zone) ? std::clamp(game.UnitSHQSlot[zone], 0, kMaxSHQSlots) : 0;
      if (game.HexSHQSupplyCost[x][y][k] < kRangeUnreachable) game.UnitHQ[u] = zone;
      return;
    }
    clearSortList();
    for (const Placed& t : thqs) {
      int32_t score = 80 - lineDistance({x, y}, t.hex);
      if (ai.HexLandmass[t.hex.x][t.hex.y] != ai.HexLandmass[x][y]) score -= 6;
      if (game.UnitFront[u] > 0 && game.HexArea[t.hex.x][t.hex.y] == game.HexArea[x][y]) score += 20;
      addToSortList(t.unit, 0, score);
    }
    if (game.SortCount > 0 && game.SortItemA[1] > 0) game.UnitHQ[u] = game.SortItemA[1];
  });
}
