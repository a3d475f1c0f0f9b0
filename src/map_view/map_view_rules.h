#pragma once
// The map view's rules: which hex lies under a pixel of the whole map.

#include "state/hex_geometry.h"

// The hex under pixel (mx, my) of the whole map picture (the scroll positions
// already added); 0 for a coordinate off the map in play.
HexXY hexAtMapPixel(int mx, int my);
