#include <gtest/gtest.h>

#include <cstdint>

#include "turn/fill_hex_table.h"

namespace {

struct Probe {
  int32_t value;
};
struct OtherProbe {
  int32_t value;
};

// Each kind of table keeps one storage for every fill: a second table of a
// kind alive beside the first would write the same memory. The builds that
// check stop the program there.
TEST(FillHexTableDeathTest, TwoTablesOfOneKindAliveAtOnceStopTheProgram) {
#ifndef VARNHOLT_CHECKS
  GTEST_SKIP() << "only the builds that check stop";
#else
  EXPECT_DEATH(
      {
        FillHexTable<Probe> first({2, 2, 5, 5}, 10, 10);
        FillHexTable<Probe> second({3, 3, 4, 4}, 10, 10);
      },
      "Two fill tables of one kind are alive at once");
#endif
}

TEST(FillHexTable, TablesOfOneKindOneAfterAnotherAndOfTwoKindsAtOnceAreFine) {
  for (int i = 0; i < 2; ++i) {
    FillHexTable<Probe> table({2, 2, 5, 5}, 10, 10);
    FillHexTable<OtherProbe> other({1, 1, 10, 10}, 10, 10);
    table.at(3, 3).value = i;
    other.at(3, 3).value = i + 7;
    EXPECT_EQ(table.at(3, 3).value, i);
    EXPECT_EQ(other.at(3, 3).value, i + 7);
  }
}

}  // namespace
