#include "state/remove_hq.h"

#include <algorithm>

#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"

namespace {

// Detaches every unit standing on the map that names the HQ, redrawing its
// hex, then every other record that names it: cargo on board a ship or a
// transport would otherwise keep a link to a record that is about to be
// handed to some new unit.
void detach(int32_t hq, bool clearTHQNumber) {
  auto cut = [&](int32_t v) {
    game.UnitHQ[v] = 0;
    if (clearTHQNumber) game.UnitTHQSlot[v] = 0;
  };
  const int32_t w = std::min(game.MapWidth, kMaxMap);
  const int32_t h = std::min(game.MapHeight, kMaxMap);
  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) {
      bool changed = false;
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t v = game.HexUnit[x][y][s];
        if (isUnit(v) && game.UnitHQ[v] == hq) {
          cut(v);
          changed = true;
        }
      }
      if (changed) frontend().redrawHex(x, y);
    }
  }
  const int32_t count = std::min(game.UnitCount, kMaxUnits);
  for (int32_t v = 1; v <= count; ++v) {
    if (game.UnitHQ[v] == hq) cut(v);
  }
}

int32_t regimeOf(int32_t unit) {
  const int32_t r = game.UnitRegime[unit];
  return isRegimeIndex(r) ? r : -1;
}

}  // namespace

void removeTHQ(int32_t unit) {
  if (!isUnit(unit)) return;
  const int32_t r = regimeOf(unit);
  if (r >= 0) {
    for (int32_t k = 1; k <= kMaxTHQSlots; ++k) {
      if (game.RegimeTHQ[r][k] == unit) game.RegimeTHQ[r][k] = 0;
    }
  }
  detach(unit, true);
}

void removeSHQ(int32_t unit) {
  if (!isUnit(unit)) return;
  detach(unit, false);
  const int32_t r = regimeOf(unit);
  if (r >= 0) {
    for (int32_t k = 1; k <= kMaxSHQSlots; ++k) {
      if (game.RegimeSHQ[r][k] == unit) game.RegimeSHQ[r][k] = 0;
    }
  }
}
