/*
 * Builds this turn's fronts for every area on side 1 and logs them. There is a land front to each
 * side-2 area it touches by land, and a sea front to each side-2 area it touches by sea or coast
 * on another landmass. An area with neither gets one garrison entry with enemy 0. The need weights
 * come from area values as percentages of the victory population. After the list is built, units
 * holding front numbers past its end are cut loose.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/decision_tests.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"

namespace {

// A scenario without a victory population would divide by nothing; its areas
// are then weighed as if it were 1.
double victoryPopulation() { return std::max(game.GameEndPop, 1); }

int32_t centreOwner(int32_t area) { return game.HexOwner[ai.AreaX[area]][ai.AreaY[area]]; }

// Each value is floored as a percentage on its own, then the enemy's target value is added: with
// population 1000, enemy 55 gives 5, own 120 gives 12, and target 3 makes 20.
int32_t base(int32_t own, int32_t enemy) {
  const double pop = victoryPopulation();
  const double sum = double(floorToInt(ai.AreaValue[enemy] * 100.0 / pop)) +
                     double(floorToInt(ai.AreaValue[own] * 100.0 / pop)) + ai.AreaTargetValue[enemy];
  return floorToInt(sum);
}

// Appends a front with zero posture, share and strength sum; the last three rows are reached but
// keep what they hold.
int32_t addFront(int32_t own, int32_t enemy, int32_t need) {
  const int32_t f = ++ai.FrontCount;
  ai.FrontOwnArea.at(f) = own;
  ai.FrontEnemyArea.at(f) = enemy;
  ai.FrontNeed.at(f) = need;
  ai.FrontPosture.at(f) = 0;
  ai.FrontStrengthShare.at(f) = 0;
  ai.FrontStrengthSum.at(f) = 0;
  ai.FrontUnitShortfall.at(f);
  ai.FrontTargetCount.at(f);
  ai.FrontUnitCount.at(f);
  return f;
}

// At war the full base counts; at peace a base of 20 drops to 4, or to 2 when the relation cost is
// above 998.
int32_t landNeed(int32_t own, int32_t enemy) {
  const int32_t b = base(own, enemy);
  const int32_t o = centreOwner(enemy);
  if (!atPeaceWith(o)) return b;
  // A neighbour at peace is watched, not fought; one that cannot be fought at
  // all even less.
  return game.RegimeRelationCost[game.CurrentRegime][o] > 998 ? floorToInt(b / 10.0) : floorToInt(b / 5.0);
}

// Need falls with the column-plus-row distance between centres: base 20 at distance 30 gives 2000
// / 80 = 25, and peace adds 50 to the distance. The front is added before the weakness test
// because that test takes the front's number; a weak enemy halves 25 to 12.
void addSeaFront(int32_t own, int32_t enemy) {
  int64_t dist = std::abs(int64_t(ai.AreaX[own]) - ai.AreaX[enemy]) + std::abs(int64_t(ai.AreaY[own]) - ai.AreaY[enemy]);
  if (atPeaceWith(centreOwner(enemy))) dist += 50;
  int32_t need = floorToInt(base(own, enemy) * 100.0 / double(dist + 50));
  const int32_t f = addFront(own, enemy, need);
  if (isEnemyAreaWeak(f) == 1) need = floorToInt(need / 2.0);
  ai.FrontNeed.at(f) = need;
  ai.FrontPosture.at(f) = 99;
}

// Touching by water alone is not enough: both centres must lie on different landmasses.
bool acrossTheSea(int32_t a, int32_t b) {
  if (ai.AreaAdjSea(a, b) <= 0 && ai.AreaAdjCoast(a, b) <= 0) return false;
  return ai.HexLandmass[ai.AreaX[a]][ai.AreaY[a]] != ai.HexLandmass[ai.AreaX[b]][ai.AreaY[b]];
}

// The areas that touch `a` at sea or at the coast, in the order of their
// numbers, each once.
std::vector<int32_t> acrossTheWater(int32_t a) {
  // An area touching both by sea and at the coast would appear twice without the sort and unique.
  std::vector<int32_t> areas;
  for (const AreaContacts* contacts : {&ai.AreaAdjSea, &ai.AreaAdjCoast})
    for (const AreaContacts::Contact& c : contacts->touching(a))
      if (c.area >= 1 && c.area <= ai.AreaCount && c.count > 0) areas.push_back(c.area);
  std::sort(areas.begin(), areas.end());
  areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
  return areas;
}

const std::string& centreName(int32_t area) { return game.HexName[ai.AreaX[area]][ai.AreaY[area]]; }

}  // namespace

void buildFronts() {
  for (int32_t a = 1; a <= ai.AreaCount; ++a) {
    if (ai.AreaSide[a] != 1) continue;
    const int32_t before = ai.FrontCount;
    for (const AreaContacts::Contact& c : ai.AreaAdjLand.touching(a)) {
      const int32_t b = c.area;
      if (b >= 1 && b <= ai.AreaCount && c.count > 0 && ai.AreaSide[b] == 2) addFront(a, b, landNeed(a, b));
    }
    for (const int32_t b : acrossTheWater(a)) {
      if (ai.AreaSide[b] == 2 && acrossTheSea(a, b)) addSeaFront(a, b);
    }
    // A garrison's need is a third of the area's percentage, floored: value 90 of 1000 gives 3.
    if (ai.FrontCount == before)
      addFront(a, 0, floorToInt(ai.AreaValue[a] * 100.0 / victoryPopulation() / 3));
  }

  // Front numbers are this turn's; one left from an earlier turn that points
  // past the new list points nowhere.
  const int32_t last = std::clamp(game.UnitCount, 0, kMaxUnits);
  for (int32_t u = 1; u <= last; ++u)
    if (game.UnitFront[u] > ai.FrontCount) game.UnitFront[u] = 0;

  aiLog("");
  aiLog("OPERATIONS:");
  aiLog("---------------");
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    const int32_t enemy = ai.FrontEnemyArea[f];
    const std::string need = numberText(ai.FrontNeed[f]);
    const std::string& own = centreName(ai.FrontOwnArea[f]);
    if (enemy > 0)
      aiLog("FRONT (" + need + ") :" + own + " <--> " + centreName(enemy));
    else
      aiLog("GARRISON (" + need + ") :" + own);
  }
}
