#pragma once
// The map editor's region fill: a whole stretch of land of one owner changes
// hands in one go.

#include <cstdint>

// From the selected hex (SelX, SelY), whatever x and y say: every hex joined
// to it through land hexes of the same owner takes the regime of the
// "Regime#:" box (99, or no valid number, makes them neutral); the map is
// redrawn. The spread runs sixty sweeps over the map in walk order, so a
// region that winds back against that order further than that is filled only
// in part.
void fillOwnerRegion(int32_t x, int32_t y);
