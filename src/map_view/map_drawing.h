#pragma once
// Drawing one hex of the map with everything on it into the map picture.

#include <QImage>
#include <QPainter>

#include <optional>

// Whether hex (x, y) lies within one hex of the view at the scroll positions
// (scrollX, scrollY); a hex further out is not drawn.
bool mapHexInView(int x, int y, int scrollX, int scrollY);

// The columns and the rows that hold every hex mapHexInView lets through at
// scroll positions of 0 and more (a few beside them may not pass).
struct HexSpan {
  int first = 0;
  int last = 0;
};
HexSpan columnsInView(int scrollX);
HexSpan rowsInView(int scrollY);

// The colour of the hex outlines, "&H555555".
inline constexpr QRgb kGridColour = 0xFF555555u;

// What a redraw draws into: the picture, and one painter for the grid and
// the texts, opened at its first use and kept until the redraw ends. A
// painter opened for each hex cost a quarter of a whole view's redraw.
class MapCanvas {
public:
  explicit MapCanvas(QImage& picture) : picture_(picture) {}
  MapCanvas(const MapCanvas&) = delete;
  MapCanvas& operator=(const MapCanvas&) = delete;

  QImage& picture() { return picture_; }
  QPainter& painter() {
    if (!painter_) painter_.emplace(&picture_);
    return *painter_;
  }

private:
  QImage& picture_;
  std::optional<QPainter> painter_;
};

// The six lines round a hex whose sprite has its top-left corner at
// (left, top), in the outline colour, clipped to the picture: the pixels the
// painter's polyline through the hex's corners gives.
void drawHexOutline(MapCanvas& canvas, int left, int top);

// Draws hex (x, y) with its ground, the counters of its stack (front to back
// by the selected slot), the supply marks of an own town, the grid and the
// overlays the player switched on. Nothing for a hex outside the view or the
// tables.
void drawMapHex(MapCanvas& canvas, int x, int y, int scrollX, int scrollY);
