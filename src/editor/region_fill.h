#pragma once
// The map editor's region fill: a whole stretch of land of one owner changes
// hands in one go.

#include <cstdint>

// From the selected hex (SelX, SelY), whatever x and y say: every hex joined
// to it through land hexes of the same owner takes the regime of the
// "Regime#:" box (99 makes them neutral); the map is redrawn. Without a valid
// number in the box it says so and paints nothing.
void fillOwnerRegion(int32_t x, int32_t y);
