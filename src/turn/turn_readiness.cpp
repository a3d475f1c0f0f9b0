/*
 * Renews readiness, experience and movement points of the current regime's units hex by hex, then
 * lets each hex's town produce. Readiness takes attrition, an experience share and a supply gain,
 * and movement points are scaled by it. SHQs are pinned to readiness 25 and one movement point,
 * and a unit carried by another is renewed along with its carrier.
 */
#include "turn/turn_readiness.h"

#include <algorithm>
#include <limits>

#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/movement_allowance.h"
#include "turn/turn_territory.h"

namespace {

constexpr int32_t kSHQReadiness = 25;
constexpr int32_t kMinSuppliedLandMP = 2;  // what joining an attack needs
constexpr int32_t kAirTheater = 2;


// XP / divisor made whole; a divisor of 0 gives nothing.
int32_t xpShare(int32_t xp, int32_t divisor) { return divisor == 0 ? 0 : floorToInt(double(xp) / divisor); }

// Attrition, experience and supply applied to the readiness of one unit.
int32_t renewedReadiness(int32_t w) {
  // Example: readiness 80 in supply at level 50, attrition 5 and XP 30 with a divider of 10 give
  // 78; a supply gain of 20 plus 30/15 = 2 from experience adds 22 * 50 / 100 = 11, giving 89.
  // Both floors apply before the supply gain, the in-supply floor only to supplied units.
  const bool supplied = game.UnitSupply[w] > 0;
  int64_t r = game.UnitReadiness[w];
  r -= supplied ? engineVar(Ev::ReadinessAttritionInSupply) : engineVar(Ev::ReadinessAttritionOutOfSupply);
  r += xpShare(game.UnitXP[w], engineVar(Ev::ReadinessGainXpDivider));
  if (r < engineVar(Ev::MinReadinessOutOfSupply)) r = engineVar(Ev::MinReadinessOutOfSupply);
  if (r < engineVar(Ev::MinReadinessInSupply) && supplied) r = engineVar(Ev::MinReadinessInSupply);
  r += floorToInt(double(int64_t(engineVar(Ev::ReadinessGainBySupply)) + xpShare(game.UnitXP[w], engineVar(Ev::ReadinessBonusXpDivider))) * game.UnitSupply[w] / 100.0);
  if (r > 100) r = 100;
  return int32_t(std::max<int64_t>(r, std::numeric_limits<int32_t>::min()));
}

bool hasTroops(int32_t w) {
  return game.UnitInfQty[w] > 0 || game.UnitMobQty[w] > 0 || game.UnitArmQty[w] > 0 || game.UnitArtQty[w] > 0;
}

void gainExperience(int32_t w) { game.UnitXP[w] = saturateToInt32(int64_t{game.UnitXP[w]} + engineVar(Ev::AutoXpGain)); }

void updateCarried(int32_t v) {
  const int32_t r = renewedReadiness(v);
  game.UnitReadiness[v] = r;
  if (game.UnitXP[v] < engineVar(Ev::AutoXpLimit) && game.UnitSHQSlot[v] <= 0) gainExperience(v);
  // A carried unit's points are recomputed and scaled without the half-point rounding, and its
  // experience limit is not doubled for air.
  calcUnitMP(v, false);
  game.UnitMP[v] = floorToInt(r / 100.0 * game.UnitMP[v]);
}

}  // namespace

void updateUnitsAtTurnStart(int32_t x, int32_t y) {
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    const int32_t w = game.HexUnit[x][y][s];
    if (!isUnit(w) || game.UnitRegime[w] != game.CurrentRegime) continue;
    game.SelX = x;
    game.SelY = y;
    const bool shq = game.UnitSHQSlot[w] > 0;
    int32_t r = renewedReadiness(w);
    if (shq) r = kSHQReadiness;
    game.UnitReadiness[w] = r;
    if (!shq) {
      // Air units keep gaining experience up to twice the limit at which other units stop.
      const int64_t threshold = game.UnitTheater[w] == kAirTheater ? 2 * int64_t{engineVar(Ev::AutoXpLimit)} : engineVar(Ev::AutoXpLimit);
      if (game.UnitXP[w] < threshold) gainExperience(w);
    }
    calcSlotMP(x, y, s, false);
    // The half point rounds up: 10 movement points at readiness 50 give floor(10.5 * 0.5) = 5.
    game.UnitMP[w] = floorToInt((game.UnitMP[w] + 0.5) * r / 100.0);
    if (shq) game.UnitMP[w] = 1;
    // A supplied land unit with troops is raised to at least 2 movement points, however low its
    // readiness.
    if (hasTroops(w) && game.UnitTheater[w] == kLand && !shq && game.UnitSupply[w] > 0 &&
        game.UnitMP[w] < kMinSuppliedLandMP) {
      game.UnitMP[w] = kMinSuppliedLandMP;
    }
    const int32_t v = game.UnitCargo[w];
    if (isUnit(v)) updateCarried(v);
  }
}

void doTurnUnitsAndTowns() {
  const int32_t w = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t h = std::clamp(game.MapHeight, 0, kMaxMap);
  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) {
      updateUnitsAtTurnStart(x, y);
      produceTownAtTurnStart(x, y);
    }
  }
}
