#pragma once
// Loading a scenario or saved game of any format version up to ours.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

// Reads the file into the game, which the caller has cleared, or which
// clearFirst clears just before the read (the Load command: the copy of the
// game to go back to is then the only one). True when the game now holds the
// file; false, after a message, for an empty name, a missing file or a newer
// version. A file that cannot be read, or whose contents fail a check, throws
// PlatformError (ScenarioFileError for the latter). Whenever the result is not
// true the game is as it was, save for an AfterLoadFailure (below): that
// comes once the game holds the file. The copy is let go before anything is
// shown. Nothing is written to the file.
bool loadGame(const std::filesystem::path& fileName, const std::function<void()>& clearFirst = {});

// A failure after the game took the file: the game holds the file, so the
// load was not canceled. The text says which step failed and why.
class AfterLoadFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Runs a step that follows the read of a file the game has taken; a failure
// of it passes on as an AfterLoadFailure naming `step` ("showing the game").
void afterLoad(std::string_view step, const std::function<void()>& run);

// What a load gives engine variable `number` when the file holds `value`:
// the variables that older files leave at 0 are refilled with their values.
int32_t engineVarAsLoaded(int number, int32_t value);
