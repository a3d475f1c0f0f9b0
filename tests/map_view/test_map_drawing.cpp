#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstring>
#include <utility>
#include <vector>

#include "map_view/map_drawing.h"

namespace {

void paintOutline(QImage& picture, int left, int top) {
  QPainter painter(&picture);
  painter.setPen(QColor::fromRgb(kGridColour));
  const int px = left + 21, py = top + 20, right = left + 42;
  const QPoint outline[] = {{left, py - 10}, {left, py + 10}, {px, py + 20}, {right, py + 10},
                            {right, py - 10}, {px, py - 20}, {left, py - 10}};
  painter.drawPolyline(outline, 7);
}

QImage patterned(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 2 % 256, y * 3 % 256, 90));
  return picture;
}

// The outline stamped on a hex is the six lines through its corners that a
// painter draws, pixel for pixel, wherever the hex lies: wholly inside, cut
// by one edge or two by any amount, and wholly off the picture, also in
// pictures smaller than a hex.
TEST(HexOutline, IsThePaintersPolylineAtEveryPlace) {
  for (const auto [width, height] : {std::pair{100, 80}, std::pair{30, 20}, std::pair{43, 41}}) {
    const QImage background = patterned(width, height);
    for (int left = -48; left <= width + 5; ++left) {
      for (int top = -46; top <= height + 5; ++top) {
        QImage stamped = background.copy();
        {
          MapCanvas canvas(stamped);
          drawHexOutline(canvas, left, top);
        }
        QImage painted = background.copy();
        paintOutline(painted, left, top);
        ASSERT_TRUE(stamped == painted) << "at " << left << "," << top << " in " << width << " x " << height;
      }
    }
  }
}

// Where an edge cuts a hex decides the outline's pixels, not how large the
// picture is: in the map picture every place near its edges and corners gives
// the painter's pixels, round the hex and a little beyond.
TEST(HexOutline, IsThePaintersPolylineNearTheEdgesOfTheMapPicture) {
  constexpr int width = 958, height = 448, around = 3;
  const QImage background = patterned(width, height);
  QImage stamped = background.copy();
  QImage painted = background.copy();
  std::vector<int> lefts{400, 517}, tops{200, 301};
  for (int i = -45; i <= 45; ++i) {
    lefts.push_back(i);
    lefts.push_back(width - 43 + i);
  }
  for (int i = -43; i <= 43; ++i) {
    tops.push_back(i);
    tops.push_back(height - 41 + i);
  }
  const auto row = [](QImage& picture, int y, int x) { return reinterpret_cast<QRgb*>(picture.scanLine(y)) + x; };
  for (const int left : lefts) {
    for (const int top : tops) {
      {
        MapCanvas canvas(stamped);
        drawHexOutline(canvas, left, top);
      }
      paintOutline(painted, left, top);
      const QRect box = QRect(left - around, top - around, 43 + 2 * around, 41 + 2 * around) & background.rect();
      if (box.isEmpty()) continue;
      const std::size_t bytes = std::size_t(box.width()) * sizeof(QRgb);
      for (int y = box.top(); y <= box.bottom(); ++y) {
        ASSERT_EQ(std::memcmp(row(stamped, y, box.left()), row(painted, y, box.left()), bytes), 0)
            << "row " << y << " of the hex at " << left << "," << top;
        const QRgb* const original = reinterpret_cast<const QRgb*>(background.constScanLine(y)) + box.left();
        std::memcpy(row(stamped, y, box.left()), original, bytes);
        std::memcpy(row(painted, y, box.left()), original, bytes);
      }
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
