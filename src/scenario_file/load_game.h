#pragma once
// Loading a scenario or saved game of any format version up to ours.

#include <cstdint>
#include <filesystem>
#include <string>

// Reads the file into the game, which the caller has cleared. True when the
// game now holds the file; false, after a message, for an empty name, a
// missing file or a newer version. A file that cannot be read, or whose
// contents fail a check, throws PlatformError (ScenarioFileError for the
// latter). Whenever the result is not true the game is as it was. Nothing is
// written to the file.
bool loadGame(const std::filesystem::path& fileName);

// What a load gives engine variable `number` when the file holds `value`:
// the variables that older files leave at 0 are refilled with their values.
int32_t engineVarAsLoaded(int number, int32_t value);

// The two halves of a load, for a caller that keeps its own copy of the game
// to go back to (the Load command, which clears the game first) and so shows
// nothing until it has let go of that copy. readLoadImage reads the image
// straight into the game with the load's corrections and shows nothing: false
// for a file of a newer version, which the caller refuses with
// refuseNewerVersion; a failure throws, and the game may then be partly
// filled. finishLoad is what a load does once the game holds the file:
// "Loaded", the graphics set, the units' derived values.
bool readLoadImage(std::string& bytes);
void finishLoad();
