#include "main_window/fleet_orders.h"

#include <algorithm>
#include <cstdint>

#include "combat/carry_capacity.h"
#include "combat/landing.h"
#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/unit_slots.h"
#include "turn/fog_of_war.h"

namespace {

constexpr int32_t kLandingReadinessLoss = 30;
constexpr int32_t kLandingReadinessFloor = 10;

void landingCosts(int32_t k) {
  game.UnitMP[k] = 0;
  const int64_t readiness = int64_t{game.UnitReadiness[k]} - kLandingReadinessLoss;
  game.UnitReadiness[k] = saturateToInt32(std::max<int64_t>(readiness, kLandingReadinessFloor));
}

// The selection went back to the fleet and its hex now carries the mark; the
// next click must take the mark off there, not off the hex clicked before.
void selectionMarkOnFleet() {
  game.PrevSelX = game.SelX;
  game.PrevSelY = game.SelY;
}

}  // namespace

FleetOrderEnd unloadOrder(BattleReport& report) {
  Frontend& ui = frontend();
  const int32_t fleet = orderingUnit();
  const int32_t k = game.UnitCargo[fleet];
  // An empty fleet has nobody to land; it must not take the coast by itself.
  if (fleet == 0 || !isUnit(k)) return FleetOrderEnd::Pending;
  const int32_t x = game.SelX;
  const int32_t y = game.SelY;
  if (!isMapHex(x, y)) return FleetOrderEnd::Pending;
  if (game.UnitTheater[k] == kAir) {
    ui.message("You can only unload an air unit inside a town.");
    return FleetOrderEnd::Pending;
  }
  if (game.HexLandscape[x][y] == kSea) {
    ui.message("You can only unload on a land hex. Select a land hex to unload.");
    return FleetOrderEnd::Pending;
  }
  if (calcHexDistance(game.OrderHexX, game.OrderHexY, x, y) > 1) {
    ui.message("Distance must be 1");
    return FleetOrderEnd::Pending;
  }
  const int32_t owner = game.HexOwner[x][y];
  const int32_t current = game.CurrentRegime;
  if (owner != current && isRegime(owner) && isRegimeIndex(current) &&
      game.RegimeRelation[current][owner] == 1) {
    ui.message("You can't invade a regime you are at peace with.");
    return FleetOrderEnd::Pending;
  }
  if (game.HexLandscape[x][y] == kMountains) return FleetOrderEnd::Pending;

  if (owner != current && stackUnit(x, y, 1) == 0) {
    game.HexUnit[x][y][firstEmptySlot(x, y)] = k;
    game.HexOwner[x][y] = current;
    game.UnitCargo[fleet] = 0;
    landingCosts(k);
    game.OrderUnload = 0;
    const int32_t oldX = game.SelX;
    const int32_t oldY = game.SelY;
    game.SelX = game.OrderHexX;
    game.SelY = game.OrderHexY;
    game.SelSlot = game.OrderHexSlot;
    ui.redrawHex(oldX, oldY);
    ui.redrawHex(game.SelX, game.SelY);
    selectionMarkOnFleet();
    ui.refreshMap();
    showInfoPanel(game.SelX, game.SelY);
    ui.orderControlsChanged();
    return FleetOrderEnd::Done;
  }

  if (owner != current) {
    for (int32_t s = 1; s <= kStackSlots; ++s) {
      const int32_t d = stackUnit(x, y, s);
      if (d > 0 && game.UnitTheater[d] == kNaval && game.UnitInfQty[d] > 0) {
        ui.message("You cannot invade town with warships in port");
        return FleetOrderEnd::Pending;
      }
    }
    const int32_t fleetX = game.OrderHexX;
    const int32_t fleetY = game.OrderHexY;
    game.OrderUnload = 1;
    const bool survived = landingAssault(k, x, y, report);
    game.UnitCargo[fleet] = 0;
    if (survived) {
      if (placeLander(k, x, y)) {
        landingCosts(k);
      } else {
        // Defenders still hold the coast: the formation stays aboard.
        game.UnitCargo[fleet] = k;
      }
    }
    calcFog();
    game.SelX = fleetX;
    game.SelY = fleetY;
    ui.redrawHexesAround(game.SelX, game.SelY);
    selectionMarkOnFleet();
    showInfoPanel(game.SelX, game.SelY);
    game.OrderUnload = 0;
    ui.orderControlsChanged();
    return FleetOrderEnd::Done;
  }

  if (game.HexUnit[x][y][3] != 0) return FleetOrderEnd::Pending;
  game.HexUnit[x][y][firstEmptySlot(x, y)] = k;
  game.UnitMP[k] = 0;
  game.UnitCargo[fleet] = 0;
  ui.redrawHex(x, y);
  showInfoPanel(x, y);
  game.OrderUnload = 0;
  ui.orderControlsChanged();
  return FleetOrderEnd::Done;
}

FleetOrderEnd loadOrder() {
  Frontend& ui = frontend();
  const int32_t fleet = orderingUnit();
  const int32_t k = selectedUnit();
  const bool boards = fleet > 0 && k > 0 && k != fleet && game.UnitRegime[k] == game.CurrentRegime &&
                      game.UnitTheater[k] != kNaval && game.UnitMP[k] >= 1 && game.UnitCargo[fleet] == 0 &&
                      game.UnitSHQSlot[k] == 0 && calcWeight(k) <= calcCarryCap(fleet, k);
  if (!boards) return FleetOrderEnd::Pending;
  // A formation boards from beside the fleet, as a cargo lands beside it.
  if (calcHexDistance(game.OrderHexX, game.OrderHexY, game.SelX, game.SelY) > 1) {
    ui.message("Distance must be 1");
    return FleetOrderEnd::Pending;
  }
  const int32_t leftX = game.SelX;
  const int32_t leftY = game.SelY;
  leaveStack(leftX, leftY, game.SelSlot);
  game.UnitCargo[fleet] = k;
  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  game.SelSlot = game.OrderHexSlot;
  game.OrderLoad = 0;
  ui.orderControlsChanged();
  // The formation went aboard: its counter and the selection mark leave the
  // hex it stood in. Both stick out over the neighbours' rims, which are drawn
  // again with it; the fleet's hex is among them.
  ui.redrawHexesAround(leftX, leftY);
  selectionMarkOnFleet();
  showInfoPanel(game.SelX, game.SelY);
  return FleetOrderEnd::Done;
}
