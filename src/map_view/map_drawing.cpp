#include "map_view/map_drawing.h"

#include <QFont>
#include <QPainter>

#include <array>
#include <memory>
#include <vector>

#include "map_view/hex_terrain.h"
#include "map_view/map_picture.h"
#include "map_view/sprites.h"
#include "map_view/unit_counter.h"
#include "platform/qt/blit.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/unit_slots.h"

namespace {

bool odd(int a) { return a % 2 != 0; }

void blitSprite(QImage& picture, int left, int top, int sprite) {
  transBlt(picture, left, top, SpritePic[sprite], 0);
}

// The counter texts of every hex print in this font.
const QFont& counterFont() {
  static const QFont font = layoutFont("Small Fonts", 7);
  return font;
}

const QFont& supplyFont() {
  static const QFont font = layoutFont("Arial", 9);
  return font;
}

constexpr int kCellWidth = 43;
constexpr int kCellHeight = 41;

// The six lines round the hex whose sprite has its top-left corner at (left, top).
void paintOutline(QPainter& painter, int left, int top) {
  const int right = left + 42, px = left + 21, py = top + 20;
  const QPoint outline[] = {{left, py - 10}, {left, py + 10}, {px, py + 20}, {right, py + 10},
                            {right, py - 10}, {px, py - 20}, {left, py - 10}};
  painter.setPen(QColor::fromRgb(kGridColour));
  painter.drawPolyline(outline, 7);
}

// How far a hex starting at `start` and `size` pixels long reaches over the
// edge of a picture `pictureSize` long: below 0 over its first edge, above 0
// over its last, 0 wholly inside. A picture at least one hex long is cut by
// one edge at most.
int edgeCut(int start, int size, int pictureSize) {
  if (start < 0) return start;
  if (start + size > pictureSize) return start + size - pictureSize;
  return 0;
}

// The pixels of one case of hex outline, relative to its sprite's top-left
// corner, and the same as byte offsets in pictures of one row length.
struct OutlineCase {
  std::vector<QPoint> pixels;
  qsizetype stride = -1;
  std::vector<qsizetype> offsets;
};

// The pixels the painter's six lines give round a hex that the picture's
// edges cut as (cutX, cutY) say. The painter clips a line where an edge cuts
// it and draws on from there, which moves its pixels, but only by how far
// the edge cuts the hex: every hex cut alike gets the same pixels wherever it
// lies. So the painter draws each case once, into a small picture whose
// edges cut it alike, and every such hex stamps them: a painter's polyline
// cost more than all of a hex's blits.
OutlineCase& outlineCase(int cutX, int cutY) {
  constexpr int kCasesX = 2 * (kCellWidth - 1) + 1;
  constexpr int kCasesY = 2 * (kCellHeight - 1) + 1;
  static std::vector<std::unique_ptr<OutlineCase>> cases(kCasesX * kCasesY);
  std::unique_ptr<OutlineCase>& known = cases[(cutX + kCellWidth - 1) * kCasesY + cutY + kCellHeight - 1];
  if (known) return *known;

  constexpr int margin = 2;
  QImage cell(kCellWidth + 2 * margin, kCellHeight + 2 * margin, QImage::Format_RGB32);
  cell.fill(Qt::black);
  const int left = cutX < 0 ? cutX : cutX > 0 ? cell.width() - kCellWidth + cutX : margin;
  const int top = cutY < 0 ? cutY : cutY > 0 ? cell.height() - kCellHeight + cutY : margin;
  {
    QPainter painter(&cell);
    paintOutline(painter, left, top);
  }
  known = std::make_unique<OutlineCase>();
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x)
      if (cell.pixel(x, y) == kGridColour) known->pixels.emplace_back(x - left, y - top);
  return *known;
}

}  // namespace

void drawHexOutline(MapCanvas& canvas, int left, int top) {
  QImage& picture = canvas.picture();
  const QImage::Format format = picture.format();
  const bool stamped = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                       format == QImage::Format_ARGB32_Premultiplied;
  // Pictures of other formats, and pictures too small to be cut by one edge
  // only, get the painter's lines.
  const int width = picture.width(), height = picture.height();
  if (!stamped || width < kCellWidth || height < kCellHeight) {
    paintOutline(canvas.painter(), left, top);
    return;
  }
  // The painter draws nothing of a hex wholly off the picture.
  if (left + kCellWidth <= 0 || top + kCellHeight <= 0 || left >= width || top >= height) return;
  OutlineCase& outline = outlineCase(edgeCut(left, kCellWidth, width), edgeCut(top, kCellHeight, height));
  const qsizetype stride = picture.bytesPerLine();
  if (outline.stride != stride) {
    outline.offsets.clear();
    for (const QPoint& p : outline.pixels) outline.offsets.push_back(p.y() * stride + p.x() * qsizetype(sizeof(QRgb)));
    outline.stride = stride;
  }
  // The corner itself may lie off the picture; only the sums lie in it.
  uchar* const bits = picture.bits();
  const qsizetype corner = top * stride + left * qsizetype(sizeof(QRgb));
  for (const qsizetype offset : outline.offsets) *reinterpret_cast<QRgb*>(bits + (corner + offset)) = kGridColour;
}

bool mapHexInView(int x, int y, int scrollX, int scrollY) {
  const int px = 42 * x + (odd(y) ? 21 : 0) - scrollX;
  const int py = 30 * y - scrollY;
  return !(px < -42 || py < -40 || px > 1000 || py > 488);
}

// Rounded down on both ends: the first may lie one before the view.
HexSpan columnsInView(int scrollX) { return {(scrollX - 63) / 42, (scrollX + 1000) / 42}; }
HexSpan rowsInView(int scrollY) { return {(scrollY - 40) / 30, (scrollY + 488) / 30}; }

void drawMapHex(MapCanvas& canvas, int x, int y, int scrollX, int scrollY) {
  if (!mapHexInView(x, y, scrollX, scrollY) || !isMapHex(x, y)) return;
  const int px = 42 * x + (odd(y) ? 21 : 0) - scrollX;
  const int py = 30 * y - scrollY;
  const int left = px - 21;
  const int top = py - 20;

  drawHexTerrain(x, y, left, top, (game.HexRangeCost[x][y] < 999 && game.EditMode == 0) ? 1 : 0, 1);

  QImage& picture = canvas.picture();
  const auto& stack = game.HexUnit[x][y];
  if (game.HexVisible[x][y] > 0 || game.FogOfWar == 0) {
    const int n = isUnit(stack[3]) ? 3 : isUnit(stack[2]) ? 2 : isUnit(stack[1]) ? 1 : 0;
    std::array<int, 3> order{};
    int count = 0;
    if (n == 3) {
      order = game.SelSlot <= 1 ? std::array{3, 2, 1} : game.SelSlot == 2 ? std::array{1, 3, 2} : std::array{2, 1, 3};
      count = 3;
    } else if (n == 2) {
      order = game.SelSlot <= 1 ? std::array{2, 1, 0} : std::array{1, 2, 0};
      count = 2;
    } else if (n == 1) {
      order = {1, 0, 0};
      count = 1;
    }
    // Back to front, each counter one pixel lower and further right.
    int offset = count == 3 ? -1 : count == 2 ? -1 : 0;
    int frontLeft = left, frontTop = top, frontUnit = 0;
    for (int i = 0; i < count; ++i, ++offset) {
      const int32_t u = stack[order[i]];
      if (!isUnit(u)) continue;
      frontLeft = left + offset;
      frontTop = top + offset;
      frontUnit = u;
      blitSprite(picture, frontLeft, frontTop, counterPicture(u));
      if (const int32_t thq = counterTHQNumber(u); thq > 0) blitSprite(picture, frontLeft, frontTop, 850 + thq);
    }
    if (frontUnit > 0) drawUnitCounter(canvas.painter(), counterFont(), frontLeft, frontTop, frontUnit);
  }

  if (game.HexOwner[x][y] == game.CurrentRegime && game.EditMode == 0 && game.HexPopulation[x][y] > 0) {
    if (game.HexDamage[x][y] > 0) blitSprite(picture, left, top, 805);
    const int32_t shq = game.HexSupplySHQ[x][y];
    if (shq == 0) {
      blitSprite(picture, left, top, 803);
    } else if (isUnit(shq)) {
      const int s = game.UnitSHQSlot[shq];
      if (s >= 0 && s <= kMaxSHQSlots) {
        if (game.HexSHQSupplyCost[x][y][s] < 999 && game.HexSHQSeaLeg[x][y][s] > 0) blitSprite(picture, left, top, 802);
        if (game.HexSHQSupplyCost[x][y][s] == 999) blitSprite(picture, left, top, 803);
      }
    }
  }

  if (game.ShowGrid == 1) drawHexOutline(canvas, left, top);

  if (game.ShowSightRange == 1 && game.HexVisible[x][y] < 1) blitSprite(picture, left, top, 808);

  if (game.ShowEnemyActions == 1) {
    for (int k = 1; k <= 9; ++k) {
      if (game.HexEnemyAction[x][y][k] <= 0) continue;
      blitSprite(picture, left, top, k <= 6 ? 844 + k : k == 7 ? 806 : k == 8 ? 807 : 810);
    }
  }

  if (game.ShowSupply == 1) {
    int counted = 0;
    long long balance = 0;
    for (int k = 1; k <= kStackSlots; ++k) {
      const int32_t u = stack[k];
      if (!isUnit(u) || game.UnitRegime[u] != game.CurrentRegime) continue;
      ++counted;
      balance += game.UnitSHQSlot[u] > 0 ? game.UnitSupplyPoints[u] : -static_cast<long long>(game.UnitSupplyPoints[u]);
    }
    if (counted > 0) {
      const QString text = QString::number(balance < 0 ? -balance : balance);
      QPainter& painter = canvas.painter();
      const QFont& font = supplyFont();
      painter.setFont(font);
      const QFontMetrics metrics(font);
      const QRect box(px - 16, py - 6, metrics.horizontalAdvance(text), metrics.height());
      painter.fillRect(box, QColor::fromRgb(kMapBackground));
      painter.setPen(balance >= 0 ? QColor(0, 255, 0) : QColor(255, 0, 0));
      painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
  }
}

