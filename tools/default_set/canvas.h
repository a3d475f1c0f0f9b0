// Drawing tools shared by the pictures of the default graphics set.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <cstdint>
#include <random>

namespace defset {

// Map sprites are one hex cell; the hex is pointy-topped, 42 x 40, centred at (21, 20).
inline constexpr int kCellW = 43;
inline constexpr int kCellH = 41;
inline constexpr double kCx = 21.0;
inline constexpr double kCy = 20.0;

// A transparent canvas; painted pictures become key-coloured files only when written.
QImage canvas(int w, int h);
QImage cellCanvas();

// Antialiased painter on a canvas.
void beginPainter(QPainter& p, QImage& img);

// Corner i (0 = top, clockwise) of the hex, pulled `inset` pixels towards the centre.
QPointF hexCorner(int i, double inset = 0.0);
QPolygonF hexPolygon(double inset = 0.0);

// Hex sides 1..6 run clockwise from the upper left, like the neighbour directions.
// Both ends of side k, pulled `inset` pixels towards the centre.
QPointF sideStart(int k, double inset = 0.0);
QPointF sideEnd(int k, double inset = 0.0);
QPointF sideMid(int k, double inset = 0.0);
// Unit vector from the centre towards side k.
QPointF sideNormal(int k);

// True when the pixel belongs to the hex cell; neighbours drawn with the same
// test tile the map with no gap.
bool insideHex(int x, int y);

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);

// Deterministic noise so that every run writes the same files.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : gen_(seed) {}
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
  int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }

 private:
  std::mt19937 gen_;
};

// Black is the transparent key of every picture: pixels less than half covered
// become the key, and covered pixels that happen to be black are lifted off it.
QImage toKeyed(const QImage& painted);

}  // namespace defset
