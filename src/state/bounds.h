#pragma once
// Whether a number read from the game state names a record of its table. Every
// rule asks here, so that one meaning of "a unit", "a regime" or "a hex" holds
// everywhere.

#include <algorithm>
#include <cstdint>

#include "state/game_state.h"

// A unit record, 1..2000.
inline bool isUnit(int32_t u) { return u >= 1 && u <= kMaxUnits; }
// A unit type, 1..500.
inline bool isType(int32_t t) { return t >= 1 && t <= kMaxTypes; }
// A regime that can own something, 1..20.
inline bool isRegime(int32_t r) { return r >= 1 && r <= kMaxRegimeIndex; }
// A row of a regime table, 0 (neutral) included.
inline bool isRegimeIndex(int32_t r) { return r >= 0 && r <= kMaxRegimeIndex; }
// Any owner outside 1..20 (the editor's 99 among them) is neutral where it
// indexes a table.
inline int32_t regimeRow(int32_t r) { return isRegime(r) ? r : 0; }
inline bool isOfficer(int32_t o) { return o >= 1 && o <= kMaxOfficers; }
inline bool isPeople(int32_t p) { return p >= 1 && p <= kMaxPeople; }
// The peoples in play are 1..peopleInUse().
inline int32_t peopleInUse() { return std::clamp(game.PeopleCount, 0, kMaxPeople); }
// A hex of the tables, 1..100 each way, whatever the map's size.
inline bool isMapHex(int32_t x, int32_t y) { return x >= 1 && x <= kMaxMap && y >= 1 && y <= kMaxMap; }
// A hex of the map in play.
inline bool onMap(int32_t x, int32_t y) {
  return x >= 1 && x <= game.MapWidth && y >= 1 && y <= game.MapHeight && isMapHex(x, y);
}
