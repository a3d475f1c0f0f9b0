#pragma once
// The colour-keyed copy through which every sprite is drawn, and the ground of
// a hex: base, decoration, rivers, roads, fringes, entrenchments, selection.

#include <QImage>

#include <cstdint>

// Copies the top-left width x height pixels of source to (left, top) of
// destination, leaving out every pixel of the key colour so that what lies
// below shows through. The key is a colour value 0x00BBGGRR (0 black, 0xFFFF00
// the cyan of the editor's views). The arguments in the places of the
// destination's width and height and of the source position are not used:
// the copy always starts at the source's top-left corner. A null source draws
// nothing.
void transBlt(QImage& destination, int left, int top, int unusedWidth, int unusedHeight, const QImage& source,
              int unusedSourceLeft, int unusedSourceTop, int width, int height, std::uint32_t key);

// Draws the ground of hex (x, y) into the 43 x 41 cell at (left, top) of the
// map picture (target 1) or of the panel's hex picture (target 2); other
// targets draw nothing. highlight 1 takes the highlighted base. An owner of 99
// (the editor's neutral) is stored back as 0.
void drawHexTerrain(int x, int y, int left, int top, int highlight, int target);
