#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QScrollBar>

#include <memory>
#include <set>
#include <vector>

#include "main_window/main_window.h"
#include "map_view/map_drawing.h"
#include "map_view/map_picture.h"
#include "state/game_state.h"
#include "support/unit_fixtures.h"

namespace {

// A main window on an empty map whose scroll bars can be moved without a redraw.
struct MapViewTest : ::testing::Test {
  void SetUp() override {
    resetUnitTestGame(20, 20);
    game.EditMode = 1;
    game.HideEditing = true;
    window.setup();
  }
  void scrollTo(int h, int v) {
    const QSignalBlocker blockH(window.HScroll1);
    const QSignalBlocker blockV(window.VScroll1);
    window.HScroll1->setValue(h);
    window.VScroll1->setValue(v);
  }
  Form1 window;
};

struct PixelCase {
  int px, py, x, y;
};

TEST_F(MapViewTest, PixelToHexAtCornersEdgesAndOddRows) {
  const PixelCase cases[] = {
      {63, 30, 1, 1},   // centre of the first hex of an odd row
      {84, 45, 2, 2},   {84, 44, 0, 0},   // the corner where three hexes meet
      {105, 44, 2, 1},  {105, 45, 0, 0},  {115, 69, 3, 2}, {115, 70, 0, 0},
      {52, 30, 1, 1},   {53, 30, 1, 1},   {20, 30, 0, 1},  // column 0 lies off the map
      {-5, 30, 0, 1},   {63, -3, 2, 0},   // released above the picture: only the row is lost
      {42 * 20 + 21 + 30, 30, 0, 1},      // beyond the last column of an odd row
  };
  for (const PixelCase& c : cases) {
    const HexXY hex = window.getHexAtPixel(c.px, c.py);
    EXPECT_EQ(hex, (HexXY{c.x, c.y})) << "pixel " << c.px << "," << c.py;
  }
}

// Every pixel of a hex's two rectangles belongs to it, and no pixel to two hexes.
TEST_F(MapViewTest, PixelToHexCoversEachHexByItsRectangles) {
  for (const auto [h, v] : std::vector<std::pair<int, int>>{{0, 0}, {0, 37}}) {
    scrollTo(h, v);
    for (int y : {2, 3, 8}) {
      for (int x : {2, 5, 9}) {
        const int cx = 42 * x + (y % 2 == 1 ? 21 : 0);
        const int cy = 30 * y;
        for (int dy = -15; dy <= 14; ++dy) {
          for (int dx = -21; dx <= 20; ++dx) {
            const bool wide = dy >= -9 && dy <= 9;
            const bool tall = dx >= -9 && dx <= 11;
            if (!wide && !tall) continue;
            EXPECT_EQ(window.getHexAtPixel(cx + dx - h, cy + dy - v), (HexXY{x, y}))
                << "hex " << x << "," << y << " offset " << dx << "," << dy << " scroll " << v;
          }
        }
      }
    }
  }
}

TEST_F(MapViewTest, ScrolledPixelsFollowTheScrollPositions) {
  window.HScroll1->setMaximum(1000);
  window.VScroll1->setMaximum(1000);
  scrollTo(84, 60);
  ASSERT_EQ(window.HScroll1->value(), 84);
  ASSERT_EQ(window.VScroll1->value(), 60);
  EXPECT_EQ(window.getHexAtPixel(63, 30), (HexXY{3, 3}));
  // The picture's corner is the map point (84, 60), the centre of hex (2, 2).
  EXPECT_EQ(window.getHexAtPixel(0, 0), (HexXY{2, 2}));
}

struct RangeCase {
  int width, height;
  int hMax, hLarge, vMax, vLarge;
};

TEST_F(MapViewTest, ScrollRangesFitTheMapSize) {
  const RangeCase cases[] = {
      {100, 100, 3312, 631, 2622, 562},
      {30, 13, 30 * 42 + 70 - 958, (30 * 42 + 70 - 958) / 10 + 300, 12, 12 / 10 + 300},
  };
  for (const RangeCase& c : cases) {
    game.MapWidth = c.width;
    game.MapHeight = c.height;
    window.setup();
    EXPECT_EQ(window.MapPixelWidth, c.width * 42 + 70);
    EXPECT_EQ(window.HScroll1->maximum(), c.hMax);
    EXPECT_EQ(window.HScroll1->pageStep(), c.hLarge);
    EXPECT_EQ(window.HScroll1->singleStep(), 100);
    EXPECT_EQ(window.VScroll1->maximum(), c.vMax);
    EXPECT_EQ(window.VScroll1->pageStep(), c.vLarge);
    EXPECT_EQ(window.VScroll1->minimum(), 0);
    EXPECT_TRUE(window.HScroll1->isHidden());
    EXPECT_TRUE(window.VScroll1->isHidden());
  }
}

TEST_F(MapViewTest, SmallMapsGetNoScrollRangeAndKeepTheirSteps) {
  game.MapWidth = 100;
  game.MapHeight = 100;
  window.setup();
  scrollTo(3000, 2000);
  game.MapWidth = 21;
  game.MapHeight = 12;
  window.setup();
  EXPECT_EQ(window.MapPixelWidth, 952);
  EXPECT_EQ(window.HScroll1->maximum(), 0);
  EXPECT_EQ(window.VScroll1->maximum(), 0);
  // A lowered maximum pulls the position back inside; the steps stay.
  EXPECT_EQ(window.HScroll1->value(), 0);
  EXPECT_EQ(window.HScroll1->pageStep(), 631);
  EXPECT_EQ(window.VScroll1->pageStep(), 562);
}

// ---- centring --------------------------------------------------------------

struct CenterCase {
  int width, height, x, y;
  int hExpected, vExpected;  // -1: the maximum
};

TEST_F(MapViewTest, CenterMapAtTheMapsEdges) {
  const CenterCase cases[] = {
      {100, 100, 1, 1, 0, 0},
      {100, 100, 10, 6, 0, 0},
      {100, 100, 100, 100, -1, -1},
      {100, 100, 55, 53, 3312 * 45 / 90, 2622 * 47 / 94},
      {20, 40, 20, 40, 0, -1},  // at most 21 columns: the horizontal position is still set, to 0
  };
  for (const CenterCase& c : cases) {
    game.MapWidth = c.width;
    game.MapHeight = c.height;
    window.setup();
    scrollTo(7, 7);
    window.centerMap(c.x, c.y);
    EXPECT_EQ(window.HScroll1->value(), c.hExpected < 0 ? window.HScroll1->maximum() : c.hExpected)
        << c.width << "x" << c.height << " hex " << c.x << "," << c.y;
    EXPECT_EQ(window.VScroll1->value(), c.vExpected < 0 ? window.VScroll1->maximum() : c.vExpected)
        << c.width << "x" << c.height << " hex " << c.x << "," << c.y;
  }
}

TEST_F(MapViewTest, CenterMapLeavesAMapThatFitsAlone) {
  game.MapWidth = 20;
  game.MapHeight = 12;
  window.setup();
  window.picmap->buffer().fill(Qt::red);
  window.centerMap(20, 12);
  EXPECT_EQ(window.HScroll1->value(), 0);
  EXPECT_EQ(window.VScroll1->value(), 0);
  // Nothing is redrawn either.
  EXPECT_EQ(window.picmap->buffer().pixel(500, 200), QColor(Qt::red).rgb());
}

// ---- drawing ---------------------------------------------------------------

// A hex within one hex of the view is drawn; one further out is skipped
// whole. Neither changes the game.
TEST_F(MapViewTest, DrawHexSkipsHexesMoreThanOneHexOutsideTheView) {
  game.MapWidth = 100;
  game.MapHeight = 100;
  window.setup();
  addTestRegime(1);
  struct Edge {
    int x, y, h, v;
    bool drawn;
  };
  const Edge edges[] = {
      {24, 1, 29, 0, true},    // px = 1000
      {24, 1, 28, 0, false},   // px = 1001
      {1, 2, 84, 0, true},     // px = -42
      {1, 2, 85, 0, false},    // px = -43
      {2, 17, 0, 22, true},    // py = 488
      {2, 17, 0, 21, false},   // py = 489
      {2, 1, 0, 70, true},     // py = -40
      {2, 1, 0, 71, false},    // py = -41
  };
  for (const Edge& e : edges) {
    if (game.HexUnit[e.x][e.y][1] == 0) addTestUnit(1, 0, e.x, e.y);
    scrollTo(e.h, e.v);
    EXPECT_EQ(mapHexInView(e.x, e.y, window.HScroll1->value(), window.VScroll1->value()), e.drawn)
        << "hex " << e.x << "," << e.y << " scroll " << e.h << "," << e.v;
    const auto before = std::make_unique<GameState>(game);
    window.DrawHex(e.x, e.y);
    EXPECT_TRUE(game == *before) << "drawing changed the game";
  }
}

// Counts the paints of the map picture that cover a given point.
struct PaintWatch : QObject {
  explicit PaintWatch(QPoint p) : point(p) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().contains(point)) ++paints;
    return false;
  }
  QPoint point;
  int paints = 0;
};

// An order that redraws one hex (a reach shown, a landing) must see it on the
// screen without a later whole-map redraw.
TEST_F(MapViewTest, DrawingOneHexShowsItOnThePicture) {
  window.show();
  QCoreApplication::processEvents();
  PaintWatch watch(QPoint(42 * 4, 30 * 2));  // the centre of hex 4,2
  window.picmap->installEventFilter(&watch);
  QCoreApplication::processEvents();
  ASSERT_EQ(watch.paints, 0);
  window.DrawHex(4, 2);
  QCoreApplication::processEvents();
  EXPECT_GE(watch.paints, 1);
  window.picmap->removeEventFilter(&watch);
}

// The rules read the reach they filled after any redraw: a redraw leaves the
// range overlay, and everything else, as it was.
TEST_F(MapViewTest, WholeMapRedrawChangesNothingInTheGame) {
  addTestRegime(1);
  addTestUnit(1, 0, 3, 4);
  game.HexRangeCost[3][4] = 5;
  for (const int32_t transferPending : {0, 1}) {
    game.OrderTransfer = transferPending;
    const auto before = std::make_unique<GameState>(game);
    window.DoDrawhex();
    EXPECT_TRUE(game == *before) << transferPending;
  }
  EXPECT_EQ(game.HexRangeCost[3][4], 5);
}

}  // namespace
