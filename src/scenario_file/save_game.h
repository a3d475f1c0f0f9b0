#pragma once
// Saving a scenario or a running game: the whole game state, one value per
// line, scrambled on disk.

#include <filesystem>
#include <string>

struct GameState;

// Asks for a file name and saves the game there ("Saved" or "Save canceled");
// a name without an extension gets ".vh1", and a file already under the name
// that will be written is replaced only when the player says Yes. True when
// the file was written.
bool saveGame();

// Saves the game to the path; shows "Saved" and returns true, or shows "Save
// canceled", with the reason on a second line, and returns false with any
// file of that name left as it was.
bool saveGameTo(const std::filesystem::path& path);

// The plain text of the file for the state as it stands (version 111).
std::string writeScenario(const GameState& g);
