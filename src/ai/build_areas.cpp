// The computer player's map: landmasses, town areas, pockets, contacts,
// values and distances between areas.
//
// Each growing step works in passes over the map, in scan order, with a limit
// of M passes (M the larger side of the map), and a hex claimed in a pass can
// pass its claim on to hexes scanned after it in the same pass. The passes are
// played exactly, but a pass is skipped once the one before it changed
// nothing, and each walks only the hexes that can still change.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "platform/numbers.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "turn/range_overlay.h"

namespace {

struct Hex {
  int16_t x, y;
};

// The neighbour in a direction, when both of its coordinates are on the map.
bool neighbour(int x, int y, int d, HexXY& n) {
  n = getHexNeighbour(x, y, d);
  return n.x >= 1 && n.y >= 1;
}

int passLimit() { return std::max(aiMapWidth(), aiMapHeight()); }

// Land hexes still without a landmass take the landmass of their first
// labelled neighbour, pass after pass, each pass walking those hexes in scan
// order. A hex can only take one when a neighbour has one, so a pass walks
// just the hexes beside the ones labelled in the pass before, and, in scan
// order, the ones beside hexes labelled earlier in the same pass; every
// other hex would be passed over unchanged. The hexes beside the last pass's
// labels carry over to the next spread when the pass limit ends one.
class LandmassSpread {
public:
  explicit LandmassSpread(int w, int h) {
    // Land labelled before the first landmass is made (by nobody, as the
    // cleared maps leave it) is still walked in the first pass, and its
    // labels spread like a seed's.
    for (int x = 1; x <= w; ++x)
      for (int y = 1; y <= h; ++y)
        if (isOpenLand(x, y) && ai.HexLandmass[x][y] > 0) {
          preLabelled_.push_back(key(x, y));
          labelled(x, y);
        }
  }

  // A new landmass starts at (x, y), then spreads.
  void seed(int x, int y) {
    ++ai.LandmassCount;
    ai.HexLandmass[x][y] = int16_t(std::min<int32_t>(ai.LandmassCount, INT16_MAX));
    labelled(x, y);
    spread();
  }

private:
  static constexpr int kStride = 128;  // more than any y
  static int key(int x, int y) { return x * kStride + y; }

  // Still without a landmass: the hexes a pass walks.
  static bool open(int x, int y) { return isOpenLand(x, y) && ai.HexLandmass[x][y] <= 0; }

  // (x, y) got a landmass at the walk's position `at` (-1 before a pass):
  // its open neighbours still ahead take one later in this pass, those behind
  // in the next.
  void labelled(int x, int y, int at = -1) {
    for (int d = 1; d <= kHexSides; ++d) {
      HexXY n;
      if (!neighbour(x, y, d, n) || !open(n.x, n.y)) continue;
      const int k = key(n.x, n.y);
      if (at < 0 || k < at) {
        nextPass_.push_back(k);
      } else if (!queuedAhead_[n.x][n.y]) {
        queuedAhead_[n.x][n.y] = 1;
        ahead_.push(k);
      }
    }
  }

  void spread() {
    for (int pass = 1; pass <= passLimit(); ++pass) {
      std::vector<int> walk;
      walk.swap(nextPass_);
      walk.insert(walk.end(), preLabelled_.begin(), preLabelled_.end());
      std::sort(walk.begin(), walk.end());
      walk.erase(std::unique(walk.begin(), walk.end()), walk.end());
      std::vector<int> preLabelled;  // in scan order
      preLabelled.swap(preLabelled_);

      bool changed = false;
      size_t i = 0;
      int last = -1;
      while (true) {
        while (i < walk.size() && walk[i] <= last) ++i;
        const bool fromAhead = !ahead_.empty() && (i >= walk.size() || ahead_.top() <= walk[i]);
        if (!fromAhead && i >= walk.size()) break;
        last = fromAhead ? ahead_.top() : walk[i];
        const int x = last / kStride, y = last % kStride;
        if (fromAhead) {
          ahead_.pop();
          queuedAhead_[x][y] = 0;
        }
        // A hex with a landmass is walked no more, save land labelled before
        // the first seed, which the first pass still walks.
        if (!isOpenLand(x, y)) continue;
        if (ai.HexLandmass[x][y] > 0 && !std::binary_search(preLabelled.begin(), preLabelled.end(), last)) continue;
        for (int d = 1; d <= kHexSides; ++d) {
          HexXY n;
          if (!neighbour(x, y, d, n) || !isOpenLand(n.x, n.y)) continue;
          if (ai.HexLandmass[n.x][n.y] > 0) {
            ai.HexLandmass[x][y] = ai.HexLandmass[n.x][n.y];
            changed = true;
            labelled(x, y, last);
            break;
          }
        }
      }
      if (!changed) {
        nextPass_.clear();
        break;
      }
    }
  }

  std::vector<int> preLabelled_;
  std::vector<int> nextPass_;
  // Hexes ahead of the walk in this pass, each queued once.
  std::priority_queue<int, std::vector<int>, std::greater<>> ahead_;
  HexTable<uint8_t> queuedAhead_{};
};

void findLandmasses() {
  const int w = aiMapWidth(), h = aiMapHeight();
  LandmassSpread spread(w, h);
  for (int x = 1; x <= w; ++x)
    for (int y = 1; y <= h; ++y)
      if (isOpenLand(x, y) && ai.HexLandmass[x][y] == 0) spread.seed(x, y);
}

int32_t newArea(int x, int y) {
  const int32_t a = ++ai.AreaCount;
  ai.AreaX.at(a) = x;
  ai.AreaY.at(a) = y;
  // The rows of every area table exist for each area made.
  ai.AreaValue.at(a) = 0;
  ai.AreaLandmass.at(a) = 0;
  ai.AreaSide.at(a) = 0;
  ai.AreaOwnStrength.at(a) = 0;
  ai.AreaTargetValue.at(a) = 0;
  ai.AreaImportance.at(a) = 0;
  ai.AreaSHQ.at(a);
  return a;
}

bool blocksSpread(int sx, int sy, int nx, int ny) {
  const bool sSea = isSeaHex(sx, sy);
  const bool nSea = isSeaHex(nx, ny);
  if (!nSea && game.HexOwner[nx][ny] != game.HexOwner[sx][sy]) return true;
  if (isMountainHex(nx, ny)) return true;
  if (!sSea && game.HexLandscape[sx][sy] != kUrban && nSea) return true;
  if (sSea && !nSea) return true;
  return false;
}

double influenceFactor(int nx, int ny) {
  switch (game.HexLandscape[nx][ny]) {
    case kSwamp: return 0.5;
    case kForest: return 0.75;
    default: return 0.9;
  }
}

// Every town starts an area; pass p lets the hexes claimed in pass p - 1 (the
// towns in pass 1) claim their free neighbours. A pass only ever spreads from
// the ring the pass before it claimed, so the rings are kept as lists, each
// walked in scan order.
void growTownAreas() {
  const int w = aiMapWidth(), h = aiMapHeight();
  noteRangeTablesWrittenEverywhere();
  std::vector<Hex> ring;
  for (int x = 1; x <= w; ++x) {
    for (int y = 1; y <= h; ++y) {
      if (game.HexLandscape[x][y] != kUrban || game.HexPopulation[x][y] <= 0) continue;
      game.HexRangeCost[x][y] = 1;
      const int32_t a = newArea(x, y);
      ai.AreaLandmass.at(a) = ai.HexLandmass[x][y];
      ai.AreaValue.at(a) = game.HexPopulation[x][y];
      game.HexArea[x][y] = int16_t(std::min<int32_t>(a, INT16_MAX));
      ai.HexAreaInfluence[x][y] = 100;
      ring.push_back({int16_t(x), int16_t(y)});
    }
  }

  std::vector<Hex> next;
  for (int p = 1; p <= passLimit() && !ring.empty(); ++p) {
    next.clear();
    for (const Hex& s : ring) {
      for (int d = 1; d <= kHexSides; ++d) {
        HexXY n;
        if (!neighbour(s.x, s.y, d, n) || game.HexArea[n.x][n.y] != 0) continue;
        if (blocksSpread(s.x, s.y, n.x, n.y)) continue;
        const int32_t v = floorToInt(ai.HexAreaInfluence[s.x][s.y] * influenceFactor(n.x, n.y));
        if (v <= ai.HexAreaInfluence[n.x][n.y]) continue;
        game.HexRangeCost[n.x][n.y] = int16_t(p + 1);
        ai.HexAreaInfluence[n.x][n.y] = v;
        game.HexArea[n.x][n.y] = game.HexArea[s.x][s.y];
        next.push_back({int16_t(n.x), int16_t(n.y)});
      }
    }
    std::sort(next.begin(), next.end(), scanOrder);
    ring.swap(next);
  }
}

// The land hexes of the owner that a pocket started at (x, y) can take in:
// the ones joined to it through such hexes. No other hex can ever join.
std::vector<Hex> pocketReach(int x, int y) {
  const int32_t owner = game.HexOwner[x][y];
  const auto joins = [owner](int hx, int hy) {
    return isOpenLand(hx, hy) && game.HexOwner[hx][hy] == owner && game.HexArea[hx][hy] == 0;
  };
  std::vector<Hex> reach;
  static HexTable<uint8_t> seen;
  for (auto& column : seen) column.fill(0);
  std::deque<Hex> queue{{int16_t(x), int16_t(y)}};
  seen[x][y] = 1;
  while (!queue.empty()) {
    const Hex s = queue.front();
    queue.pop_front();
    for (int d = 1; d <= kHexSides; ++d) {
      HexXY n;
      if (!neighbour(s.x, s.y, d, n) || seen[n.x][n.y] || !joins(n.x, n.y)) continue;
      seen[n.x][n.y] = 1;
      reach.push_back({int16_t(n.x), int16_t(n.y)});
      queue.push_back({int16_t(n.x), int16_t(n.y)});
    }
  }
  std::sort(reach.begin(), reach.end(), scanOrder);
  return reach;
}

void growPocket(int x, int y, int16_t a) {
  std::vector<Hex> open = pocketReach(x, y);
  for (int pass = 1; pass <= passLimit() && !open.empty(); ++pass) {
    bool changed = false;
    for (const Hex& h : open) {
      for (int d = 1; d <= kHexSides; ++d) {
        HexXY n;
        if (!neighbour(h.x, h.y, d, n) || game.HexArea[n.x][n.y] != a) continue;
        game.HexArea[h.x][h.y] = a;
        ai.HexAreaInfluence[h.x][h.y] = 100;
        changed = true;
        break;
      }
    }
    std::erase_if(open, [a](const Hex& h) { return game.HexArea[h.x][h.y] == a; });
    if (!changed) break;
  }
}

void makePockets() {
  const int w = aiMapWidth(), h = aiMapHeight();
  const int32_t value = roundHalfEven(game.GameEndPop / 50.0);
  for (int x = 1; x <= w; ++x) {
    for (int y = 1; y <= h; ++y) {
      if (!isOpenLand(x, y) || game.HexArea[x][y] != 0 || game.HexUnit[x][y][1] <= 0) continue;
      const int32_t a = newArea(x, y);
      ai.AreaSide.at(a) = game.HexOwner[x][y] == game.CurrentRegime ? 1 : 2;
      game.HexName[x][y] = "Pocket " + numberText(a);
      ai.AreaValue.at(a) = value;
      const int16_t tag = int16_t(std::min<int32_t>(a, INT16_MAX));
      game.HexArea[x][y] = tag;
      ai.HexAreaInfluence[x][y] = 100;
      growPocket(x, y, tag);
    }
  }
}

// Hex sides between areas, seen from both of their hexes.
void countContacts() {
  const int w = aiMapWidth(), h = aiMapHeight();
  for (int x = 1; x <= w; ++x) {
    for (int y = 1; y <= h; ++y) {
      const int a = game.HexArea[x][y];
      const bool sSea = isSeaHex(x, y);
      for (int d = 1; d <= kHexSides; ++d) {
        HexXY n;
        if (!neighbour(x, y, d, n)) continue;
        const int b = game.HexArea[n.x][n.y];
        if (b == 0 || b == a) continue;
        const bool nSea = isSeaHex(n.x, n.y);
        if (!sSea && !nSea) {
          ai.AreaAdjLand.bump(a, b);
          ai.AreaAdjLand.bump(b, a);
        } else if (sSea && nSea) {
          ai.AreaAdjSea.bump(a, b);
        } else if (sSea) {
          ai.AreaAdjCoast.bump(a, b);
        }
      }
    }
  }
}

// Each area's value becomes the mean of its own and its land neighbours',
// area by area, so later areas see the means of earlier ones. The neighbours
// are summed in the order of their numbers.
void averageValues() {
  for (int a = 1; a <= ai.AreaCount; ++a) {
    double sum = ai.AreaValue[a];
    int count = 1;
    for (const AreaContacts::Contact& c : ai.AreaAdjLand.touching(a)) {
      if (c.area < 1 || c.area > ai.AreaCount || c.count <= 0) continue;
      sum += ai.AreaValue[c.area];
      ++count;
    }
    ai.AreaValue.at(a) = floorToInt(sum / count);
  }
}

}  // namespace

void buildAreas() {
  findLandmasses();
  growTownAreas();
  makePockets();
  if (ai.AreaCount > ai.AreaAdjLand.size()) {
    for (AreaContacts* m : {&ai.AreaAdjLand, &ai.AreaAdjSea, &ai.AreaAdjCoast}) m->reset(ai.AreaCount);
  }
  countContacts();
  averageValues();
  // Least borders crossed on a way of at least one step from each area to
  // each other, worked out as the turn asks for them.
  const int room = std::max(ai.AreaCount, ai.AreaAdjLand.size());
  ai.AreaDistLand.reset(room);
  ai.AreaDistLand.follow(ai.AreaAdjLand, ai.AreaCount);
  ai.AreaDistSea.reset(room);
  ai.AreaDistSea.follow(ai.AreaAdjSea, ai.AreaCount);
}
