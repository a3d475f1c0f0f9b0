#pragma once
// Taking the rules of another scenario file: its graphics folders, peoples,
// research fields, unit types and engine variables. Map, regimes, units,
// officers and events of the game stay.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "state/game_state.h"

// Another scenario file read on its own, beside the game: its rules, kept
// without the rest of the file, which is let go once the read has ended.
struct ScenarioRules {
  std::unique_ptr<ScenarioRuleTables> file;
  int32_t peopleRecords = 0;  // people records the file holds
  int32_t version = 0;
};

// Reads and checks the whole file. Nothing, after a message, for an empty
// name, a missing file or a newer version; a file that cannot be read, or
// whose contents fail a check, throws PlatformError (ScenarioFileError for
// the latter). Nothing is written to the file, nothing to the game.
std::optional<ScenarioRules> readScenarioRules(const std::filesystem::path& fileName);

// Takes the file's rules into a game as the import does, with its
// corrections of older files, and leaves that game in editing mode. Map,
// regimes, units, officers and events of that game stay.
void takeScenarioRules(const ScenarioRules& rules, GameState& to);

// True when the rules were taken; false, after a message, for an empty name,
// a missing file, a newer version, or a file that lacks a unit type or a
// people that the game's units, SHQ pools or towns still name. A file that
// cannot be read, or whose contents fail a check, throws PlatformError
// (ScenarioFileError for the latter). Whenever the result is not true the
// game is as it was. Nothing is written to the file.
bool importRules(const std::filesystem::path& fileName);
