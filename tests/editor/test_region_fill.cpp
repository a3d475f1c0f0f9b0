#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/region_fill.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"

namespace {

std::vector<std::string> owners() {
  std::vector<std::string> rows;
  for (int y = 1; y <= game.MapHeight; ++y) {
    std::string row;
    for (int x = 1; x <= game.MapWidth; ++x)
      row += game.HexOwner[x][y] == 0 ? '.' : static_cast<char>('0' + game.HexOwner[x][y]);
    rows.push_back(row);
  }
  return rows;
}

class RegionFillTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetTurnTestGame(8, 4);
    paintTestLandscape({
        "....~...",
        "....~...",
        "....~...",
        "........",
    });
    paintTestOwners({
        "1111~222",
        "1..1~222",
        "1111~222",
        "22222222",
    });
    addTestRegime(3, {.colour = 3});
  }
  void fillFrom(int x, int y, int32_t paint) {
    game.SelX = x;
    game.SelY = y;
    game.PaintRegime = paint;
    fillOwnerRegion(0, 0);  // the selection counts, not the arguments
  }
  ScriptedFrontend ui;
};

TEST_F(RegionFillTest, TheJoinedLandOfTheSelectedOwnerTakesThePaintedRegime) {
  fillFrom(2, 1, 3);
  EXPECT_EQ(owners(), (std::vector<std::string>{
                          "3333.222",
                          "3..3.222",
                          "3333.222",
                          "22222222",
                      }));
  EXPECT_EQ(ui.redraws().back().kind, ScriptedFrontend::RedrawKind::Refresh);
}

TEST_F(RegionFillTest, TheFillGoesRoundTheSeaButNeverIntoIt) {
  fillFrom(8, 4, 99);  // 99 paints neutral
  EXPECT_EQ(owners(), (std::vector<std::string>{
                          "1111....",
                          "1..1....",
                          "1111....",
                          "........",
                      }));
}

TEST_F(RegionFillTest, ASelectedSeaHexIsPaintedButNotCrossed) {
  game.HexOwner[5][2] = 1;
  fillFrom(5, 2, 99);
  EXPECT_EQ(game.HexOwner[5][1], 0);
  // From the sea hex the fill reaches the land of its owner, and all of it joins.
  EXPECT_EQ(owners(), (std::vector<std::string>{
                          ".....222",
                          ".....222",
                          ".....222",
                          "22222222",
                      }));
}

TEST_F(RegionFillTest, UnitsDoNotStopTheFill) {
  game.HexUnit[3][1][1] = 7;
  fillFrom(1, 1, 3);
  EXPECT_EQ(game.HexOwner[3][1], 3);
}

TEST_F(RegionFillTest, WithoutAValidRegimeInTheBoxItSaysSoAndPaintsNothing) {
  const auto before = owners();
  fillFrom(2, 1, 0);
  EXPECT_EQ(owners(), before);
  EXPECT_EQ(ui.messages(),
            (std::vector<std::string>{"Type a valid regime # in the box above or use 99 to paint neutral ownership."}));
  EXPECT_TRUE(ui.redraws().empty());
}

TEST_F(RegionFillTest, ARegimeNoLongerInPlayPaintsNothing) {
  const auto before = owners();
  game.RegimeCount = 2;  // regime 3 deleted after its number was typed
  fillFrom(2, 1, 3);
  EXPECT_EQ(owners(), before);
  EXPECT_EQ(ui.messages(),
            (std::vector<std::string>{"Type a valid regime # in the box above or use 99 to paint neutral ownership."}));
}

TEST_F(RegionFillTest, NoSelectedHexChangesNoOwner) {
  const auto before = owners();
  fillFrom(0, 0, 3);
  EXPECT_EQ(owners(), before);
  EXPECT_FALSE(ui.redraws().empty()) << "the map is redrawn all the same";
}

TEST(RegionFillSweeps, ARegionWindingBackAgainstTheWalkIsFilledWhole) {
  ScriptedFrontend ui;
  // A corridor that zigzags right to left down the map: each row must be
  // entered against the walk order (x outer, y inner) from the row below,
  // far more often than sixty sweeps would follow.
  resetTurnTestGame(6, 100);
  addTestRegime(3, {.colour = 3});
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 6; ++x) game.HexOwner[x][y] = 1;
  // Walls of regime 2 leave one gap per row band, alternating sides.
  for (int y = 2; y <= 99; y += 2)
    for (int x = 1; x <= 6; ++x) game.HexOwner[x][y] = (y / 2) % 2 == 0 ? (x == 1 ? 1 : 2) : (x == 6 ? 1 : 2);
  game.SelX = 1;
  game.SelY = 100;
  game.PaintRegime = 3;
  fillOwnerRegion(1, 100);
  EXPECT_EQ(game.HexOwner[1][100], 3);
  EXPECT_EQ(game.HexOwner[1][1], 3) << "the far end is reached too";
  EXPECT_EQ(game.HexOwner[3][2], 2) << "the walls keep their owner";
}

}  // namespace
