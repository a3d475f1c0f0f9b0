#include <cmath>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/unit_strength.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"

void calcAreaStrength() {
  const int32_t cr = game.CurrentRegime;
  for (int a = 1; a <= ai.AreaCount; ++a) {
    if (game.HexOwner[ai.AreaX[a]][ai.AreaY[a]] == cr) {
      ai.AreaSide.at(a) = 1;
    } else {
      ai.AreaSide.at(a) = 2;
      ai.AreaTargetValue.at(a) = floorToInt(std::sqrt(ai.AreaValue[a] / 200.0));
    }
  }

  // Own land formations, headquarters included. One standing in another
  // side's area makes that area a richer target; one outside every area adds
  // to entry 0, which nothing reads as an area.
  forEachUnitOnMap([&](int32_t x, int32_t y, int32_t u) {
    if (game.UnitRegime[u] != cr || game.UnitTheater[u] != kLand) return;
    const int32_t st = calcUnitStrength(x, y, u, StrengthMode::Mean);
    const int a = game.HexArea[x][y];
    int32_t& sum = ai.AreaSide[a] == 1 ? ai.AreaOwnStrength.at(a) : ai.AreaTargetValue.at(a);
    sum = saturateToInt32(int64_t(sum) + st);
  });

  for (int a = 1; a <= ai.AreaCount; ++a) {
    const bool own = ai.AreaSide[a] == 1;
    int64_t sum = 0;
    for (const AreaContacts::Contact& c : ai.AreaAdjLand.touching(a)) {
      const int b = c.area;
      if (b < 1 || b > ai.AreaCount || c.count <= 0) continue;
      if (own && ai.AreaSide[b] == 2) sum += ai.AreaTargetValue[b];
      if (!own && ai.AreaSide[b] == 1) sum += ai.AreaOwnStrength[b];
    }
    ai.AreaImportance.at(a) = saturateToInt32(sum);
  }
}
