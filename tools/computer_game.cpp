/*
 * Sets up and drives an all-computer game through the game's own rules objects and the global game
 * state. A random scenario or a staged file load opens a game. everyRegimeComputer then hands
 * every regime to the computer, playNextTurn advances play, and savedGame reads back the saved
 * bytes. All functions after the openers act on whatever game the opener left in place.
 */
#include "computer_game.h"

#include <exception>
#include <iostream>

#include "main_window/game_menu_rules.h"
#include "platform/files.h"
#include "scenario_file/save_game.h"
#include "setup/random_scenario_rules.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "turn/end_turn.h"
#include "turn/turn_handover.h"

bool openRandomGame(const std::string& size, const std::string& land, int regimes, const std::string& seed) {
  RandomScenarioRules rules;
  if (!rules.open()) return false;
  // The generator wants a person among the players.
  for (int r = 2; r <= regimes; ++r) rules.options.c1_Click(r - 1, false);
  rules.Text1 = size;
  rules.Text2 = land;
  rules.Text3 = seed;
  rules.option = regimes;
  // Only the Generated outcome counts as success; any other outcome of the press returns false.
  return rules.Command1_Click() == RandomOutcome::Generated;
}

bool openScenarioFile(const std::filesystem::path& file) {
  // A false return and an exception from the load both count as failure; only the exception's text
  // is written to stderr.
  try {
    if (!loadStaged(file)) return false;
  } catch (const std::exception& e) {
    std::cerr << "cannot load " << file << ": " << e.what() << '\n';
    return false;
  }
  // A file that has loaded is still refused when its engine variable forbids the AI.
  if (engineVar(Ev::AiForbidden) != 0) {
    std::cerr << "The AI is not allowed to play in this scenario.\n";
    return false;
  }
  return true;
}

void everyRegimeComputer(bool fogOfWar) {
  // Regimes are indexed 1..kMaxRegimes, so index 0 is left untouched.
  for (int r = 1; r <= kMaxRegimes; ++r) game.RegimeAI[r] = 1;
  game.FogOfWar = fogOfWar ? 1 : 0;
  // The computer's moves are shown exactly when fog of war is off.
  game.ShowAIMoves = !fogOfWar;
  game.PlayByEmail = 0;
  game.EditMode = 0;
}

void playNextTurn() {
  // Turn 0 means the game has not begun, so the first call opens round one and every later call
  // ends the current regime's turn.
  if (game.Turn == 0)
    doNextTurn();
  else
    pubendturn();
}

std::string savedGame(const std::filesystem::path& file) {
  try {
    // A failed save returns an empty string, and so does an exception from either the save or the
    // read.
    if (!saveGameTo(file)) return {};
    return readFileBytes(file);
  } catch (const std::exception& e) {
    std::cerr << "cannot save " << file << ": " << e.what() << '\n';
    return {};
  }
}
