#include "main_window/air_orders_rules.h"

#include <algorithm>
#include <cstdint>

#include "combat/air_operations.h"
#include "combat/landing.h"
#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/movement_allowance.h"
#include "state/sounds.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"
#include "turn/fog_of_war.h"
#include "turn/range_overlay.h"

namespace {

bool targetOutOfReach() { return !isMapHex(game.SelX, game.SelY) || game.HexRangeCost[game.SelX][game.SelY] >= kRangeUnreachable; }
int32_t targetRangeCost() { return game.HexRangeCost[game.SelX][game.SelY]; }

// The unit that flies a bombing or an interdiction: the air wing aboard a
// carrier, else the ordering unit itself.
int32_t strikeFlyer(int32_t a) {
  const int32_t cargo = game.UnitCargo[a];
  if (isUnit(cargo) && game.UnitTheater[cargo] == kAir) return cargo;
  return a;
}

int64_t troopsTimesAttr(int32_t u, Attr attr) {
  int64_t sum = 0;
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotType(u, s) > 0) sum += static_cast<int64_t>(typeAttr(slotType(u, s), attr)) * slotQty(u, s);
  return sum;
}

void playOrderSound() {
  if (game.SoundOff == 0) frontend().playSound(soundFile(Sound::AirOrderFighter));
}

void chargeMP(int32_t unit, int64_t cost) {
  game.UnitMP[unit] = static_cast<int32_t>(std::max<int64_t>(game.UnitMP[unit] - cost, 0));
}

// The selection goes back to the order hex; both hexes are drawn again.
void backToOrderHex() {
  const int32_t oldX = game.SelX;
  const int32_t oldY = game.SelY;
  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  frontend().redrawHex(oldX, oldY);
  frontend().redrawHex(game.SelX, game.SelY);
}

// Called once the order's flag is down: the panel then brings back the order
// buttons and the regime's plain hint instead of the finished order's.
void showOrderHexAgain() {
  frontend().refreshMap();
  showInfoPanel(game.SelX, game.SelY);
}

void loseTroops(int32_t unit) {
  game.UnitReadiness[unit] = saturateToInt32(std::max<int64_t>(int64_t{game.UnitReadiness[unit]} - 20, 10));
}

}  // namespace

AirOrderEnd airSupplyOrder(BattleReport& report) {
  const int32_t a = orderingUnit();
  const int32_t b = selectedUnit();
  const int32_t q = game.AirSupplySHQ;
  if (targetOutOfReach()) {
    frontend().message("You cannot do this from a hex that is out of supply.");
    return AirOrderEnd::Pending;
  }
  if (game.HexOwner[game.SelX][game.SelY] != game.CurrentRegime) return AirOrderEnd::Pending;
  if (game.UnitSupply[b] > 0) {
    frontend().message("You can only use airsupply to supply units that are fully out of supply.");
    return AirOrderEnd::Pending;
  }
  // Only a strategic HQ of the regime can feed an air supply.
  if (!isUnit(q) || game.UnitRegime[q] != game.CurrentRegime || game.UnitSHQSlot[q] <= 0) return AirOrderEnd::Pending;
  if (game.UnitSupply[q] == 0) return AirOrderEnd::Pending;
  if (!isUnit(a)) return AirOrderEnd::Pending;

  const int64_t need = troopsTimesAttr(b, Attr::SupplyNeed);
  const int64_t capacity = static_cast<int64_t>(typeAttr(game.UnitMobType[a], Attr::CarryCap)) * game.UnitMobQty[a];
  if (capacity <= 0) {
    frontend().message("You can only use cargo aircraft to airsupply.");
    return AirOrderEnd::Pending;
  }
  // A formation that needs nothing (no receiver, or one without troops) is
  // not worth a flight: nothing would arrive.
  if (need <= 0) return AirOrderEnd::Pending;

  double amount = static_cast<double>(std::min(need, capacity));
  const int32_t before = game.UnitMobQty[a];
  doInterdict(report);
  const int32_t after = game.UnitMobQty[a];
  if (after > 0) amount = floorToInt(amount * after / before);

  if (amount == 0 || after == 0) {
    frontend().message("Disaster! All transport and cargo lost.");
    game.OrderAirSupply = 0;
    backToOrderHex();
    showOrderHexAgain();
    clearRange(false);
    return AirOrderEnd::Lost;
  }

  const double stock = game.UnitSupply[q];
  double share = 1;
  if (stock < amount) {
    share = stock / amount;
    amount = stock;
  }
  amount = floorToInt(amount);
  game.UnitSupply[q] = static_cast<int32_t>(stock - amount);
  game.UnitSupply[b] = floorToInt(game.UnitSupply[b] + 100 * amount / static_cast<double>(need));
  const int64_t gain = floorToInt((30 * share + floorToInt(game.UnitXP[b] / 5.0)) * share);
  game.UnitReadiness[b] = saturateToInt32(std::min<int64_t>(int64_t{game.UnitReadiness[b]} + gain, 100));
  calcSlotMP(game.SelX, game.SelY, game.SelSlot, false);
  game.UnitMP[b] = floorToInt(game.UnitReadiness[b] / 100.0 * game.UnitMP[b]);
  game.UnitSupply[b] = std::min(game.UnitSupply[b], 100);
  chargeMP(a, targetRangeCost() / 3 + 1);
  playOrderSound();

  game.OrderAirSupply = 0;
  backToOrderHex();
  showOrderHexAgain();
  clearRange(false);
  return AirOrderEnd::Done;
}

AirOrderEnd airliftOrder(BattleReport& report) {
  const int32_t a = orderingUnit();
  const int32_t lifted = game.AirliftUnit;
  const int32_t sx = game.SelX;
  const int32_t sy = game.SelY;
  if (targetOutOfReach()) return AirOrderEnd::Pending;
  if (game.HexUnit[sx][sy][3] != 0 && game.HexOwner[sx][sy] == game.CurrentRegime) return AirOrderEnd::Pending;
  if (!isUnit(lifted) || !isUnit(a)) return AirOrderEnd::Pending;
  // Another order armed beside the airlift may have moved the formation; it
  // flies only from the wing's hex and only for its own regime.
  bool inOrderHex = false;
  for (int s = 1; s <= kStackSlots; ++s)
    if (game.HexUnit[game.OrderHexX][game.OrderHexY][s] == lifted) inOrderHex = true;
  if (!inOrderHex || lifted == a || game.UnitRegime[lifted] != game.CurrentRegime) return AirOrderEnd::Pending;

  const int32_t before = game.UnitMobQty[a];
  doInterdict(report);
  const int32_t after = game.UnitMobQty[a];

  bool lost = after <= 0 || before <= 0;
  if (!lost) {
    lost = true;
    for (int s = 1; s <= kTroopSlots; ++s) {
      int32_t& qty = *troopSlot(lifted, s).qty;
      qty = floorToInt(static_cast<double>(qty) * after / before);
      if (qty != 0) lost = false;
    }
  }
  if (lost) {
    frontend().message("All troops in airlift destroyed.");
    takeOutOfStack(game.OrderHexX, game.OrderHexY, lifted);
    releaseUnit(lifted);
    game.OrderAirlift = 0;
    backToOrderHex();
    showOrderHexAgain();
    clearRange(false);
    return AirOrderEnd::Lost;
  }

  if (game.HexUnit[sx][sy][1] != 0 && game.HexOwner[sx][sy] != game.CurrentRegime) {
    chargeMP(a, targetRangeCost());
    playOrderSound();
    const int32_t keptX = game.OrderHexX;
    const int32_t keptY = game.OrderHexY;
    const bool survived = landingAssault(lifted, keptX, keptY, report);
    game.OrderUnload = 0;
    game.OrderHexX = keptX;
    game.OrderHexY = keptY;
    takeOutOfStack(keptX, keptY, lifted);
    if (survived) {
      // A jump that leaves defenders in the hex takes nothing: the formation
      // stays with the wing rather than stand on top of them.
      if (placeLander(lifted, sx, sy)) {
        game.UnitMP[lifted] = 0;
        loseTroops(lifted);
      } else if (const int32_t back = firstEmptySlot(keptX, keptY); back > 0) {
        game.HexUnit[keptX][keptY][back] = lifted;
      }
    }
  } else {
    if (game.HexPopulation[sx][sy] > 0 && game.HexOwner[sx][sy] != game.CurrentRegime) {
      game.HexSupplySHQ[sx][sy] = 0;
      game.HexProdSetting[sx][sy] = 0;
    }
    game.HexOwner[sx][sy] = game.CurrentRegime;
    takeOutOfStack(game.OrderHexX, game.OrderHexY, lifted);
    const int32_t s = firstEmptySlot(sx, sy);
    if (s > 0) game.HexUnit[sx][sy][s] = lifted;
    game.UnitMP[lifted] = 0;
    loseTroops(lifted);
    chargeMP(a, targetRangeCost());
    playOrderSound();
  }

  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  game.OrderAirlift = 0;
  calcFog();
  frontend().redrawMap();
  showOrderHexAgain();
  clearRange(false);
  return AirOrderEnd::Done;
}

AirOrderEnd strategicBombingOrder(BattleReport& report) {
  const int32_t a = orderingUnit();
  if (targetOutOfReach()) return AirOrderEnd::Pending;
  if (game.HexOwner[game.SelX][game.SelY] == game.CurrentRegime) return AirOrderEnd::Pending;
  if (!isUnit(a)) return AirOrderEnd::Pending;
  if (game.UnitMP[strikeFlyer(a)] < 2) {
    frontend().message("Unit does not have 2 MP left.");
    return AirOrderEnd::Pending;
  }
  if (game.HexLandscape[game.SelX][game.SelY] != kUrban) {
    frontend().message("You can only strategicly bomb Towns!");
    return AirOrderEnd::Pending;
  }
  doInterdict(report);
  // Down before the reach is cleared: while a strike is pending, river sides
  // are drawn to follow the reach, and would keep a half-cleared one.
  game.OrderStratBomb = 0;
  clearRange(false);
  backToOrderHex();
  showOrderHexAgain();
  return AirOrderEnd::Done;
}

AirOrderEnd interdictionOrder(BattleReport& report) {
  const int32_t a = orderingUnit();
  const int32_t t = selectedUnit();
  if (t == 0) return AirOrderEnd::Pending;
  if (targetOutOfReach()) return AirOrderEnd::Pending;
  if (game.HexOwner[game.SelX][game.SelY] == game.CurrentRegime) return AirOrderEnd::Pending;
  if (game.UnitSHQSlot[t] > 0) return AirOrderEnd::Pending;
  if (!isUnit(a)) return AirOrderEnd::Pending;
  if (game.UnitMP[strikeFlyer(a)] < 2) {
    frontend().message("Unit does not have 2 MP left.");
    return AirOrderEnd::Pending;
  }
  doInterdict(report);
  // Down before the reach is cleared, as after a bombing.
  game.OrderInterdict = 0;
  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  clearRange(false);
  frontend().refreshMap();
  frontend().redrawHex(game.SelX, game.SelY);
  showInfoPanel(game.SelX, game.SelY);
  frontend().processEvents();
  return AirOrderEnd::Done;
}
