#pragma once
// A test on a fresh game, made by the "Clear / New Game" reset as its window
// runs it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "state/new_game_reset.h"

struct NewGame {
  int32_t width = 20;
  int32_t height = 20;
  bool rulesToo = true;  // also back to the default rule set
};

inline void startNewGame(const NewGame& wanted = {}) {
  form7.Text1 = std::to_string(wanted.width);
  form7.Text2 = std::to_string(wanted.height);
  form7.only = wanted.rulesToo;
  makeItSo();
}

class NewGameTest : public ::testing::Test {
protected:
  explicit NewGameTest(const NewGame& wanted = {}) : wanted_(wanted) {}
  void SetUp() override { startNewGame(wanted_); }

private:
  NewGame wanted_;
};
