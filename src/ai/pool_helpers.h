#pragma once
// What the computer player's pool steps share: the pool slots in use, the
// type tables read safely.

#include <algorithm>
#include <cstdint>

#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"

inline int32_t aiPoolSlots() { return poolSlotCount(); }

inline int32_t typeTheaterOf(int32_t type) { return isType(type) ? game.TypeTheater[type] : -1; }
inline int32_t typeClassOf(int32_t type) { return isType(type) ? game.TypeClass[type] : 0; }

// Cargo ships: sea troops of class 2.
inline bool isCargoShipType(int32_t type) { return typeTheaterOf(type) == kNaval && typeClassOf(type) == 2; }

// The regime whose turn it is, as a row of its tables (0 when none plays).
inline int32_t aiRegime() { return regimeRow(game.CurrentRegime); }

// The SHQ slot of a unit, 0 when it is no strategic headquarters.
inline int32_t shqSlotOf(int32_t unit) {
  const int32_t k = isUnit(unit) ? game.UnitSHQSlot[unit] : 0;
  return k >= 1 && k <= kMaxSHQSlots ? k : 0;
}

