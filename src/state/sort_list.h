#pragma once
// One shared list of up to 1000 candidates (two identifiers and a score) kept
// in descending order of score: game.SortItemA, SortItemB, SortScore and
// SortCount. Whoever uses it clears it, fills it and reads it before anyone
// else touches it.

#include <cstdint>

void clearSortList();

// Inserts a candidate after those of equal or higher score; each entry it
// displaces moves down behind its own equals, and what is pushed past the
// last position falls off. Position 1 holds the best candidate since the last
// clear (the first added among equals). Callers skip positions whose first
// identifier is 0: a candidate that beats no stored score is dropped while
// the count still grows.
void addToSortList(int32_t a, int32_t b, int32_t score);
