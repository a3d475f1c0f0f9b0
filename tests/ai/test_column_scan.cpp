#include <gtest/gtest.h>

#include <cstdint>

#include "ai/column_scan.h"
#include "state/game_state.h"

namespace {

TEST(ColumnScan, ASweepFindsTheValueInRowsOneToTheHeightOnly) {
  HexTable<int16_t> area{};
  HexTable<int32_t> owner{};
  area[4][1] = 7;     // first row
  area[5][30] = 7;    // the last row of a 30-row map
  area[6][31] = 7;    // below it
  area[7][0] = 7;     // row 0 is off the map
  owner[8][100] = 3;  // the last row of the largest map
  struct Case {
    int x;
    int32_t h;
    int32_t value;
    bool holds;
  };
  for (const Case c : {Case{4, 30, 7, true}, Case{5, 30, 7, true}, Case{5, 29, 7, false}, Case{6, 30, 7, false},
                       Case{7, 30, 7, false}, Case{4, 30, 8, false}, Case{3, 30, 0, true}, Case{4, 0, 7, false}})
    EXPECT_EQ(columnHolds(area[size_t(c.x)], c.h, c.value), c.holds) << c.x << " to row " << c.h << ": " << c.value;
  EXPECT_TRUE(columnHolds(owner[8], 100, 3));
  EXPECT_FALSE(columnHolds(owner[8], 99, 3));
  // A value the column's type cannot hold is nowhere, not its truncation.
  area[9][2] = int16_t(70000 - 65536);
  EXPECT_FALSE(columnHolds(area[9], 30, 70000));
  EXPECT_TRUE(columnHolds(area[9], 30, 70000 - 65536));
}

}  // namespace
