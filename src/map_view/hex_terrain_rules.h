#pragma once
// Which sprites make up the ground of a hex, bottom to top: base, decoration,
// rivers, roads, fringes, entrenchments, selection.

#include <array>
#include <cstdint>

struct HexTerrainLayers {
  static constexpr int kCapacity = 40;
  std::array<int32_t, kCapacity> sprite{};
  int count = 0;
  void add(int32_t s) {
    if (count < kCapacity) sprite[count++] = s;
  }
};

// The layers of hex (x, y) for the map picture (target 1) or the panel's hex
// picture (target 2; any other target gets the same layers but no selection
// mark). highlight 1 takes the highlighted base. No layers for a hex outside
// the tables. An owner outside the regime tables (the editor's neutral 99
// from an old file) draws as neutral.
HexTerrainLayers hexTerrainLayers(int x, int y, int highlight, int target);

// The town picture for a population, by the engine variables' thresholds; 0
// for no people.
int32_t townSprite(int32_t population);
