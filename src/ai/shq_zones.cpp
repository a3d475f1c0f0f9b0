// The strategic headquarters' zones (which areas each one looks after) and
// which of them receives each own town's supply.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/organisation_steps.h"
#include "ai/pool_helpers.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "turn/range_overlay.h"

namespace {

// Number of growth steps: a zone reaches areas up to this many land steps from an area that holds
// its headquarters.
inline constexpr int kZoneSteps = 5;

struct Town {
  int32_t x = 0;
  int32_t y = 0;
  int32_t population = 0;
};

// Own hexes with population above 0, scanned x then y, each with that population.
std::vector<Town> ownTowns() {
  std::vector<Town> towns;
  const int32_t r = game.CurrentRegime;
  for (int32_t x = 1; x <= aiMapWidth(); ++x)
    for (int32_t y = 1; y <= aiMapHeight(); ++y)
      if (game.HexOwner[x][y] == r && game.HexPopulation[x][y] > 0) towns.push_back({x, y, game.HexPopulation[x][y]});
  return towns;
}

}  // namespace

void assignSHQZones() {
  if (ai.FrontCount == 0) return;
  const int32_t areas = ai.AreaCount;
  // The zones are worked out afresh each time. Row 0 stands for every hex in
  // no area, which lies in no zone: it reads no SHQ.
  for (int32_t a = 0; a <= areas; ++a) ai.AreaSHQ.at(a) = 0;

  const int32_t r = game.CurrentRegime;
  const std::vector<Town> towns = ownTowns();
  // Towns weigh by supply cost against the engine's headquarters range. Example: with range 20, a
  // cost below 8 gives the full population, below 16 a third, and otherwise an eighth. Unreachable
  // towns give nothing.
  const double range = engineVar(Ev::ShqRange);
  std::vector<int64_t> best(size_t(std::max(areas, 0)) + 1, 0);
  forEachUnitOnMap([&](int32_t x, int32_t y, int32_t u) {
    if (game.UnitRegime[u] != r || shqSlotOf(u) == 0) return;
    const int32_t k = shqSlotOf(u);
    double value = 0;
    for (const Town& t : towns) {
      const int32_t c = game.HexSHQSupplyCost[t.x][t.y][k];
      if (c >= kRangeUnreachable) continue;
      if (c < 0.4 * range)
        value += t.population;
      else if (c < 0.8 * range)
        value += t.population / 3.0;
      else
        value += t.population / 8.0;
    }
    const int32_t home = game.HexArea[x][y];
    if (home <= 0) return;
    if (size_t(home) >= best.size()) best.resize(size_t(home) + 1, 0);
    // Each area takes the headquarters standing in it with the highest value, compared against the
    // rounded value stored. A value of 0 never wins, and a tie keeps the one walked first.
    if (value > static_cast<double>(best[size_t(home)])) {
      ai.AreaSHQ.at(home) = u;
      best[size_t(home)] = roundHalfEven(value);
    }
  });

  // An area that gained its headquarters by growth does not pass it on. Step d claims every
  // unowned area within d land steps of a seeded area, with lower-numbered seeded areas claiming
  // first.
  std::vector<char> grown(size_t(std::max(areas, 0)) + 1, 0);
  for (int d = 1; d <= kZoneSteps; ++d)
    for (int32_t a = 1; a <= areas; ++a) {
      if (ai.AreaSHQ[a] <= 0 || grown[size_t(a)]) continue;
      for (int32_t b = 1; b <= areas; ++b) {
        const int32_t dist = ai.AreaDistLand(a, b);
        if (dist > 0 && dist <= d && ai.AreaSHQ[b] == 0) {
          ai.AreaSHQ.at(b) = ai.AreaSHQ[a];
          grown[size_t(b)] = 1;
        }
      }
    }
}

void calcTownSupply() {
  const int32_t r = game.CurrentRegime;
  // Supply already given to each headquarters, indexed by unit number.
  std::vector<double> assigned(kMaxUnits + 1, 0.0);
  const std::vector<Town> towns = ownTowns();

  std::vector<int32_t> shqs;
  for (int32_t x = 1; x <= aiMapWidth(); ++x)
    for (int32_t y = 1; y <= aiMapHeight(); ++y) {
      if (game.HexOwner[x][y] != r) continue;
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (isUnit(u) && game.UnitRegime[u] == r && shqSlotOf(u) > 0) shqs.push_back(u);
      }
    }
  if (shqs.empty()) return;

  // A divider of 0 or less makes a town yield nothing rather than stop the turn.
  const int32_t divider = engineVar(Ev::PopulationDivider);
  std::vector<int32_t> chosen(towns.size(), 0);
  for (size_t i = 0; i < towns.size(); ++i) {
    const Town& t = towns[i];
    double bestRatio = 0;
    for (const int32_t s : shqs) {
      const int32_t k = game.UnitSHQSlot[s];
      // Only headquarters that can reach the town by land are candidates.
      if (game.HexSHQSupplyCost[t.x][t.y][k] >= kRangeUnreachable || game.HexSHQSeaLeg[t.x][t.y][k] != 0) continue;
      const double need = game.UnitSupplyNeedTotal[s];
      double ratio = 0;
      // A headquarters with nothing assigned yet and some need rates 99. Otherwise the rate is
      // need over assigned. Since the test is >=, a tie goes to the later headquarters in the
      // list.
      if (assigned[size_t(s)] == 0)
        ratio = need > 0 ? 99 : 0;
      else
        ratio = need / assigned[size_t(s)];
      if (ratio >= bestRatio) {
        chosen[i] = s;
        bestRatio = ratio;
      }
    }
    if (chosen[i] > 0 && divider > 0) {
      // The population is divided twice. Example: population 900 with divider 10 gives an output
      // of 90, and 9 is added to the chosen headquarters.
      const int32_t output = floorToInt(static_cast<double>(t.population) / divider);
      assigned[size_t(chosen[i])] += floorToInt(static_cast<double>(output) / divider);
    }
  }
  for (size_t i = 0; i < towns.size(); ++i) {
    game.HexSupplySHQ[towns[i].x][towns[i].y] = chosen[i];
    const int32_t area = game.HexArea[towns[i].x][towns[i].y];
    // This overwrites the area's zone headquarters, so the last town scanned in an area decides
    // it. It may be set to 0 when no headquarters reached that town.
    if (area > 0) ai.AreaSHQ.at(area) = chosen[i];
  }
}
