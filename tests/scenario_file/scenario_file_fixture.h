/*
 * Helpers that scramble a copy of some bytes, snapshot the game and count lines.
 */
#pragma once
// What the scenario file tests share: the small scenario most of them use.

#include <filesystem>
#include <memory>
#include <string>

#include "scenario_file/file_scrambler.h"
#include "scenario_file/save_game.h"
#include "state/game_state.h"
#include "support/scenario_fixtures.h"
#include "support/scripted_frontend.h"

inline constexpr ScenarioSize kSmallScenario{10, 12, 2, 1, 3, 5, 3, 2, 200, 4};

// Takes the bytes by value, so the caller's string stays unchanged and the scrambled copy is
// returned.
inline std::string scrambled(std::string bytes) {
  scrambleBytes(bytes);
  return bytes;
}

// A separate heap copy of the global game, to compare with it later.
inline std::unique_ptr<GameState> copyOfGame() { return std::make_unique<GameState>(game); }

// Counts CRLF terminators, so text after the last one is not a line: "a\r\nb" gives 1.
inline std::size_t lineCount(const std::string& plain) {
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = plain.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  return lines;
}
