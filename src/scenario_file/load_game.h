#pragma once
// Loading a scenario or saved game of any format version up to ours.

#include <filesystem>

// Reads the file into the game, which the caller has cleared. True when the
// game now holds the file; false, after a message, for an empty name, a
// missing file or a newer version. A file that cannot be read, or whose
// contents fail a check, throws PlatformError (ScenarioFileError for the
// latter). Whenever the result is not true the game is as it was. Nothing is
// written to the file.
bool loadGame(const std::filesystem::path& fileName);

// The same read straight into the game, for a caller that keeps its own copy
// of the game to go back to (the Load command, which clears the game first):
// whenever the result is not true the game may be partly filled.
bool loadGameInPlace(const std::filesystem::path& fileName);
