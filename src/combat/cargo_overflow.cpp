#include "combat/cargo_overflow.h"

#include <algorithm>
#include <array>

#include "combat/battle_state.h"
#include "combat/carry_capacity.h"
#include "combat/loss_bookkeeping.h"
#include "platform/numbers.h"
#include "state/officers.h"
#include "state/remove_hq.h"
#include "state/reports.h"

namespace {

bool hasTroops(int32_t unit) {
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotQty(unit, s) >= 1) return true;
  return false;
}

// Books what each troop slot of the cargo lost since before, under the side of
// the cargo's regime.
void bookCargoLosses(int32_t cargo, const std::array<int32_t, kTroopSlots + 1>& before) {
  const int32_t theater = game.UnitTheater[cargo];
  const int32_t regime = game.UnitRegime[cargo];
  if (theater != kLand && theater != kAir) return;
  for (int s = 1; s <= kTroopSlots; ++s) {
    const int64_t lost = int64_t{before[s]} - slotQty(cargo, s);
    const int32_t k = theater * 4 + s;
    if (regime == game.CurrentRegime) {
      addToTally(game.BattleAttackerLosses[k - 1], lost);
    } else {
      addToTally(game.BattleDefenderLosses[k - 1], lost);
      if (isRegimeIndex(regime)) addToTally(game.RegimeLosses[regime][k], lost);
    }
  }
}

// The cargo leaves the game: its regime hears of it, and a carried
// headquarters leaves its command list before its record is freed.
void removeCargo(int32_t carrier, int32_t cargo) {
  addReport(game.UnitRegime[cargo], cargo, kReportLostFormation, "", 0, 0, 0);
  if (game.UnitIsTHQ[cargo] > 0) removeTHQ(cargo);
  if (game.UnitSHQSlot[cargo] > 0) removeSHQ(cargo);
  game.UnitRegime[cargo] = 0;
  game.UnitCargo[carrier] = 0;
}

}  // namespace

void doCargoOverflow(int32_t carrier) {
  if (!isUnit(carrier)) return;
  const int32_t cargo = game.UnitCargo[carrier];
  if (!isUnit(cargo)) return;
  // Weightless troops would fit even a carrier that is gone.
  if (!hasTroops(carrier)) {
    loseCargo(carrier);
    return;
  }

  std::array<int32_t, kTroopSlots + 1> before{};
  for (int s = 1; s <= kTroopSlots; ++s) before[s] = slotQty(cargo, s);

  // A negative capacity (bad data) could never be met; it counts as none,
  // and a pass that takes nothing away ends the shedding.
  int32_t capacity = std::max(calcCarryCap(carrier, cargo), 0);
  int32_t weight = calcWeight(cargo);
  while (weight > capacity) {
    bool shed = false;
    for (int s = 1; s <= kTroopSlots; ++s) {
      const TroopSlot troops = troopSlot(cargo, s);
      int32_t& qty = *troops.qty;
      if (*troops.type <= 0 || qty <= 0) continue;
      qty -= std::max(1, floorToInt(qty * 0.1));
      if (qty < 1) {
        qty = 0;
        *troops.type = 0;
      }
      shed = true;
    }
    if (!shed) break;
    capacity = std::max(calcCarryCap(carrier, cargo), 0);
    weight = calcWeight(cargo);
  }

  bookCargoLosses(cargo, before);
  if (!hasTroops(cargo)) removeCargo(carrier, cargo);
}

void loseCargo(int32_t carrier) {
  if (!isUnit(carrier)) return;
  const int32_t cargo = game.UnitCargo[carrier];
  // A link to no living cargo (bad data) is only cut.
  if (!isUnit(cargo) || cargo == carrier || game.UnitRegime[cargo] == 0) {
    game.UnitCargo[carrier] = 0;
    return;
  }
  std::array<int32_t, kTroopSlots + 1> before{};
  for (int s = 1; s <= kTroopSlots; ++s) {
    const TroopSlot slot = troopSlot(cargo, s);
    before[s] = std::max(*slot.qty, 0);
    *slot.qty = 0;
  }
  bookCargoLosses(cargo, before);
  officerBackToPool(cargo);
  removeCargo(carrier, cargo);
}
