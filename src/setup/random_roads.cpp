// The roads of a random map: every town grows an area over the land around
// it, and towns whose areas touch are joined along the cheapest short path.

#include <algorithm>
#include <vector>

#include "setup/random_phases.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "turn/range_overlay.h"

namespace {

inline constexpr int32_t kAreaPasses = 30;
inline constexpr int32_t kRoadPasses = 39;
inline constexpr int32_t kRoadTooLong = 20;  // hexes on a path, both ends counted
inline constexpr int32_t kResetPathEntries = 20;
inline constexpr int16_t kUnreached = 999;

bool isTown(int32_t x, int32_t y) { return game.HexPopulation[x][y] > 0 && game.HexLandscape[x][y] == kUrban; }

bool blocks(int32_t x, int32_t y) {
  return game.HexLandscape[x][y] == kMountains || game.HexLandscape[x][y] == kSea;
}

bool onMapNeighbour(const HexXY& n) { return n.x > 0 && n.y > 0; }

}  // namespace

TownAreas divideIntoAreas() {
  TownAreas areas;
  noteRangeTablesWrittenEverywhere();
  for (int32_t x = 1; x <= game.MapWidth; ++x) {
    for (int32_t y = 1; y <= game.MapHeight; ++y) {
      game.HexRangeCost[x][y] = kUnreached;
      game.HexArea[x][y] = 0;
      if (!isTown(x, y) || areas.count >= TownAreas::kMax) continue;
      ++areas.count;
      areas.town[static_cast<std::size_t>(areas.count)] = {x, y};
      game.HexArea[x][y] = static_cast<int16_t>(areas.count);
      game.HexRangeCost[x][y] = 1;
      game.HexRoad[x][y] = 0;
    }
  }

  for (int32_t pass = 1; pass <= kAreaPasses; ++pass) {
    for (int32_t x = 1; x <= game.MapWidth; ++x) {
      for (int32_t y = 1; y <= game.MapHeight; ++y) {
        if (game.HexRangeCost[x][y] != pass) continue;
        const int16_t area = game.HexArea[x][y];
        for (int32_t d = 1; d <= 6; ++d) {
          const HexXY m = getHexNeighbour(x, y, d);
          if (!onMapNeighbour(m)) continue;
          if (game.HexRangeCost[m.x][m.y] == kUnreached) {
            if (blocks(m.x, m.y)) continue;
            game.HexRangeCost[m.x][m.y] = static_cast<int16_t>(pass + 1);
            game.HexArea[m.x][m.y] = area;
          } else if (game.HexArea[m.x][m.y] != area) {
            const auto a = static_cast<std::size_t>(game.HexArea[m.x][m.y]);
            const auto b = static_cast<std::size_t>(area);
            areas.adjLand[a][b] = true;
            areas.adjLand[b][a] = true;
          }
        }
      }
    }
  }
  return areas;
}

namespace {

void resetOverlayHex(int32_t x, int32_t y) {
  game.HexRangeCost[x][y] = kUnreached;
  game.HexRangeStep[x][y] = kUnreached;
  for (int k = 1; k <= kResetPathEntries; ++k) game.HexRangePath[x][y][k] = {0, 0};
}

// The hexes a search reached: all that the next search has to reset, since
// the rest of the overlay still holds what the reset before left there.
class RoadOverlay {
public:
  void reset() {
    if (!wholeMapReset_) {
      for (int32_t x = 1; x <= game.MapWidth; ++x)
        for (int32_t y = 1; y <= game.MapHeight; ++y) resetOverlayHex(x, y);
      wholeMapReset_ = true;
      // The searches leave routes anywhere on the map; the next reset of the
      // overlay must know to clear them.
      noteRouteEntriesWritten(RouteBox{1, 1, game.MapWidth, game.MapHeight});
      noteRangeTablesWrittenEverywhere();
    } else {
      for (const HexXY& h : reached_) resetOverlayHex(h.x, h.y);
    }
    reached_.clear();
  }
  void reached(const HexXY& h) { reached_.push_back(h); }

private:
  bool wholeMapReset_ = false;
  std::vector<HexXY> reached_;
};

bool searchRoad(HexXY from, HexXY to, RoadOverlay& overlay) {
  overlay.reset();
  game.HexRangeCost[from.x][from.y] = 0;
  game.HexRangeStep[from.x][from.y] = 1;
  overlay.reached(from);

  // A pass spreads only from the hexes whose step is its own number, and a
  // step is only ever set to the next pass's number: so each pass walks the
  // hexes the last one lowered, in the map walk's order, and skips any that
  // were lowered again meanwhile. The result is that of sweeping the map.
  std::vector<HexXY> due{from};
  std::vector<HexXY> lowered;
  for (int32_t s = 1; s <= kRoadPasses && !due.empty(); ++s) {
    lowered.clear();
    for (const HexXY& h : due) {
      if (game.HexRangeStep[h.x][h.y] != s) continue;
      const bool hRoad = game.HexRoad[h.x][h.y] == 1;
      for (int32_t d = 1; d <= 6; ++d) {
        const HexXY m = getHexNeighbour(h.x, h.y, d);
        if (!onMapNeighbour(m) || blocks(m.x, m.y)) continue;
        const bool cheap = game.HexLandscape[m.x][m.y] == kUrban || (hRoad && game.HexRoad[m.x][m.y] == 1);
        const int32_t c = game.HexRangeCost[h.x][h.y] + (cheap ? 1 : 5);
        if (c >= game.HexRangeCost[m.x][m.y]) continue;
        game.HexRangeCost[m.x][m.y] = static_cast<int16_t>(c);
        game.HexRangeStep[m.x][m.y] = s + 1;
        auto& path = game.HexRangePath[m.x][m.y];
        const auto& via = game.HexRangePath[h.x][h.y];
        std::copy(via.begin() + 1, via.begin() + s, path.begin() + 1);
        path[static_cast<std::size_t>(s)] = h;
        lowered.push_back(m);
        overlay.reached(m);
      }
    }
    std::sort(lowered.begin(), lowered.end(),
              [](const HexXY& a, const HexXY& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    lowered.erase(std::unique(lowered.begin(), lowered.end()), lowered.end());
    due.swap(lowered);
  }
  return game.HexRangeStep[to.x][to.y] < kRoadTooLong && game.HexRangeCost[to.x][to.y] < kUnreached;
}

}  // namespace

bool searchRoad(HexXY from, HexXY to) {
  RoadOverlay overlay;
  return searchRoad(from, to, overlay);
}

void makeRandomRoads() {
  const TownAreas areas = divideIntoAreas();
  RoadOverlay overlay;
  // Touching is mutual, so each pair is searched once, from its lower area.
  for (int32_t i = 1; i <= areas.count; ++i) {
    for (int32_t j = i + 1; j <= areas.count; ++j) {
      if (!areas.adjLand[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) continue;
      const HexXY from = areas.town[static_cast<std::size_t>(i)];
      const HexXY to = areas.town[static_cast<std::size_t>(j)];
      if (!searchRoad(from, to, overlay)) continue;
      const auto& path = game.HexRangePath[to.x][to.y];
      for (int32_t k = 1; k <= game.HexRangeStep[to.x][to.y] - 1; ++k) {
        const HexXY& h = path[static_cast<std::size_t>(k)];
        game.HexRoad[h.x][h.y] = 1;
      }
      game.HexRoad[from.x][from.y] = 1;
      game.HexRoad[to.x][to.y] = 1;
    }
  }
}
