/*
 * Geometry and colour helpers for painting hex-cell sprites. Canvases start fully transparent, and
 * hex corners and sides come from a fixed corner table around (kCx, kCy). The side functions build
 * on hexCorner and sideNormal, and insideHex tests pixels against the same outline. toKeyed turns
 * a finished painting into the 24-bit key-coloured form the files use.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace defset {

QImage canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

QImage cellCanvas() { return canvas(kCellW, kCellH); }

void beginPainter(QPainter& p, QImage& img) {
  p.begin(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPointF hexCorner(int i, double inset) {
  static const QPointF corners[6] = {{21, 0}, {42, 10}, {42, 30}, {21, 40}, {0, 30}, {0, 10}};
  // The double modulo wraps any index, negative ones too, into 0..5: i = -1 gives 5 and i = 7
  // gives 1.
  const QPointF c = corners[((i % 6) + 6) % 6];
  const QPointF centre(kCx, kCy);
  const QPointF d = c - centre;
  const double len = std::hypot(d.x(), d.y());
  // Moves the corner along its line to the centre by inset pixels; the top corner (21, 0) lies 20
  // away, so inset 2 gives (21, 2).
  return c - d * (inset / len);
}

QPolygonF hexPolygon(double inset) {
  QPolygonF poly;
  for (int i = 0; i < 6; ++i) poly << hexCorner(i, inset);
  return poly;
}

// Side 1 runs from the upper-left corner (5) to the top (0), side 2 from the top to the
// upper-right corner (1), and so on clockwise.
QPointF sideStart(int k, double inset) {
  // Side k spans corners k + 4 and k + 5, so side 1 runs from corner 5 to corner 0. Both ends
  // shift along the side's normal rather than towards the centre, so the shifted side stays
  // parallel to the edge.
  return hexCorner(k + 4) - sideNormal(k) * inset;
}

QPointF sideEnd(int k, double inset) {
  const QPointF b = hexCorner(k + 5);
  return b - sideNormal(k) * inset;
}

QPointF sideMid(int k, double inset) {
  return (sideStart(k, inset) + sideEnd(k, inset)) / 2.0;
}

QPointF sideNormal(int k) {
  const QPointF m = (hexCorner(k + 4) + hexCorner(k + 5)) / 2.0 - QPointF(kCx, kCy);
  const double len = std::hypot(m.x(), m.y());
  return m / len;
}

bool insideHex(int x, int y) {
  // Rows 10..30 are full width. Towards the tips the half-width grows 2.1 pixels per row: row 0
  // keeps only x = 21, and row 5 allows |x - 21| up to 11.
  if (x < 0 || x > 42 || y < 0 || y > 40) return false;
  const double slope = 21.0 / 10.0;
  const double edge = std::min(y, 40 - y);
  if (edge >= 10) return true;
  return std::abs(x - 21) <= slope * edge + 0.5;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // t is not clamped; 0 gives a, 1 gives b, and every channel, alpha included, is rounded to the
  // nearest integer.
  auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QColor shade(const QColor& c, double factor) {
  // Colour channels are scaled, then clamped to 0..255; alpha is kept as it is.
  auto f = [factor](int v) { return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255); };
  return QColor(f(c.red()), f(c.green()), f(c.blue()), c.alpha());
}

QImage toKeyed(const QImage& painted) {
  const QImage src = painted.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB888);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    uchar* d = out.scanLine(y);
    for (int x = 0; x < src.width(); ++x) {
      int r = 0, g = 0, b = 0;
      // Pixels with less than half coverage become black, the key. A covered pixel that is pure
      // black is raised to (12, 12, 12), so it is not taken for the key.
      if (qAlpha(s[x]) >= 128) {
        r = qRed(s[x]);
        g = qGreen(s[x]);
        b = qBlue(s[x]);
        if (r == 0 && g == 0 && b == 0) r = g = b = 12;
      }
      d[3 * x] = static_cast<uchar>(r);
      d[3 * x + 1] = static_cast<uchar>(g);
      d[3 * x + 2] = static_cast<uchar>(b);
    }
  }
  return out;
}

}  // namespace defset
