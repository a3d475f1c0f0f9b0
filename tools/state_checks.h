#pragma once
// Soundness checks of the game state between two turns. Each names the first
// problem it finds, or returns an empty text when the state is whole.

#include <cstdint>
#include <string>
#include <vector>

// Every live unit stands in exactly one hex slot or is carried by exactly
// one live unit, never both; no free record stands anywhere.
std::string checkUnitPlaces();

// No stack holds units of two regimes, and every stack is filled from the
// bottom without gaps.
std::string checkStacks();

// Headquarters, cargo and officer links, and the regimes' command lists,
// name live records of the right kind.
std::string checkLinks();

// The fronts of the regime that has just played name fronts of its turn.
std::string checkFronts(int32_t regime);

// No negative troop, pool or supply quantity.
std::string checkQuantities();

// The counts stay within their tables, and every live record below its count.
std::string checkCounts();

// What one regime's turn must leave alone: the land and the troops of every
// regime at peace with it. Taken before a turn and compared after it.
struct PeaceWatch {
  std::vector<int32_t> owners;     // HexOwner, hex by hex
  std::vector<int32_t> regimes;    // UnitRegime, unit by unit
  std::vector<int32_t> troops;     // the four troop quantities, unit by unit
  std::vector<int32_t> relations;  // RegimeRelation, pair by pair
};
PeaceWatch watchPeace();

// During its turn `regime` took no hex of a regime at peace with it (before
// the turn and after it), and every unit of such a regime that stood on the
// map with troops is still there with no fewer troops in any slot.
std::string checkPeaceKept(const PeaceWatch& before, int32_t regime);

struct StateCheck {
  const char* name;
  std::string problem;
};

// All checks in order; the first failing one, or an empty problem.
StateCheck checkState(int32_t regimeJustPlayed);
