/*
 * Paints unit counters, extra ship and aircraft counters, and headquarters colour codes on
 * transparent hex-cell canvases. Every counter shares one body from drawBody: a two-tone block
 * with light and dark bevels and a shadow. On that body unitCounter draws a framed military symbol
 * chosen by the kind, plus a coloured corner flag for the two unusual states. Headquarters also
 * get size marks above the frame. Ship and plane silhouettes are drawn in coordinates relative to
 * the rectangle they are given, so the same shapes fit the small fleet sign and the larger
 * extra-counter frame.
 */
#include "counters.h"

#include "canvas.h"

#include <QPainterPath>

#include <cmath>

namespace defset {
namespace {

const QColor kInk(24, 22, 20);

// Body of every counter: pixels x 6..36, y 6..34; the figures are printed on the lower band.
const QRect kBody(6, 6, 31, 29);
const int kBandTop = 21;
// The symbol frame of the usual military signs.
const QRectF kFrame(11.5, 10.5, 20, 10);

void drawBody(QImage& img, const QColor& top, const QColor& band, const QColor& outline) {
  QPainter p(&img);
  // The top colour fills rows 6..20 and the band fills rows 21..34, both across x 6..36.
  p.fillRect(QRect(kBody.left(), kBody.top(), kBody.width(), kBandTop - kBody.top()), top);
  p.fillRect(QRect(kBody.left(), kBandTop, kBody.width(), kBody.bottom() - kBandTop + 1), band);
  // A light edge runs along the top and left of the upper part and a dark edge along the bottom
  // and right of the band, which makes the block look raised.
  p.setPen(mix(top, Qt::white, 0.45));
  p.drawLine(kBody.left() + 1, kBody.top() + 1, kBody.right() - 1, kBody.top() + 1);
  p.drawLine(kBody.left() + 1, kBody.top() + 1, kBody.left() + 1, kBandTop - 1);
  p.setPen(shade(band, 0.6));
  p.drawLine(kBody.left() + 1, kBody.bottom() - 1, kBody.right() - 1, kBody.bottom() - 1);
  p.drawLine(kBody.right() - 1, kBandTop, kBody.right() - 1, kBody.bottom() - 1);
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  // With a 1-pixel aliased pen the outline extends one pixel right and down, so the rect shrinks
  // by one to outline exactly x 6..36 and y 6..34.
  p.drawRect(kBody.adjusted(0, 0, -1, -1));
  // a drop shadow to the lower right gives the stack some depth
  p.setPen(QColor(30, 28, 26));
  // The shadow lines lie one pixel outside the body, at y 35 and x 37, still inside the 43 x 41
  // cell.
  p.drawLine(kBody.left() + 1, kBody.bottom() + 1, kBody.right() + 1, kBody.bottom() + 1);
  p.drawLine(kBody.right() + 1, kBody.top() + 1, kBody.right() + 1, kBody.bottom() + 1);
}

void drawSizeMarks(QImage& img, int count) {
  // Marks sit 4 pixels apart, centred on x 21: two marks land at 19 and 23, three at 17, 21 and
  // 25. Each mark is an X of five pixels on rows 7..9.
  const int first = 21 - (count - 1) * 2;
  for (int i = 0; i < count; ++i) {
    const int c = first + i * 4;
    for (QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, 1), QPoint(-1, 2), QPoint(1, 2)})
      img.setPixelColor(c + d.x(), 7 + d.y(), kInk);
  }
}

void drawFrame(QPainter& p, const QColor& fill) {
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(fill);
  // Antialiasing is off while the frame is drawn, so its 1-pixel outline lands on whole pixels
  // covering x 11..31 and y 10..20. It is turned back on for the symbol.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawRect(QRect(11, 10, 21, 11).adjusted(0, 0, -1, -1));
  p.setRenderHint(QPainter::Antialiasing, true);
}

void drawStar(QPainter& p, QPointF c, double outer, double inner) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten points alternate between the outer and inner radius every 36 degrees, starting straight
    // up at -90 degrees, which gives a five-pointed star.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = (i % 2) ? inner : outer;
    star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
  }
  p.drawPolygon(star);
}

void drawShipSilhouette(QPainter& p, const QRectF& r, int kind) {
  // kind: 0 fleet sign, 1 warship, 2 cargo ship, 3 carrier, 4 submarine
  auto at = [&r](double fx, double fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  switch (kind) {
    case 2:
      p.drawPolygon(QPolygonF{at(0.02, 0.55), at(0.98, 0.55), at(0.88, 0.95), at(0.1, 0.95)});
      p.drawRect(QRectF(at(0.62, 0.28), at(0.78, 0.56)));
      p.drawRect(QRectF(at(0.18, 0.38), at(0.34, 0.56)));
      p.drawRect(QRectF(at(0.38, 0.38), at(0.54, 0.56)));
      p.setPen(QPen(kInk, 0.9));
      p.drawLine(at(0.3, 0.08), at(0.3, 0.4));
      p.drawLine(at(0.3, 0.1), at(0.5, 0.38));
      break;
    case 3:
      p.drawPolygon(QPolygonF{at(0.0, 0.5), at(1.0, 0.5), at(0.92, 0.72), at(0.86, 0.95), at(0.12, 0.95), at(0.05, 0.72)});
      p.drawRect(QRectF(at(0.66, 0.18), at(0.8, 0.5)));
      break;
    case 4:
      p.drawRoundedRect(QRectF(at(0.04, 0.55), at(0.96, 0.9)), r.height() * 0.17, r.height() * 0.17);
      p.drawRect(QRectF(at(0.38, 0.28), at(0.55, 0.58)));
      p.setPen(QPen(kInk, 0.9));
      p.drawLine(at(0.46, 0.05), at(0.46, 0.3));
      break;
    // Kinds 0 and 1, and any value not named above, share this hull, bridge, mast and guns.
    default:
      p.drawPolygon(QPolygonF{at(0.0, 0.55), at(1.0, 0.55), at(0.9, 0.92), at(0.08, 0.92)});
      p.drawRect(QRectF(at(0.35, 0.3), at(0.6, 0.56)));
      p.drawRect(QRectF(at(0.44, 0.12), at(0.5, 0.3)));
      p.setPen(QPen(kInk, 1.0));
      p.drawLine(at(0.62, 0.45), at(0.82, 0.35));
      p.drawLine(at(0.2, 0.45), at(0.06, 0.35));
      break;
  }
}

void drawPlaneSilhouette(QPainter& p, const QRectF& r, int kind) {
  // kind: 1 fighter, 2 transport, 3 bomber, 4 rocket; side views
  auto at = [&r](double fx, double fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  // The rocket is a body with a nose cone and two rear fins, and it returns before the common
  // fuselage is drawn.
  if (kind == 4) {
    p.drawRoundedRect(QRectF(at(0.12, 0.4), at(0.8, 0.66)), 1.5, 1.5);
    p.drawPolygon(QPolygonF{at(0.8, 0.4), at(0.98, 0.53), at(0.8, 0.66)});
    p.drawPolygon(QPolygonF{at(0.12, 0.4), at(0.02, 0.18), at(0.24, 0.4)});
    p.drawPolygon(QPolygonF{at(0.12, 0.66), at(0.02, 0.88), at(0.24, 0.66)});
    return;
  }
  // Fighters (kind 1) get a slimmer body, a shorter wing and a canopy; kind 2 gets four windows
  // and kind 3 gets two.
  const double body = kind == 1 ? 0.24 : 0.32;
  p.drawRoundedRect(QRectF(at(0.04, 0.5 - body / 2), at(0.94, 0.5 + body / 2)), 2, 2);
  p.drawPolygon(QPolygonF{at(0.02, 0.5), at(0.04, 0.08), at(0.16, 0.08), at(0.2, 0.5)});
  const double span = kind == 1 ? 0.16 : 0.2;
  p.drawPolygon(QPolygonF{at(0.44, 0.52), at(0.44 + span, 0.52), at(0.40 + span, 0.98), at(0.36, 0.98)});
  if (kind >= 2) {
    p.setBrush(QColor(200, 205, 210));
    const int windows = kind == 2 ? 4 : 2;
    for (int i = 0; i < windows; ++i)
      p.drawRect(QRectF(at(0.55 + i * 0.08, 0.42), QSizeF(r.width() * 0.04, r.height() * 0.1)));
  }
  if (kind == 1) {
    p.setBrush(QColor(200, 205, 210));
    p.drawEllipse(QRectF(at(0.6, 0.3), at(0.78, 0.48)));
  }
}

void drawKindSymbol(QPainter& p, CounterKind kind) {
  // kFrame runs through the centres of the frame's outer pixels, x 11.5..31.5 and y 10.5..20.5, so
  // the foot sign's diagonals meet the frame's corners.
  const QRectF f = kFrame;
  p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  switch (kind) {
    case CounterKind::Foot:
      p.drawLine(f.topLeft(), f.bottomRight());
      p.drawLine(f.bottomLeft(), f.topRight());
      break;
    case CounterKind::Motorised:
      p.drawLine(f.topLeft(), f.bottomRight());
      p.drawLine(f.bottomLeft(), f.topRight());
      p.drawLine(QPointF(f.center().x(), f.top()), QPointF(f.center().x(), f.bottom()));
      break;
    case CounterKind::Artillery:
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawEllipse(f.center(), 2.7, 2.7);
      break;
    case CounterKind::Armour:
      p.drawRoundedRect(QRectF(f.left() + 3.5, f.top() + 2.2, f.width() - 7, f.height() - 4.4), 2.8, 2.8);
      break;
    // The tactical headquarters sign is a staff with a red pennant to its right.
    case CounterKind::TacticalHQ: {
      p.drawLine(QPointF(f.left() + 5, f.top() + 1.5), QPointF(f.left() + 5, f.bottom() - 0.5));
      p.setPen(QPen(kInk, 0.8));
      p.setBrush(QColor(214, 40, 34));
      p.drawPolygon(QPolygonF{{f.left() + 5.5, f.top() + 1.5}, {f.left() + 14, f.top() + 3.8}, {f.left() + 5.5, f.top() + 6.2}});
      break;
    }
    case CounterKind::StrategicHQ:
      p.setPen(QPen(kInk, 0.8));
      p.setBrush(QColor(250, 206, 50));
      drawStar(p, f.center() + QPointF(0, 0.3), 5.2, 2.2);
      break;
    case CounterKind::Fleet:
      drawShipSilhouette(p, f.adjusted(2.5, 1.0, -2.5, -1.0), 0);
      break;
    case CounterKind::AirWing: {
      p.setPen(QPen(kInk, 1.1));
      QPainterPath prop;
      const QPointF c = f.center();
      prop.moveTo(c);
      prop.cubicTo(c + QPointF(-3, -5), c + QPointF(-8.5, -4), c + QPointF(-8.5, 0));
      prop.cubicTo(c + QPointF(-8.5, 4), c + QPointF(-3, 5), c);
      prop.cubicTo(c + QPointF(3, -5), c + QPointF(8.5, -4), c + QPointF(8.5, 0));
      prop.cubicTo(c + QPointF(8.5, 4), c + QPointF(3, 5), c);
      p.drawPath(prop);
      break;
    }
  }
}

}  // namespace

QColor regimeColour(int c) {
  static const QColor colours[15] = {
      QColor(196, 44, 40),   QColor(48, 92, 204),   QColor(58, 140, 62),  QColor(214, 176, 38),
      QColor(228, 120, 32),  QColor(128, 64, 172),  QColor(36, 156, 168), QColor(136, 88, 50),
      QColor(222, 112, 166), QColor(126, 128, 48),  QColor(104, 164, 226), QColor(132, 134, 138),
      QColor(218, 212, 190), QColor(112, 30, 52),   QColor(140, 204, 64)};
  // Colour numbers past 15 wrap around: 16 gives colour 1 again and 17 gives colour 2.
  return colours[(c - 1) % 15];
}

QImage unitCounter(CounterKind kind, int colour, CounterState state) {
  QImage img = cellCanvas();
  QColor top = regimeColour(colour);
  QColor outline = kInk;
  // Out of supply greys the top and switches the outline to red; out of command only tints the top
  // blue-grey and keeps the ink outline.
  if (state == CounterState::OutOfSupply) {
    top = QColor(200, 194, 184);
    outline = QColor(170, 24, 20);
  } else if (state == CounterState::OutOfCommand) {
    top = QColor(178, 182, 198);
  }
  // The band is always the top colour darkened to 60%, so it follows the state colour as well.
  const QColor band = shade(top, 0.6);
  // drawBody's own painter ends when it returns, before the second painter begins on the same
  // image; Qt allows only one active painter per paint device.
  drawBody(img, top, band, outline);
  {
    QPainter p;
    beginPainter(p, img);
    drawFrame(p, mix(top, Qt::white, 0.58));
    drawKindSymbol(p, kind);
    if (state == CounterState::OutOfSupply) {
      p.setPen(QPen(QColor(90, 10, 8), 0.8));
      p.setBrush(QColor(222, 36, 30));
      // A red triangle fills the top-right corner for out of supply; the out-of-command flag is
      // amber, in the top-left corner.
      p.drawPolygon(QPolygonF{{28.5, 6.5}, {36.5, 6.5}, {36.5, 14.5}});
    } else if (state == CounterState::OutOfCommand) {
      p.setPen(QPen(QColor(90, 60, 8), 0.8));
      p.setBrush(QColor(246, 176, 30));
      p.drawPolygon(QPolygonF{{6.5, 6.5}, {14.5, 6.5}, {6.5, 14.5}});
    }
    p.end();
  }
  // Size marks are set pixel by pixel after the painter has ended, so they are not antialiased;
  // they sit on rows 7..9, just above the frame.
  if (kind == CounterKind::TacticalHQ) drawSizeMarks(img, 2);
  if (kind == CounterKind::StrategicHQ) drawSizeMarks(img, 3);
  return img;
}

QImage extraCounter(int n) {
  QImage img = cellCanvas();
  const QColor top(150, 160, 172);
  drawBody(img, top, shade(top, 0.58), kInk);
  QPainter p;
  beginPainter(p, img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(mix(top, Qt::white, 0.6));
  p.drawRect(QRect(9, 9, 25, 12).adjusted(0, 0, -1, -1));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF inner(10.5, 10, 22, 10);
  // n of 1..4 picks a ship silhouette (warship, cargo ship, carrier, submarine). Higher n pass n -
  // 4 to the plane silhouettes, so 5..8 give fighter, transport, bomber and rocket.
  if (n <= 4)
    drawShipSilhouette(p, inner, n);
  else
    drawPlaneSilhouette(p, inner, n - 4);
  p.end();
  return img;
}

QImage colourCode(int n) {
  static const QColor tones[6] = {QColor(232, 40, 40), QColor(250, 222, 40), QColor(40, 190, 60),
                                  QColor(40, 204, 226), QColor(52, 84, 232), QColor(222, 62, 212)};
  // Codes pair two different tones out of six. a = (n - 1) / 5 picks the upper tone, and b skips
  // over a, so the lower tone always differs. n = 1 gives tones 0 and 1, n = 6 gives 1 and 0, n =
  // 7 gives 1 and 2, and n = 30 gives 5 and 4.
  const int a = (n - 1) / 5;
  int b = (n - 1) % 5;
  if (b >= a) ++b;
  QImage img = cellCanvas();
  QPainter p(&img);
  // The two tones form a 4 x 16 strip at the cell's right edge, x 38..41 and y 12..27. The ink
  // rectangle drawn next surrounds it one pixel outside, out to x 42, the cell's last column.
  p.fillRect(QRect(38, 12, 4, 8), tones[a]);
  p.fillRect(QRect(38, 20, 4, 8), tones[b]);
  p.setPen(kInk);
  p.drawRect(QRect(37, 11, 5, 17));
  p.end();
  return img;
}

}  // namespace defset
