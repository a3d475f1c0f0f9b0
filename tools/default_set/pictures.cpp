/*
 * Paints the default set's pictures into QImages: eight landscapes, sixteen unit type pictures
 * (fifteen numbered cases plus a default), six event pictures and officer portraits. Each picture
 * function creates a canvas, starts a painter with beginPainter, and seeds a Noise object with a
 * constant that depends on the picture. It then layers shapes back to front, so later calls cover
 * earlier ones, and ends the painter before returning the image. Most helpers in the anonymous
 * namespace take a QPainter, an anchor point and often a scale s, and set their own pen and brush,
 * so callers set them again afterwards. The four exported functions only dispatch on their number
 * to these painters.
 */
#include "pictures.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace defset {
namespace {

// Near-black outline colour shared by the soldier, vehicle, ship and plane helpers and several
// scenes.
const QColor kInk(26, 24, 22);

// ---------------------------------------------------------------- landscapes

void sky(QPainter& p, int w, int horizon, const QColor& top, const QColor& low) {
  // Vertical gradient from top at y = 0 to low at the horizon; the fill covers rows 0..horizon
  // inclusive, so horizon 34 paints 35 rows.
  QLinearGradient g(0, 0, 0, horizon);
  g.setColorAt(0, top);
  g.setColorAt(1, low);
  p.fillRect(QRect(0, 0, w, horizon + 1), g);
}

// Draws four clouds, each a cluster of four ellipses at x offsets -10, -3, 4 and 11 from a random
// centre; the centre x stays 10 px inside the edges and y lies between 6 and maxY.
void clouds(QPainter& p, Noise& noise, int w, int maxY) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    const QPointF c(noise.uniform(10, w - 10), noise.uniform(6, maxY));
    p.setBrush(QColor(250, 250, 252, 210));
    for (int k = 0; k < 4; ++k)
      p.drawEllipse(c + QPointF(k * 7 - 10, noise.uniform(-2, 2)), noise.uniform(6, 10), noise.uniform(3, 5));
  }
}

// Builds a closed path from the bottom-left up to baseY, along a sum of two sines sampled every 4
// px, then down to the bottom-right. The weights 0.6 and 0.4 add to 1, so the ridge stays within
// baseY ± amp; the plains use baseY 32 and amp 3, giving 29..35. The random phase shifts the wave
// on each call, and the second term uses twice that phase.
void hills(QPainter& p, Noise& noise, int w, double baseY, double amp, const QColor& c, int bottom) {
  QPainterPath path(QPointF(0, bottom));
  path.lineTo(0, baseY);
  const double phase = noise.uniform(0, 6);
  for (int x = 0; x <= w; x += 4)
    path.lineTo(x, baseY - amp * (0.6 * std::sin(x / 23.0 + phase) + 0.4 * std::sin(x / 9.0 + phase * 2)));
  path.lineTo(w, bottom);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(path);
}

// Draws a conifer of total height h standing on foot. The trunk is 0.1h wide and 0.4h tall, and
// the crown is a 0.6h wide triangle from 0.25h above the foot up to the apex at h. A second
// triangle in shade(crown, 1.25) covers the left half. For h = 10 the trunk is 1 by 4 px and the
// crown spans 6 px.
void sceneTree(QPainter& p, QPointF foot, double h, const QColor& crown) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 58, 38));
  p.drawRect(QRectF(foot.x() - h * 0.05, foot.y() - h * 0.4, h * 0.1, h * 0.4));
  p.setBrush(crown);
  QPolygonF tri{foot + QPointF(-h * 0.3, -h * 0.25), foot + QPointF(0, -h), foot + QPointF(h * 0.3, -h * 0.25)};
  p.drawPolygon(tri);
  p.setBrush(shade(crown, 1.25));
  p.drawPolygon(QPolygonF{tri[0], tri[1], foot + QPointF(-h * 0.02, -h * 0.28)});
}

// Draws a house centred on foot with its base at foot.y: a wall w by h, a roof rising 0.7h with
// 1.5 px eaves on each side, then 2 by 2.4 px windows every 5 px at 0.7h. With w = 14 the window
// loop runs wx = -4.5 and 0.5 and stops at 5.5, so two windows.
void sceneHouse(QPainter& p, QPointF foot, double w, double h, const QColor& wall, const QColor& roof) {
  p.setPen(QPen(shade(wall, 0.5), 0.8));
  p.setBrush(wall);
  p.drawRect(QRectF(foot.x() - w / 2, foot.y() - h, w, h));
  p.setBrush(roof);
  p.drawPolygon(QPolygonF{foot + QPointF(-w / 2 - 1.5, -h), foot + QPointF(0, -h - h * 0.7),
                          foot + QPointF(w / 2 + 1.5, -h)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 226, 140));
  for (double wx = -w / 2 + 2.5; wx < w / 2 - 2; wx += 5)
    p.drawRect(QRectF(foot.x() + wx, foot.y() - h * 0.7, 2, 2.4));
}

// Fills area with a gradient from light at the top to deep at the bottom, then draws 40 horizontal
// ripples whose length grows with depth: 3 px at the top edge and 18 px at 100 px below it.
void water(QPainter& p, Noise& noise, QRectF area, const QColor& deep, const QColor& light) {
  QLinearGradient g(0, area.top(), 0, area.bottom());
  g.setColorAt(0, light);
  g.setColorAt(1, deep);
  p.fillRect(area, g);
  p.setPen(QPen(mix(light, Qt::white, 0.5), 1.0));
  for (int i = 0; i < 40; ++i) {
    const double y = noise.uniform(area.top() + 2, area.bottom());
    const double x = noise.uniform(area.left(), area.right());
    const double len = 3 + (y - area.top()) * 0.15;
    p.drawLine(QPointF(x, y), QPointF(x + len, y));
  }
}

// Each landscape is 200 by 150 and is painted back to front: sky, clouds, far hills and trees,
// then nearer detail that covers what lies behind.
QImage landscapePlains() {
  QImage img = canvas(200, 150);
  QPainter p;
  beginPainter(p, img);
  // Each landscape uses its own seed (101 to 108). All draws share this one Noise object, so
  // adding or reordering calls changes what every later draw receives.
  Noise noise(101);
  sky(p, 200, 34, QColor(96, 150, 214), QColor(206, 224, 238));
  clouds(p, noise, 200, 18);
  hills(p, noise, 200, 32, 3, QColor(116, 146, 106), 150);
  // Tree line every 11 px, standing on the horizon at y = 34 and jittered ±2 px.
  for (int x = 6; x < 200; x += 11) sceneTree(p, QPointF(x + noise.uniform(-2, 2), 34), noise.uniform(7, 10), QColor(60, 100, 58));
  const QColor strips[] = {QColor(202, 186, 96), QColor(140, 172, 80), QColor(216, 200, 118), QColor(120, 156, 72)};
  for (int i = 0; i < 8; ++i) {
    // Fields are trapezoids that narrow toward y = 36 for perspective: the bottom edge runs from
    // -40 + 40i to 10 + 40i and the top from -10 + 32i to 14 + 32i. For i = 0 that is -40..10 at
    // the bottom and -10..14 at the top. They start below the tree feet, so the trees stay
    // visible.
    QPolygonF field{{-40.0 + i * 40, 150}, {-10.0 + i * 32, 36}, {14.0 + i * 32, 36}, {10.0 + i * 40, 150}};
    p.setPen(Qt::NoPen);
    p.setBrush(strips[i % 4]);
    p.drawPolygon(field);
  }
  // Fence: a rail at y = 60 with short posts every 14 px from x = 10.
  p.setPen(QPen(QColor(110, 84, 52), 1.2));
  for (int x = 10; x < 200; x += 14) p.drawLine(QPointF(x, 58), QPointF(x, 66));
  p.drawLine(QPointF(0, 60), QPointF(200, 60));
  p.setBrush(QColor(214, 190, 100));
  p.setPen(QPen(QColor(150, 120, 60), 0.8));
  for (QPointF c : {QPointF(46, 50), QPointF(120, 46), QPointF(160, 70)}) p.drawEllipse(c, 5, 3.5);
  p.end();
  return img;
}

QImage landscapeForest() {
  QImage img = canvas(200, 150);
  QPainter p;
  beginPainter(p, img);
  Noise noise(102);
  sky(p, 200, 30, QColor(110, 160, 210), QColor(210, 226, 230));
  clouds(p, noise, 200, 14);
  // Ground colour from y = 28 down, under all the tree rows.
  p.fillRect(QRect(0, 28, 200, 122), QColor(46, 82, 46));
  const QColor rows[] = {QColor(84, 120, 90), QColor(58, 104, 62), QColor(40, 86, 44), QColor(30, 70, 34)};
  // Four rows from back to front, each lower, taller and wider spaced than the last: row r stands
  // at 36 + 13r with height 16 + 8r and spacing 9 + 2r, so row 3 stands at 75 with trees about 40
  // px tall every 15 px. Nearer rows are drawn later and cover the farther ones.
  for (int row = 0; row < 4; ++row) {
    const double base = 36 + row * 13;
    const double h = 16 + row * 8;
    for (double x = -8 + row * 3; x < 210; x += 9 + row * 2)
      sceneTree(p, QPointF(x + noise.uniform(-2, 2), base + noise.uniform(0, 3)), h * noise.uniform(0.8, 1.1), rows[row]);
  }
  p.end();
  return img;
}

QImage landscapeCity() {
  QImage img = canvas(200, 150);
  QPainter p;
  beginPainter(p, img);
  Noise noise(103);
  sky(p, 200, 40, QColor(120, 150, 196), QColor(230, 214, 196));
  clouds(p, noise, 200, 14);
  p.fillRect(QRect(0, 40, 200, 110), QColor(150, 144, 132));
  // far skyline
  for (double x = 0; x < 200; x += 9) {
    // Skyline blocks 8 px wide every 9 px, 10..26 px tall, all standing on y = 44.
    const double h = noise.uniform(10, 26);
    p.fillRect(QRectF(x, 44 - h, 8, h), QColor(150, 156, 176));
  }
  // chimney with smoke and a spire
  p.fillRect(QRectF(150, 8, 6, 36), QColor(120, 80, 70));
  p.setBrush(QColor(190, 190, 196, 200));
  p.setPen(Qt::NoPen);
  // Five smoke puffs from the chimney top, each further right, higher and larger than the last.
  for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(156 + i * 6, 6 - i * 1.2), 4 + i, 3 + i * 0.5);
  p.setBrush(QColor(200, 190, 170));
  // Spire tower at x 62..71; its roof apex at y = -2 lies just past the top edge.
  p.drawRect(QRectF(62, 14, 9, 38));
  p.setBrush(QColor(80, 100, 110));
  p.drawPolygon(QPolygonF{{60.5, 14}, {66.5, -2}, {72.5, 14}});
  const QColor walls[] = {QColor(222, 206, 176), QColor(200, 170, 140), QColor(236, 226, 206), QColor(186, 150, 120)};
  const QColor roofs[] = {QColor(160, 60, 44), QColor(100, 100, 118), QColor(140, 80, 60)};
  // Houses step by a random 15..22 px. Positions with x between 56 and 78 are skipped so the spire
  // tower at 62..71 stays in view. range(0, 3) and range(0, 2) pick from the four walls and three
  // roofs.
  for (double x = 4; x < 200; x += noise.uniform(15, 22)) {
    if (x > 56 && x < 78) continue;
    sceneHouse(p, QPointF(x + 6, 74), noise.uniform(13, 18), noise.uniform(18, 32), walls[noise.range(0, 3)], roofs[noise.range(0, 2)]);
  }
  // The street is drawn after the houses, whose feet are at y = 74, so it covers the ground from
  // their base down; the dashed line is at y = 80.
  p.fillRect(QRect(0, 74, 200, 76), QColor(120, 114, 104));
  p.setPen(QPen(QColor(230, 220, 180), 1.0, Qt::DashLine));
  p.drawLine(QPointF(0, 80), QPointF(200, 80));
  p.end();
  return img;
}

QImage landscapeSea() {
  QImage img = canvas(200, 150);
  QPainter p;
  beginPainter(p, img);
  Noise noise(104);
  sky(p, 200, 34, QColor(80, 140, 210), QColor(214, 230, 240));
  clouds(p, noise, 200, 18);
  // Sea from the horizon at y = 34 to the bottom edge.
  water(p, noise, QRectF(0, 34, 200, 116), QColor(24, 60, 120), QColor(80, 140, 196));
  // a distant steamer
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 74, 84));
  // Small ship on the horizon, with its hull between y 34 and 38, a deck block and a smoke puff;
  // the green triangle at the left is a strip of land.
  p.drawPolygon(QPolygonF{{120, 34}, {150, 34}, {146, 38}, {124, 38}});
  p.drawRect(QRectF(132, 28, 8, 6));
  p.setBrush(QColor(180, 180, 186, 180));
  p.drawEllipse(QPointF(140, 24), 5, 3);
  p.setBrush(QColor(92, 128, 84));
  p.drawPolygon(QPolygonF{{0, 34}, {30, 29}, {56, 34}});
  p.end();
  return img;
}

QImage landscapeSwamp() {
  QImage img = canvas(200, 150);
  QPainter p;
  beginPainter(p, img);
  Noise noise(105);
  sky(p, 200, 32, QColor(150, 170, 176), QColor(214, 220, 204));
  p.fillRect(QRect(0, 32, 200, 118), QColor(96, 110, 70));
  // Seven flat pools scattered between y 40 and 74.
  for (int i = 0; i < 7; ++i) {
    const QPointF c(noise.uniform(0, 200), noise.uniform(40, 74));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(78, 104, 104));
    p.drawEllipse(c, noise.uniform(14, 30), noise.uniform(3, 7));
  }
  // dead trees
  p.setPen(QPen(QColor(70, 60, 48), 2.0, Qt::SolidLine, Qt::RoundCap));
  // Three bare trunks from y 60 up to 30, each with two branches.
  for (double x : {30.0, 110.0, 170.0}) {
    p.drawLine(QPointF(x, 60), QPointF(x, 30));
    p.drawLine(QPointF(x, 42), QPointF(x - 7, 34));
    p.drawLine(QPointF(x, 38), QPointF(x + 6, 31));
  }
  p.setPen(QPen(QColor(86, 98, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
  // Sixty reed strokes, 4..10 px tall and leaning up to ±2 px.
  for (int i = 0; i < 60; ++i) {
    const QPointF base(noise.uniform(0, 200), noise.uniform(38, 80));
    p.drawLine(base, base + QPointF(noise.uniform(-2, 2), -noise.uniform(4, 10)));
  }
  p.setPen(Qt::NoPen);
  // Translucent pale band over y 36..46, drawn last so it veils everything beneath.
  p.setBrush(QColor(230, 232, 220, 90));
  p.drawRect(QRectF(0, 36, 200, 10));
  p.end();
  return img;
}

QImage landscapeMountains() {
  QImage img = canvas(200, 150);
  QPainter p;
  beginPainter(p, img);
  Noise noise(106);
  // The sky reaches down to y = 60 behind the peaks.
  sky(p, 200, 60, QColor(70, 120, 200), QColor(210, 226, 240));
  struct Peak {
    double x, y, half;
    QColor lit, dark;
  };
  // Peaks are drawn in array order, so the lower fourth peak at x = 80 covers the ones behind it.
  const Peak peaks[] = {{40, 8, 46, QColor(150, 150, 166), QColor(104, 104, 122)},
                        {120, 2, 56, QColor(168, 160, 150), QColor(110, 100, 92)},
                        {180, 16, 40, QColor(150, 150, 166), QColor(104, 104, 122)},
                        {80, 24, 40, QColor(136, 126, 110), QColor(96, 86, 74)}};
  for (const Peak& k : peaks) {
    const QPointF top(k.x, k.y);
    // Each peak splits at m, 10% of its half-width right of the apex, into a lit left face and a
    // dark right face, all resting on y = 74.
    const QPointF l(k.x - k.half, 74), r(k.x + k.half, 74), m(k.x + k.half * 0.1, 74);
    p.setPen(Qt::NoPen);
    p.setBrush(k.lit);
    p.drawPolygon(QPolygonF{l, top, m});
    p.setBrush(k.dark);
    p.drawPolygon(QPolygonF{m, top, r});
    p.setBrush(QColor(246, 246, 250));
    const double s = 0.28;
    // Snow cap with corners about 28% of the way from the apex down each edge. For the first peak
    // (40, 8, half 46), r is (86, 74) and the right cap corner is (52.88, 26.48). The point offset
    // by (3, 2) puts a notch in the left edge of the cap.
    p.drawPolygon(QPolygonF{top, top + (r - top) * s, top + (m - top) * s * 0.7, top + (l - top) * s * 0.8 + QPointF(3, 2),
                            top + (l - top) * s});
  }
  // Foothills at y = 74 hide the peak bases, then a tree every 7 px stands at y = 76.
  hills(p, noise, 200, 74, 4, QColor(84, 112, 70), 150);
  for (int x = 0; x < 200; x += 7) sceneTree(p, QPointF(x + noise.uniform(-2, 2), 76), noise.uniform(8, 12), QColor(46, 84, 50));
  p.end();
  return img;
}

QImage landscapeVillage() {
  QImage img = canvas(200, 150);
  QPainter p;
  beginPainter(p, img);
  Noise noise(107);
  sky(p, 200, 36, QColor(104, 156, 214), QColor(222, 232, 236));
  clouds(p, noise, 200, 16);
  hills(p, noise, 200, 38, 3, QColor(128, 164, 88), 150);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 172, 124));
  // Road as a trapezoid narrowing from 70..130 at the bottom to 96..104 at y = 44.
  p.drawPolygon(QPolygonF{{70, 150}, {96, 44}, {104, 44}, {130, 150}});
  const QColor roofs[] = {QColor(170, 64, 46), QColor(140, 84, 56)};
  // Houses placed higher are smaller: those with feet at y 60 and 58 have walls 20 and 18 px wide,
  // and those at 48 and 47 have walls 14 and 12 px wide.
  sceneHouse(p, QPointF(60, 60), 20, 14, QColor(236, 224, 200), roofs[0]);
  sceneHouse(p, QPointF(140, 58), 18, 13, QColor(226, 210, 186), roofs[1]);
  sceneHouse(p, QPointF(84, 48), 14, 10, QColor(236, 230, 214), roofs[1]);
  sceneHouse(p, QPointF(120, 47), 12, 9, QColor(226, 214, 190), roofs[0]);
  p.setPen(QPen(QColor(120, 100, 80), 1.0));
  p.setBrush(QColor(214, 206, 190));
  // Church tower at x 98..105, y 26..46, with its spire apex at y = 14.
  p.drawRect(QRectF(98, 26, 7, 20));
  p.setBrush(QColor(90, 100, 110));
  p.drawPolygon(QPolygonF{{97, 26}, {101.5, 14}, {106, 26}});
  // Trees every 26 px at y = 42 are drawn after the houses, so they stand in front of them.
  for (int x = 4; x < 200; x += 26) sceneTree(p, QPointF(x, 42), 12, QColor(64, 110, 56));
  p.end();
  return img;
}

QImage landscapePort() {
  QImage img = canvas(200, 150);
  QPainter p;
  beginPainter(p, img);
  Noise noise(108);
  sky(p, 200, 34, QColor(96, 146, 210), QColor(224, 230, 232));
  clouds(p, noise, 200, 16);
  // Water starts at y = 50, which leaves the band from 34 to 50 for the quay.
  water(p, noise, QRectF(0, 50, 200, 100), QColor(30, 70, 130), QColor(90, 146, 196));
  // Quay surface from x 0 to 120, and its darker edge from 0 to 124 at y 50..54.
  p.fillRect(QRectF(0, 34, 120, 18), QColor(150, 140, 124));
  p.fillRect(QRectF(0, 50, 124, 4), QColor(110, 100, 90));
  const QColor walls[] = {QColor(230, 214, 180), QColor(206, 176, 146), QColor(240, 232, 214)};
  // Six houses 18 px apart with feet at y = 46, wall colours cycling through three, heights random
  // from 12 to 20.
  for (int i = 0; i < 6; ++i)
    sceneHouse(p, QPointF(10 + i * 18, 46), 14, noise.uniform(12, 20), walls[i % 3], QColor(160, 70, 50));
  // crane and a freighter at the quay
  p.setPen(QPen(QColor(190, 120, 40), 2.0));
  // Crane mast at x = 126 with a jib to (152, 20); the hook line hangs from x = 150.
  p.drawLine(QPointF(126, 50), QPointF(126, 14));
  p.drawLine(QPointF(126, 14), QPointF(152, 20));
  p.setPen(QPen(QColor(60, 60, 60), 0.8));
  p.drawLine(QPointF(150, 20), QPointF(150, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 66, 80));
  // Freighter hull from 134 to 196 at y 52..62, with a white block and two red boxes on deck.
  p.drawPolygon(QPolygonF{{134, 52}, {196, 52}, {190, 62}, {140, 62}});
  p.setBrush(QColor(220, 220, 224));
  p.drawRect(QRectF(176, 42, 12, 10));
  p.setBrush(QColor(170, 60, 40));
  p.drawRect(QRectF(150, 46, 10, 6));
  p.drawRect(QRectF(162, 46, 10, 6));
  p.end();
  return img;
}

// ---------------------------------------------------------------- unit types

struct Palette {
  // Three tones per picture: body is the main fill, dark is for shaded parts, and light is for
  // highlights such as turrets and barrel cores.
  QColor body, dark, light;
};

// Shared palettes for land, naval and air pictures; several cases pass a literal palette instead.
const Palette kOlive{QColor(112, 120, 70), QColor(70, 76, 44), QColor(150, 158, 100)};
const Palette kNaval{QColor(128, 136, 148), QColor(84, 90, 100), QColor(176, 182, 192)};
const Palette kAir{QColor(140, 148, 120), QColor(90, 96, 76), QColor(186, 192, 166)};

// Translucent dark ellipse laid under a vehicle or a group.
void groundShadow(QPainter& p, QPointF c, double rx, double ry) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 36, 150));
  p.drawEllipse(c, rx, ry);
}

// Tyre of radius r with a hub 0.4 r across.
void wheel(QPainter& p, QPointF c, double r) {
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(QColor(48, 46, 44));
  p.drawEllipse(c, r, r);
  p.setBrush(QColor(150, 150, 140));
  p.drawEllipse(c, r * 0.4, r * 0.4);
}

// Draws a standing soldier whose foot point lies between the boots. All offsets are in units u =
// h/30, so h = 30 gives one pixel per unit and h = 46 about 1.53. When parachute is set, a canopy
// spanning ±14u and reaching 52u above the foot is drawn first, with two lines down to the
// shoulders.
void soldier(QPainter& p, QPointF foot, double h, const Palette& pal, bool parachute) {
  const double u = h / 30.0;
  p.setPen(QPen(kInk, 0.9));
  if (parachute) {
    p.setBrush(QColor(226, 222, 200));
    QPainterPath canopy;
    canopy.moveTo(foot + QPointF(-14 * u, -36 * u));
    canopy.cubicTo(foot + QPointF(-12 * u, -52 * u), foot + QPointF(12 * u, -52 * u), foot + QPointF(14 * u, -36 * u));
    canopy.closeSubpath();
    p.drawPath(canopy);
    p.drawLine(foot + QPointF(-14 * u, -36 * u), foot + QPointF(-2 * u, -24 * u));
    p.drawLine(foot + QPointF(14 * u, -36 * u), foot + QPointF(2 * u, -24 * u));
  }
  p.setBrush(pal.body);
  // legs
  p.drawPolygon(QPolygonF{foot + QPointF(-4 * u, 0), foot + QPointF(-1 * u, -13 * u), foot + QPointF(2 * u, -13 * u), foot + QPointF(-1 * u, 0)});
  p.drawPolygon(QPolygonF{foot + QPointF(3 * u, 0), foot + QPointF(1 * u, -13 * u), foot + QPointF(4 * u, -13 * u), foot + QPointF(6 * u, 0)});
  // torso and pack
  p.drawRoundedRect(QRectF(foot + QPointF(-3 * u, -24 * u), QSizeF(8 * u, 12 * u)), 2 * u, 2 * u);
  p.setBrush(pal.dark);
  p.drawRoundedRect(QRectF(foot + QPointF(-6 * u, -23 * u), QSizeF(4 * u, 8 * u)), 1.2 * u, 1.2 * u);
  // head and helmet
  p.setBrush(QColor(222, 186, 150));
  p.drawEllipse(foot + QPointF(1.5 * u, -26.5 * u), 2.6 * u, 2.6 * u);
  p.setBrush(pal.dark);
  // Helmet as the upper half of an ellipse: Qt angles count sixteenths of a degree, so the span
  // from 0 to 180*16 is the top half.
  p.drawChord(QRectF(foot + QPointF(-2.5 * u, -31 * u), QSizeF(8.5 * u, 7 * u)), 0, 180 * 16);
  // rifle on the shoulder
  p.setPen(QPen(QColor(90, 60, 36), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(foot + QPointF(-1 * u, -14 * u), foot + QPointF(8 * u, -32 * u));
}

// Truck standing on at with scale s: a cargo box from -44s to 12s, a cab from 14s to 44s, a
// chassis bar 92s long and three wheels.
void truck(QPainter& p, QPointF at, double s, const Palette& pal) {
  groundShadow(p, at + QPointF(0, 2), 46 * s, 5 * s);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(pal.body);
  p.drawRect(QRectF(at + QPointF(-44 * s, -34 * s), QSizeF(56 * s, 26 * s)));
  p.setBrush(pal.light);
  // Vertical slat lines on the cargo box, 13s apart.
  for (int i = 0; i < 4; ++i) p.drawLine(at + QPointF((-40 + i * 13) * s, -34 * s), at + QPointF((-40 + i * 13) * s, -8 * s));
  p.setBrush(pal.dark);
  p.drawPolygon(QPolygonF{at + QPointF(14 * s, -8 * s), at + QPointF(14 * s, -30 * s), at + QPointF(30 * s, -30 * s),
                          at + QPointF(42 * s, -18 * s), at + QPointF(44 * s, -8 * s)});
  p.setBrush(QColor(170, 196, 210));
  p.drawPolygon(QPolygonF{at + QPointF(28 * s, -27 * s), at + QPointF(38 * s, -18 * s), at + QPointF(28 * s, -18 * s)});
  p.setBrush(pal.dark);
  p.drawRect(QRectF(at + QPointF(-46 * s, -10 * s), QSizeF(92 * s, 4 * s)));
  wheel(p, at + QPointF(-30 * s, -3 * s), 8 * s);
  wheel(p, at + QPointF(-12 * s, -3 * s), 8 * s);
  wheel(p, at + QPointF(30 * s, -3 * s), 8 * s);
}

// Tank: tracked base, six road wheels 14s apart, hull, turret and barrel. The turret width tw is
// 44 when heavy and 34 otherwise. The turret's left edge is at -tw/2 - 4 and the barrel starts at
// its right edge, tw/2 - 4. So a heavy tank at s = 1 has a turret from -26 to 18 and a barrel from
// 18 to 60.
void tank(QPainter& p, QPointF at, double s, const Palette& pal, bool heavy) {
  groundShadow(p, at + QPointF(0, 2), 50 * s, 5 * s);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(QColor(60, 58, 52));
  p.drawRoundedRect(QRectF(at + QPointF(-46 * s, -16 * s), QSizeF(92 * s, 16 * s)), 8 * s, 8 * s);
  for (int i = 0; i < 6; ++i) wheel(p, at + QPointF((-35 + i * 14) * s, -8 * s), 5 * s);
  // wheel() changes the pen and brush, so both are set again for the hull.
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(pal.body);
  p.drawPolygon(QPolygonF{at + QPointF(-44 * s, -16 * s), at + QPointF(-40 * s, -28 * s), at + QPointF(38 * s, -28 * s),
                          at + QPointF(46 * s, -16 * s)});
  const double tw = heavy ? 44 : 34;
  p.setBrush(pal.light);
  p.drawRoundedRect(QRectF(at + QPointF(-tw / 2 * s - 4 * s, -42 * s), QSizeF(tw * s, 15 * s)), 4 * s, 4 * s);
  // The barrel is drawn twice: a wider ink line, then a thinner light line on top that stops 1
  // unit short, which leaves an ink outline and a dark muzzle tip.
  p.setPen(QPen(kInk, (heavy ? 5.0 : 4.0) * s, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(at + QPointF(tw / 2 * s - 4 * s, -36 * s), at + QPointF((heavy ? 60 : 52) * s, -37 * s));
  p.setPen(QPen(pal.light, (heavy ? 3.0 : 2.4) * s, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(at + QPointF(tw / 2 * s - 4 * s, -36 * s), at + QPointF((heavy ? 59 : 51) * s, -37 * s));
}

// Field gun: a trail to the left, a barrel to the muzzle, a shield and one wheel. antiAir moves
// the muzzle from (50, -34)·s to the steeper (26, -68)·s.
void fieldGun(QPainter& p, QPointF at, double s, const Palette& pal, bool antiAir) {
  groundShadow(p, at + QPointF(0, 2), 44 * s, 5 * s);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(pal.dark);
  p.drawPolygon(QPolygonF{at + QPointF(-6 * s, -14 * s), at + QPointF(-46 * s, 0), at + QPointF(-42 * s, 2 * s), at + QPointF(0, -10 * s)});
  p.setPen(QPen(kInk, 7 * s, Qt::SolidLine, Qt::FlatCap));
  const QPointF muzzle = antiAir ? at + QPointF(26 * s, -68 * s) : at + QPointF(50 * s, -34 * s);
  p.drawLine(at + QPointF(-4 * s, -18 * s), muzzle);
  p.setPen(QPen(pal.body, 4.6 * s, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(at + QPointF(-3 * s, -18 * s), muzzle);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(pal.body);
  p.drawPolygon(QPolygonF{at + QPointF(-14 * s, -30 * s), at + QPointF(12 * s, -30 * s), at + QPointF(14 * s, -12 * s), at + QPointF(-14 * s, -12 * s)});
  wheel(p, at + QPointF(0, -8 * s), 10 * s);
}

void hull(QPainter& p, QPointF at, double s, const Palette& pal, double len, double height, bool carrier) {
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(pal.dark);
  QPolygonF shape{at + QPointF(-len / 2 * s, -height * s), at + QPointF(len / 2 * s, -height * s),
                  at + QPointF((len / 2 - 10) * s, 0), at + QPointF((-len / 2 + 6) * s, 0)};
  if (carrier) shape[1] = at + QPointF((len / 2 + 4) * s, -height * s);
  p.drawPolygon(shape);
  p.setPen(QPen(QColor(160, 40, 36), 2 * s));
  p.drawLine(at + QPointF((-len / 2 + 5) * s, -2 * s), at + QPointF((len / 2 - 11) * s, -2 * s));
}

// One quadratic hump 3 px high every 10 px from -w/2. When w is not a multiple of 10, the last
// hump ends past w/2; with w = 126 it ends at +67.
void seaLine(QPainter& p, QPointF at, double w) {
  p.setPen(QPen(QColor(70, 120, 180), 2.0, Qt::SolidLine, Qt::RoundCap));
  QPainterPath wave(at + QPointF(-w / 2, 0));
  for (double x = -w / 2; x < w / 2; x += 10) wave.quadTo(at + QPointF(x + 5, -3), at + QPointF(x + 10, 0));
  p.drawPath(wave);
}

// Side view of an aircraft centred on at: a fuselage of two cubic curves over ±length/2, a tail
// fin at the left end, a wing sized from span, a cockpit glass, the engines and a roundel.
void plane(QPainter& p, QPointF at, double s, const Palette& pal, int engines, double length, double span) {
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(pal.body);
  // fuselage
  QPainterPath body;
  body.moveTo(at + QPointF(-length / 2 * s, -4 * s));
  body.cubicTo(at + QPointF(-length / 4 * s, -9 * s), at + QPointF(length / 3 * s, -10 * s), at + QPointF(length / 2 * s, -4 * s));
  body.cubicTo(at + QPointF(length / 3 * s, 3 * s), at + QPointF(-length / 4 * s, 2 * s), at + QPointF(-length / 2 * s, -4 * s));
  p.drawPath(body);
  // tail fin
  p.drawPolygon(QPolygonF{at + QPointF((-length / 2 + 2) * s, -5 * s), at + QPointF((-length / 2 - 2) * s, -20 * s),
                          at + QPointF((-length / 2 + 8) * s, -20 * s), at + QPointF((-length / 2 + 14) * s, -6 * s)});
  // wing seen from the side at a slight angle
  p.setBrush(pal.dark);
  p.drawPolygon(QPolygonF{at + QPointF(-span / 6 * s, -2 * s), at + QPointF(span / 6 * s, -2 * s),
                          at + QPointF(span / 5 * s, 6 * s), at + QPointF(-span / 7 * s, 6 * s)});
  p.setBrush(QColor(170, 200, 220));
  p.drawEllipse(at + QPointF(length / 3.2 * s, -7 * s), 5 * s, 2.6 * s);
  for (int e = 0; e < engines; ++e) {
    // With one engine, x is the nose and a vertical propeller line is drawn there. Otherwise
    // nacelles spread from -span/8 in steps of span/4.5/(engines - 1); for four engines and span
    // 150 that gives x = -18.75, -7.64, 3.47 and 14.58. std::max keeps the divisor at least 1.
    const double x = (engines == 1) ? length / 2 : (-span / 8 + e * span / 4.5 / std::max(1, engines - 1));
    p.setBrush(pal.light);
    if (engines == 1) {
      p.setPen(QPen(kInk, 1.2));
      p.drawLine(at + QPointF(x * s + 2 * s, -14 * s), at + QPointF(x * s + 2 * s, 6 * s));
    } else {
      p.setPen(QPen(kInk, 1.0));
      p.drawRoundedRect(QRectF(at + QPointF(x * s, 1 * s), QSizeF(10 * s, 5 * s)), 2 * s, 2 * s);
    }
  }
  // national roundel
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(230, 226, 210));
  p.drawEllipse(at + QPointF(-length / 4.5 * s, -3.5 * s), 3.2 * s, 3.2 * s);
}

// 140 by 100 picture of unit type n built around the ground point (60, 74). Cases 1 to 15 each
// draw one scene, and any other n draws two paratroopers.
QImage typePictureImpl(int n) {
  QImage img = canvas(140, 100);
  QPainter p;
  beginPainter(p, img);
  const QPointF ground(60, 74);
  switch (n) {
    case 1:
      // Three soldiers on one shadow; the middle one is taller and 2 px higher.
      groundShadow(p, ground + QPointF(0, 1), 48, 4);
      soldier(p, ground + QPointF(-30, 0), 40, kOlive, false);
      soldier(p, ground + QPointF(0, -2), 46, kOlive, false);
      soldier(p, ground + QPointF(28, 0), 40, kOlive, false);
      break;
    case 2:
      truck(p, ground, 1.0, kOlive);
      break;
    case 3:
      fieldGun(p, ground, 1.0, kOlive, false);
      break;
    case 4:
      tank(p, ground, 0.95, kOlive, false);
      break;
    case 5: {
      // Ship with a deck house, bridge, mast and two gun turrets over a wave line.
      seaLine(p, ground + QPointF(0, 2), 120);
      hull(p, ground, 1.0, kNaval, 110, 12, false);
      p.setPen(QPen(kInk, 1.0));
      p.setBrush(kNaval.body);
      p.drawRect(QRectF(ground + QPointF(-14, -30), QSizeF(26, 18)));
      p.drawRect(QRectF(ground + QPointF(-6, -44), QSizeF(10, 14)));
      p.drawLine(ground + QPointF(-1, -44), ground + QPointF(-1, -58));
      // The turret at -38 has its barrel going left from its left edge, and the one at 26 has it
      // going right from its right edge. The pen goes back to 1.0 after each barrel so the next
      // turret keeps a thin outline.
      for (double gx : {-38.0, 26.0}) {
        p.drawRoundedRect(QRectF(ground + QPointF(gx, -19), QSizeF(12, 7)), 2, 2);
        p.setPen(QPen(kInk, 2.2));
        p.drawLine(ground + QPointF(gx + (gx > 0 ? 12 : 0), -16), ground + QPointF(gx + (gx > 0 ? 24 : -12), -18));
        p.setPen(QPen(kInk, 1.0));
      }
      break;
    }
    case 6: {
      seaLine(p, ground + QPointF(0, 2), 120);
      // Brown palette passed as a literal; a hull height of 18 gives a deeper ship.
      hull(p, ground, 1.0, {QColor(110, 70, 60), QColor(90, 56, 48), QColor(150, 110, 90)}, 110, 18, false);
      p.setPen(QPen(kInk, 1.0));
      p.setBrush(QColor(230, 226, 214));
      p.drawRect(QRectF(ground + QPointF(28, -34), QSizeF(18, 16)));
      p.setBrush(QColor(170, 70, 40));
      p.drawRect(QRectF(ground + QPointF(34, -44), QSizeF(7, 10)));
      const QColor crates[] = {QColor(180, 120, 50), QColor(70, 110, 150), QColor(150, 60, 50)};
      // Four crates at -44 + 17i cycling through three colours, followed by a derrick post and
      // boom.
      for (int i = 0; i < 4; ++i) {
        p.setBrush(crates[i % 3]);
        p.drawRect(QRectF(ground + QPointF(-44 + i * 17, -28), QSizeF(15, 10)));
      }
      p.drawLine(ground + QPointF(-10, -18), ground + QPointF(-10, -50));
      p.drawLine(ground + QPointF(-10, -48), ground + QPointF(10, -30));
      break;
    }
    case 7: {
      seaLine(p, ground + QPointF(0, 2), 126);
      // The carrier flag makes the hull overhang; a 124 px deck is laid across it, then an island
      // and two small aircraft shapes on the deck.
      hull(p, ground, 1.0, kNaval, 116, 16, true);
      p.setPen(QPen(kInk, 1.0));
      p.setBrush(kNaval.light);
      p.drawRect(QRectF(ground + QPointF(-60, -20), QSizeF(124, 4)));
      p.setBrush(kNaval.body);
      p.drawRect(QRectF(ground + QPointF(22, -38), QSizeF(12, 18)));
      p.drawLine(ground + QPointF(28, -38), ground + QPointF(28, -50));
      p.setBrush(kAir.dark);
      for (double px : {-44.0, -26.0}) p.drawPolygon(QPolygonF{ground + QPointF(px, -21), ground + QPointF(px + 12, -21), ground + QPointF(px + 6, -25)});
      break;
    }
    case 8: {
      // The wave line is raised 6 px so the low hull sits partly below it.
      seaLine(p, ground + QPointF(0, -6), 126);
      p.setPen(QPen(kInk, 1.0));
      p.setBrush(QColor(72, 80, 88));
      p.drawRoundedRect(QRectF(ground + QPointF(-56, -18), QSizeF(112, 16)), 8, 8);
      p.drawRect(QRectF(ground + QPointF(-6, -32), QSizeF(16, 15)));
      p.drawLine(ground + QPointF(2, -32), ground + QPointF(2, -44));
      break;
    }
    case 9:
      // Cases 9 to 11 differ in engine count (1, 2, 4), length, span, scale and palette.
      plane(p, QPointF(62, 44), 1.2, kAir, 1, 70, 80);
      break;
    case 10:
      plane(p, QPointF(62, 44), 1.0, {QColor(150, 150, 140), QColor(100, 100, 94), QColor(196, 196, 186)}, 2, 100, 120);
      break;
    case 11:
      plane(p, QPointF(62, 44), 0.95, {QColor(110, 120, 100), QColor(70, 78, 64), QColor(160, 168, 140)}, 4, 110, 150);
      break;
    case 12: {
      groundShadow(p, ground + QPointF(0, 1), 40, 4);
      p.setPen(QPen(kInk, 1.0));
      p.setBrush(kOlive.dark);
      p.drawPolygon(QPolygonF{ground + QPointF(-36, 0), ground + QPointF(30, 0), ground + QPointF(24, -8), ground + QPointF(-30, -8)});
      p.setBrush(QColor(210, 206, 190));
      // The rocket is drawn in a frame translated to its launch point and turned 55°
      // counter-clockwise. save and restore keep this transform from reaching later drawing.
      p.save();
      p.translate(ground + QPointF(0, -14));
      p.rotate(-55);
      // Rocket body along +x from -4 to 60, with fins at the rear and a red nose from 60 to 72.
      p.drawRoundedRect(QRectF(-4, -9, 64, 18), 8, 8);
      p.setBrush(QColor(60, 60, 56));
      p.drawPolygon(QPolygonF{{0, -9}, {-10, -18}, {8, -9}});
      p.drawPolygon(QPolygonF{{0, 9}, {-10, 18}, {8, 9}});
      p.setBrush(QColor(160, 40, 30));
      p.drawPolygon(QPolygonF{{60, -6}, {72, 0}, {60, 6}});
      p.restore();
      break;
    }
    case 13:
      // Heavy tank in a darker literal palette, at scale 1.05.
      tank(p, ground, 1.05, {QColor(96, 100, 86), QColor(62, 64, 54), QColor(130, 136, 116)}, true);
      break;
    case 14:
      fieldGun(p, ground, 0.9, kOlive, true);
      break;
    case 15: {
      // Wheeled vehicle with a small turret, a barrel and three wheels.
      groundShadow(p, ground + QPointF(0, 2), 44, 5);
      p.setPen(QPen(kInk, 1.0));
      p.setBrush(kOlive.body);
      p.drawPolygon(QPolygonF{ground + QPointF(-44, -8), ground + QPointF(-40, -26), ground + QPointF(30, -26), ground + QPointF(44, -14),
                              ground + QPointF(44, -8)});
      p.setBrush(kOlive.light);
      p.drawRoundedRect(QRectF(ground + QPointF(-14, -38), QSizeF(22, 12)), 3, 3);
      p.setPen(QPen(kInk, 3.0));
      p.drawLine(ground + QPointF(8, -33), ground + QPointF(34, -34));
      wheel(p, ground + QPointF(-28, -5), 8);
      wheel(p, ground + QPointF(-8, -5), 8);
      wheel(p, ground + QPointF(28, -5), 8);
      break;
    }
    default:
      // Two paratroopers at different heights.
      soldier(p, QPointF(40, 90), 30, kOlive, true);
      soldier(p, QPointF(92, 70), 30, kOlive, true);
      break;
  }
  p.end();
  return img;
}

// ---------------------------------------------------------------- events

void frame(QPainter& p, int w, int h) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(110, 86, 50), 6));
  p.drawRect(QRectF(3, 3, w - 6, h - 6));
  p.setPen(QPen(QColor(214, 184, 110), 2));
  p.drawRect(QRectF(6, 6, w - 12, h - 12));
}

// 200 by 200 event picture seeded with 300 + n. Cases 1 to 5 each draw a scene, and any other n
// draws a campaign map; the frame is drawn last, over every scene.
QImage eventPictureImpl(int n) {
  QImage img = canvas(200, 200);
  QPainter p;
  beginPainter(p, img);
  Noise noise(300 + n);
  switch (n) {
    case 1: {  // battle
      // Sky from dark red to orange down to y = 120, then five radial glows fading to transparent
      // at radius 26, then a dark tank in front.
      sky(p, 200, 120, QColor(90, 40, 36), QColor(236, 150, 70));
      p.fillRect(QRect(0, 120, 200, 80), QColor(84, 70, 50));
      for (int i = 0; i < 5; ++i) {
        const QPointF c(noise.uniform(20, 180), noise.uniform(70, 120));
        QRadialGradient g(c, 26);
        g.setColorAt(0, QColor(255, 240, 160));
        g.setColorAt(0.4, QColor(246, 140, 40, 220));
        g.setColorAt(1, QColor(120, 40, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 26, 22);
      }
      tank(p, QPointF(90, 160), 1.1, {QColor(60, 56, 50), QColor(36, 34, 30), QColor(86, 80, 70)}, false);
      break;
    }
    case 2: {  // victory
      // Sky gradient over the full height, so the rays and hill lie on it.
      sky(p, 200, 200, QColor(250, 200, 90), QColor(255, 240, 200));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor(255, 250, 220, 120));
        // Twelve rays 30° apart from (100, 110), each 0.2 rad wide and 200 px long, so they run
        // past the canvas edges.
        const double a = i * M_PI / 6;
        p.drawPolygon(QPolygonF{{100, 110}, {100 + std::cos(a) * 200, 110 + std::sin(a) * 200}, {100 + std::cos(a + 0.2) * 200, 110 + std::sin(a + 0.2) * 200}});
      }
      p.setBrush(QColor(90, 120, 60));
      QPainterPath hill(QPointF(0, 200));
      hill.lineTo(QPointF(0, 170));
      hill.cubicTo(QPointF(40, 120), QPointF(160, 120), QPointF(200, 170));
      hill.lineTo(QPointF(200, 200));
      hill.closeSubpath();
      p.drawPath(hill);
      p.setPen(QPen(QColor(80, 60, 40), 3));
      p.drawLine(QPointF(100, 132), QPointF(100, 50));
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(200, 40, 36));
      QPainterPath flag(QPointF(100, 52));
      flag.cubicTo(QPointF(120, 44), QPointF(130, 62), QPointF(152, 54));
      flag.lineTo(QPointF(152, 82));
      flag.cubicTo(QPointF(130, 90), QPointF(120, 72), QPointF(100, 80));
      flag.closeSubpath();
      p.drawPath(flag);
      p.setBrush(QColor(250, 220, 70));
      {
        // Five-pointed star: ten points 36° apart starting straight up, alternating radius 9.5 and
        // 4, centred at (125, 67) on the flag.
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
          const double a = -M_PI / 2 + i * M_PI / 5;
          const double r = (i % 2) ? 4.0 : 9.5;
          star << QPointF(125 + std::cos(a) * r, 67 + std::sin(a) * r);
        }
        p.drawPolygon(star);
      }
      break;
    }
    case 3: {  // treaty
      // Desk with slanted grain lines, then a sheet, text lines, a red seal and a pen.
      p.fillRect(QRect(0, 0, 200, 200), QColor(96, 60, 40));
      p.setPen(QPen(QColor(150, 120, 80), 1));
      for (int y = 6; y < 200; y += 14) p.drawLine(0, y, 200, y + 4);
      p.setPen(QPen(QColor(120, 100, 70), 1));
      p.setBrush(QColor(240, 228, 196));
      p.drawRoundedRect(QRectF(36, 26, 128, 150), 6, 6);
      p.setPen(QPen(QColor(110, 96, 80), 2));
      // Line ends vary with y % 24: y = 50 ends at 148 and y = 62 at 136.
      for (int y = 50; y < 140; y += 12) p.drawLine(QPointF(50, y), QPointF(150 - (y % 24), y));
      p.setPen(QPen(QColor(90, 20, 20), 1));
      p.setBrush(QColor(180, 30, 30));
      p.drawEllipse(QPointF(132, 152), 13, 13);
      p.setPen(QPen(QColor(60, 40, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(60, 160), QPointF(110, 120));
      p.setBrush(QColor(230, 230, 236));
      p.setPen(QPen(QColor(120, 120, 130), 1));
      p.drawPolygon(QPolygonF{{108, 122}, {132, 86}, {116, 126}});
      break;
    }
    case 4: {  // news
      p.fillRect(QRect(0, 0, 200, 200), QColor(70, 74, 84));
      // Newspaper turned 8° counter-clockwise about the centre; restore undoes the turn.
      p.save();
      p.translate(100, 100);
      p.rotate(-8);
      p.setPen(QPen(QColor(140, 136, 120), 1));
      p.setBrush(QColor(236, 230, 212));
      p.drawRect(QRectF(-70, -80, 140, 160));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 38, 36));
      p.drawRect(QRectF(-60, -70, 120, 14));
      p.drawRect(QRectF(-60, -50, 120, 3));
      p.setBrush(QColor(120, 116, 104));
      p.drawRect(QRectF(-60, -40, 56, 40));
      p.setBrush(QColor(90, 88, 80));
      // The right column has 14 text rows 6 px apart. The left column has only rows 7 to 13, which
      // start at y = 2, just below the picture block ending at y = 0.
      for (int row = 0; row < 14; ++row) {
        p.drawRect(QRectF(4, -40 + row * 6, 56, 2));
        if (row > 6) p.drawRect(QRectF(-60, -40 + row * 6, 56, 2));
      }
      p.restore();
      break;
    }
    case 5: {  // industry
      sky(p, 200, 150, QColor(120, 120, 130), QColor(220, 200, 170));
      p.fillRect(QRect(0, 150, 200, 50), QColor(96, 86, 76));
      p.setPen(Qt::NoPen);
      // Three chimneys 34 px apart, each 6 px lower than the last. The smoke puffs grow and fade,
      // with alpha 150 - 18k going from 150 down to 60.
      for (int i = 0; i < 3; ++i) {
        const double x = 60 + i * 34;
        p.setBrush(QColor(120, 64, 50));
        p.drawRect(QRectF(x, 40 + i * 6, 12, 100));
        for (int k = 0; k < 6; ++k) {
          p.setBrush(QColor(200, 200, 204, 150 - k * 18));
          p.drawEllipse(QPointF(x + 6 + k * 9, 34 + i * 6 - k * 5), 7 + k * 2, 5 + k * 1.5);
        }
      }
      p.setBrush(QColor(150, 80, 60));
      // Sawtooth roof: each of six teeth adds a vertical edge at 10 + 30k from y 130 up to 110 and
      // a slope to 40 + 30k. The polygon closes through (10, 190) and (190, 190).
      QPolygonF saw;
      saw << QPointF(10, 190);
      for (int k = 0; k < 6; ++k) saw << QPointF(10 + k * 30, 130) << QPointF(10 + k * 30, 110) << QPointF(40 + k * 30, 130);
      saw << QPointF(190, 190);
      p.drawPolygon(saw);
      p.setBrush(QColor(250, 220, 120));
      // A lit window under each roof tooth.
      for (int k = 0; k < 6; ++k) p.drawRect(QRectF(18 + k * 30, 150, 14, 10));
      break;
    }
    default: {  // campaign map
      // Paper-coloured map with a river, a grid of 30 px squares and six random patches.
      p.fillRect(QRect(0, 0, 200, 200), QColor(228, 212, 170));
      p.setPen(QPen(QColor(70, 120, 170), 3));
      QPainterPath river(QPointF(0, 60));
      river.cubicTo(QPointF(60, 90), QPointF(90, 30), QPointF(200, 80));
      p.drawPath(river);
      p.setPen(QPen(QColor(170, 150, 110), 1));
      for (int x = 20; x < 200; x += 30) p.drawLine(x, 0, x, 200);
      for (int y = 20; y < 200; y += 30) p.drawLine(0, y, 200, y);
      p.setPen(QPen(QColor(60, 100, 60), 1));
      p.setBrush(QColor(120, 160, 100));
      for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(noise.uniform(20, 180), noise.uniform(100, 180)), 8, 6);
      // Two arrows from the lower corners toward b = (100, 100). The shaft stops at b + (a -
      // b)·0.25 and the head's tip at 0.12. For a = (30, 170) the tip is (91.6, 108.4) and the
      // unit direction is (0.707, -0.707). So the head base, 16 px back from the tip, is near
      // (80.3, 119.7) and overlaps the shaft end at (82.5, 117.5).
      for (QPointF a : {QPointF(30, 170), QPointF(150, 170)}) {
        p.setPen(QPen(QColor(190, 30, 30), 6, Qt::SolidLine, Qt::RoundCap));
        const QPointF b = QPointF(100, 100);
        p.drawLine(a, b + (a - b) * 0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 30, 30));
        const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        // nrm is dir turned 90°, so the arrowhead is 10 px wide on each side of the shaft.
        const QPointF nrm(-dir.y(), dir.x());
        const QPointF tip = b + (a - b) * 0.12;
        p.drawPolygon(QPolygonF{tip, tip - dir * 16 + nrm * 10, tip - dir * 16 - nrm * 10});
      }
      break;
    }
  }
  frame(p, 200, 200);
  p.end();
  return img;
}

// ---------------------------------------------------------------- portraits

struct Uniform {
  // backdrop is the portrait's background colour.
  QColor cloth, trim, backdrop;
  int headgear;  // 0 peaked cap, 1 side cap, 2 beret, 3 helmet, 4 bare head with shako-like cap
};

// One entry per uniform set, indexed by set - 1; the five listed entries use headgear 0, 1, 0, 2
// and 3.
const Uniform kUniforms[kPortraitSets] = {
    {QColor(104, 112, 100), QColor(196, 60, 50), QColor(182, 176, 160), 0},
    {QColor(150, 128, 86), QColor(120, 40, 40), QColor(176, 190, 200), 1},
    {QColor(40, 52, 86), QColor(214, 180, 70), QColor(200, 186, 160), 0},
    {QColor(84, 100, 56), QColor(226, 200, 90), QColor(170, 184, 160), 2},
    {QColor(112, 60, 52), QColor(220, 214, 200), QColor(190, 180, 196), 3},
};

// Draws a 40 by 50 officer portrait; kUniforms[set - 1] needs set from 1 to kPortraitSets. The
// seed is 1000u * set + number, so set 2 with number 7 gives 2007. Random draws come in a fixed
// order: skin, hair, face size, position, medals, eye height, iris, brow tilt, smile, then the
// optional features.
QImage portraitImpl(int set, int number) {
  QImage img = canvas(40, 50);
  QPainter p;
  beginPainter(p, img);
  Noise noise(1000u * set + number);
  const Uniform& uni = kUniforms[set - 1];
  QLinearGradient bg(0, 0, 0, 50);
  // Background gradient from mix(uni.backdrop, Qt::white, 0.25) at the top to shade(uni.backdrop,
  // 0.8) at the bottom.
  bg.setColorAt(0, mix(uni.backdrop, Qt::white, 0.25));
  bg.setColorAt(1, shade(uni.backdrop, 0.8));
  p.fillRect(QRect(0, 0, 40, 50), bg);

  const QColor skins[] = {QColor(240, 204, 170), QColor(226, 184, 146), QColor(200, 150, 110),
                          QColor(170, 120, 84),  QColor(124, 84, 60),   QColor(246, 216, 190)};
  const QColor hairs[] = {QColor(60, 44, 30),   QColor(110, 76, 40),  QColor(170, 130, 70),
                          QColor(200, 196, 190), QColor(40, 36, 34),   QColor(140, 60, 30)};
  // range(0, 5) picks an index into these six-entry arrays.
  const QColor skin = skins[noise.range(0, 5)];
  const QColor hair = hairs[noise.range(0, 5)];
  const double faceW = noise.uniform(8.0, 10.0);
  const double faceH = noise.uniform(10.5, 12.5);
  // Face centre at y = 22, with x jittered ±0.8 around the middle.
  const QPointF face(20 + noise.uniform(-0.8, 0.8), 22);

  // shoulders and tunic
  p.setPen(QPen(shade(uni.cloth, 0.55), 0.8));
  p.setBrush(uni.cloth);
  // Tunic from the shoulders at y = 42, curving up to a neckline from 16 to 24 at y = 34, and
  // filling to the bottom.
  QPainterPath tunic(QPointF(0, 50));
  tunic.lineTo(0, 42);
  tunic.cubicTo(QPointF(4, 36), QPointF(12, 35), QPointF(16, 34));
  tunic.lineTo(24, 34);
  tunic.cubicTo(QPointF(28, 35), QPointF(36, 36), QPointF(40, 42));
  tunic.lineTo(40, 50);
  tunic.closeSubpath();
  p.drawPath(tunic);
  // collar with tabs
  p.setBrush(shade(uni.cloth, 0.85));
  p.drawPolygon(QPolygonF{{14, 34}, {20, 42}, {26, 34}, {24, 32}, {16, 32}});
  p.setBrush(uni.trim);
  p.drawRect(QRectF(13.5, 35, 3.5, 2.5));
  p.drawRect(QRectF(23, 35, 3.5, 2.5));
  // medals and epaulettes
  if (noise.chance(0.6)) {
    const int medals = noise.range(1, 3);
    for (int m = 0; m < medals; ++m) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(noise.range(120, 220), noise.range(40, 160), noise.range(40, 160)));
      p.drawRect(QRectF(27 + m * 3.2, 41, 2.6, 2.2));
      p.setBrush(QColor(230, 196, 80));
      p.drawEllipse(QPointF(28.3 + m * 3.2, 45), 1.2, 1.2);
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(uni.trim);
  // Shoulder boards in the trim colour.
  p.drawRoundedRect(QRectF(2, 38, 8, 2.6), 1, 1);
  p.drawRoundedRect(QRectF(30, 38, 8, 2.6), 1, 1);

  // neck and head
  p.setPen(QPen(shade(skin, 0.7), 0.7));
  p.setBrush(skin);
  // Neck 6.4 px wide starting 0.6 faceH below the centre, then the face ellipse and the ears at
  // ±faceW.
  p.drawRect(QRectF(face.x() - 3.2, face.y() + faceH * 0.6, 6.4, 6));
  p.drawEllipse(face, faceW, faceH);
  p.drawEllipse(face + QPointF(-faceW, 1), 1.6, 2.4);
  p.drawEllipse(face + QPointF(faceW, 1), 1.6, 2.4);
  // hair under the cap
  p.setPen(Qt::NoPen);
  p.setBrush(hair);
  // Hair as the upper half of a box 1.1 faceH tall at the top of the face; the headgear drawn
  // later covers most of it.
  p.drawChord(QRectF(face.x() - faceW, face.y() - faceH, faceW * 2, faceH * 1.1), 0, 180 * 16);
  // eyes, brows, nose, mouth
  const double eyeY = face.y() + noise.uniform(-0.5, 0.8);
  p.setBrush(QColor(250, 250, 246));
  p.drawEllipse(QPointF(face.x() - 3.6, eyeY), 1.7, 1.0);
  p.drawEllipse(QPointF(face.x() + 3.6, eyeY), 1.7, 1.0);
  const QColor iris[] = {QColor(70, 100, 140), QColor(90, 70, 40), QColor(70, 110, 80), QColor(50, 40, 34)};
  p.setBrush(iris[noise.range(0, 3)]);
  p.drawEllipse(QPointF(face.x() - 3.5, eyeY), 0.8, 0.9);
  p.drawEllipse(QPointF(face.x() + 3.7, eyeY), 0.8, 0.9);
  p.setPen(QPen(shade(hair, 0.8), 1.0, Qt::SolidLine, Qt::RoundCap));
  // tilt moves the outer ends of both brows by the same amount.
  const double tilt = noise.uniform(-0.8, 0.8);
  p.drawLine(QPointF(face.x() - 5.4, eyeY - 2.2 + tilt), QPointF(face.x() - 2, eyeY - 2.6));
  p.drawLine(QPointF(face.x() + 2, eyeY - 2.6), QPointF(face.x() + 5.4, eyeY - 2.2 + tilt));
  p.setPen(QPen(shade(skin, 0.7), 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(face.x() + 0.2, eyeY + 1), QPointF(face.x() + 0.9, eyeY + 4.2));
  p.drawLine(QPointF(face.x() + 0.9, eyeY + 4.2), QPointF(face.x() - 0.6, eyeY + 4.6));
  // The mouth sits 0.55 faceH below the centre. A positive smile bends its middle down into a
  // smile, and a negative one lifts it into an arch.
  const double mouthY = face.y() + faceH * 0.55;
  p.setPen(QPen(QColor(150, 70, 60), 1.0, Qt::SolidLine, Qt::RoundCap));
  const double smile = noise.uniform(-0.8, 0.6);
  QPainterPath mouth(QPointF(face.x() - 2.8, mouthY));
  mouth.quadTo(QPointF(face.x(), mouthY + smile), QPointF(face.x() + 2.8, mouthY));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);
  // whiskers, beard, glasses, scars: each officer is a little different
  if (noise.chance(0.45)) {
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(face.x() - 3.8, mouthY - 2.6, 7.6, 1.9), 0.9, 0.9);
  }
  // Beard with chance 0.18: the lower half of an ellipse over the chin, then a skin-coloured
  // ellipse opens the mouth again.
  if (noise.chance(0.18)) {
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawChord(QRectF(face.x() - faceW * 0.85, face.y() + faceH * 0.1, faceW * 1.7, faceH * 0.95), 180 * 16, 180 * 16);
    p.setBrush(skin);
    p.drawEllipse(QPointF(face.x(), mouthY + 0.2), 2.4, 1.2);
  }
  // Glasses with chance 0.22: a ring round each eye and a bridge between them.
  if (noise.chance(0.22)) {
    p.setPen(QPen(QColor(60, 56, 50), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(face.x() - 3.6, eyeY), 2.4, 2.0);
    p.drawEllipse(QPointF(face.x() + 3.6, eyeY), 2.4, 2.0);
    p.drawLine(QPointF(face.x() - 1.2, eyeY), QPointF(face.x() + 1.2, eyeY));
  }
  // Lines from the cheeks toward the mouth corners with chance 0.3.
  if (noise.chance(0.3)) {
    p.setPen(QPen(shade(skin, 0.82), 0.7));
    p.drawLine(QPointF(face.x() - 5, mouthY - 1), QPointF(face.x() - 3.6, mouthY + 1.4));
    p.drawLine(QPointF(face.x() + 5, mouthY - 1), QPointF(face.x() + 3.6, mouthY + 1.4));
  }

  // headgear
  const QColor capColour = shade(uni.cloth, 0.95);
  // top is the top of the face ellipse, and each cap is placed relative to it.
  const double top = face.y() - faceH;
  p.setPen(QPen(shade(uni.cloth, 0.5), 0.8));
  // Headgear values of 3 and above take the default branch.
  switch (uni.headgear) {
    // Peaked cap: a curved crown, a trim band, a black peak drawn as the lower half of a chord,
    // and a gold badge.
    case 0: {
      p.setBrush(capColour);
      QPainterPath crown(QPointF(face.x() - faceW - 1.2, top + 5));
      crown.cubicTo(QPointF(face.x() - faceW - 3, top - 3), QPointF(face.x() + faceW + 3, top - 3), QPointF(face.x() + faceW + 1.2, top + 5));
      crown.closeSubpath();
      p.drawPath(crown);
      p.setBrush(uni.trim);
      p.drawRect(QRectF(face.x() - faceW - 0.6, top + 3.4, faceW * 2 + 1.2, 2.2));
      p.setBrush(QColor(36, 34, 30));
      p.drawChord(QRectF(face.x() - faceW * 0.9, top + 3.6, faceW * 1.8, 4.4), 180 * 16, 180 * 16);
      p.setBrush(QColor(230, 200, 90));
      p.drawEllipse(QPointF(face.x(), top + 1.4), 1.4, 1.4);
      break;
    }
    case 1:
      p.setBrush(capColour);
      p.drawPolygon(QPolygonF{{face.x() - faceW + 1, top + 4}, {face.x() - faceW + 3, top - 1}, {face.x() + faceW - 2, top - 3}, {face.x() + faceW, top + 4}});
      p.setBrush(uni.trim);
      p.drawEllipse(QPointF(face.x() - faceW + 4, top + 1.8), 1.1, 1.1);
      break;
    case 2:
      // The beret is maroon when the trim equals (226, 200, 90), the fourth set's trim, and the
      // cap colour otherwise; the badge is always gold.
      p.setBrush(uni.trim == QColor(226, 200, 90) ? QColor(120, 40, 44) : capColour);
      p.drawEllipse(QRectF(face.x() - faceW - 2, top - 2.2, faceW * 2 + 5, 7.5));
      p.setBrush(QColor(226, 200, 90));
      p.drawEllipse(QPointF(face.x() - faceW + 2.5, top + 2), 1.4, 1.4);
      break;
    // Helmet: the upper half of a dome, a brim bar, and a strap from the brim down to the chin.
    default:
      p.setBrush(QColor(96, 104, 92));
      p.drawChord(QRectF(face.x() - faceW - 2.6, top - 4, faceW * 2 + 5.2, 16), 0, 180 * 16);
      p.drawRect(QRectF(face.x() - faceW - 3.4, top + 3.4, faceW * 2 + 6.8, 1.6));
      p.setPen(QPen(QColor(80, 60, 40), 0.8));
      p.drawLine(QPointF(face.x() - faceW - 1, top + 5), QPointF(face.x() - 3, face.y() + faceH));
      break;
  }
  // a thin plate frame
  p.setPen(QPen(QColor(70, 58, 40), 1.0));
  p.setBrush(Qt::NoBrush);
  // The half-pixel offset puts the 1 px line on the centres of the outermost pixels.
  p.drawRect(QRectF(0.5, 0.5, 39, 49));
  p.end();
  return img;
}

}  // namespace

// n from 1 to 7 selects a named scene; any other value, including 0 or a negative number, gives
// the port.
QImage landscape(int n) {
  switch (n) {
    case 1: return landscapePlains();
    case 2: return landscapeForest();
    case 3: return landscapeCity();
    case 4: return landscapeSea();
    case 5: return landscapeSwamp();
    case 6: return landscapeMountains();
    case 7: return landscapeVillage();
    default: return landscapePort();
  }
}

// Forwards to the painter; an n outside 1..15 gives the paratrooper picture.
QImage typePicture(int n) { return typePictureImpl(n); }

// Forwards to the painter; an n outside 1..5 gives the campaign map.
QImage eventPicture(int n) { return eventPictureImpl(n); }

// set picks the uniform, and set together with number picks the seed.
QImage portrait(int set, int number) { return portraitImpl(set, number); }

}  // namespace defset
