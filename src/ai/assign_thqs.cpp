// Tactical headquarters to fronts: each own area keeps at most one serving
// its fronts; a headquarters without a front, or one that shares its area
// with another, is given a front of the nearest own area that has none yet,
// fronts facing an enemy first. Nothing moves here.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"

namespace {

struct StandingTHQ {
  int32_t unit;
  int32_t area;
};

bool isOwnTHQ(int32_t u) {
  return isUnit(u) && game.UnitRegime[u] == game.CurrentRegime && game.UnitIsTHQ[u] > 0;
}

// The regime's headquarters on hexes it owns inside an area, in scan order.
std::vector<StandingTHQ> standingTHQs() {
  std::vector<StandingTHQ> found;
  const int w = aiMapWidth(), h = aiMapHeight();
  for (int x = 1; x <= w; ++x)
    for (int y = 1; y <= h; ++y) {
      if (game.HexArea[x][y] <= 0 || game.HexOwner[x][y] != game.CurrentRegime) continue;
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (isOwnTHQ(u)) found.push_back({u, game.HexArea[x][y]});
      }
    }
  return found;
}

int32_t frontArea(int32_t f) { return f >= 1 && f <= ai.FrontCount ? ai.FrontOwnArea[f] : 0; }

// Serving headquarters per own area, counted by the own area of their front.
std::vector<int> headquartersPerArea() {
  std::vector<int> count(size_t(ai.AreaCount) + 1, 0);
  const int32_t last = std::clamp(game.UnitCount, 0, kMaxUnits);
  for (int32_t u = 1; u <= last; ++u) {
    if (!isOwnTHQ(u) || game.UnitFront[u] <= 0) continue;
    const int32_t a = frontArea(game.UnitFront[u]);
    if (a >= 1 && a <= ai.AreaCount) ++count[size_t(a)];
  }
  return count;
}

// The first front of the wanted kind whose own area has no headquarters and
// lies within k land borders, k growing to 4; 0 when there is none.
int32_t freeFront(int32_t area, const std::vector<int>& count, bool facingEnemy) {
  for (int k = 1; k <= 4; ++k) {
    for (int32_t g = 1; g <= ai.FrontCount; ++g) {
      if ((ai.FrontPosture[g] > 0) != facingEnemy) continue;
      const int32_t other = ai.FrontOwnArea[g];
      if (count[size_t(other)] != 0) continue;
      const int32_t d = ai.AreaDistLand(area, other);
      if (other == area || (d > 0 && d <= k)) return g;
    }
  }
  return 0;
}

}  // namespace

void assignTHQsToFronts() {
  const std::vector<StandingTHQ> standing = standingTHQs();
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    const int32_t a = ai.FrontOwnArea[f];
    for (const StandingTHQ& here : standing) {
      if (here.area != a) continue;
      const int32_t u = here.unit;
      bool needs = game.UnitFront[u] == 0;
      if (game.UnitFront[u] == f) {
        for (const StandingTHQ& other : standing) {
          if (other.area == a && other.unit != u && game.UnitFront[other.unit] > 0 &&
              frontArea(game.UnitFront[other.unit]) == a)
            needs = true;
        }
      }
      if (!needs) continue;

      const std::vector<int> count = headquartersPerArea();
      int32_t g = freeFront(a, count, true);
      if (g == 0) g = freeFront(a, count, false);
      if (g == 0) continue;
      game.UnitFront[u] = g;
      aiLog("Changed THQ " + game.UnitName[u] + " to front " + numberText(g));
    }
  }
}
