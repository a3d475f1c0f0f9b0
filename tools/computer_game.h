#pragma once
// An all-computer game set up and played the way the game's own commands and
// timer do it, without a window: shared by play_computer_game and the tests
// that play whole games.

#include <filesystem>
#include <string>

// The Random Scenario window's press after it opened (every regime but the
// first a computer until the game stands). True when a game was set up.
bool openRandomGame(const std::string& size, const std::string& land, int regimes, const std::string& seed);

// The Load command's staged load. True when the file is the game now and the
// computer may play it.
bool openScenarioFile(const std::filesystem::path& file);

// The start as the Start Game window leaves it, every regime played by the
// computer; with fog of war the computer's moves are not shown.
void everyRegimeComputer(bool fogOfWar);

// Plays the next turn as the main timer does for a computer: a game at its
// start opens round one, a running game ends the turn of the regime whose
// turn it is.
void playNextTurn();

// The bytes of the game saved as the Save command saves it; empty when the
// save failed.
std::string savedGame(const std::filesystem::path& file);
