#include "state/hex_geometry.h"

#include <algorithm>
#include <array>

namespace {

constexpr int32_t kOwnTerritoryReach = 5;
constexpr int32_t kUnreachable = 999;

bool isEven(int32_t v) { return v % 2 == 0; }

bool isOnMap(int32_t x, int32_t y) {
  return x >= 1 && x <= std::min(game.MapWidth, kMaxMap) && y >= 1 && y <= std::min(game.MapHeight, kMaxMap);
}

}  // namespace

int32_t calcHexDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 == x2 && y1 == y2) return 0;
  int32_t cx = x1;
  int32_t cy = y1;
  for (int32_t step = 1; step <= 100; ++step) {
    bool moved = false;
    if (cy < y2) {
      ++cy;
      moved = true;
    } else if (cy > y2) {
      --cy;
      moved = true;
    }
    // A diagonal step into an even row can add 1 to x or keep it (half a hex
    // to the left); into an odd row it can take 1 off x or keep it.
    if (isEven(cy)) {
      if (cx < x2) {
        ++cx;
      } else if (!moved && cx > x2) {
        --cx;
      }
    } else {
      if (!moved && cx < x2) {
        ++cx;
      } else if (cx > x2) {
        --cx;
      }
    }
    if (cx == x2 && cy == y2) return step;
  }
  return 101;
}

int32_t calcOwnTerritoryDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 == x2 && y1 == y2) return 0;
  // Off the map there is no owned land to walk through.
  if (!isOnMap(x1, y1)) return kUnreachable;

  // Whether a step may enter a hex depends only on the hex it leaves and the
  // hex it enters, so a breadth-first search finds the shortest admissible
  // path as surely as trying every path, at a fraction of the cost. Within
  // five steps the search never strays more than five columns or rows.
  constexpr int32_t span = 2 * kOwnTerritoryReach + 1;
  std::array<std::array<bool, span>, span> visited{};
  struct Node {
    HexXY hex;
    int32_t depth;
  };
  std::array<Node, span * span> queue{};
  size_t head = 0;
  size_t tail = 0;
  visited[kOwnTerritoryReach][kOwnTerritoryReach] = true;
  queue[tail++] = {{x1, y1}, 0};

  while (head < tail) {
    const Node node = queue[head++];
    const int32_t ownerFrom = game.HexOwner[node.hex.x][node.hex.y];
    for (int32_t dir = 1; dir <= 6; ++dir) {
      const HexXY n = getHexNeighbour(node.hex.x, node.hex.y, dir);
      if (n.x == 0 || n.y == 0) continue;  // no hex there to stand on
      const int32_t owner = game.HexOwner[n.x][n.y];
      if (owner != 0 && owner != ownerFrom) continue;
      if (n.x == x2 && n.y == y2) return node.depth + 1;
      if (node.depth + 1 >= kOwnTerritoryReach) continue;
      bool& seen = visited[n.x - x1 + kOwnTerritoryReach][n.y - y1 + kOwnTerritoryReach];
      if (seen) continue;
      seen = true;
      queue[tail++] = {n, node.depth + 1};
    }
  }
  return kUnreachable;
}

int32_t rotateDir(int32_t direction, int32_t k) {
  int32_t r = direction + k - 1;
  if (r > 6) r -= 6;
  return r;
}

int32_t isInland(int32_t x, int32_t y) {
  for (int32_t dir = 1; dir <= 6; ++dir) {
    const HexXY n = getHexNeighbour(x, y, dir);
    if (n.x >= 1 && n.y >= 1 && game.HexLandscape[n.x][n.y] == kSea) return 0;
  }
  return 1;
}
