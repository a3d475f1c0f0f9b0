#pragma once
// Small maps for the computer player's tests, drawn as lines of text: one line
// per row (the first line is y = 1), one character per hex (the first
// character is x = 1):
//
//   ~  sea            ^  mountain
//   .  neutral plains *  neutral town
//   1..9  plains of regime 1..9
//   A..I  town of regime 1..9 (A is regime 1's)
//   f, s  neutral forest, swamp
//
// Towns have population 1000 and are named after their hex ("X3Y4") unless a
// test says otherwise. Every regime the map names is in play, all at war with
// each other; regime 1 is a computer regime and the one whose turn it is. The
// victory population is 1000.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

void buildAiMap(const std::vector<std::string>& rows);

// The town's name as the builder gives it.
std::string aiTownName(int x, int y);

// A land formation of a regime whose strength (mode 3) is `strength`, 0..99,
// in the first free stack slot of (x, y). Readiness and experience 100, no
// officer, no headquarters. Returns its number.
int32_t placeAiFormation(int32_t regime, int x, int y, int32_t strength = 10);

// A tactical headquarters of a regime, strength 0.
int32_t placeAiTHQ(int32_t regime, int x, int y);

// A fleet of warships of a regime.
int32_t placeAiFleet(int32_t regime, int x, int y);

// An air wing of fighters of a regime.
int32_t placeAiWing(int32_t regime, int x, int y);

// A strategic headquarters of a regime in its SHQ slot, strength 0, named
// "SHQ <slot>".
int32_t placeAiSHQ(int32_t regime, int x, int y, int32_t slot);

// Pool slot `poolSlot` of regime 1's SHQ slot `shqSlot`.
void setAiPool(int32_t shqSlot, int32_t poolSlot, int32_t type, int32_t qty);

// The type the placed land formations are made of: rifles with soft attack
// and soft defence 250 a troop, so that q troops are worth q with the default
// unit divider.
int32_t aiRifles();

// Rows for buildAiMap: regimes round random seed hexes, a tenth of the land
// neutral; of every hundred hexes about `sea` are sea, `mountains` mountains
// and `towns` towns.
struct RandomTerrain {
  int sea, mountains, towns;
};
std::vector<std::string> randomAiRows(std::mt19937& rng, int W, int H, int regimes, RandomTerrain share);

// A random map for the computer player: regimes round seed hexes with some
// neutral land; sea, mountains, forest, swamp and towns scattered; units of
// every kind and regime with moves left. Every hex is in sight.
void buildRandomAiMap(std::mt19937& rng);

// A random map as buildRandomAiMap makes it, analysed up to its fronts and
// with its units assigned to them, the screen kept quiet.
void buildRandomAiFronts(std::mt19937& rng);

// The computer player's analysis up to its fronts, as a turn begins it:
// cleared maps, areas, area strengths, fronts.
void analyseToFronts();

// Regime 1's town faces regime 2's to the north-east and regime 3's to the
// south-east, each town of 1000 people: fronts 1 and 2.
extern const std::vector<std::string> kTwoNeighbours;
