/*
 * Runs every test, each on a fresh game state.
 */
#include <gtest/gtest.h>

#include "support/fresh_game.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameForEachTest);
  return RUN_ALL_TESTS();
}
