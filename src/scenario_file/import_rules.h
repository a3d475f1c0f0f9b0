#pragma once
// Taking the rules of another scenario file: its graphics folders, peoples,
// research fields, unit types and engine variables. Map, regimes, units,
// officers and events of the game stay.

#include <filesystem>

// True when the rules were taken; false, after a message, for an empty name,
// a missing file, a newer version, or a file that lacks a unit type or a
// people that the game's units, SHQ pools or towns still name. A file that
// cannot be read, or whose contents fail a check, throws PlatformError
// (ScenarioFileError for the latter). Whenever the result is not true the
// game is as it was. Nothing is written to the file.
bool importRules(const std::filesystem::path& fileName);
