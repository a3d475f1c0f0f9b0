#include <cstdint>

#include "ai/ai_economy.h"
#include "ai/ai_scan.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/political_points.h"

int32_t countFreeTowns() {
  int32_t towns = 0;
  const int32_t w = aiMapWidth(), h = aiMapHeight();
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      if (game.HexOwner[x][y] == 0 && game.HexPopulation[x][y] >= 1) ++towns;
  return towns;
}

// The Research window's purchase asks for the prerequisites and shows its
// messages; the computer's purchase is its own rule: prerequisites are not
// looked at, and 10 points must stay over.
void doAIResearch() {
  if (countFreeTowns() > 0) return;
  if (static_cast<float>(rnd()) < 0.8f) return;
  const int32_t r = game.CurrentRegime;
  if (!isRegime(r)) return;
  for (int32_t f = 1; f <= kMaxResearch; ++f) {
    const int32_t cost = game.ResearchCost[f];
    if (cost <= 0 || game.RegimeResearchOwned[r][f] >= 1) continue;
    if (int64_t{cost} + 10 >= game.RegimePP[r]) continue;
    payPoliticalPoints(r, cost);
    game.RegimeResearchOwned[r][f] = 1;
  }
}
