#pragma once
// Geometry of the hex map: pointy-topped hexes in rows, odd rows shifted half
// a hex to the right. Directions 1..6 run clockwise from the upper left:
// 1 upper left, 2 upper right, 3 right, 4 lower right, 5 lower left, 6 left.
// A coordinate of 0 means off the map.

#include <cstdint>

#include "state/game_state.h"

inline constexpr int32_t kDirUpperLeft = 1;
inline constexpr int32_t kDirUpperRight = 2;
inline constexpr int32_t kDirRight = 3;
inline constexpr int32_t kDirLowerRight = 4;
inline constexpr int32_t kDirLowerLeft = 5;
inline constexpr int32_t kDirLeft = 6;

namespace hex_geometry_detail {

// Steps per direction, indexed by direction; entry 0 is unused.
inline constexpr int32_t kEvenRowDx[7] = {0, -1, 0, 1, 0, -1, -1};
inline constexpr int32_t kOddRowDx[7] = {0, 0, 1, 1, 1, 0, -1};
inline constexpr int32_t kRowDy[7] = {0, -1, -1, 0, 1, 1, 0};

// Keeps every neighbour inside the hex tables even if the map size were ever
// larger than they are.
inline int32_t clipToMap(int64_t v, int32_t size) {
  const int32_t limit = size < kMaxMap ? size : kMaxMap;
  return (v < 1 || v > limit) ? 0 : int32_t(v);
}

}  // namespace hex_geometry_detail

// The neighbour of (x, y) in a direction. Each coordinate that leaves the map
// becomes 0 on its own (the left neighbour of (1, 5) is (0, 5)); x or y of 0,
// or a direction outside 1..6, gives (0, 0). Inline: the computer player and
// the range fills call it in nearly every inner loop.
inline HexXY getHexNeighbour(int32_t x, int32_t y, int32_t direction) {
  namespace d = hex_geometry_detail;
  if (x == 0 || y == 0 || direction < 1 || direction > 6) return {};
  const int32_t dx = (y % 2 == 0) ? d::kEvenRowDx[direction] : d::kOddRowDx[direction];
  return {d::clipToMap(int64_t(x) + dx, game.MapWidth), d::clipToMap(int64_t(y) + d::kRowDy[direction], game.MapHeight)};
}

// The neighbour of a hex that lies at least one hex inside the map's edge, so
// that all six neighbours are on the map: getHexNeighbour without the tests
// of the edge, for the range fills' inner loops.
inline HexXY innerHexNeighbour(int32_t x, int32_t y, int32_t direction) {
  namespace d = hex_geometry_detail;
  const int32_t dx = (y % 2 == 0) ? d::kEvenRowDx[direction] : d::kOddRowDx[direction];
  return {x + dx, y + d::kRowDy[direction]};
}

// Steps between two hexes: 0 for the same hex, 1..100, or 101 when farther.
// Needs no map; works on any coordinates.
int32_t calcHexDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Steps (0..5) of the shortest path from the first hex to the second on which
// every hex is neutral or owned like the hex before it; 999 when there is none.
int32_t calcOwnTerritoryDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The k-th direction clockwise from a direction, counting it as the first.
int32_t rotateDir(int32_t direction, int32_t k);

// 1 when no neighbour of the hex on the map is sea, else 0.
int32_t isInland(int32_t x, int32_t y);
