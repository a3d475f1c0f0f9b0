#pragma once
// The map view's rules: which hex lies under a pixel of the whole map, and
// the range overlay a whole-map redraw starts from.

#include "state/hex_geometry.h"

// The hex under pixel (mx, my) of the whole map picture (the scroll positions
// already added); 0 for a coordinate off the map in play.
HexXY hexAtMapPixel(int mx, int my);

// A whole-map redraw shows no stale reach: every hex of the map goes back to
// out of reach, unless an order that shows its reach over the map is pending
// (move, interdiction, strategic bombing, airlift, air supply).
void clearRangeForRedraw();
