#pragma once
// Drawing one hex of the map with everything on it into the map picture.

#include <QImage>

// Whether hex (x, y) lies within one hex of the view at the scroll positions
// (scrollX, scrollY); a hex further out is not drawn.
bool mapHexInView(int x, int y, int scrollX, int scrollY);

// Draws hex (x, y) with its ground, the counters of its stack (front to back
// by the selected slot), the supply marks of an own town, the grid and the
// overlays the player switched on. Nothing for a hex outside the view or the
// tables.
void drawMapHex(QImage& picture, int x, int y, int scrollX, int scrollY);
