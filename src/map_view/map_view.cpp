// The map view of the main window: its geometry and scrolling, one hex with
// everything on it, the whole-map and local redraws, and the map click.

#include <QFont>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "main_window/main_window.h"
#include "map_view/hex_terrain.h"
#include "map_view/info_panel.h"
#include "map_view/map_picture.h"
#include "map_view/sprites.h"
#include "map_view/unit_counter.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/qt/blit.h"
#include "state/game_state.h"
#include "state/unit_slots.h"

namespace {

// Int of the rules: toward minus infinity.
int floorDiv(int a, int b) {
  // C++ division truncates toward zero, so when the remainder is nonzero and the signs differ the
  // quotient is one too high; for example floorDiv(-21, 42) gives q = 0 and remainder -21, so it
  // returns -1.
  const int q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool odd(int a) { return a % 2 != 0; }

// Unit numbers run 1..kMaxUnits; a stack slot holding 0 or any other number outside that range is
// skipped wherever this is checked.
bool validUnit(int32_t u) { return u >= 1 && u <= kMaxUnits; }

// The sprite comes from SpritePic, which hands back a null image for a number outside its table.
void blitSprite(QImage& picture, int left, int top, int sprite) {
  transBlt(picture, left, top, SpritePic[sprite], 0);
}

// The counter texts of every hex print in this font.
const QFont& counterFont() {
  // The font is built once, on the first call, and then shared by every hex.
  static const QFont font = layoutFont("Small Fonts", 7);
  return font;
}

const QFont& supplyFont() {
  static const QFont font = layoutFont("Arial", 9);
  return font;
}

}  // namespace

// Hexes are 42 px apart across and rows 30 px apart, plus a 70 px margin; the scroll maximum is
// what exceeds the 958 x 448 picture, never below 0. For example, a map 20 hexes wide is 910 px,
// so its horizontal maximum is 0.
void Form1::setup() {
  picmap->clearPicture();
  clearUnitPanel();
  clearInfoLabels();
  game.MapPixelWidth = game.MapWidth * 42 + 70;
  game.MapPixelHeight = game.MapHeight * 30 + 70;
  // Fitting the ranges may pull a position back inside; that is no scroll
  // change to redraw for, the callers redraw.
  const QSignalBlocker blockH(HScroll1);
  const QSignalBlocker blockV(VScroll1);
  HScroll1->setMaximum(std::max(0, game.MapPixelWidth - MapPicture::kWidth));
  VScroll1->setMaximum(std::max(0, game.MapPixelHeight - MapPicture::kHeight));
  HScroll1->hide();
  // The steps are set only when scrolling is possible; for example, a maximum of 1000 gives a page
  // step of 400.
  if (const int m = HScroll1->maximum(); m > 0) {
    HScroll1->setPageStep(m / 10 + 300);
    HScroll1->setSingleStep(100);
  }
  VScroll1->hide();
  if (const int m = VScroll1->maximum(); m > 0) {
    VScroll1->setPageStep(m / 10 + 300);
    VScroll1->setSingleStep(100);
  }
  if (game.HideEditing) PicEdit->hide();
}

// Hex centres lie at x*42 (plus 21 on odd rows) and y*30. The pixel is rounded to the nearest row
// line r and to the nearest 21 px half-column c. When the parities of c/21 and r/30 agree, c is a
// centre of that row. Otherwise c is the border between two hexes of the row, and within 10 px of
// the row line the side of mx picks the hex. For example, (100, 65) gives r = 60 and c = 105; the
// parities differ, and 100 < 105 gives hex x 2.
HexXY Form1::getHexAtPixel(int X, int Y) const {
  const int mx = X + HScroll1->value();
  const int my = Y + VScroll1->value();
  const int m = my % 30;
  const int r = m > 14 ? my - m + 30 : my - m;
  const int n = mx % 21;
  const int c = n > 11 ? mx - n + 21 : mx - n;
  HexXY hex;
  if (odd(c / 21) == odd(r / 30)) {
    hex.y = r / 30;
    hex.x = odd(c / 21) ? floorDiv(c - 21, 42) : floorDiv(c, 42);
  } else if (std::abs(my - r) < 10) {
    hex.y = r / 30;
    hex.x = mx >= c ? floorDiv(c + 21, 42) : floorDiv(c - 21, 42);
  }
  // A pixel in neither case keeps the default-constructed HexXY; any coordinate outside the map in
  // play becomes 0, which ClickMap ignores.
  if (hex.x < 1 || hex.x > game.MapWidth) hex.x = 0;
  if (hex.y < 1 || hex.y > game.MapHeight) hex.y = 0;
  return hex;
}

void Form1::DrawHex(int x, int y) {
  // (px, py) is the hex centre on the visible picture, after the scroll positions are taken off.
  const int px = 42 * x + (odd(y) ? 21 : 0) - HScroll1->value();
  const int py = 30 * y - VScroll1->value();
  // Hexes whose centre lies more than about one hex outside the 958 x 448 picture are skipped.
  if (px < -42 || py < -40 || px > 1000 || py > 488) return;
  // The hex is drawn from the caller's coordinates only when they index the map tables.
  if (x < 1 || x > kMaxMap || y < 1 || y > kMaxMap) return;
  // Orders redraw single hexes (a reach, a landing, a cleared overlay) and rely
  // on the picture showing them once the order's handler returns.
  refreshMap();
  // The hex occupies a 42 x 40 box around its centre; the sprites are drawn at its top-left
  // corner.
  const int left = px - 21;
  const int right = px + 21;
  const int top = py - 20;

  // The fourth argument is 1 when the hex's range cost is under 999 outside edit mode; 999 is what
  // DoDrawhex resets the costs to when no order keeps them.
  drawHexTerrain(x, y, left, top, (game.HexRangeCost[x][y] < 999 && game.EditMode == 0) ? 1 : 0, 1);

  const auto& stack = game.HexUnit[x][y];
  // The stats of every stacked formation that has a sprite are refreshed before any of its
  // counters is drawn.
  for (int k = 1; k <= kStackSlots; ++k) {
    const int32_t u = stack[k];
    if (validUnit(u) && game.UnitSprite[u] > 0) updateUnitStats(u);
  }

  QImage& picture = picmap->buffer();
  setCounterTarget(1, &picture, counterFont());
  if (game.HexVisible[x][y] > 0 || game.FogOfWar == 0) {
    // n is the highest filled slot among 1..3, checked from slot 3 down. A gap below it is left
    // for the loop to skip; for example, with slots 1 empty and 3 filled, n is 3.
    const int n = validUnit(stack[3]) ? 3 : validUnit(stack[2]) ? 2 : validUnit(stack[1]) ? 1 : 0;
    std::array<int, 3> order{};
    int count = 0;
    if (n == 3) {
      // The selected slot is drawn last, so it sits in front. With three units, SelSlot 2 gives
      // the order 1, 3, 2, and SelSlot 1 or lower gives 3, 2, 1.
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
      if (!validUnit(u)) continue;
      frontLeft = left + offset;
      frontTop = top + offset;
      frontUnit = u;
      blitSprite(picture, frontLeft, frontTop, game.UnitSprite[u]);
      // A formation with a THQ slot gets sprite 850 plus that slot drawn over it at the same
      // offset.
      if (game.UnitTHQSlot[u] > 0) blitSprite(picture, frontLeft, frontTop, 850 + game.UnitTHQSlot[u]);
    }
    if (frontUnit > 0) drawUnitCounter(1, frontLeft, frontTop, frontUnit, x, y);
  }

  // The supply sprites show only on the current regime's populated hexes, and only outside edit
  // mode.
  if (game.HexOwner[x][y] == game.CurrentRegime && game.EditMode == 0 && game.HexPopulation[x][y] > 0) {
    if (game.HexDamage[x][y] > 0) blitSprite(picture, left, top, 805);
    const int32_t shq = game.HexSupplySHQ[x][y];
    if (shq == 0) {
      blitSprite(picture, left, top, 803);
    } else if (validUnit(shq)) {
      const int s = game.UnitSHQSlot[shq];
      // The slot indexes the third dimension of the supply tables, so it is checked against
      // 0..kMaxSHQSlots first.
      if (s >= 0 && s <= kMaxSHQSlots) {
        if (game.HexSHQSupplyCost[x][y][s] < 999 && game.HexSHQSeaLeg[x][y][s] > 0) blitSprite(picture, left, top, 802);
        if (game.HexSHQSupplyCost[x][y][s] == 999) blitSprite(picture, left, top, 803);
      }
    }
  }

  if (game.ShowGrid == 1) {
    QPainter painter(&picture);
    painter.setPen(QColor(0x55, 0x55, 0x55));
    // The six corners of the hex, with the first one repeated so that the polyline closes.
    const QPoint outline[] = {{left, py - 10}, {left, py + 10}, {px, py + 20}, {right, py + 10},
                              {right, py - 10}, {px, py - 20}, {left, py - 10}};
    painter.drawPolyline(outline, 7);
  }

  if (game.ShowSightRange == 1 && game.HexVisible[x][y] < 1) blitSprite(picture, left, top, 808);

  if (game.ShowEnemyActions == 1) {
    // Each of the nine enemy-action kinds present draws its own sprite: kinds 1..6 map to
    // 845..850, and 7, 8 and 9 map to 806, 807 and 810.
    for (int k = 1; k <= 9; ++k) {
      if (game.HexEnemyAction[x][y][k] <= 0) continue;
      blitSprite(picture, left, top, k <= 6 ? 844 + k : k == 7 ? 806 : k == 8 ? 807 : 810);
    }
  }

  if (game.ShowSupply == 1) {
    // The sum runs over the current regime's formations only: SHQs add their supply points and the
    // others subtract theirs. For example, an SHQ with 50 and units with 20 and 40 give -10, which
    // prints as "10" in red. Working in 64 bits keeps the sum from wrapping.
    int counted = 0;
    long long balance = 0;
    for (int k = 1; k <= kStackSlots; ++k) {
      const int32_t u = stack[k];
      if (!validUnit(u) || game.UnitRegime[u] != game.CurrentRegime) continue;
      ++counted;
      balance += game.UnitSHQSlot[u] > 0 ? game.UnitSupplyPoints[u] : -static_cast<long long>(game.UnitSupplyPoints[u]);
    }
    if (counted > 0) {
      const QString text = QString::number(balance < 0 ? -balance : balance);
      QPainter painter(&picture);
      const QFont& font = supplyFont();
      painter.setFont(font);
      const QFontMetrics metrics(font);
      // The box is sized to the text and filled with the background, so the figure stays readable
      // over the sprites.
      const QRect box(px - 16, py - 6, metrics.horizontalAdvance(text), metrics.height());
      painter.fillRect(box, QColor::fromRgb(kMapBackground));
      painter.setPen(balance >= 0 ? QColor(0, 255, 0) : QColor(255, 0, 0));
      painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
  }
}

// Clears the buffer and redraws every hex within both the map size and the table bound.
void Form1::DoDrawhex() {
  picmap->clearPicture();
  // While a move, interdiction, strategic bombing, airlift or air-supply order is active, the
  // range costs are kept so that their hexes stay marked. Otherwise every cost is reset to 999
  // just before its hex is drawn.
  const bool keepRange = game.OrderMove != 0 || game.OrderInterdict != 0 || game.OrderStratBomb != 0 ||
                         game.OrderAirlift != 0 || game.OrderAirSupply != 0;
  const int width = std::min(game.MapWidth, kMaxMap);
  const int height = std::min(game.MapHeight, kMaxMap);
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      if (!keepRange) game.HexRangeCost[x][y] = 999;
      DrawHex(x, y);
    }
  }
  // Drawing lets no window event run; the picture shows at the next paint.
  refreshMap();
}

void Form1::DoDrawhex6() {
  // Redraws a block of up to 31 x 31 hexes around the selection without clearing the buffer,
  // clipped to the map; for example, SelX 5 gives columns 1..20.
  const int x1 = std::max(1, game.SelX - 15);
  const int x2 = std::min({game.SelX + 15, game.MapWidth, kMaxMap});
  const int y1 = std::max(1, game.SelY - 15);
  const int y2 = std::min({game.SelY + 15, game.MapHeight, kMaxMap});
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) DrawHex(x, y);
  }
  refreshMap();
}

void Form1::ClickMap(int x, int y, int button) {
  // The click sound plays before the off-map check, so a click outside the map sounds too.
  if (game.SoundOff == 0) frontend().playSound(std::filesystem::path(game.SoundFile[1]));
  if (x == 0 || y == 0) return;
  game.SelX = x;
  game.SelY = y;
  bool cycled = false;
  // A second click on the same hex, with no move order and more than one unit there, cycles the
  // selected slot; for example, with 3 units, SelSlot 3 wraps to 1. A cycle keeps the unit panel.
  if (game.PrevSelX == x && game.PrevSelY == y && game.OrderMove == 0 && game.SelHexUnits > 1) {
    ++game.SelSlot;
    if (game.SelSlot > game.SelHexUnits) game.SelSlot = 1;
    cycled = true;
  }
  // When the selection is not cycling, the previously selected hex is redrawn before the new one.
  if (!cycled && game.PrevSelX > 0 && game.PrevSelY > 0) DrawHex(game.PrevSelX, game.PrevSelY);
  game.PrevSelX = x;
  game.PrevSelY = y;
  if (!cycled) clearUnitPanel();
  clearInfoLabels();
  DrawHex(x, y);
  refreshMap();
  drawHexInfo(x, y);
  // Only button 1, the left button, goes on to the order handlers; a right click just selects.
  if (button != 1) return;
  if (game.OrderMove > 0) Command2_Click();
  if (game.OrderEntrench > 0) Command23_Click();
  if (game.PaintRegimeOn > 0) Command9_Click();
  if (game.PaintLandscapeOn > 0) Command10_Click();
}

void Form1::HScroll1_Change() {
  // While the left button is held, the redraw is left for later and only flagged.
  if (leftButtonHeld()) {
    game.ScrollRedrawPending = true;
    return;
  }
  if (picmap->isVisible()) picmap->setFocus();
  DoDrawhex();
  game.ScrollRedrawPending = false;
}

// Both scroll bars take the same path.
void Form1::VScroll1_Change() { HScroll1_Change(); }

void Form1::picmap_MouseUp(int button, double X, double Y) {
  // While a turn, a computer turn, a load or an order runs, a click must not start another.
  if (busy_) return;
  // The fractional pointer position is rounded to whole pixels before the hex lookup.
  const HexXY hex = getHexAtPixel(roundHalfEven(X), roundHalfEven(Y));
  ClickMap(hex.x, hex.y, button);
}

// update() only schedules a paint, and several calls before the events run give a single paint
// that copies the back buffer.
void Form1::refreshMap() { picmap->update(); }
