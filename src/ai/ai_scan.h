#pragma once
// Small helpers the computer player's map walks share. Its walks run x outer,
// y inner, then stack slot 1..3; that order decides every tie.

#include <algorithm>
#include <cstdint>
#include <string>

#include "state/bounds.h"
#include "state/game_state.h"

inline int32_t aiMapWidth() { return std::clamp(game.MapWidth, 0, kMaxMap); }
inline int32_t aiMapHeight() { return std::clamp(game.MapHeight, 0, kMaxMap); }

// Calls fn(x, y, u) for every unit on the map in scan order. The stack is
// read afresh at each slot, so fn may move the unit it is given.
template <class Fn>
void forEachUnitOnMap(Fn fn) {
  const int32_t w = aiMapWidth(), h = aiMapHeight();
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (isUnit(u)) fn(x, y, u);
      }
}

// Orders hexes as the scan meets them: x, then y.
inline constexpr struct ScanOrder {
  template <class Hex>
  bool operator()(const Hex& a, const Hex& b) const {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  }
} scanOrder{};

inline bool isSeaHex(int32_t x, int32_t y) { return game.HexLandscape[x][y] == kSea; }
inline bool isMountainHex(int32_t x, int32_t y) { return game.HexLandscape[x][y] == kMountains; }
// Land a landmass or an area can hold: neither sea nor mountain.
inline bool isOpenLand(int32_t x, int32_t y) { return !isSeaHex(x, y) && !isMountainHex(x, y); }

// The regime whose turn it is is at peace with the owner (0 and owners outside
// the regime tables are nobody).
bool atPeaceWith(int32_t owner);

// Whether the hex holds a unit of the regime whose turn it is or of a regime
// at peace with it. Whoever owns the hex, it is no target then: nothing there
// is attacked, bombarded, struck from the air or stormed from the sea.
bool holdsFriendlyUnit(int32_t x, int32_t y);

// Appends a line to the computer player's log.
void aiLog(const std::string& line);
