/*
 * Works out what the current regime sees in two stages. First, its own hexes and the hexes its
 * units stand on are seen. Then each theater's summed reconnaissance strength spreads outward in
 * up to eleven sweeps, and a hex passes its strength on only while that strength meets a need that
 * grows with the square of its distance. The three theater tables are static and cleared on every
 * call; HexVisible is the one table the theaters share. Explored hexes are then marked from the
 * result.
 */
#include "turn/fog_of_war.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/type_attributes.h"
#include "turn/range_overlay.h"

namespace {

constexpr int32_t kSeen = 1;
constexpr int32_t kSeenWithoutFog = 3;
constexpr int32_t kLastSweep = 10;  // sight ends eleven hexes from a unit

// Theaters in the order the sweeps spread them.
constexpr std::array<int32_t, 3> kSweepOrder{kNaval, kLand, kAir};

struct ReconMaps {
  HexTable<int64_t> strength[3];
  HexTable<int32_t> distance[3];
};

int64_t slotRecon(int32_t unit, int slot) {
  const int32_t qty = slotQty(unit, slot);
  if (qty <= 0) return 0;
  return int64_t(typeAttr(slotType(unit, slot), Attr::ReconCap)) * qty;
}

// Each product fits 64 bits; their sum, and a stack's, may not.
int64_t unitRecon(int32_t u) {
  // Starting at 1 lets a unit with no reconnaissance troops still meet the need of 1 in the first
  // sweep, so sight can spread from its own hex.
  int64_t recon = 1;
  for (int slot = 1; slot <= kTroopSlots; ++slot) recon = saturatingAdd(recon, slotRecon(u, slot));
  return recon;
}

// Whether this theater's sight may spread from s into n. Fleets spread from the sea, or from an
// own hex into the sea. Land forces spread from any non-sea hex. Air spreads anywhere.
bool stepSuits(int32_t theater, HexXY s, HexXY n) {
  const bool seaS = game.HexLandscape[s.x][s.y] == kSea;
  const bool seaN = game.HexLandscape[n.x][n.y] == kSea;
  switch (theater) {
    case kNaval:
      // A fleet in port looks out to sea, not inland.
      return seaS || (seaN && game.HexOwner[s.x][s.y] == game.CurrentRegime);
    case kLand: return !seaS;
    default: return true;
  }
}

}  // namespace

void calcFog() {
  const int32_t w = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t h = std::clamp(game.MapHeight, 0, kMaxMap);
  const int32_t cr = game.CurrentRegime;
  const bool exploredLayer = cr >= 0 && cr <= kMaxRegimes;
  const bool fogOfWar = game.FogOfWar == 1;
  const bool fogOfExploration = game.FogOfExploration == 1;

  static ReconMaps maps;  // large; one calculation at a time
  for (int32_t t = 0; t < 3; ++t) {
    // Whole columns 0..w are cleared, rows past the map included, because the static tables still
    // hold the previous call's values.
    for (int32_t x = 0; x <= w; ++x) {
      std::fill(maps.strength[t][x].begin(), maps.strength[t][x].end(), 0);
      std::fill(maps.distance[t][x].begin(), maps.distance[t][x].end(), -1);
    }
  }

  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) {
      // Without fog of war every hex starts fully seen. Without fog of exploration the whole map
      // counts as explored at once.
      game.HexVisible[x][y] = fogOfWar ? 0 : kSeenWithoutFog;
      if (!fogOfExploration && exploredLayer) game.HexExplored[x][y][cr] = 1;
    }
  }

  if (fogOfWar || fogOfExploration) {
    for (int32_t x = 1; x <= w; ++x) {
      for (int32_t y = 1; y <= h; ++y) {
        if (game.HexOwner[x][y] == cr && game.HexVisible[x][y] == 0) game.HexVisible[x][y] = kSeen;
        const int32_t first = game.HexUnit[x][y][1];
        // Only a stack whose first slot holds an own unit counts; every unit in it then adds to
        // its theater's strength at distance 0.
        if (!isUnit(first) || game.UnitRegime[first] != cr) continue;
        for (int32_t s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[x][y][s];
          if (!isUnit(u)) continue;
          const int32_t t = game.UnitTheater[u];
          if (t < 0 || t > 2) continue;
          maps.strength[t][x][y] = saturatingAdd(maps.strength[t][x][y], unitRecon(u));
          maps.distance[t][x][y] = 0;
        }
        game.HexVisible[x][y] = kSeen;
      }
    }

    const double perHex = engineVar(Ev::ReconPointsPerHex);
    for (int32_t k = 0; k <= kLastSweep; ++k) {
      // For example, with 10 points per hex, a hex at distance 2 needs 10 * 3 * 3 / 2 = 45
      // strength to pass sight on.
      const double farNeed = perHex * (k + 1) * (k + 1) / 2.0;
      for (int32_t x = 1; x <= w; ++x) {
        for (int32_t y = 1; y <= h; ++y) {
          for (int32_t t : kSweepOrder) {
            // Each sweep handles only the hexes reached by the one before; the hexes it reaches
            // get k + 1 and wait for the next sweep.
            if (maps.distance[t][x][y] != k) continue;
            // Land reconnaissance runs through own territory as if from a unit's hex.
            const bool near = k == 0 || (t == kLand && game.HexOwner[x][y] == cr);
            const double needed = near ? 1.0 : farNeed;
            const int64_t strength = maps.strength[t][x][y];
            if (double(strength) < needed) continue;
            for (int32_t d = 1; d <= kHexSides; ++d) {
              const HexXY n = getHexNeighbour(x, y, d);
              if (n.x == 0 || n.y == 0) continue;
              // Strength passes on undiminished, so a neighbour is taken only by a stronger
              // source, which may overwrite a shorter distance set by a weaker one.
              if (!stepSuits(t, {x, y}, n) || strength <= maps.strength[t][n.x][n.y]) continue;
              maps.strength[t][n.x][n.y] = strength;
              maps.distance[t][n.x][n.y] = k + 1;
              game.HexVisible[n.x][n.y] = kSeen;
            }
          }
        }
      }
    }
  }

  for (int32_t x = 1; x <= w; ++x) {
    for (int32_t y = 1; y <= h; ++y) {
      game.HexRangeCost[x][y] = kRangeUnreachable;
      game.HexWorkMark[x][y] = 0;
    }
  }

  if (fogOfExploration && exploredLayer) {
    for (int32_t x = 1; x <= w; ++x) {
      for (int32_t y = 1; y <= h; ++y) {
        // A hex is explored if it is seen now or if it borders the regime's territory.
        bool explored = game.HexVisible[x][y] > 0;
        for (int32_t d = 1; d <= kHexSides && !explored; ++d) {
          const HexXY n = getHexNeighbour(x, y, d);
          if (n.x != 0 && n.y != 0 && game.HexOwner[n.x][n.y] == cr) explored = true;
        }
        if (explored) game.HexExplored[x][y][cr] = 1;
      }
    }
  }
}
