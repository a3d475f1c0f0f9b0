#pragma once
// Reading a scenario file's plain text into a game state, field by field in
// the order it was written, with the gates of every older format version.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/engine_vars.h"

struct GameState;

struct ScenarioRead {
  int32_t version = 0;  // the file's version; below 10 for a file without one
  bool newer = false;   // the file is of a version we do not know; nothing past its FogOfWar was read
  int32_t peopleRecords = 0;  // people records read (the table's count may differ, see the reader)
};

// Reads the image into g, which keeps every field that the file (or its
// version) does not hold. A first value below versionLineFrom is no version
// line but the file's FogOfWar. Every count and every reference is checked
// against its table; a file that fails throws ScenarioFileError, leaving g
// partly filled (callers read into a copy). The reader's own conversions are
// applied: relation costs of 0 become 999, negative disruption 0, and land
// types without a frontsize get their class's.
ScenarioRead readScenarioText(std::string_view plain, GameState& g, int32_t versionLineFrom);

// Refuses, with ScenarioFileError, units that no game writes: a unit in two
// places (two hexes, a hex and a hold, two holds), a free unit record on a
// hex or in a hold, and a unit whose cargo link names a free record. Links
// to regimes, types or officers that are gone are no contradiction: such
// files load.
void refuseMisplacedUnits(const GameState& g);

// Cuts every headquarters link that names a free unit record, as removing a
// headquarters cuts the links to it. A game that detached only the units
// standing on the map when it removed a headquarters left such links in
// the holds of its fleets, and saved them.
void detachFromFreeHeadquarters(GameState& g);

// The plain text of a file as read from disk, unscrambled where needed.
std::string_view plainScenarioImage(std::string& bytes);

// The most bytes a file for a load or an import may hold: half as much again
// as the largest file the game can write, so that a file that is no scenario
// is refused before it fills memory.
inline constexpr std::size_t kScenarioFileSizeLimit = std::size_t{256} << 20;

// The largest file the game can write: every table full, every number and
// text at its widest.
std::uint64_t largestScenarioFile();

// The whole file named for a load or an import, or nothing after telling the
// player why ("Aborted" for no name, "File does not exist" when nothing has
// that name). What is no regular file, cannot be reached, or is larger than
// kScenarioFileSizeLimit throws PlatformError with the reason before it is read.
std::optional<std::string> readScenarioFile(const std::filesystem::path& fileName);

// An engine variable that must not stay 0 after a read, and the value it
// gets then. The lists are walked in order.
struct EngineVarRefill {
  Ev number;
  int32_t value;
};
void refillEngineVars(GameState& g, std::span<const EngineVarRefill> refills);

// Tells the user that the file needs a newer program ("... Aborted.").
void refuseNewerVersion();

// Doubles the frontsize limit of a file older than version 111 (the unit of
// frontsize points changed), saturating.
void doubleFrontsizeLimit(GameState& g);
