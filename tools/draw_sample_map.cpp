// Draws a small made-up scenario with the loaded graphics set, shows it in a
// window and saves what the window shows, so that a person can judge the set
// at its real size:
//   draw_sample_map <program folder> <picture.png>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "map_view/graphics_set.h"
#include "map_view/hex_terrain.h"
#include "map_view/picture_buffers.h"
#include "map_view/sprites.h"
#include "platform/program_folder.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/new_game_reset.h"

namespace {

// The map is 22 hexes wide and 14 high, matching the 22 letters of each row in kRows and its 14
// rows.
constexpr int kWidth = 22;
constexpr int kHeight = 14;

// Each column is 42 pixels wide, and odd rows sit 21 pixels further right. Hex (1,1) starts at
// 42+21-21-30 = 12, and hex (1,2) starts at 42-21-30 = -9.
int leftOf(int x, int y) { return 42 * x + (y % 2 == 1 ? 21 : 0) - 21 - 30; }
// Rows are 30 pixels apart, so hex row 1 starts at -4.
int topOf(int y) { return 30 * y - 20 - 14; }

// Rows of the map, one letter per hex: . plains, f forest, ~ sea, s swamp,
// m mountains, digits a town of that many thousand people.
const char* const kRows[kHeight] = {
    "~~~~..ff...mmm..f..2.~",
    "~~~.1.fff...mm...ff..~",
    "~~..ff.f..6..m..ff...~",
    "~~..f......ss.......~~",
    "~~.....3..sss..f...~~~",
    "~~~..f..........ff.~~~",
    "~~~~.ff...mm..9..f.~~~",
    "~~~~..f..mmm.......~~~",
    "~~~...ff.....ff..2.~~~",
    "~~~.1........fff...~~~",
    "~~~~...ss..4.......~~~",
    "~~~~~.sss........f~~~~",
    "~~~~~~...mm.f...~~~~~~",
    "~~~~~~~~.mm..~~~~~~~~~",
};

// This runs after makeItSo has been given the map size through form7. It then fills every hex from
// kRows.
void buildScenario() {
  form7.Text1 = QString::number(kWidth).toStdString();
  form7.Text2 = QString::number(kHeight).toStdString();
  form7.only = true;
  makeItSo();
  game.MapWidth = kWidth;
  game.MapHeight = kHeight;
  game.CurrentRegime = 1;
  game.RegimeBaseHexSprite[1] = 2;
  game.RegimeBaseHexSprite[2] = 1;
  for (int y = 1; y <= kHeight; ++y) {
    for (int x = 1; x <= kWidth; ++x) {
      const char c = kRows[y - 1][x - 1];
      int landscape = kGrass;
      if (c == 'f') landscape = kForest;
      if (c == '~') landscape = kSea;
      if (c == 's') landscape = kSwamp;
      if (c == 'm') landscape = kMountains;
      if (c >= '1' && c <= '9') {
        landscape = kUrban;
        // A digit d gives d*1000-200 people, so '6' gives 5800.
        game.HexPopulation[x][y] = (c - '0') * 1000 - 200;
      }
      game.HexLandscape[x][y] = landscape;
      // Sea belongs to no one. Land in columns 1..10 goes to regime 1, and all other land to
      // regime 2.
      game.HexOwner[x][y] = landscape == kSea ? 0 : x <= 10 ? 1 : 2;
      game.HexExplored[x][y][1] = 1;
      game.HexVisible[x][y] = 1;
      // A range cost of 999 marks a hex as out of reach. main draws a hex highlighted only when
      // its cost is below 999.
      game.HexRangeCost[x][y] = 999;
    }
  }
  // a river from the hills to the western sea, along hex sides
  const struct {
    int x, y, side;
  } river[] = {{13, 3, 4}, {13, 4, 5}, {12, 5, 4}, {12, 5, 5}, {11, 6, 4}, {11, 6, 5}, {10, 7, 6},
               {9, 7, 5},  {9, 8, 6},  {8, 8, 5},  {7, 9, 4},  {7, 9, 5}, {6, 10, 6}, {5, 10, 5}};
  for (const auto& r : river) {
    game.HexRiver[r.x][r.y][r.side] = 1;
    const HexXY n = getHexNeighbour(r.x, r.y, r.side);
    // The same side is marked on the neighbour from its own view: side 1 becomes 4, 4 becomes 1
    // and 6 becomes 3. A neighbour with a 0 coordinate is skipped.
    if (n.x > 0 && n.y > 0) game.HexRiver[n.x][n.y][(r.side + 2) % 6 + 1] = 1;
  }
  // roads between the towns
  const HexXY road[] = {{5, 2},  {6, 3},  {7, 4},  {8, 5},  {9, 5},  {10, 4}, {11, 3}, {12, 3}, {8, 6},  {8, 7},
                        {8, 8},  {7, 9},  {6, 10}, {5, 10}, {9, 8},  {10, 9}, {11, 10}, {12, 11}, {13, 7}, {14, 7},
                        {15, 7}, {16, 8}, {17, 9}, {18, 9}, {12, 8}, {15, 6}};
  for (const HexXY& h : road) game.HexRoad[h.x][h.y] = 1;
  game.HexRoad[12][4] = game.HexRoad[11][5] = game.HexRoad[10][6] = game.HexRoad[10][7] = game.HexRoad[11][7] = 1;
  for (int y = 5; y <= 9; ++y) {
    game.HexEntrench[11][y][6] = 2;
    // For y from 5 to 9 the level cycles 3, 1, 2, 3, 1.
    game.HexEntrench[10][y][3] = 1 + y % 3;
  }
  // a move in progress shows its reach
  for (int x = 4; x <= 8; ++x)
    for (int y = 6; y <= 9; ++y) game.HexRangeCost[x][y] = 1;
  // The selected hex (6,8) lies inside the reach set just above.
  game.OrderMove = 1;
  game.SelX = 6;
  game.SelY = 8;
  // the far east is not explored yet
  for (int y = 1; y <= 5; ++y) game.HexExplored[21][y][1] = game.HexExplored[20][y][1] = 0;
  game.FogOfExploration = 1;
}

struct Stack {
  int x, y;
  // A colour code does not count as a counter of its own.
  std::vector<int> sprites;  // back to front; a number above 850 is a colour code on the one before
  const char* left;
  const char* right;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: draw_sample_map <program folder> <picture.png>\n");
    return 2;
  }
  setProgramFolder(argv[1]);
  buildScenario();
  if (!LoadSprites()) return 1;

  QImage map(958, 448, QImage::Format_RGB32);
  map.fill(qRgb(64, 64, 72));
  // drawHexTerrain paints into the image this points at, so map must stay alive through the loop.
  pictureBuffers.picmap = &map;
  for (int x = 1; x <= kWidth; ++x)
    for (int y = 1; y <= kHeight; ++y)
      drawHexTerrain(x, y, leftOf(x, y), topOf(y), game.HexRangeCost[x][y] < 999 ? 1 : 0, 1);

  auto blit = [&map](int sprite, int left, int top) {
    transBlt(map, left, top, 43, 41, SpritePic[sprite], 0, 0, 43, 41, 0);
  };
  const Stack stacks[] = {
      {6, 8, {222, 862}, "12", "9"},          {7, 5, {206, 202}, "7", "11"},       {5, 4, {242}, "SHQ", "4"},
      {9, 9, {302, 342, 262}, "14", "10"},    {8, 3, {282, 856}, "21", "6"},       {3, 6, {322}, "18", "6"},
      {4, 9, {339}, "9", "3"},                {12, 6, {201, 201}, "+-9", ""},      {12, 8, {281, 221}, "+-14", ""},
      {13, 5, {261}, "+-6", ""},              {15, 7, {241}, "+-2", ""},           {2, 12, {321}, "+-11", ""},
      {9, 6, {220}, "3", "5"},                {14, 10, {301}, "+-20", ""},
  };
  QPainter text(&map);
  QFont font("DejaVu Sans");
  font.setPixelSize(9);
  font.setBold(true);
  text.setFont(font);
  for (const Stack& s : stacks) {
    const int left = leftOf(s.x, s.y);
    const int top = topOf(s.y);
    // n counts only the counters, not the colour codes after them.
    const int n = static_cast<int>(std::count_if(s.sprites.begin(), s.sprites.end(), [](int v) { return v < 850; }));
    int i = 0;
    for (int sprite : s.sprites) {
      const int offset = sprite > 850 ? i - 1 : i;
      // Two or three counters fan out diagonally. With three the shifts are -1, 0, 1; with two
      // they are -1, 0. A colour code reuses its counter's shift.
      const int shift = n == 3 ? offset - 1 : n == 2 ? offset - 1 : 0;
      blit(sprite, left + shift, top + shift);
      if (sprite < 850) ++i;
    }
    // This equals the front counter's shift, so the figures sit on the top counter.
    const int frontShift = n >= 2 ? (n == 3 ? 1 : 0) : 0;
    text.setPen(QColor(255, 255, 255));
    // Figures longer than one character start 3 pixels further left.
    const int lx = std::strlen(s.left) > 1 ? 10 : 13;
    const int rx = std::strlen(s.right) > 1 ? 22 : 25;
    text.drawText(left + frontShift + lx, top + frontShift + 22 + 9, s.left);
    text.drawText(left + frontShift + rx, top + frontShift + 22 + 9, s.right);
  }
  // The painter is ended before the later blits write into map and before it becomes a pixmap.
  text.end();
  // enemy actions reported at the start of the turn, a damaged town, a hex out of sight
  blit(846, leftOf(12, 6), topOf(6));
  blit(806, leftOf(9, 9), topOf(9));
  blit(805, leftOf(8, 3), topOf(3));
  blit(803, leftOf(8, 3), topOf(3));
  blit(802, leftOf(5, 2), topOf(2));
  // The whole of column 18 gets sprite 808.
  for (int y = 1; y <= kHeight; ++y) blit(808, leftOf(18, y), topOf(y));

  QLabel window;
  window.setPixmap(QPixmap::fromImage(map));
  window.setFixedSize(958, 448);
  window.show();
  const QString out = QString::fromLocal8Bit(argv[2]);
  // rc stays 1 unless the grab is saved.
  int rc = 1;
  // The 300 ms delay lets the window show before the grab. The grab saves what the window shows
  // rather than the image itself, and the callback then ends the event loop.
  QTimer::singleShot(300, [&]() {
    rc = window.grab().save(out, "PNG") ? 0 : 1;
    app.quit();
  });
  app.exec();
  return rc;
}
