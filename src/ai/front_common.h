#pragma once
// What the front steps share: the work map's 16-bit cells, the redraw flag of
// the range routines, and a running best among candidates.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ai/decision_tests.h"
#include "state/game_state.h"

// Work values are 16-bit; a sum beyond that is held at the bound.
inline int16_t workCell(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}
inline void setWorkValue(int32_t x, int32_t y, int64_t v) { game.HexWorkValue[x][y] = workCell(v); }

// The range routines draw only while the computer's moves are shown.
inline bool rangeNoRedraw() { return negateBool(game.ShowAIMoves ? kFlagTrue : kFlagFalse) != kFlagFalse; }

// The best of a run of candidates: the highest score, the first met among
// equals, whatever its sign (as the head of the shared sort list would be).
struct BestCandidate {
  bool found = false;
  int32_t x = 0, y = 0;
  int64_t score = 0;
  void offer(int32_t cx, int32_t cy, int64_t s) {
    if (found && s <= score) return;
    found = true;
    x = cx;
    y = cy;
    score = s;
  }
};

// Whether a front number names a row of the front tables.
bool isFrontNumber(int32_t front);
