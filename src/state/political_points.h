#pragma once
// Paying political points.

#include <cstdint>

// Takes a price from a regime's political points. A price below 0 (from a
// file or the rule editor) is charged as 0, so that no purchase pays the
// buyer, and the points stop at the lowest value they can hold instead of
// wrapping. A regime outside the tables pays nothing.
void payPoliticalPoints(int32_t regime, int64_t price);
