/*
 * Tests addReport, which files a report into a per-regime list whose usable entries run from 1 to
 * kMaxReports. A report goes into the lowest entry whose kind is zero, and what it keeps depends
 * on its kind. A lost-formation report copies the unit's name at the time of the call, a map
 * marker keeps its hex and marker, and kinds above 100 keep the given text. Regime-zero reports
 * below 100 move to the regime of the unit standing first in the hex. The fixture clears regime
 * 0's list around each test because the reset leaves it alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "state/reports.h"
#include "support/unit_fixtures.h"

namespace {

class ReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetUnitTestGame();
    // Nobody reads regime 0's list and the reset leaves it alone.
    clearList(0);
  }
  void TearDown() override { clearList(0); }

  // Runs from entry 0 so that the tests can also check that entry 0 is never written.
  static void clearList(int regime) {
    for (int k = 0; k <= kMaxReports; ++k) {
      game.ReportKind[regime][k] = 0;
      game.ReportText[regime][k].clear();
      game.ReportX[regime][k] = 0;
      game.ReportY[regime][k] = 0;
      game.ReportMarker[regime][k] = 0;
    }
  }
  // Counts every entry with a nonzero kind, entry 0 included, so a write to entry 0 would push a
  // full list's count above kMaxReports.
  static int used(int regime) {
    int n = 0;
    for (int k = 0; k <= kMaxReports; ++k)
      if (game.ReportKind[regime][k] != 0) ++n;
    return n;
  }
  static void placeUnit(int unit, int regime, int x, int y) { placeTestUnit(unit, regime, x, y, 1); }
};

// The name is read when the report is added, so a later rename leaves the stored text alone; the
// given text, hex and marker are dropped and stay 0.
TEST_F(ReportsTest, LostFormationKeepsTheNameItHadThen) {
  game.UnitName[7] = "3rd Rifles";
  addReport(2, 7, kReportLostFormation, "ignored", 4, 5, 6);
  game.UnitName[7] = "renamed";
  EXPECT_EQ(game.ReportKind[2][1], 1);
  EXPECT_EQ(game.ReportText[2][1], "3rd Rifles");
  EXPECT_EQ(game.ReportX[2][1], 0);
  EXPECT_EQ(game.ReportMarker[2][1], 0);
}

// A map marker keeps its hex and marker number but not the text passed in.
TEST_F(ReportsTest, MarkerStoresHexAndMarkerKind) {
  addReport(3, 0, kReportMapMarker, "ignored", 12, 9, 8);
  EXPECT_EQ(game.ReportKind[3][1], 2);
  EXPECT_EQ(game.ReportX[3][1], 12);
  EXPECT_EQ(game.ReportY[3][1], 9);
  EXPECT_EQ(game.ReportMarker[3][1], 8);
  EXPECT_EQ(game.ReportText[3][1], "");
}

// Kinds above 100 store the text as given; 101 sits just past the threshold that the next test
// checks at 100.
TEST_F(ReportsTest, MessageStoresItsText) {
  addReport(4, 0, kReportLastHumanSurrendered, "Norland surrendered.", 0, 0, 0);
  addReport(4, 0, 101, "quiet note", 0, 0, 0);
  EXPECT_EQ(game.ReportKind[4][1], 991);
  EXPECT_EQ(game.ReportText[4][1], "Norland surrendered.");
  EXPECT_EQ(game.ReportKind[4][2], 101);
  EXPECT_EQ(game.ReportText[4][2], "quiet note");
}

// Zero, negative and exactly-100 kinds leave the list empty, even with a named unit and text
// supplied.
TEST_F(ReportsTest, KindsZeroNegativeAndExactly100StoreNothing) {
  game.UnitName[7] = "3rd Rifles";
  for (int kind : {0, -1, -991, 100}) addReport(5, 7, kind, "text", 3, 3, 3);
  EXPECT_EQ(used(5), 0);
  EXPECT_EQ(game.ReportText[5][1], "");
}

// Only entry 2's kind is zeroed, and its old X stays behind; that alone makes it free, so the
// fourth report lands there with X 9 and entry 4 is never touched.
TEST_F(ReportsTest, TakesTheLowestFreeEntry) {
  addReport(2, 0, 2, "", 1, 1, 1);
  addReport(2, 0, 2, "", 2, 2, 2);
  addReport(2, 0, 2, "", 3, 3, 3);
  game.ReportKind[2][2] = 0;
  addReport(2, 0, 2, "", 9, 9, 9);
  EXPECT_EQ(game.ReportX[2][2], 9);
  EXPECT_EQ(game.ReportX[2][4], 0);
}

// Unit 11 of regime 6 stands in hex (8,8), so both the marker and the lost-formation report go to
// regime 6's list. The later kind-991 report stays in regime 0's list and leaves regime 6 at two
// entries.
TEST_F(ReportsTest, RegimeZeroBelow100GoesToTheRegimeOfTheFirstUnitInTheHex) {
  placeUnit(11, 6, 8, 8);
  addReport(0, 0, 2, "", 8, 8, 3);
  EXPECT_EQ(game.ReportKind[6][1], 2);
  EXPECT_EQ(game.ReportMarker[6][1], 3);
  EXPECT_EQ(used(0), 0);

  game.UnitName[11] = "Home Guard";
  addReport(0, 11, kReportLostFormation, "", 8, 8, 0);
  EXPECT_EQ(game.ReportText[6][2], "Home Guard");

  // A message never looks at the hex.
  addReport(0, 0, 991, "Norland surrendered.", 8, 8, 0);
  EXPECT_EQ(used(6), 2);
  EXPECT_EQ(game.ReportKind[0][1], 991);
}

TEST_F(ReportsTest, RegimeZeroWithAnEmptyFirstSlotStaysUnderRegimeZero) {
  addReport(0, 0, 2, "", 8, 8, 3);
  EXPECT_EQ(game.ReportKind[0][1], 2);
  EXPECT_EQ(game.ReportX[0][1], 8);
}

// All entries are filled with X 1; one more report of each family is then dropped, the count and
// every X stay as they were, and entry 0 stays blank.
TEST_F(ReportsTest, AFullListDropsTheReportAndNeverWritesEntryZero) {
  for (int k = 1; k <= kMaxReports; ++k) addReport(3, 0, 2, "", 1, 1, 1);
  ASSERT_EQ(used(3), kMaxReports);

  game.UnitName[5] = "Lost";
  addReport(3, 0, 2, "", 7, 7, 7);
  addReport(3, 5, kReportLostFormation, "", 0, 0, 0);
  addReport(3, 0, 992, "Norland surrendered.", 0, 0, 0);
  EXPECT_EQ(used(3), kMaxReports);
  EXPECT_EQ(game.ReportKind[3][0], 0);
  EXPECT_EQ(game.ReportX[3][0], 0);
  EXPECT_EQ(game.ReportText[3][0], "");
  for (int k = 1; k <= kMaxReports; ++k) ASSERT_EQ(game.ReportX[3][k], 1) << k;

  // Other regimes' lists are untouched and still take reports.
  EXPECT_EQ(used(4), 0);
  addReport(4, 0, 2, "", 7, 7, 7);
  EXPECT_EQ(game.ReportX[4][1], 7);
}

// Regimes 99, -1 and 21 all file into regime 0's list, giving three entries. Off-table hexes keep
// their raw coordinates, so entry 4 has X 500. Unit 4000 gives empty text.
TEST_F(ReportsTest, RegimesOutsideTheTablesAndHexesOffTheTablesAreSafe) {
  // The editor's neutral owner 99 and stray numbers count as neutral.
  addReport(99, 0, 2, "", 8, 8, 1);
  addReport(-1, 0, 991, "x", 0, 0, 0);
  addReport(21, 0, 2, "", 8, 8, 1);
  EXPECT_EQ(used(0), 3);

  // A hex outside the tables has no unit to ask.
  addReport(0, 0, 2, "", 500, -4, 1);
  addReport(0, 0, 2, "", -1, 8, 1);
  EXPECT_EQ(used(0), 5);
  EXPECT_EQ(game.ReportX[0][4], 500);

  // A unit number outside the tables leaves the name empty.
  addReport(2, 4000, kReportLostFormation, "", 0, 0, 0);
  EXPECT_EQ(game.ReportKind[2][1], 1);
  EXPECT_EQ(game.ReportText[2][1], "");
}

}  // namespace
