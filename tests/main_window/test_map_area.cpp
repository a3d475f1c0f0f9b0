#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "computer_game.h"
#include "main_window/key_rules.h"
#include "main_window/main_window.h"
#include "main_window/window_hooks.h"
#include "map_view/graphics_set.h"
#include "map_view/info_panel.h"
#include "map_view/map_drawing.h"
#include "map_view/map_picture.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "platform/qt/blit.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/hex_geometry.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "turn/fog_of_war.h"
#include "turn/range_overlay.h"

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

// ---- a game drawn with the default graphics set ----------------------------

// A random game two rounds in, seen by regime 1 under fog of war with every
// overlay on, a reach shown and a stack selected in the middle of its
// stack order; the main window shown, on the default graphics set.
struct DrawnGameTest : ::testing::Test {
  static const GameState& playedGame() {
    static const std::unique_ptr<GameState> played = [] {
      NullFrontend nothing;
      setFrontend(&nothing);
      randomize(77);
      std::unique_ptr<GameState> made;
      if (openRandomGame("24", "60", 3, "5")) {
        everyRegimeComputer(true);
        for (int turn = 0; turn < 2 * game.RegimeCount; ++turn) playNextTurn();
        made = std::make_unique<GameState>(game);
      }
      setFrontend(nullptr);
      return made;
    }();
    return *played;
  }

  void SetUp() override {
    previousFolder_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    setFrontend(&nothing_);
    fillGraphicsSetTables();
    ASSERT_TRUE(LoadSprites());
    game = playedGame();
    ASSERT_GT(game.MapWidth, 21) << "the random game was not made";
    game.EditMode = 0;
    game.CurrentRegime = 1;
    game.FogOfWar = 1;
    calcFog();
    game.ShowGrid = game.ShowSupply = game.ShowSightRange = game.ShowEnemyActions = 1;
    int stacked = 0;
    for (int x = 1; x <= game.MapWidth; ++x) {
      for (int y = 1; y <= game.MapHeight; ++y) {
        if ((x + y) % 5 == 0) game.HexRangeCost[x][y] = 3;
        if ((x * y) % 7 == 1) game.HexEnemyAction[x][y][(x + y) % 10 + 1] = 1;
        if (game.HexUnit[x][y][2] > 0 && stacked++ == 0) {
          game.SelX = x;
          game.SelY = y;
        }
      }
    }
    ASSERT_GT(stacked, 0) << "no hex holds two formations";
    noteRangeTablesWrittenEverywhere();
    game.SelSlot = 2;
    window.setup();
    // Every regime is the computer's: on a slow run the window's clock would
    // play a turn, and move the map, while a test waits for events.
    window.Timer1->stop();
    window.show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    setFrontend(nullptr);
    setProgramFolder(previousFolder_);
  }

  void scrollTo(int h, int v) {
    const QSignalBlocker blockH(window.HScroll1);
    const QSignalBlocker blockV(window.VScroll1);
    window.HScroll1->setValue(h);
    window.VScroll1->setValue(v);
  }
  QImage picture() const { return window.picmap->buffer().copy(); }

  std::filesystem::path previousFolder_;
  NullFrontend nothing_;
  Form1 window;
};

int differingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// A whole-map redraw draws its view in one go (one painter for its lines and
// texts); the picture is the one that drawing each hex by itself, in the
// same order, gives.
TEST_F(DrawnGameTest, TheWholeViewIsTheSameAsDrawnHexByHex) {
  for (const auto [h, v] : std::vector<std::pair<int, int>>{
           {0, 0}, {window.HScroll1->maximum(), window.VScroll1->maximum()}, {37, 101}}) {
    scrollTo(h, v);
    window.DoDrawhex();
    const QImage whole = picture();
    window.picmap->clearPicture();
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y) window.DrawHex(x, y);
    const QImage hexByHex = picture();
    EXPECT_EQ(differingPixels(whole, hexByHex), 0) << "scrolled to " << h << "," << v;
  }
}

// The grid of a whole view is the painter's six lines round every hex, in
// the order the hexes are drawn, at the map's corners and at scroll positions
// where the picture's edges cut hexes by every amount a row or column gives.
// (The overlays drawn over the grid are off: here the lines are each hex's
// last layer.)
TEST_F(DrawnGameTest, TheGridOfTheWholeViewIsThePaintersLines) {
  game.ShowSupply = game.ShowSightRange = game.ShowEnemyActions = 0;
  const int right = window.HScroll1->maximum(), bottom = window.VScroll1->maximum();
  ASSERT_GT(right, 100);
  ASSERT_GT(bottom, 100);
  const auto paintedView = [this](int h, int v) {
    window.picmap->clearPicture();
    game.ShowGrid = 0;
    {
      MapCanvas canvas(window.picmap->buffer());
      const auto draw = [&](int x, int y) {
        if (!mapHexInView(x, y, h, v)) return;
        drawMapHex(canvas, x, y, h, v);
        const int left = 42 * x + (y % 2 != 0 ? 21 : 0) - h - 21, top = 30 * y - v - 20;
        const QPoint outline[] = {{left, top + 10},      {left, top + 30}, {left + 21, top + 40}, {left + 42, top + 30},
                                  {left + 42, top + 10}, {left + 21, top}, {left, top + 10}};
        canvas.painter().setPen(QColor::fromRgb(kGridColour));
        canvas.painter().drawPolyline(outline, 7);
      };
      for (int x = 1; x <= game.MapWidth; ++x) {
        for (int y = 1; y <= game.MapHeight; ++y) {
          if (!mapHexInView(x, y, h, v)) continue;
          draw(x, y);
          if (calcHexDistance(x, y, game.SelX, game.SelY) == 1) draw(game.SelX, game.SelY);
        }
      }
    }
    game.ShowGrid = 1;
    return picture();
  };
  // The map's corners, then views whose edges cut hexes by every amount: the
  // columns' cuts repeat every 21 pixels of scroll (odd rows lie half a hex
  // over), the rows' every 30. On this map, between these scroll positions
  // both edges of the picture cut hexes of both kinds of row.
  std::vector<std::pair<int, int>> scrolls{{0, 0}, {right, bottom}, {right, 0}, {0, bottom}};
  for (int i = 0; i < 30; ++i) scrolls.emplace_back(std::min(right, 43 + 5 * i % 21), std::min(bottom, 253 + i));
  std::set<int> cutsX, cutsY;
  for (const auto [h, v] : scrolls) {
    scrollTo(h, v);
    window.DoDrawhex();
    const QImage drawn = picture();
    EXPECT_EQ(differingPixels(drawn, paintedView(h, v)), 0) << "scrolled to " << h << "," << v;
    for (int x = 1; x <= game.MapWidth; ++x) {
      for (int y = 1; y <= game.MapHeight; ++y) {
        const int left = 42 * x + (y % 2 != 0 ? 21 : 0) - h - 21, top = 30 * y - v - 20;
        if (left < 0 && left > -43) cutsX.insert(left);
        if (left < drawn.width() && left + 43 > drawn.width()) cutsX.insert(left + 43 - drawn.width());
        if (top < 0 && top > -41) cutsY.insert(top);
        if (top < drawn.height() && top + 41 > drawn.height()) cutsY.insert(top + 41 - drawn.height());
      }
    }
  }
  EXPECT_EQ(cutsX.size(), 2u * 42u) << "columns cut by every amount at both edges";
  EXPECT_EQ(cutsY.size(), 2u * 40u) << "rows cut by every amount at both edges";
}

// Centring only scrolls: the computer player centres the map on every hex it
// acts on, and the view is drawn once, when window events next run. A hex
// drawn meanwhile is left to that redraw, so that no hex of the new view
// lands on the old one.
TEST_F(DrawnGameTest, CentringRedrawsTheViewOnceWhenEventsRun) {
  window.picmap->buffer().fill(Qt::red);
  const std::int64_t before = transBltCount();
  for (int i = 1; i <= 6; ++i) {
    window.centerMap(4 * i, 3 * i);
    window.DrawHex(4 * i, 3 * i);
  }
  EXPECT_EQ(transBltCount(), before) << "nothing is drawn before events run";
  EXPECT_EQ(window.picmap->buffer().pixel(400, 200), QColor(Qt::red).rgb());

  QCoreApplication::processEvents();
  const std::int64_t coalesced = transBltCount() - before;
  EXPECT_GT(coalesced, 0);
  const QImage shown = picture();
  const std::int64_t again = transBltCount();
  window.DoDrawhex();
  EXPECT_EQ(transBltCount() - again, coalesced) << "one redraw for six centrings";
  EXPECT_EQ(differingPixels(shown, picture()), 0) << "the view at the last centre";
  QCoreApplication::processEvents();
  EXPECT_EQ(transBltCount() - again, coalesced) << "nothing more to draw";
}

// While the computer's moves are not shown the map picture is hidden:
// centring it draws nothing until it is shown again.
TEST_F(DrawnGameTest, AHiddenMapIsDrawnWhenItIsShownAgain) {
  window.picmap->hide();
  const std::int64_t before = transBltCount();
  for (int i = 1; i <= 6; ++i) {
    window.centerMap(4 * i, 3 * i);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(transBltCount(), before);
  window.picmap->show();
  QCoreApplication::processEvents();
  EXPECT_GT(transBltCount(), before);
  const QImage shown = picture();
  window.DoDrawhex();
  EXPECT_EQ(differingPixels(shown, picture()), 0);
}

// The scenario editor's window with the game's pictures, on a scenario of two
// regimes whose land meets in the middle of the map.
struct EditorWindowTest : ::testing::Test {
  void SetUp() override {
    previousFolder_ = programFolder();
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    passToWindow(ui, window);
    window.Timer1->stop();
    fillGraphicsSetTables();
    ASSERT_TRUE(LoadSprites());
    resetUnitTestGame(12, 10);
    addTestRegime(1);
    addTestRegime(2);
    game.RegimeName[1] = "North";
    game.RegimeName[2] = "South";
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y) game.HexOwner[x][y] = x <= 6 ? 1 : 2;
    game.EditMode = 1;
    game.HideEditing = false;
    window.setup();
    window.setEditPanel();
    window.show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    game.HideEditing = false;
    setProgramFolder(previousFolder_);
  }
  std::string caption(const QLabel* label) const { return label->text().toStdString(); }

  std::filesystem::path previousFolder_;
  ScriptedFrontend ui;
  Form1 window;
};

// A paint click and a region fill give the selected hex a new owner after the
// click has filled the panel: the panel shows the owner the hex has now.
TEST_F(EditorWindowTest, ThePanelShowsTheOwnerAPaintGave) {
  struct Case {
    const char* what;
    std::function<void()> paint;
  };
  const Case cases[] = {
      {"regime painting",
       [this] {
         game.PaintRegimeOn = game.PaintRegime;
         window.ClickMap(3, 4, 1);
       }},
      {"region fill",
       [this] {
         window.ClickMap(3, 4, 1);
         window.Form_KeyDown(vk::F2, 0);
       }},
  };
  for (const Case& c : cases) {
    for (int x = 1; x <= 6; ++x)
      for (int y = 1; y <= game.MapHeight; ++y) game.HexOwner[x][y] = 1;
    game.PaintRegimeOn = 0;
    game.PaintRegime = 2;
    window.ClickMap(9, 9, 1);
    ASSERT_EQ(caption(window.infoPanel()->Label13), "South") << c.what;

    c.paint();
    ASSERT_EQ(game.HexOwner[3][4], 2) << c.what << ": the hex was not painted";
    EXPECT_EQ(caption(window.infoPanel()->Label13), "South") << c.what;
  }
}

// PLACE URBAN changes the hex whose panel the selection filled: the panel
// shows the town made, and the plains left when the town is taken away.
TEST_F(EditorWindowTest, ThePanelShowsTheTownPlaceUrbanMade) {
  window.ClickMap(3, 4, 1);
  ASSERT_EQ(caption(window.infoPanel()->Label8), "Plains(3,4)");

  ui.inputAnswers = {"Avon", "4000", "1"};
  window.Command[11]->click();
  ASSERT_EQ(game.HexPopulation[3][4], 4000);
  EXPECT_EQ(caption(window.infoPanel()->Label8), "Avon(3,4)");
  EXPECT_EQ(caption(window.infoPanel()->Label9).rfind("4000 ", 0), 0u) << caption(window.infoPanel()->Label9);

  ui.inputAnswers = {"", "0", "1"};
  window.Command[11]->click();
  ASSERT_EQ(game.HexPopulation[3][4], 0);
  EXPECT_EQ(caption(window.infoPanel()->Label8), "Plains(3,4)");
  EXPECT_EQ(caption(window.infoPanel()->Label9), "");
}

// With the grid switched on, the map a load shows is the whole map with its
// grid, as a redraw of it draws it.
TEST_F(EditorWindowTest, TheMapShownAfterALoadHasTheGridSwitchedOn) {
  const std::filesystem::path scenario = programFolder() / "scenarios" / "2PL_Two_Rivers.vh1";
  ui.fileAnswers.push_back(scenario);
  window.mload_Click();
  ASSERT_EQ(ui.messages(), std::vector<std::string>{"Loaded"});
  window.mgrid->trigger();
  ASSERT_EQ(game.ShowGrid, 1);
  ASSERT_TRUE(window.mgrid->isChecked());

  ui.fileAnswers.push_back(scenario);
  window.mload_Click();
  const QImage loaded = window.picmap->buffer().copy();
  EXPECT_TRUE(window.mgrid->isChecked());
  EXPECT_EQ(game.ShowGrid, 1);
  game.ShowGrid = 1;
  window.DoDrawhex();
  EXPECT_EQ(differingPixels(loaded, window.picmap->buffer()), 0);
}

}  // namespace
