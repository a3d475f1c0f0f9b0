#pragma once
// The phases of the random scenario generator, in the order it runs them:
// land with each island's towns, then for each regime its start town and
// forces, then areas and roads. They share the town names and the state of the
// start-town search. Every draw comes from the game's generator, in a fixed
// order, so that the same seed and settings give the same scenario.

#include <array>
#include <cstdint>
#include <string>

#include "state/game_state.h"

// The hundred town names of random maps; a name is given once per scenario.
class TownNames {
public:
  static constexpr int kCount = 100;
  static const std::array<const char*, kCount + 1>& names();  // 1..100

  // Draws names until the hex has one; an unused name that is drawn is given,
  // replacing any the hex had.
  void nameTown(int32_t x, int32_t y);
  bool used(int i) const { return used_[static_cast<std::size_t>(i)]; }

private:
  std::array<bool, kCount + 1> used_{};
};

// Every hex but the map's outer ring, x outer, y inner: only the inner area is
// ever grown or given towns, so the outer ring stays sea.
template <typename Visit>
inline void forInnerArea(Visit visit) {
  for (int32_t x = 2; x <= game.MapWidth - 1; ++x)
    for (int32_t y = 2; y <= game.MapHeight - 1; ++y) visit(x, y);
}

// Islands and growth waves of a map size and land share.
int32_t islandCount(double mapSize, double landShare);
int32_t waveCount(double mapSize, double landShare);

// Sizes the map to the rounded size, makes it sea and grows the islands, each
// followed by its coastal and its inland town.
void makeRandomLand(double mapSize, double landShare, TownNames& names);

// The two towns of the island whose growth marks HexWorkValue holds.
void placeIslandTowns(TownNames& names);

// Candidates drawn in all before the search gives up; past the first 5000
// any landscape is taken.
inline constexpr int64_t kStartTownDrawLimit = 200000;

// The search for the regimes' start towns, one regime after another.
struct StartTownSearch {
  bool fromClock = false;  // each regime's search seeded from the clock
  int32_t seed = 0;        // otherwise from this number
  int64_t draws = 0;       // candidates drawn so far, over all regimes
  int64_t drawLimit = kStartTownDrawLimit;
  std::array<HexXY, kMaxRegimes + 1> start{};
};

// Seeds the generator, finds regime k's start town and makes it. Returns the
// town, or (0, 0) after a message when the map has no room for it.
HexXY placeStartTown(int32_t regime, StartTownSearch& search, TownNames& names);

// The headquarters and formations of a regime at its start town. False when
// no unit record or SHQ slot was free.
bool giveStartingForces(int32_t regime, int32_t x, int32_t y);

// The areas of the towns, whose touching pairs are joined by roads. Areas are
// numbered in the order of the map walk; adjLand(a, b) is true when they touch.
struct TownAreas {
  static constexpr int kMax = 100;
  int32_t count = 0;
  std::array<HexXY, kMax + 1> town{};
  std::array<std::array<bool, kMax + 1>, kMax + 1> adjLand{};
};

// Divides the land into one area per town (HexArea), growing over land from
// the towns until the areas meet.
TownAreas divideIntoAreas();

// The cheapest path over land from one town to another, in the range overlay;
// true when it has fewer than 20 hexes.
bool searchRoad(HexXY from, HexXY to);

// Joins every pair of touching towns by a road where the search finds one.
void makeRandomRoads();
