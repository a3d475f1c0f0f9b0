// A tactical headquarters for each fighting front whose own town area has
// none yet, on the best-scored hex near it, when the serving strategic
// headquarters reaches that hex over land and holds infantry to fill it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/organisation_steps.h"
#include "ai/pool_helpers.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/sort_list.h"
#include "state/unit_slots.h"
#include "turn/range_overlay.h"

namespace {

inline constexpr int32_t kInfantryToFill = 16;

int32_t hexScore(int32_t x, int32_t y, int32_t a, bool anyReach) {
  const int32_t r = game.CurrentRegime;
  int32_t score = ai.HexAreaInfluence[x][y] + 1000;
  if (!anyReach) score -= 2500;
  const int32_t area = game.HexArea[x][y];
  if (area == a) score += 500;
  // The front's own area earns 500 over the others, so it is meant as the
  // best place for the front's headquarters. An area never borders itself,
  // though: charging its hexes the penalty for not bordering the front's area
  // would rank them below every bordering area instead. Only hexes of other
  // areas pay it.
  if (area != a && ai.AreaAdjLand(area, a) == 0) score -= 7500;
  const int32_t s = ai.AreaSHQ[area];
  if (game.SHQPoolMobCap[r][shqSlotOf(s)] == 0) {
    if (s > 0 && (game.HexUnit[x][y][1] == s || game.HexUnit[x][y][2] == s))
      score += 2500;
    else
      score = -2500;
  }
  for (int32_t dir = 1; dir <= 6; ++dir) {
    const HexXY n = getHexNeighbour(x, y, dir);
    if (n.x < 1 || n.y < 1) continue;
    if (!isSeaHex(n.x, n.y) && game.HexOwner[n.x][n.y] != r) score -= 100;
  }
  return score;
}

bool holdsInfantry(int32_t ks) {
  const int32_t r = game.CurrentRegime;
  if (ks <= 0) return false;
  for (int32_t t = 1; t <= aiPoolSlots(); ++t) {
    const int32_t type = game.SHQPoolType[r][ks][t];
    if (typeTheaterOf(type) == kLand && typeClassOf(type) == 1 && game.SHQPoolQty[r][ks][t] >= kInfantryToFill)
      return true;
  }
  return false;
}

}  // namespace

void placeTHQ() {
  const int32_t r = game.CurrentRegime;
  if (ai.FrontCount == 0 || !isRegime(r)) return;
  const int32_t w = aiMapWidth();
  const int32_t h = aiMapHeight();

  // Whether any SHQ's supply reaches a hex does not change during the call.
  std::vector<char> anyReach(size_t(w + 1) * size_t(h + 1), 0);
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      for (int32_t k = 1; k <= kMaxSHQSlots; ++k)
        if (game.HexSHQSupplyCost[x][y][k] < kRangeUnreachable) {
          anyReach[size_t(x) * size_t(h + 1) + size_t(y)] = 1;
          break;
        }

  std::vector<char> served;
  auto mark = [&served](int32_t area) {
    if (area < 0) return;
    if (size_t(area) >= served.size()) served.resize(size_t(area) + 1, 0);
    served[size_t(area)] = 1;
  };
  auto isServed = [&served](int32_t area) { return area >= 0 && size_t(area) < served.size() && served[size_t(area)]; };

  const int32_t lastUnit = std::clamp(game.UnitCount, 0, kMaxUnits);
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    for (int32_t u = 1; u <= lastUnit; ++u)
      if (game.UnitRegime[u] == r && game.UnitIsTHQ[u] > 0 && game.UnitFront[u] > 0)
        mark(ai.FrontOwnArea[game.UnitFront[u]]);
    const int32_t a = ai.FrontOwnArea[f];
    if (isServed(a) || ai.FrontPosture[f] <= 0) continue;
    if (!onMap(ai.AreaX[a], ai.AreaY[a]) || game.HexPopulation[ai.AreaX[a]][ai.AreaY[a]] <= 0) continue;

    // Only the best hex is ever tried, the first of equal scores in scan
    // order, so a running best stands in for ranking every hex.
    const int32_t kf = shqSlotOf(ai.AreaSHQ[a]);
    bool any = false;
    HexXY best{};
    int32_t bestScore = 0;
    for (int32_t x = 1; x <= w; ++x)
      for (int32_t y = 1; y <= h; ++y) {
        if (kf > 0 && game.HexSHQSupplyCost[x][y][kf] >= kRangeUnreachable) continue;
        if (isSeaHex(x, y)) continue;
        const int32_t score = hexScore(x, y, a, anyReach[size_t(x) * size_t(h + 1) + size_t(y)] != 0);
        // A full stack, or one of another regime, takes no new headquarters.
        if (game.HexUnit[x][y][3] != 0 || holdsOtherRegime(x, y, game.CurrentRegime)) continue;
        if (!any || score > bestScore) {
          any = true;
          best = {x, y};
          bestScore = score;
        }
      }
    clearSortList();
    if (any) addToSortList(best.x, best.y, bestScore);
    if (!any || bestScore <= 0) continue;

    game.SelX = best.x;
    game.SelY = best.y;
    const int32_t zone = ai.AreaSHQ[game.HexArea[game.SelX][game.SelY]];
    const int32_t ks = shqSlotOf(zone);
    const bool reach = game.HexSHQSupplyCost[game.SelX][game.SelY][ks] != kRangeUnreachable &&
                       game.HexSHQSeaLeg[game.SelX][game.SelY][ks] == 0;
    if (!holdsInfantry(ks)) {
      // Asks production for infantry in that zone.
      if (reach && ks > 0) ai.AiSHQInfantryWanted[ks] = 1;
      continue;
    }
    if (!reach) continue;

    frontend().centerMap(game.SelX, game.SelY);
    if (!aiRoomForUnit()) return;
    const int32_t made = makeTHQ();
    if (made <= 0) continue;
    const int32_t x = game.SelX;
    const int32_t y = game.SelY;
    aiLog("New THQ placed " + numberText(x) + "," + numberText(y));
    game.UnitHQ[made] = ai.AreaSHQ[game.HexArea[x][y]];
    game.UnitFront[made] = f;
    mark(game.HexArea[x][y]);
  }
}
