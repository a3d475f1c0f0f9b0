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

// A table made while another of its kind is alive holds hexes of its own.
TEST(FillHexTable, TwoTablesOfOneKindAliveAtOnceKeepTheirOwnHexes) {
  FillHexTable<Probe> first({2, 2, 5, 5}, 10, 10);
  first.at(3, 3).value = 1;
  {
    FillHexTable<Probe> second({3, 3, 4, 4}, 10, 10);
    second.at(3, 3).value = 2;
    EXPECT_EQ(first.at(3, 3).value, 1);
    EXPECT_EQ(second.at(3, 3).value, 2);
    FillHexTable<Probe> third({1, 1, 10, 10}, 10, 10);
    third.at(3, 3).value = 3;
    EXPECT_EQ(first.at(3, 3).value, 1);
    EXPECT_EQ(second.at(3, 3).value, 2);
  }
  EXPECT_EQ(first.at(3, 3).value, 1);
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

// Fills one after another take no new memory: a table reuses the storage
// of the one before it.
TEST(FillHexTable, ATableMadeAfterAnotherIsGoneReusesItsStorage) {
  const Probe* before = nullptr;
  {
    FillHexTable<Probe> table({1, 1, 10, 10}, 10, 10);
    before = &table.at(1, 1);
  }
  FillHexTable<Probe> next({2, 2, 5, 5}, 10, 10);
  EXPECT_EQ(&next.at(next.minX(), next.minY()), before);
}

}  // namespace
