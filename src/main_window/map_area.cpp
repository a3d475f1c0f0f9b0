// The main window's map: its setup and scrolling, the redraws of one hex,
// of the hexes round the selection and of the whole map, and the map click.

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "main_window/main_window.h"
#include "map_view/info_panel.h"
#include "map_view/map_drawing.h"
#include "map_view/map_picture.h"
#include "map_view/map_view_rules.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/sounds.h"
#include "state/unit_slots.h"

namespace {

// A scroll position is a 16-bit value.
int scrollPosition(int maximum, double fraction) {
  const double position = std::floor(static_cast<double>(maximum) * fraction);
  return static_cast<int16_t>(std::clamp(position, -32768.0, 32767.0));
}

// Draws hex (x, y), in view and in the tables. A hex's picture overlaps its
// neighbours' rims, where the selection mark lies: the selected hex goes back
// on top, or a neighbour drawn later would cut its mark and show its own
// colour there.
void drawHexOnTop(MapCanvas& canvas, int x, int y, int scrollX, int scrollY) {
  drawMapHex(canvas, x, y, scrollX, scrollY);
  // A neighbour lies at most one column and one row away; the distance is
  // worked out only for the few hexes that do.
  if (std::abs(x - game.SelX) <= 1 && std::abs(y - game.SelY) <= 1 &&
      calcHexDistance(x, y, game.SelX, game.SelY) == 1 && isMapHex(game.SelX, game.SelY))
    drawMapHex(canvas, game.SelX, game.SelY, scrollX, scrollY);
}

}  // namespace

void Form1::setup() {
  picmap->clearPicture();
  clearUnitPanel();
  clearInfoLabels();
  MapPixelWidth = game.MapWidth * 42 + 70;
  MapPixelHeight = game.MapHeight * 30 + 70;
  // Fitting the ranges may pull a position back inside; that is no scroll
  // change to redraw for, the callers redraw.
  const QSignalBlocker blockH(HScroll1);
  const QSignalBlocker blockV(VScroll1);
  HScroll1->setMaximum(std::max(0, MapPixelWidth - MapPicture::kWidth));
  VScroll1->setMaximum(std::max(0, MapPixelHeight - MapPicture::kHeight));
  HScroll1->hide();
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

HexXY Form1::getHexAtPixel(int X, int Y) const { return hexAtMapPixel(X + HScroll1->value(), Y + VScroll1->value()); }

void Form1::DrawHex(int x, int y) {
  // The view is drawn anew when events next run; a hex drawn now at the new
  // scroll position would land on the old view.
  if (picmap->redrawDue()) return;
  const int scrollX = HScroll1->value();
  const int scrollY = VScroll1->value();
  // The hex is drawn from the caller's coordinates only when they index the map tables.
  if (!mapHexInView(x, y, scrollX, scrollY) || !isMapHex(x, y)) return;
  // Orders redraw single hexes (a reach, a landing, a cleared overlay) and rely
  // on the picture showing them once the order's handler returns.
  refreshMap();
  MapCanvas canvas(picmap->buffer());
  drawHexOnTop(canvas, x, y, scrollX, scrollY);
}

void Form1::DoDrawhex() {
  picmap->clearPicture();
  const int scrollX = HScroll1->value();
  const int scrollY = VScroll1->value();
  // The hexes outside the view are skipped in any case; the loops leave them out.
  const HexSpan columns = columnsInView(scrollX);
  const HexSpan rows = rowsInView(scrollY);
  const int lastX = std::min({game.MapWidth, kMaxMap, columns.last});
  const int lastY = std::min({game.MapHeight, kMaxMap, rows.last});
  {
    // Hex by hex as DrawHex draws them, with one painter for the whole view.
    MapCanvas canvas(picmap->buffer());
    for (int x = std::max(1, columns.first); x <= lastX; ++x) {
      for (int y = std::max(1, rows.first); y <= lastY; ++y) {
        if (mapHexInView(x, y, scrollX, scrollY) && isMapHex(x, y)) drawHexOnTop(canvas, x, y, scrollX, scrollY);
      }
    }
  }
  // Drawing lets no window event run; the picture shows at the next paint.
  refreshMap();
}

void Form1::DoDrawhex6(int centreX, int centreY) {
  const int x1 = std::max(1, centreX - 15);
  const int x2 = std::min({centreX + 15, game.MapWidth, kMaxMap});
  const int y1 = std::max(1, centreY - 15);
  const int y2 = std::min({centreY + 15, game.MapHeight, kMaxMap});
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) DrawHex(x, y);
  }
  refreshMap();
}

void Form1::ClickMap(int x, int y, int button) {
  if (game.SoundOff == 0) frontend().playSound(std::filesystem::path(soundFile(Sound::Click)));
  if (x == 0 || y == 0) return;
  game.SelX = x;
  game.SelY = y;
  bool cycled = false;
  if (game.PrevSelX == x && game.PrevSelY == y && game.OrderMove == 0 && game.SelHexUnits > 1) {
    ++game.SelSlot;
    if (game.SelSlot > game.SelHexUnits) game.SelSlot = 1;
    cycled = true;
  }
  if (!cycled && game.PrevSelX > 0 && game.PrevSelY > 0) DrawHex(game.PrevSelX, game.PrevSelY);
  game.PrevSelX = x;
  game.PrevSelY = y;
  if (!cycled) clearUnitPanel();
  clearInfoLabels();
  // The panel counts the new hex's stack into the selection; the orders that
  // follow a click rely on it.
  fitSelectionToStack(x, y);
  DrawHex(x, y);
  refreshMap();
  drawHexInfo(x, y);
  if (button != 1) return;
  if (game.OrderMove > 0) Command2_Click();
  if (game.OrderEntrench > 0) Command23_Click();
  const bool painting = game.PaintRegimeOn > 0 || game.PaintLandscapeOn > 0;
  if (game.PaintRegimeOn > 0) Command9_Click();
  if (game.PaintLandscapeOn > 0) Command10_Click();
  // The panel was filled before the paint; it shows the hex as painted.
  if (painting) drawHexInfo(x, y);
}

void Form1::HScroll1_Change() {
  if (leftButtonHeld()) {
    ScrollRedrawPending = true;
    return;
  }
  if (picmap->isVisible()) picmap->setFocus();
  DoDrawhex();
  ScrollRedrawPending = false;
}

void Form1::VScroll1_Change() { HScroll1_Change(); }

void Form1::picmap_MouseUp(int button, double X, double Y) {
  // While a turn, a computer turn, a load or an order runs, a click must not start another.
  if (busy_) return;
  const HexXY hex = getHexAtPixel(roundHalfEven(X), roundHalfEven(Y));
  ClickMap(hex.x, hex.y, button);
}

void Form1::refreshMap() { picmap->update(); }

void Form1::centerMap(int x, int y) {
  int a = y - 6;
  int b = x - 10;
  if (game.MapHeight <= 12 && game.MapWidth <= 21) return;
  const int e = std::max(1, game.MapHeight - 6);
  const int w = std::max(1, game.MapWidth - 10);
  a = std::max(0, a);
  b = std::max(0, b);
  {
    // The one redraw below serves both bars.
    const QSignalBlocker blockH(HScroll1);
    const QSignalBlocker blockV(VScroll1);
    if (game.MapHeight > 12) {
      VScroll1->setValue(scrollPosition(VScroll1->maximum(), static_cast<double>(a) / e));
    }
    HScroll1->setValue(scrollPosition(HScroll1->maximum(), static_cast<double>(b) / w));
  }
  // The computer centres the map on every hex it acts on, hundreds of times
  // a turn: the view is drawn once, when the window next shows it.
  picmap->redrawSoon();
}
