#pragma once

#include <gtest/gtest.h>

// Every test starts from the state the program starts with, so that no test
// depends on what another left behind when they share one process. Both test
// programs install it before running.
class FreshGameForEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override;
};
