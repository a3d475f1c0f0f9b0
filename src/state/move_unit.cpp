#include "state/move_unit.h"

#include <algorithm>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

namespace {

bool isComputer(int32_t r) { return isRegimeIndex(r) && game.RegimeAI[r] > 0; }

void clearOrderIfComputer() {
  if (!isComputer(game.CurrentRegime)) return;
  game.OrderMove = 0;
  game.OrderHexX = 0;
  game.OrderHexY = 0;
  game.OrderHexSlot = 0;
}

// A town changing hands loses what it was producing and its supplying HQ.
void resetTownIfTaken(int32_t x, int32_t y) {
  if (game.HexOwner[x][y] != game.CurrentRegime && game.HexPopulation[x][y] > 0) {
    game.HexProdSetting[x][y] = 0;
    game.HexSupplySHQ[x][y] = 0;
  }
}

void takeRoute(int32_t unit, int16_t area, bool redraw) {
  const int32_t sx = game.SelX;
  const int32_t sy = game.SelY;
  // A route holds at most 40 hexes; a destination the fill never reached
  // has step 999 and must not lead us past them.
  const int32_t last = std::min(game.HexRangeStep[sx][sy], kMaxRoutePath);
  for (int32_t k = 2; k <= last; ++k) {
    const HexXY hex = game.HexRangePath[sx][sy][k];
    if (!isMapHex(hex.x, hex.y)) continue;
    if (game.UnitTheater[unit] != kLand || game.HexLandscape[hex.x][hex.y] == kSea) continue;
    if (game.HexOwner[hex.x][hex.y] != game.CurrentRegime) {
      game.HexArea[hex.x][hex.y] = area;
      resetTownIfTaken(hex.x, hex.y);
    }
    game.HexOwner[hex.x][hex.y] = game.CurrentRegime;
    if (redraw) frontend().redrawHex(hex.x, hex.y);
  }
}

void payForMove(int32_t m, int32_t cost) {
  const int32_t mp = game.UnitMP[m];
  if (game.UnitTheater[m] == kAir && game.HexLandscape[game.SelX][game.SelY] != kUrban) {
    // Rebasing to an open field leaves an air wing in disorder.
    game.UnitReadiness[m] = 10;
    game.UnitDisruption[m] = std::min(game.UnitDisruption[m] + 20, 100);
  } else {
    if (cost > 0 && mp > 0) {
      const double share = 100.0 - 10.0 * cost / mp;
      game.UnitReadiness[m] = floorToInt(game.UnitReadiness[m] * share / 100.0);
    }
    game.UnitAttackX[m] = 0;
    game.UnitAttackY[m] = 0;
  }
  game.UnitMP[m] = mp - cost;
}

}  // namespace

int32_t doMoveUnit(bool redraw) {
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  const int32_t os = game.OrderHexSlot;
  const int32_t sx = game.SelX;
  const int32_t sy = game.SelY;
  if (!isMapHex(ox, oy) || !isMapHex(sx, sy) || os < 1 || os > kStackSlots) {
    clearOrderIfComputer();
    return kMoveNotEnoughMP;
  }
  const int16_t area = game.HexArea[ox][oy];

  auto& target = game.HexUnit[sx][sy];
  game.SelHexUnits = 0;
  if (target[1] > 0) game.SelHexUnits = 1;
  if (target[2] > 0) game.SelHexUnits = 2;
  if (target[3] > 0) game.SelHexUnits = 3;

  if (game.OrderMove == 0) game.OrderMove = game.HexUnit[ox][oy][os];
  const int32_t m = game.OrderMove;
  if (!isUnit(m)) {
    clearOrderIfComputer();
    return kMoveNotEnoughMP;
  }

  if (game.SelHexUnits > 2) {
    clearOrderIfComputer();
    return kMoveHexFull;
  }
  const int32_t cost = game.HexRangeCost[sx][sy];
  if (game.EditMode == 0 && game.UnitMP[game.HexUnit[ox][oy][os]] < cost) {
    clearOrderIfComputer();
    return kMoveNotEnoughMP;
  }

  auto& source = game.HexUnit[ox][oy];
  source[os] = 0;
  target[game.SelHexUnits + 1] = m;
  game.SelSlot = game.SelHexUnits + 1;

  int32_t gap = os;
  if (gap == 1 && source[2] > 0) {
    source[1] = source[2];
    source[2] = 0;
    gap = 2;
  }
  if (gap == 2 && source[3] > 0) {
    source[2] = source[3];
    source[3] = 0;
  }

  if (game.HexLandscape[sx][sy] != kSea) {
    // A taken hex counts as part of the area it was taken from for the rest
    // of the turn, as the route's hexes do: the computer's attacks that
    // follow send the formations standing in their front's own area.
    if (game.HexOwner[sx][sy] != game.CurrentRegime) game.HexArea[sx][sy] = area;
    if (game.EditMode == 0) {
      resetTownIfTaken(sx, sy);
      game.HexOwner[sx][sy] = game.CurrentRegime;
    } else {
      game.HexOwner[sx][sy] = game.UnitRegime[m];
    }
  }

  if (game.EditMode == 0 && game.HexRangeStep[sx][sy] > 1) takeRoute(m, area, redraw);
  if (redraw) frontend().redrawHex(ox, oy);
  if (game.EditMode == 0) payForMove(m, cost);

  game.OrderMove = m;
  game.OrderHexX = sx;
  game.OrderHexY = sy;
  game.OrderHexSlot = game.SelHexUnits + 1;
  clearOrderIfComputer();
  return kMoveDone;
}

int32_t calcSoftAttackStrength(int32_t unit) {
  if (!isUnit(unit)) return 0;
  const int32_t theater = game.UnitTheater[unit];
  if (theater < kLand || theater > kAir) return 0;
  // The attribute that rates each slot, by theater.
  static constexpr Attr kSlotAttr[3][kTroopSlots] = {
      {Attr::SoftAttack, Attr::SoftAttack, Attr::SoftAttack, Attr::SoftAttack},
      {Attr::HitPoints, Attr::HitPoints, Attr::HitPoints, Attr::HitPoints},
      {Attr::Dogfight, Attr::SoftAttack, Attr::StrategicBombing, Attr::StrategicBombing},
  };
  double sum = 0.0;
  for (int s = 1; s <= kTroopSlots; ++s) {
    const int32_t qty = slotQty(unit, s);
    if (qty <= 0) continue;
    const int32_t t = isType(slotType(unit, s)) ? slotType(unit, s) : 0;
    const int64_t value = static_cast<int64_t>(typeAttr(t, kSlotAttr[theater][s - 1])) * qty;
    // Infantry and armour on land fight by their toughness too.
    if (theater == kLand && (s == 1 || s == 4)) {
      sum += static_cast<double>(value) * (typeAttr(t, Attr::HitPoints) / 20.0);
    } else {
      sum += static_cast<double>(value);
    }
  }
  return roundHalfEven(sum);
}
