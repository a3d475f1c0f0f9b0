#pragma once
// Taking the rules of another scenario file: its graphics folders, peoples,
// research fields, unit types and engine variables. Map, regimes, units,
// officers and events of the game stay.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "state/game_state.h"

// The rules of play a file brings, under the game's own names: all that an
// import ever takes of it, a small part of a whole game.
struct FileRules {
  std::string MapDir;
  std::string ColorCodeDir;
  std::string TypeDir;
  std::string OfficerDir;
  std::string SoundDir;
  int32_t CustomDirs = 0;

  int32_t PeopleCount = 0;
  Table<std::string, kMaxPeople> PeopleName{};
  Table2<std::string, kMaxPeople, kMaxNames> PeopleFirstName{};
  Table2<std::string, kMaxPeople, kMaxNames> PeopleLastName{};
  Table<int32_t, kMaxPeople> PeopleUrbanSprite{};

  Table<std::string, kMaxResearch> ResearchName{};
  Table<int32_t, kMaxResearch> ResearchCost{};
  Table<int32_t, kMaxResearch> ResearchNeed1{};
  Table<int32_t, kMaxResearch> ResearchNeed2{};
  Table<std::string, kMaxResearch> ResearchMemo{};

  int32_t TypeCount = 0;
  Table<std::string, kMaxTypes> TypeName{};
  Table<int32_t, kMaxTypes> TypeTheater{};
  Table<int32_t, kMaxTypes> TypeClass{};
  Table2<int32_t, kMaxTypes, kMaxTypeData> TypeData{};
  Table<std::string, kMaxTypes> TypeText{};
  Table<int32_t, kMaxTypes> TypeResearchNeeded{};
  Table<int32_t, kMaxTypes> TypeSprite{};
  Table<int32_t, kMaxTypes> TypeCounterOverride{};
  Table<int32_t, kMaxTypes> TypeCost{};
  Table2<int16_t, kMaxTypes, kMaxPeople> TypePeopleLiving{};
  Table2<int16_t, kMaxTypes, kMaxPeople> TypePeopleOwning{};

  Table<int32_t, kMaxEngineVars> EngineVar{};
};

// Another scenario file read on its own, beside the game: its rules, kept
// without the rest of the file, which is let go once the read has ended.
struct ScenarioRules {
  std::unique_ptr<FileRules> file;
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
