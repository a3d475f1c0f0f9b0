#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "map_view/map_drawing.h"

namespace {

// The outline stamped on a hex is the six lines through its corners that a
// painter draws, pixel for pixel, wherever the hex lies, also where the
// picture's edges cut it.
TEST(HexOutline, IsThePaintersPolylineAtEveryPlace) {
  QImage background(100, 80, QImage::Format_RGB32);
  for (int y = 0; y < background.height(); ++y)
    for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(x * 2, y * 3, 90));
  for (int left = -43; left <= 100; ++left) {
    for (int top = -41; top <= 80; ++top) {
      QImage stamped = background.copy();
      {
        MapCanvas canvas(stamped);
        drawHexOutline(canvas, left, top);
      }
      QImage painted = background.copy();
      {
        QPainter painter(&painted);
        painter.setPen(QColor::fromRgb(kGridColour));
        const int px = left + 21, py = top + 20, right = left + 42;
        const QPoint outline[] = {{left, py - 10}, {left, py + 10}, {px, py + 20}, {right, py + 10},
                                  {right, py - 10}, {px, py - 20}, {left, py - 10}};
        painter.drawPolyline(outline, 7);
      }
      ASSERT_TRUE(stamped == painted) << "at " << left << "," << top;
    }
  }
}

// A whole-map redraw walks only the columns and rows of the view: every hex
// that a view lets through lies in them, at any scroll position.
TEST(HexesInView, TheSpansHoldEveryHexInView) {
  for (const int scroll : {0, 1, 20, 21, 41, 42, 63, 64, 100, 631, 2622, 3312}) {
    const HexSpan columns = columnsInView(scroll);
    const HexSpan rows = rowsInView(scroll);
    for (int x = 1; x <= 100; ++x) {
      for (int y = 1; y <= 100; ++y) {
        if (mapHexInView(x, y, scroll, 0)) EXPECT_TRUE(x >= columns.first && x <= columns.last) << x << " at " << scroll;
        if (mapHexInView(x, y, 0, scroll)) EXPECT_TRUE(y >= rows.first && y <= rows.last) << y << " at " << scroll;
      }
    }
  }
}

}  // namespace
