#pragma once
// The range overlay: what the unit of the pending order can reach, at what
// cost and by which route. The movement fill, the supply fill and the fog of
// war all write the same tables in the game state (HexRangeCost, HexRangeStep,
// HexRangePath, the supply legs and ports, HexWorkMark).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/game_state.h"

// Costs in the overlay. Every reader treats kRangeUnreachable or more as out of reach.
inline constexpr int32_t kRangeUnreachable = 999;
inline constexpr int32_t kRangeShoreMark = 9999;  // unreachable land or sea next to a fleet's water

// Resets cost, work mark, legs and ports on the whole map; step and route stay.
// Unless noRedraw, the hexes that were highlighted are drawn again.
void clearRange(bool noRedraw);

// Fills the overlay for the unit at (OrderHexX, OrderHexY, OrderHexSlot) under
// the pending air order flags. Unless noRedraw, the reached hexes are drawn.
void calcMoveRange(bool noRedraw);

// Shared by both fills: every map hex to cost 999 and step 999 with an empty
// route.
void resetRangeRoutes();

// Whoever writes route entries outside the movement fill (a road search, say)
// names the box it wrote, and the last entry it may have set in it (every
// entry unless said), so the next reset clears them. The notes go into
// game.RangeWritten, beside the tables.
void noteRouteEntriesWritten(const RouteBox& box);
void noteRouteEntriesWritten(const RouteBox& box, int32_t lastEntry);

// Whoever writes cost, step, work mark, legs or ports names the box it wrote
// (or the whole map), so that clearRange and the route reset, which sweep
// only what was written since they last ran, leave nothing behind. Writing
// what the resets leave (out of reach, 0) needs no note.
void noteRangeTablesWritten(const RouteBox& box);
void noteRangeTablesWrittenEverywhere();
// The part of the map where those tables may differ from what clearRange
// leaves, and where the step may differ from out of reach.
RouteBox rangeTablesWritten();
RouteBox rangeStepsWritten();

// The overlay as a new game starts it: every hex of the tables out of reach
// with an empty route, no legs or ports, and nothing noted as written.
void clearRangeOverlay();

// The hexes of a fill's box that the next pass can expand. A pass expands
// the hexes of the box whose step equals the pass, and a pass hands out only
// the step after it: so when a pass begins, exactly the hexes of the box that
// the pass before took have its step (the origin for the first), except on
// the pass numbered kRangeUnreachable, the step of every hex not reached,
// which must look at the whole box. The fills
// visit those alone, in the order of the scan over the box (x outer, y
// inner), and test each as the scan would; a hex taken again before its turn
// has the next step by then and is passed over, as in the scan. So the passes
// expand the same hexes in the same order, without rescanning the box.
class PassFrontier {
public:
  PassFrontier(const RouteBox& box, int32_t originX, int32_t originY);

  // A hex taken in this pass.
  void taken(int32_t x, int32_t y) {
    if (x < box_.minX || x > box_.maxX || y < box_.minY || y > box_.maxY) return;
    const int32_t row = y - box_.minY;
    uint64_t& word = next_[std::size_t(x - box_.minX) * words_ + std::size_t(row / 64)];
    const uint64_t bit = uint64_t(1) << (row % 64);
    nextCount_ += (word & bit) == 0;
    word |= bit;
  }
  // Ends a pass; the hexes to visit in the next one, in scan order.
  void nextPass();
  bool empty() const { return currentCount_ == 0; }

  // The set is kept as one bit per hex of the box, column by column, so the
  // visit runs x outer and y inner, each hex once.
  template <class Visit>
  void forEach(Visit visit) const {
    if (currentCount_ == 0) return;
    const int32_t columns = box_.maxX - box_.minX + 1;
    for (int32_t c = 0; c < columns; ++c) {
      for (std::size_t w = 0; w < words_; ++w) {
        uint64_t bits = current_[std::size_t(c) * words_ + w];
        while (bits != 0) {
          const int32_t row = int32_t(w * 64) + std::countr_zero(bits);
          bits &= bits - 1;
          visit(box_.minX + c, box_.minY + row);
        }
      }
    }
  }

private:
  RouteBox box_;
  std::size_t words_ = 0;  // per column
  std::vector<uint64_t> current_;
  std::vector<uint64_t> next_;
  int32_t currentCount_ = 0;
  int32_t nextCount_ = 0;
};

// Turns a cost worked in 64 bits into what the 16-bit overlay can hold.
int16_t clampRangeCost(int64_t cost);
