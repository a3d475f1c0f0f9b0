#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "state/game_state.h"
#include "state/sort_list.h"

namespace {

using Entry = std::tuple<int, int, int>;  // a, b, score

Entry at(int i) { return {game.SortItemA[i], game.SortItemB[i], game.SortScore[i]}; }

std::vector<Entry> listed() {
  std::vector<Entry> out;
  for (int i = 1; i <= game.SortCount; ++i) out.push_back(at(i));
  return out;
}

class SortListTest : public ::testing::Test {
 protected:
  void SetUp() override { clearSortList(); }
  void TearDown() override { clearSortList(); }
};

TEST_F(SortListTest, DescendingWithTiesInTheOrderAdded) {
  addToSortList(1, 10, 5);
  addToSortList(2, 20, 7);
  addToSortList(3, 30, 7);
  addToSortList(4, 40, 3);
  EXPECT_EQ(game.SortCount, 4);
  EXPECT_EQ(listed(), (std::vector<Entry>{{2, 20, 7}, {3, 30, 7}, {1, 10, 5}, {4, 40, 3}}));
}

TEST_F(SortListTest, ANonPositiveScoreThatBeatsNothingLeavesAnEmptyPosition) {
  addToSortList(1, 1, 5);
  addToSortList(2, 2, -3);
  EXPECT_EQ(game.SortCount, 2);
  EXPECT_EQ(at(1), (Entry{1, 1, 5}));
  EXPECT_EQ(at(2), (Entry{0, 0, 0}));
}

TEST_F(SortListTest, TheFirstCandidateIsStoredWhateverItsScore) {
  addToSortList(1, 1, -5);
  EXPECT_EQ(at(1), (Entry{1, 1, -5}));
  // The next one beats it and pushes it onto the empty position, where it
  // loses to that position's score of 0.
  addToSortList(2, 2, -3);
  EXPECT_EQ(game.SortCount, 2);
  EXPECT_EQ(at(1), (Entry{2, 2, -3}));
  EXPECT_EQ(at(2), (Entry{0, 0, 0}));
}

TEST_F(SortListTest, ClearEmptiesEveryPosition) {
  for (int i = 1; i <= 1200; ++i) addToSortList(i, i, i);
  clearSortList();
  EXPECT_EQ(game.SortCount, 0);
  for (int i = 1; i <= kMaxSortList; ++i) ASSERT_EQ(at(i), (Entry{0, 0, 0})) << i;
  addToSortList(9, 9, -1);
  EXPECT_EQ(at(1), (Entry{9, 9, -1}));
}

TEST_F(SortListTest, AFullListKeepsItsBestThousand) {
  std::vector<Entry> added;
  for (int i = 1; i <= kMaxSortList; ++i) {
    added.emplace_back(i, 0, i);
    addToSortList(i, 0, i);
  }
  ASSERT_EQ(game.SortCount, kMaxSortList);
  EXPECT_EQ(at(1), (Entry{1000, 0, 1000}));
  EXPECT_EQ(at(kMaxSortList), (Entry{1, 0, 1}));

  // Not above the last score: dropped.
  addToSortList(5000, 0, 1);
  EXPECT_EQ(game.SortCount, kMaxSortList);
  EXPECT_EQ(at(kMaxSortList), (Entry{1, 0, 1}));

  // Above it: the last one falls off.
  addToSortList(6000, 0, 500);
  EXPECT_EQ(game.SortCount, kMaxSortList);
  EXPECT_EQ(at(kMaxSortList), (Entry{2, 0, 2}));
  EXPECT_EQ(at(501), (Entry{500, 0, 500}));
  EXPECT_EQ(at(502), (Entry{6000, 0, 500}));
  for (int i = 1; i < kMaxSortList; ++i) ASSERT_GE(game.SortScore[i], game.SortScore[i + 1]) << i;
}

TEST_F(SortListTest, ADisplacedCandidateMovesBehindItsEquals) {
  // Only the candidate being added is sure to stay behind its equals: one that
  // it displaces is carried down past entries of the same score.
  addToSortList(1, 0, 7);
  addToSortList(2, 0, 5);
  addToSortList(3, 0, 5);
  addToSortList(4, 0, 6);
  EXPECT_EQ(listed(), (std::vector<Entry>{{1, 0, 7}, {4, 0, 6}, {3, 0, 5}, {2, 0, 5}}));
}

TEST_F(SortListTest, RandomPositiveScoresKeepTheBestInDescendingOrder) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> score(1, 60);  // plenty of ties
  for (int n : {1, 2, 37, 999, 1000, 1001, 2500}) {
    SCOPED_TRACE(n);
    clearSortList();
    std::vector<int> scores;
    for (int i = 1; i <= n; ++i) {
      const int s = score(gen);
      scores.push_back(s);
      addToSortList(i, -i, s);

      // The newcomer, if kept, stands behind every candidate of its score.
      for (int p = 1; p <= game.SortCount; ++p) {
        if (game.SortItemA[p] != i) continue;
        for (int q = p + 1; q <= game.SortCount; ++q) ASSERT_NE(game.SortScore[q], s) << "added " << i;
      }
    }
    ASSERT_EQ(game.SortCount, std::min(n, kMaxSortList));

    std::vector<int> expected = scores;
    std::stable_sort(expected.begin(), expected.end(), std::greater<>());
    expected.resize(game.SortCount);
    std::vector<int> kept;
    std::vector<bool> seen(n + 1, false);
    for (int p = 1; p <= game.SortCount; ++p) {
      kept.push_back(game.SortScore[p]);
      const int id = game.SortItemA[p];
      ASSERT_TRUE(id >= 1 && id <= n && !seen[id]) << "position " << p;
      seen[id] = true;
      EXPECT_EQ(game.SortItemB[p], -id);
      EXPECT_EQ(game.SortScore[p], scores[id - 1]);
    }
    EXPECT_EQ(kept, expected);

    // Position 1: the first candidate of the highest score.
    const auto best = std::max_element(scores.begin(), scores.end());
    EXPECT_EQ(game.SortItemA[1], int(best - scores.begin()) + 1);
  }
}

}  // namespace
