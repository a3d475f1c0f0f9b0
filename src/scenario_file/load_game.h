#pragma once
// Loading a scenario or saved game of any format version up to ours.

#include <cstdint>
#include <filesystem>
#include <functional>

// Reads the file into the game, which the caller has cleared, or which
// clearFirst clears just before the read (the Load command: the copy of the
// game to go back to is then the only one). True when the game now holds the
// file; false, after a message, for an empty name, a missing file or a newer
// version. A file that cannot be read, or whose contents fail a check, throws
// PlatformError (ScenarioFileError for the latter). Whenever the result is not
// true the game is as it was. The copy is let go before anything is shown.
// Nothing is written to the file.
bool loadGame(const std::filesystem::path& fileName, const std::function<void()>& clearFirst = {});

// What a load gives engine variable `number` when the file holds `value`:
// the variables that older files leave at 0 are refilled with their values.
int32_t engineVarAsLoaded(int number, int32_t value);
