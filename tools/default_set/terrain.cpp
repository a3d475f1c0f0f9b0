/*
 * Paints the hex-cell pictures of the default set: textured land, sea, owned and highlighted
 * bases, terrain features (forest, swamp, mountains, towns), per-side overlays (water, roads,
 * trenches, forest fringes, attack arrows), markers, and small speed and supply icons. Most
 * pictures start from cellCanvas() and are painted through a QPainter opened with beginPainter and
 * ended before returning. Pixel passes use insideHex to keep work inside the hex. Randomness comes
 * from Noise objects seeded with fixed numbers, offset by side or size where there are variants,
 * so each picture comes out the same every run. Draw order is meaningful throughout: later strokes
 * sit on top, and scattered items are sorted by y so that nearer ones overlap farther ones.
 */
#include "terrain.h"

#include "canvas.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace defset {
namespace {

// Outline colour shared by the icons and small vehicles.
const QColor kInk(28, 24, 20);

// Smooth value noise on a small lattice: enough to make grass and water look alive.
double latticeNoise(int x, int y, int cell, const std::vector<double>& grid, int gw) {
  // Bilinear interpolation between the four lattice values around the pixel. With cell 6, x = 14
  // gives fx ≈ 2.33, ix = 2 and tx ≈ 0.33. The grid needs a column and a row beyond the last cell
  // index.
  const double fx = static_cast<double>(x) / cell;
  const double fy = static_cast<double>(y) / cell;
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const double tx = fx - ix;
  const double ty = fy - iy;
  auto at = [&](int gx, int gy) { return grid[static_cast<size_t>(gy * gw + gx)]; };
  const double a = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
  const double b = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
  return a * (1 - ty) + b * ty;
}

QImage texturedHex(const QColor& base, double amplitude, std::uint32_t seed) {
  QImage img = cellCanvas();
  Noise noise(seed);
  const int cell = 6;
  // The +3 keeps ix + 1 and iy + 1 inside the grid for every pixel of the cell.
  const int gw = kCellW / cell + 3;
  const int gh = kCellH / cell + 3;
  std::vector<double> grid(static_cast<size_t>(gw * gh));
  // The lattice takes the first draws from `noise`, and the per-pixel grain continues in scan
  // order. Changing either order changes every pixel.
  for (double& g : grid) g = noise.uniform(-1.0, 1.0);
  for (int y = 0; y < kCellH; ++y) {
    for (int x = 0; x < kCellW; ++x) {
      if (!insideHex(x, y)) continue;
      // Smooth lattice variation plus per-pixel grain of up to 0.35 of the amplitude.
      double n = latticeNoise(x, y, cell, grid, gw) * amplitude;
      n += noise.uniform(-0.35, 0.35) * amplitude;
      // a faint rim lets the hex pattern show without the grid
      const bool rim = !insideHex(x - 1, y) || !insideHex(x + 1, y) || !insideHex(x, y - 1) ||
                       !insideHex(x, y + 1);
      // Factor handed to shade. With amplitude 0.055 it stays within about 0.93 to 1.07, and rim
      // pixels are darkened a further 7%.
      double f = 1.0 + n;
      if (rim) f *= 0.93;
      img.setPixelColor(x, y, shade(base, f));
    }
  }
  return img;
}

void drawTree(QPainter& p, QPointF foot, double size, bool conifer, Noise& noise) {
  const QColor dark(38, 84, 40);
  const QColor mid(58, 118, 52);
  const QColor light(96, 156, 74);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(92, 66, 40));
  // Trunk, 0.18 of size wide, rising 0.35 of size from the foot.
  p.drawRect(QRectF(foot.x() - size * 0.09, foot.y() - size * 0.35, size * 0.18, size * 0.35));
  if (conifer) {
    // Two triangular tiers, the upper one 0.35 of size higher and narrower by 0.13 of size on each
    // side.
    for (int tier = 0; tier < 2; ++tier) {
      const double base = foot.y() - size * (0.25 + tier * 0.35);
      const double half = size * (0.5 - tier * 0.13);
      QPolygonF tri;
      tri << QPointF(foot.x() - half, base) << QPointF(foot.x(), base - size * 0.6)
          << QPointF(foot.x() + half, base);
      p.setPen(QPen(QColor(24, 54, 28), 0.7));
      p.setBrush(dark);
      p.drawPolygon(tri);
      // The lit polygon covers the left half of each tier in a lighter green.
      QPolygonF lit;
      lit << QPointF(foot.x() - half * 0.8, base - 0.5) << QPointF(foot.x(), base - size * 0.55)
          << QPointF(foot.x(), base - 0.5);
      p.setPen(Qt::NoPen);
      p.setBrush(mid);
      p.drawPolygon(lit);
    }
  } else {
    const QPointF c(foot.x(), foot.y() - size * 0.62);
    // Only the round-crowned tree draws from `noise`, so the mix of tree kinds shifts the values
    // drawn after it.
    const double r = size * (0.42 + noise.uniform(-0.04, 0.04));
    p.setPen(QPen(QColor(26, 60, 30), 0.7));
    p.setBrush(mid);
    p.drawEllipse(c, r, r * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.45, r * 0.4);
  }
}

struct Spot {
  QPointF at;
  double size;
};

std::vector<Spot> scatter(Noise& noise, double inset, int wanted, double minDist, double sizeLo,
                          double sizeHi) {
  const QPolygonF area = hexPolygon(inset);
  std::vector<Spot> spots;
  for (int tries = 0; tries < 4000 && static_cast<int>(spots.size()) < wanted; ++tries) {
    const QPointF pt(noise.uniform(2, 41), noise.uniform(4, 39));
    if (!area.containsPoint(pt, Qt::OddEvenFill)) continue;
    bool tooClose = false;
    for (const Spot& s : spots) {
      if (std::hypot(s.at.x() - pt.x(), (s.at.y() - pt.y()) * 1.3) < minDist) tooClose = true;
    }
    if (tooClose) continue;
    spots.push_back({pt, noise.uniform(sizeLo, sizeHi)});
  }
  // Sorted top to bottom so that lower, nearer items are drawn over higher ones.
  std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.at.y() < b.at.y(); });
  return spots;
}

void drawHouse(QPainter& p, QPointF foot, double w, double h, const QColor& roof, const QColor& wall) {
  const QRectF body(foot.x() - w / 2, foot.y() - h, w, h);
  p.setPen(QPen(QColor(70, 56, 48), 0.8));
  p.setBrush(wall);
  p.drawRect(body);
  QPolygonF top;
  // The roof trapezoid overhangs each wall by 0.8 px and rises 0.8 of the wall height.
  top << QPointF(body.left() - 0.8, body.top()) << QPointF(body.left() + w * 0.25, body.top() - h * 0.8)
      << QPointF(body.right() - w * 0.25, body.top() - h * 0.8) << QPointF(body.right() + 0.8, body.top());
  p.setBrush(roof);
  p.drawPolygon(top);
  p.setPen(Qt::NoPen);
  p.setBrush(shade(wall, 0.55));
  // Door: a darker centred rectangle, 0.24 of the width and 0.55 of the height.
  p.drawRect(QRectF(foot.x() - w * 0.12, foot.y() - h * 0.55, w * 0.24, h * 0.55));
}

void drawTower(QPainter& p, QPointF foot, double h) {
  const double w = 4.2;
  p.setPen(QPen(QColor(70, 56, 48), 0.8));
  p.setBrush(QColor(214, 204, 186));
  p.drawRect(QRectF(foot.x() - w / 2, foot.y() - h, w, h));
  QPolygonF spire;
  // The spire overhangs the tower by 0.6 px each side and is 6 px tall.
  spire << QPointF(foot.x() - w / 2 - 0.6, foot.y() - h) << QPointF(foot.x(), foot.y() - h - 6)
        << QPointF(foot.x() + w / 2 + 0.6, foot.y() - h);
  p.setBrush(QColor(84, 104, 118));
  p.drawPolygon(spire);
}

QPolygonF sideBand(int side, double inner) {
  // corners of side k are k+4 and k+5; the band lies between the edge and a line `inner` inside it
  const double along = inner / 0.87;
  QPolygonF band;
  // Outer corners first, then the inner points in reverse order, so the quadrilateral does not
  // cross itself.
  band << hexCorner(side + 4) << hexCorner(side + 5) << hexCorner(side + 5, along)
       << hexCorner(side + 4, along);
  return band;
}

// Linear interpolation: t = 0 gives a, t = 1 gives b.
QPointF along(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// Checkerboard: colours every pixel inside where x + y + phase is even, leaving the others as they
// were.
void dither(QImage& img, const QColor& c, bool (*inside)(int, int), int phase) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (inside(x, y) && ((x + y + phase) % 2 == 0)) img.setPixelColor(x, y, c);
}

// dir must be unit length. n is perpendicular to it, and the head's base lies `len` behind the
// tip, `half` to each side.
void drawArrowHead(QPainter& p, QPointF tip, QPointF dir, double len, double half) {
  const QPointF n(-dir.y(), dir.x());
  QPolygonF head;
  head << tip << tip - dir * len + n * half << tip - dir * len - n * half;
  p.drawPolygon(head);
}

}  // namespace

QImage landBase() { return texturedHex(QColor(150, 176, 96), 0.055, 11); }

QImage seaBase() {
  QImage img = texturedHex(QColor(56, 104, 166), 0.05, 12);
  QPainter p;
  beginPainter(p, img);
  // Clipping to the hex inset by 1.5 keeps the wave strokes off the rim.
  p.setClipRegion(QRegion(hexPolygon(1.5).toPolygon()));
  p.setPen(QPen(QColor(120, 164, 214), 0.9, Qt::SolidLine, Qt::RoundCap));
  Noise noise(13);
  const QPointF waves[] = {{10, 12}, {27, 9}, {17, 22}, {32, 25}, {9, 30}, {23, 33}};
  // Each wave is two cubic arcs, 9 px long in all: a crest followed by a trough.
  for (QPointF w : waves) {
    QPainterPath path(w);
    path.cubicTo(w + QPointF(1.5, -1.6), w + QPointF(3, -1.6), w + QPointF(4.5, 0));
    path.cubicTo(w + QPointF(6, 1.6), w + QPointF(7.5, 1.6), w + QPointF(9, 0));
    p.drawPath(path);
  }
  p.end();
  return img;
}

QImage ownedBase(const QColor& regime) {
  QImage img = landBase();
  // Each pixel inside the hex moves 40% of the way from a fresh land base towards the regime
  // colour.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (insideHex(x, y)) img.setPixelColor(x, y, mix(img.pixelColor(x, y), regime, 0.4));
  return img;
}

QImage highlighted(const QImage& base) {
  // A copy, so `base` is left untouched; inside pixels move 42% towards a pale glow.
  QImage img = base;
  const QColor glow(255, 252, 214);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (insideHex(x, y)) img.setPixelColor(x, y, mix(img.pixelColor(x, y), glow, 0.42));
  return img;
}

QImage forest() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  Noise noise(21);
  // Up to 12 trees sized 8.5 to 10.5, each foot 4 px below its scatter point; 55% are conifers.
  for (const Spot& s : scatter(noise, 4.5, 12, 7.5, 8.5, 10.5))
    drawTree(p, s.at + QPointF(0, 4), s.size, noise.chance(0.55), noise);
  p.end();
  return img;
}

QImage forestFringe(int side) {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  // The seed depends on the side, so each side's trees differ but repeat from run to run.
  Noise noise(30 + side);
  const QPointF a = sideStart(side, 4.5);
  const QPointF b = sideEnd(side, 4.5);
  // Three trees at about 28%, 52% and 76% along the side line, each jittered by up to 4%.
  for (double t : {0.28, 0.52, 0.76}) {
    const QPointF pt = along(a, b, t + noise.uniform(-0.04, 0.04));
    drawTree(p, pt + QPointF(0, 3), noise.uniform(6.0, 7.0), noise.chance(0.5), noise);
  }
  p.end();
  return img;
}

QImage swamp() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  Noise noise(41);
  // Six pools drawn as flattened ellipses with a pale glint. The reed scatter below reuses the
  // same Noise, so its spots depend on the pools' draws.
  for (const Spot& s : scatter(noise, 6, 6, 9, 3.0, 5.0)) {
    p.setPen(QPen(QColor(86, 112, 70), 0.8));
    p.setBrush(QColor(74, 118, 124));
    p.drawEllipse(s.at, s.size * 1.4, s.size * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 170, 170));
    p.drawEllipse(s.at + QPointF(-s.size * 0.4, -s.size * 0.15), s.size * 0.5, s.size * 0.18);
  }
  p.setPen(QPen(QColor(70, 92, 34), 1.0, Qt::SolidLine, Qt::RoundCap));
  for (const Spot& s : scatter(noise, 5, 9, 6, 4.0, 5.5)) {
    for (int blade = -1; blade <= 1; ++blade)
      p.drawLine(s.at, s.at + QPointF(blade * 1.6, -s.size + std::abs(blade) * 1.2));
  }
  p.end();
  return img;
}

QImage mountain() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  struct Peak {
    double x, base, half, height;
  };
  // The tall middle peak comes last, so it overlaps the two smaller ones.
  const Peak peaks[] = {{12, 27, 9, 14}, {30, 28, 9, 15}, {21, 33, 12, 24}};
  for (const Peak& k : peaks) {
    const QPointF top(k.x, k.base - k.height);
    const QPointF left(k.x - k.half, k.base);
    const QPointF right(k.x + k.half, k.base);
    // The foot, slightly right of the apex, splits each peak into a lighter left face and a darker
    // right face.
    const QPointF foot(k.x + k.half * 0.15, k.base);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(166, 150, 128));
    p.drawPolygon(QPolygonF{left, top, foot});
    p.setBrush(QColor(112, 98, 84));
    p.drawPolygon(QPolygonF{foot, top, right});
    const double cap = 0.34;
    QPolygonF snow;
    // Ragged snow cap: 34% of the way down the right edge, 27% down the split line (nudged 1 px
    // lower) and 24% down the left edge.
    snow << top << along(top, right, cap) << along(top, foot, cap * 0.8) + QPointF(0, 1)
         << along(top, left, cap * 0.7) + QPointF(1.5, 1) << along(top, left, cap);
    p.setBrush(QColor(244, 244, 248));
    p.drawPolygon(snow);
    p.setPen(QPen(QColor(70, 58, 50), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{left, top, right});
  }
  p.end();
  return img;
}

// size must be 0..5 and indexes the tables; smaller numbers mean larger towns. Size 0 has radius
// 16.5 and up to 15 houses, size 5 has radius 5.5 and 2.
QImage town(int size) {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  Noise noise(51 + size);
  const double radius[] = {16.5, 14, 11.5, 9.5, 7.5, 5.5};
  const int houses[] = {15, 11, 8, 5, 3, 2};
  const double r = radius[size];
  // paved ground under the houses
  QPainterPath ground;
  QPolygonF blob;
  // Twelve points every 30°, radius jittered to 0.85–1.05 of r, squashed to 0.85 vertically and
  // centred 1 px below kCy, then cut to the hex inset by 2.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    const double rr = r * noise.uniform(0.85, 1.05);
    blob << QPointF(kCx + std::cos(a) * rr, kCy + 1 + std::sin(a) * rr * 0.85);
  }
  blob = blob.intersected(hexPolygon(2));
  p.setPen(QPen(QColor(150, 140, 120), 0.8));
  p.setBrush(QColor(196, 188, 168));
  p.drawPolygon(blob);
  const QColor roofs[] = {QColor(178, 62, 44), QColor(150, 74, 52), QColor(96, 100, 116), QColor(190, 96, 56)};
  const QColor walls[] = {QColor(236, 226, 200), QColor(222, 208, 184), QColor(244, 238, 222)};
  std::vector<Spot> spots;
  const QPolygonF area = blob;
  // Placement like scatter, but rejection uses a box: a point is too close only if it is within
  // 6.2 px horizontally and 4.6 px vertically of a kept house. The point 6 px above must also lie
  // in the hex inset by 3, keeping roofs inside the hex.
  for (int tries = 0; tries < 4000 && static_cast<int>(spots.size()) < houses[size]; ++tries) {
    const QPointF pt(noise.uniform(kCx - r, kCx + r), noise.uniform(kCy - r * 0.7, kCy + r * 0.9));
    if (!area.containsPoint(pt, Qt::OddEvenFill)) continue;
    if (!hexPolygon(3).containsPoint(pt - QPointF(0, 6), Qt::OddEvenFill)) continue;
    bool tooClose = false;
    for (const Spot& s : spots)
      if (std::abs(s.at.x() - pt.x()) < 6.2 && std::abs(s.at.y() - pt.y()) < 4.6) tooClose = true;
    if (!tooClose) spots.push_back({pt, noise.uniform(5.0, 7.0)});
  }
  std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.at.y() < b.at.y(); });
  // Sizes 0 to 2 get a tower in place of the middle house in sorted order. Its height is 9 + (2 −
  // size) × 1.5, so 12 for size 0.
  const bool church = size <= 2;
  size_t towerAt = spots.size() / 2;
  for (size_t i = 0; i < spots.size(); ++i) {
    const Spot& s = spots[i];
    if (church && i == towerAt) {
      drawTower(p, s.at + QPointF(0, 2), 9.0 + (2 - size) * 1.5);
      continue;
    }
    drawHouse(p, s.at + QPointF(0, 2), s.size, s.size * 0.62, roofs[noise.range(0, 3)], walls[noise.range(0, 2)]);
  }
  p.end();
  return img;
}

QImage waterSide(int side, bool highlight) {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  // The band is filled without antialiasing so its edge pixels are solid; antialiasing returns for
  // the shallow line.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor deep = highlight ? QColor(128, 182, 238) : QColor(54, 104, 178);
  const QColor shallow = highlight ? QColor(186, 222, 250) : QColor(104, 158, 222);
  p.setPen(Qt::NoPen);
  p.setBrush(deep);
  p.drawPolygon(sideBand(side, 4.0));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(shallow, 1.0));
  p.drawLine(sideStart(side, 3.6) , sideEnd(side, 3.6));
  p.end();
  // the band reaches the very edge of the cell so that neighbours' bands meet
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (!insideHex(x, y)) img.setPixel(x, y, 0);
  return img;
}

QImage road(int side) {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  const QPointF from(kCx, kCy);
  // The road runs from the cell centre to the chosen side's midpoint as two strokes: a dark 4.4 px
  // edge under a light 2.3 px surface.
  const QPointF to = sideMid(side, -0.5);
  p.setPen(QPen(QColor(104, 82, 52), 4.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  p.setPen(QPen(QColor(214, 190, 136), 2.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  p.end();
  // Clearing pixels outside the hex removes whatever the round cap painted beyond it.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (!insideHex(x, y)) img.setPixel(x, y, 0);
  return img;
}

QImage trench(int side, int level) {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  // Level 1 draws one zigzag and level 2 or more draws two, the second 3.4 px further in. Level 3
  // or more adds a row of sandbags, and level 0 or below draws nothing.
  for (int line = 0; line < std::min(level, 2); ++line) {
    const double inset = 4.5 + line * 3.4;
    // The zigzag spans the middle 68% of the side line: nine points alternating 1.3 px to either
    // side along sideNormal.
    const QPointF a = along(sideStart(side, inset), sideEnd(side, inset), 0.16);
    const QPointF b = along(sideStart(side, inset), sideEnd(side, inset), 0.84);
    const QPointF n = sideNormal(side);
    QPolygonF zig;
    const int teeth = 8;
    for (int i = 0; i <= teeth; ++i) zig << along(a, b, static_cast<double>(i) / teeth) + n * ((i % 2) ? 1.3 : -1.3);
    // A wide pale stroke under a narrow dark one gives the trench a light outline.
    p.setPen(QPen(QColor(236, 214, 160), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(zig);
    p.setPen(QPen(QColor(74, 50, 30), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(zig);
  }
  if (level >= 3) {
    const QPointF a = sideStart(side, 11.5);
    const QPointF b = sideEnd(side, 11.5);
    p.setPen(QPen(QColor(84, 64, 40), 0.7));
    p.setBrush(QColor(206, 184, 126));
    // Five sandbags at t = 0.25, 0.375, 0.5, 0.625 and 0.75.
    for (double t = 0.25; t <= 0.76; t += 0.125) p.drawEllipse(along(a, b, t), 1.9, 1.4);
  }
  p.end();
  return img;
}

QImage selectionMark() {
  QImage img = cellCanvas();
  // Two rings of the hex's own rim pixels, dark outside and bright inside.
  // The mark keeps to the hex: a hex is redrawn alone when the selection
  // leaves it, and nothing would wipe what spilled onto a neighbour. It keeps
  // to the rim, too: a counter covers the middle of the hex, and the band
  // between them is all that shows the owner's colour, so a hex a formation
  // has just taken must not look neutral while it stays selected.
  const auto onRim = [](int x, int y) {
    return insideHex(x, y) &&
           (!insideHex(x - 1, y) || !insideHex(x + 1, y) || !insideHex(x, y - 1) || !insideHex(x, y + 1));
  };
  for (int y = 0; y < kCellH; ++y) {
    for (int x = 0; x < kCellW; ++x) {
      if (!insideHex(x, y)) continue;
      if (onRim(x, y)) {
        img.setPixelColor(x, y, QColor(60, 44, 10));
      } else if (onRim(x - 1, y) || onRim(x + 1, y) || onRim(x, y - 1) || onRim(x, y + 1)) {
        img.setPixelColor(x, y, QColor(255, 226, 64));
      }
    }
  }
  return img;
}

QImage noProductionBySea() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  // Badge at the top left of the cell; noProduction uses the top right, so both can show at once.
  const QPointF c(10.5, 9);
  p.setPen(QPen(QColor(20, 30, 60), 1.0));
  p.setBrush(QColor(64, 132, 220));
  p.drawEllipse(c, 5.2, 5.2);
  p.setPen(QPen(QColor(245, 248, 255), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
  p.drawLine(c + QPointF(-2, -1.5), c + QPointF(2, -1.5));
  QPainterPath hook;
  hook.moveTo(c + QPointF(-3, 1));
  hook.quadTo(c + QPointF(0, 4.5), c + QPointF(3, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.end();
  return img;
}

QImage noProduction() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  const QPointF c(31.5, 9);
  p.setPen(QPen(QColor(60, 12, 12), 1.0));
  p.setBrush(QColor(250, 240, 230));
  p.drawEllipse(c, 5.2, 5.2);
  p.setPen(QPen(QColor(206, 30, 30), 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 4.0, 4.0);
  p.drawLine(c + QPointF(-2.8, 2.8), c + QPointF(2.8, -2.8));
  p.end();
  return img;
}

QImage unexplored() {
  // A pale texture with two faint cloud arcs.
  QImage img = texturedHex(QColor(224, 222, 210), 0.035, 61);
  QPainter p;
  beginPainter(p, img);
  p.setPen(QPen(QColor(196, 192, 178), 0.9));
  p.setBrush(Qt::NoBrush);
  for (QPointF c : {QPointF(14, 16), QPointF(27, 24)}) {
    QPainterPath cloud(c);
    cloud.cubicTo(c + QPointF(2, -4), c + QPointF(6, -4), c + QPointF(8, 0));
    p.drawPath(cloud);
  }
  p.end();
  return img;
}

QImage damage() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  // Flame anchored at the bottom left of the cell: an outer red shape with a yellow core.
  const QPointF base(11, 36);
  QPainterPath flame;
  flame.moveTo(base + QPointF(-5, 0));
  flame.cubicTo(base + QPointF(-6, -5), base + QPointF(-2, -6), base + QPointF(-2.5, -10));
  flame.cubicTo(base + QPointF(0, -7), base + QPointF(2, -9), base + QPointF(1.5, -12));
  flame.cubicTo(base + QPointF(5, -8), base + QPointF(6, -4), base + QPointF(5, 0));
  flame.closeSubpath();
  p.setPen(QPen(QColor(90, 20, 10), 0.9));
  p.setBrush(QColor(226, 74, 26));
  p.drawPath(flame);
  QPainterPath inner;
  inner.moveTo(base + QPointF(-2.5, 0));
  inner.cubicTo(base + QPointF(-3, -3), base + QPointF(0, -4), base + QPointF(0, -7));
  inner.cubicTo(base + QPointF(2.5, -4), base + QPointF(3, -2), base + QPointF(2.5, 0));
  inner.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(252, 206, 70));
  p.drawPath(inner);
  p.end();
  return img;
}

QImage attackArrow(int side) {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  const QPointF from = sideMid(side, 1.5);
  // dir is the unit vector from the side midpoint towards the centre. The tip stops 4 px short of
  // the centre, and the shaft ends 4 px behind the tip so its round cap is covered by the head.
  const QPointF dir = (QPointF(kCx, kCy) - from) / std::hypot(kCx - from.x(), kCy - from.y());
  const QPointF tip = QPointF(kCx, kCy) - dir * 4.0;
  p.setPen(QPen(QColor(40, 6, 6), 5.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, tip - dir * 4);
  p.setPen(QPen(QColor(220, 36, 28), 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, tip - dir * 4);
  p.setPen(QPen(QColor(40, 6, 6), 1.0));
  p.setBrush(QColor(220, 36, 28));
  drawArrowHead(p, tip, dir, 7.0, 4.5);
  p.end();
  return img;
}

QImage bombardment() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  const QPointF c(21, 11);
  QPolygonF star;
  // Sixteen points alternating between radius 9 and 4 give an eight-spiked star, squashed to 0.9
  // vertically.
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    const double r = (i % 2) ? 4.0 : 9.0;
    star << c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.9);
  }
  p.setPen(QPen(QColor(90, 24, 4), 1.0));
  p.setBrush(QColor(240, 120, 24));
  p.drawPolygon(star);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 226, 90));
  p.drawEllipse(c, 3.6, 3.2);
  p.end();
  return img;
}

QImage airStrike() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  // The plane is built around the origin; translating and rotating first places it at (21, 11),
  // tilted 35°.
  p.translate(21, 11);
  p.rotate(35);
  QPainterPath plane;
  plane.addRoundedRect(QRectF(-1.6, -9, 3.2, 17), 1.5, 1.5);
  QPolygonF wings{{-9.5, -1}, {9.5, -1}, {9.5, 1.6}, {-9.5, 1.6}};
  QPolygonF tail{{-4, 6}, {4, 6}, {4, 8}, {-4, 8}};
  plane.addPolygon(wings);
  plane.addPolygon(tail);
  // Winding fill plus simplified() merge fuselage, wings and tail into one outline, so the pen
  // draws no lines inside the shape.
  plane.setFillRule(Qt::WindingFill);
  p.setPen(QPen(QColor(40, 6, 6), 1.0));
  p.setBrush(QColor(214, 34, 30));
  p.drawPath(plane.simplified());
  p.end();
  return img;
}

QImage destroyed() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  // A dark 6 px cross under a red 3.6 px cross gives a dark outline.
  p.setPen(QPen(QColor(40, 4, 4), 6.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 11), QPointF(30, 29));
  p.drawLine(QPointF(30, 11), QPointF(12, 29));
  p.setPen(QPen(QColor(226, 30, 24), 3.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 11), QPointF(30, 29));
  p.drawLine(QPointF(30, 11), QPointF(12, 29));
  p.end();
  return img;
}

QImage outOfSight() {
  QImage img = cellCanvas();
  dither(img, QColor(22, 26, 44), insideHex, 0);
  return img;
}

QImage counterShadow() {
  QImage img = cellCanvas();
  // A captureless lambda converts to dither's function pointer. It marks the rectangle x 8..39, y
  // 8..37.
  dither(img, QColor(20, 20, 24), [](int x, int y) { return x >= 8 && x <= 39 && y >= 8 && y <= 37; }, 0);
  return img;
}

QImage clickToJoin() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  p.setPen(QPen(QColor(20, 60, 20), 3.4));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(3.5, 3.5, 35, 33), 4, 4);
  p.setPen(QPen(QColor(90, 230, 90), 1.6));
  p.drawRoundedRect(QRectF(3.5, 3.5, 35, 33), 4, 4);
  p.end();
  return img;
}

QImage joined() {
  QImage img = cellCanvas();
  QPainter p;
  beginPainter(p, img);
  p.setPen(QPen(QColor(16, 50, 16), 1.0));
  p.setBrush(QColor(60, 200, 70));
  p.drawEllipse(QPointF(34, 8), 6.5, 6.5);
  p.setPen(QPen(QColor(250, 255, 250), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF{{30.8, 8.2}, {33.2, 10.8}, {37.4, 5.4}});
  p.end();
  return img;
}

QImage counterGloss() {
  QImage img = cellCanvas();
  QPainter p(&img);
  // a lacquered rim around the big counter of the panel
  p.setPen(QColor(255, 250, 228));
  // Light lines along the top and left, dark lines along the bottom and right, offset by one
  // pixel.
  p.drawLine(5, 5, 37, 5);
  p.drawLine(5, 5, 5, 35);
  p.setPen(QColor(96, 88, 70));
  p.drawLine(6, 36, 38, 36);
  p.drawLine(38, 6, 38, 36);
  p.end();
  return img;
}

QImage speedIcon(int kind) {
  QImage img = canvas(16, 15);
  QPainter p;
  beginPainter(p, img);
  const QColor fill(226, 220, 190);
  const QPen ink(kInk, 1.0);
  p.setPen(ink);
  p.setBrush(fill);
  // Kind 1 is a boot, 2 a truck, 3 a gun, and any other value a tank.
  switch (kind) {
    case 1: {  // boot
      QPainterPath boot;
      boot.moveTo(4, 2);
      boot.lineTo(9, 2);
      boot.lineTo(9, 9);
      boot.lineTo(14, 10.5);
      boot.lineTo(14, 13);
      boot.lineTo(3, 13);
      boot.closeSubpath();
      p.drawPath(boot);
      break;
    }
    case 2: {  // truck
      p.drawRect(QRectF(1.5, 3.5, 8, 6.5));
      p.drawRect(QRectF(9.5, 5.5, 5, 4.5));
      p.setBrush(kInk);
      p.drawEllipse(QPointF(4.5, 11.5), 2, 2);
      p.drawEllipse(QPointF(11.5, 11.5), 2, 2);
      break;
    }
    case 3: {  // gun
      p.drawLine(QPointF(3, 10), QPointF(14, 3));
      p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(5, 9), QPointF(14, 3));
      p.setPen(ink);
      p.drawEllipse(QPointF(6, 11), 3, 3);
      p.drawLine(QPointF(6, 11), QPointF(1, 13.5));
      break;
    }
    default: {  // tank
      p.drawRoundedRect(QRectF(1.5, 8, 13, 5), 2.5, 2.5);
      p.drawRect(QRectF(4.5, 4.5, 6, 3.5));
      p.drawLine(QPointF(10.5, 5.8), QPointF(15, 5.8));
      break;
    }
  }
  p.end();
  return img;
}

QImage supplyLevel(int level) {
  QImage img = canvas(24, 25);
  QPainter p;
  beginPainter(p, img);
  // level must be 1..6, indexing both tables: 1 is a full green can, 6 an empty red one with a
  // white cross.
  const double fill[] = {1.0, 0.82, 0.64, 0.44, 0.22, 0.0};
  const QColor tone[] = {QColor(60, 186, 70), QColor(140, 200, 60), QColor(226, 206, 52),
                         QColor(236, 150, 40), QColor(226, 84, 36), QColor(200, 40, 36)};
  const QRectF can(5, 5, 14, 18);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(QColor(70, 70, 64));
  p.drawRoundedRect(can, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(tone[level - 1]);
  // Fill height from the bottom inside a 1 px border. Level 3 gives 16 × 0.64 ≈ 10.2 px.
  const double h = (can.height() - 2) * fill[level - 1];
  p.drawRect(QRectF(can.left() + 1, can.bottom() - 1 - h, can.width() - 2, h));
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(QColor(150, 150, 140));
  p.drawRect(QRectF(9, 2, 6, 3));
  if (level == 6) {
    p.setPen(QPen(QColor(250, 240, 230), 1.6));
    p.drawLine(QPointF(8, 10), QPointF(16, 18));
    p.drawLine(QPointF(16, 10), QPointF(8, 18));
  }
  p.end();
  return img;
}

namespace {

void drawSmallShip(QPainter& p, QPointF at, double scale) {
  QPolygonF hull{{-8, 0}, {8, 0}, {6, 3.5}, {-6.5, 3.5}};
  // Hull points are scaled about `at`, as are the superstructure and the mast below.
  for (QPointF& q : hull) q = at + q * scale;
  p.setPen(QPen(kInk, 0.9));
  p.setBrush(QColor(150, 160, 172));
  p.drawPolygon(hull);
  p.drawRect(QRectF(at + QPointF(-3, -3) * scale, QSizeF(5 * scale, 3 * scale)));
  p.drawLine(at + QPointF(0.5, -3) * scale, at + QPointF(0.5, -6) * scale);
}

void drawSmallTruck(QPainter& p, QPointF at) {
  p.setPen(QPen(kInk, 0.9));
  p.setBrush(QColor(120, 140, 80));
  p.drawRect(QRectF(at.x() - 8, at.y() - 6, 10, 6));
  p.drawRect(QRectF(at.x() + 2, at.y() - 4.5, 5, 4.5));
  p.setBrush(kInk);
  p.drawEllipse(at + QPointF(-5, 1), 1.8, 1.8);
  p.drawEllipse(at + QPointF(4, 1), 1.8, 1.8);
}

void drawWaves(QPainter& p, double y) {
  p.setPen(QPen(QColor(70, 130, 210), 1.4, Qt::SolidLine, Qt::RoundCap));
  QPainterPath w(QPointF(3, y));
  // Four 6 px humps from x = 3 to x = 27.
  for (int i = 0; i < 4; ++i) w.quadTo(QPointF(6 + i * 6, y - 2.5), QPointF(9 + i * 6, y));
  p.drawPath(w);
}

}  // namespace

QImage supplyAmphibious() {
  QImage img = canvas(30, 30);
  QPainter p;
  beginPainter(p, img);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 200, 140));
  // A sand triangle at the bottom right for the shore, and an orange warning triangle at the top
  // right.
  p.drawPolygon(QPolygonF{{16, 28}, {28, 28}, {28, 16}});
  drawWaves(p, 22);
  drawSmallShip(p, QPointF(12, 15), 1.0);
  p.setPen(QPen(QColor(90, 30, 0), 1.0));
  p.setBrush(QColor(240, 150, 30));
  p.drawPolygon(QPolygonF{{24, 2}, {29, 11}, {19, 11}});
  p.end();
  return img;
}

QImage supplyLand() {
  QImage img = canvas(30, 30);
  QPainter p;
  beginPainter(p, img);
  // A dirt road under the truck's wheels.
  p.setPen(QPen(QColor(120, 96, 60), 3.0));
  p.drawLine(QPointF(2, 24), QPointF(28, 24));
  drawSmallTruck(p, QPointF(15, 19));
  p.end();
  return img;
}

QImage supplyNone() {
  QImage img = canvas(30, 30);
  QPainter p;
  beginPainter(p, img);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(QColor(176, 140, 90));
  p.drawRect(QRectF(8, 9, 14, 12));
  p.drawLine(QPointF(8, 9), QPointF(22, 21));
  p.setPen(QPen(QColor(210, 30, 30), 2.6));
  p.setBrush(Qt::NoBrush);
  // A red prohibition ring and slash over the crossed-out crate.
  p.drawEllipse(QPointF(15, 15), 12, 12);
  p.drawLine(QPointF(6.5, 23.5), QPointF(23.5, 6.5));
  p.end();
  return img;
}

QImage supplySea() {
  QImage img = canvas(30, 30);
  QPainter p;
  beginPainter(p, img);
  drawWaves(p, 22);
  drawSmallShip(p, QPointF(15, 15), 1.3);
  p.end();
  return img;
}

}  // namespace defset
