#include "map_view/map_drawing.h"

#include <QFont>
#include <QPainter>

#include <array>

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

}  // namespace

bool mapHexInView(int x, int y, int scrollX, int scrollY) {
  const int px = 42 * x + (odd(y) ? 21 : 0) - scrollX;
  const int py = 30 * y - scrollY;
  return !(px < -42 || py < -40 || px > 1000 || py > 488);
}

void drawMapHex(QImage& picture, int x, int y, int scrollX, int scrollY) {
  if (!mapHexInView(x, y, scrollX, scrollY) || !isMapHex(x, y)) return;
  const int px = 42 * x + (odd(y) ? 21 : 0) - scrollX;
  const int py = 30 * y - scrollY;
  const int left = px - 21;
  const int right = px + 21;
  const int top = py - 20;

  drawHexTerrain(x, y, left, top, (game.HexRangeCost[x][y] < 999 && game.EditMode == 0) ? 1 : 0, 1);

  const auto& stack = game.HexUnit[x][y];
  setCounterTarget(1, &picture, counterFont());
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
    if (frontUnit > 0) drawUnitCounter(1, frontLeft, frontTop, frontUnit, x, y);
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

  if (game.ShowGrid == 1) {
    QPainter painter(&picture);
    painter.setPen(QColor(0x55, 0x55, 0x55));
    const QPoint outline[] = {{left, py - 10}, {left, py + 10}, {px, py + 20}, {right, py + 10},
                              {right, py - 10}, {px, py - 20}, {left, py - 10}};
    painter.drawPolyline(outline, 7);
  }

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
      QPainter painter(&picture);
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

