/*
 * Deducts a price from a regime's points: the price is raised to at least 0, then subtracted with
 * saturation.
 */
#include "state/political_points.h"

#include <algorithm>

#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"

void payPoliticalPoints(int32_t regime, int64_t price) {
  if (!isRegimeIndex(regime)) return;
  int32_t& points = game.RegimePP[regime];
  points = saturateToInt32(saturatingAdd(points, -std::max<int64_t>(price, 0)));
}
