#pragma once
// What the regime whose turn it is can see (HexVisible) and what it has
// explored (its layer of HexExplored), from its territory and the
// reconnaissance of its units.

// Rebuilds HexVisible for the whole map and adds to the current regime's
// explored hexes; leaves the range overlay reset without redrawing.
void calcFog();
