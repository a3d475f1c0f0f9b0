#pragma once
// The computer player's own tables: its view of the map (landmasses, areas and
// how they touch), the fronts of the turn and a few planning values. Like
// `game` they are global and every step reads and writes them directly; each
// computer turn clears them and rebuilds them for the regime that plays.
//
// What the rest of the game also touches stays in `game`: HexArea (a unit's
// move carries it onto a captured hex), the shared work maps HexRangeCost,
// HexWorkMark and HexWorkValue, and the computer player's fields of the unit
// record (its front, which the file saves, and the idle air wing mark).
//
// The area and front tables grow with what the map holds. Entries up to the
// sizes the game always had (100 areas, 1000 fronts) exist at all times, so a
// look-up there reads 0 as it always did; further rows appear as areas and
// fronts are made. What lies between pairs of areas grows no faster than the
// map either: contacts are kept for the pairs that touch, and distances row by
// row as the turn reads them, so a map of ten thousand towns needs no tables
// of a hundred million pairs.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/game_state.h"

inline constexpr int kBaseAreas = 100;
inline constexpr int kBaseFronts = 1000;
inline constexpr int16_t kNoWay = 999;  // an area that cannot be reached

// Which areas touch, at how many hex sides, kept only for the pairs that do:
// the table grows with the borders on the map, not with the square of its
// areas. Rows and columns run 0..size (row and column 0: hexes in no area);
// a pair that does not touch, or lies outside, reads 0.
class AreaContacts {
public:
  struct Contact {
    int32_t area;
    int16_t count;
  };
  // Room for areas 0..areas, no pair touching.
  void reset(int areas);
  int size() const { return size_; }
  int16_t operator()(int a, int b) const;
  // Writes are for areas inside the table only; 0 takes the pair out.
  void set(int a, int b, int16_t value);
  // Adds one, held at the top of the 16-bit range.
  void bump(int a, int b);
  // The areas that a touches, in ascending order, each with its count.
  const std::vector<Contact>& touching(int a) const;

private:
  bool inside(int a, int b) const { return a >= 0 && b >= 0 && a <= size_ && b <= size_; }
  int size_ = -1;
  std::vector<std::vector<Contact>> rows_;
};

// The least number of borders crossed on a way of at least one step from one
// area to another over the pairs that touch (kNoWay when there is none). A
// row is worked out by a breadth-first search when a step first reads it and
// kept for the turn, so only the rows a turn reads take room. Reads outside
// the areas, or before the table follows any contacts, give 0.
class AreaDistances {
public:
  // Room for areas 0..areas, nothing worked out.
  void reset(int areas);
  // Works rows out from the pairs that touch among areas 1..areas.
  void follow(const AreaContacts& contacts, int areas);
  int16_t operator()(int a, int b) const;
  // Writes one entry; the rest of its row is what a read would give.
  void set(int a, int b, int16_t value);

private:
  bool inside(int a, int b) const { return a >= 0 && b >= 0 && a <= size_ && b <= size_; }
  std::vector<int16_t>& row(int a) const;
  int size_ = -1;
  int areas_ = 0;
  std::vector<int32_t> firstWay_;  // where each area's ways begin in ways_
  std::vector<int32_t> ways_;
  mutable std::vector<std::vector<int16_t>> rows_;
  mutable std::vector<char> setByHand_;
  mutable size_t rowsKept_ = 0;
};

// A table indexed by area or front number from 0 upwards. It never shrinks;
// rows beyond its end read 0.
template <class T>
class GrowTable {
public:
  explicit GrowTable(int base) : rows_(size_t(base) + 1, T{}) {}
  T operator[](int i) const { return i >= 0 && size_t(i) < rows_.size() ? rows_[size_t(i)] : T{}; }
  // The row itself, made when it is not there yet.
  T& at(int i) {
    if (size_t(i) >= rows_.size()) rows_.resize(size_t(i) + 1, T{});
    return rows_[size_t(i)];
  }
  int last() const { return int(rows_.size()) - 1; }
  // Rows from..last() back to 0.
  void clearFrom(int from) {
    for (size_t i = size_t(from); i < rows_.size(); ++i) rows_[i] = T{};
  }

private:
  std::vector<T> rows_;
};

struct AiState {
  // ---- landmasses and areas of the map, as the playing regime sees it -----
  int32_t LandmassCount = 0;
  HexTable<int16_t> HexLandmass{};        // 0 = sea or mountain
  int32_t AreaCount = 0;
  HexTable<int32_t> HexAreaInfluence{};   // 100 at a town or in a pocket, falling away from a town

  GrowTable<int32_t> AreaX{kBaseAreas};  // the centre hex: the town, or a pocket's first hex
  GrowTable<int32_t> AreaY{kBaseAreas};
  GrowTable<int32_t> AreaValue{kBaseAreas};
  GrowTable<int32_t> AreaLandmass{kBaseAreas};     // a pocket keeps 0
  GrowTable<int32_t> AreaSide{kBaseAreas};         // 1 own, 2 another side's
  GrowTable<int32_t> AreaOwnStrength{kBaseAreas};
  // Entry 0 collects the strength of own units standing outside every area.
  GrowTable<int32_t> AreaTargetValue{kBaseAreas};
  GrowTable<int32_t> AreaImportance{kBaseAreas};
  // The unit number of the strategic headquarters whose zone holds the area
  // (row 0: hexes in no area, in no zone). The zone steps write it; every
  // regime's turn begins with it cleared, so no zone carries over.
  GrowTable<int32_t> AreaSHQ{kBaseAreas};

  // Hex sides between areas (row and column 0: hexes in no area).
  AreaContacts AreaAdjLand;   // 2 per land side, both ways
  AreaContacts AreaAdjSea;    // 1 per sea side, both ways
  AreaContacts AreaAdjCoast;  // sea hex's area first
  // Borders crossed between areas; kNoWay when there is no way.
  AreaDistances AreaDistLand;
  AreaDistances AreaDistSea;

  // ---- fronts of the turn -------------------------------------------------
  int32_t FrontCount = 0;
  GrowTable<int32_t> FrontOwnArea{kBaseFronts};
  GrowTable<int32_t> FrontEnemyArea{kBaseFronts};  // 0 = a garrison front
  // 0 garrison, 1 defensive, 2 even, 3 offensive, 4 full offensive; 99 marks
  // a front across the sea until the postures are set.
  GrowTable<int32_t> FrontPosture{kBaseFronts};
  GrowTable<int32_t> FrontNeed{kBaseFronts};           // per mille once assigned
  GrowTable<int32_t> FrontStrengthShare{kBaseFronts};  // per mille of the regime's strength
  GrowTable<int32_t> FrontStrengthSum{kBaseFronts};
  // Kept by the front operations, front by front.
  GrowTable<int32_t> FrontUnitShortfall{kBaseFronts};
  GrowTable<int32_t> FrontTargetCount{kBaseFronts};
  GrowTable<int32_t> FrontUnitCount{kBaseFronts};

  // ---- planning values ----------------------------------------------------
  double AiSupplyRatio = 0;
  int32_t AiMobileReserve = 0;
  Table2<int32_t, 2, 4> AiBestType{};  // [theater 0..2][class 1..4]
  Table2<double, 2, 4> AiClassNeed{};
  Table2<int32_t, 2, 4> AiClassShare{};
  Table<int32_t, kMaxSHQSlots> AiSHQInfantryWanted{};  // by SHQ slot
};

// The computer player's tables, allocated once and kept for the life of the
// program.
extern AiState& ai;
