/*
 * Turns a GameState into the scenario file's text and writes it to disk. writeAll runs every
 * section in file order through a writer template. It runs twice: first through ScenarioSizeBound
 * to learn the most bytes the image can need, then through ScenarioWriter into one buffer of that
 * size. saveGameTo updates the units' derived data, builds the image, scrambles it in place and
 * replaces the file in one step. saveGame asks for the path first and stops at folders and, unless
 * confirmed, at names already taken.
 */
#include "scenario_file/save_game.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <span>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/failure_reason.h"
#include "platform/frontend.h"
#include "platform/text_encoding.h"
#include "scenario_file/file_scrambler.h"
#include "scenario_file/scenario_text.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/unit_slots.h"

namespace {
// Title of every message box the save shows.
const char* const kFileTitle = "File I/O";

// Counts are written as they stand, but never past their tables: a count and
// the records after it must agree, or every later field would shift.
int32_t within(int32_t count, int32_t high) { return std::clamp(count, 0, high); }

template <class Writer>
void writeHeader(Writer& w, const GameState& g, int32_t width, int32_t height, int32_t regimes) {
  // The version leads the file, ahead of every field whose layout could depend on it.
  w.number(kFileVersion);
  w.number(g.FogOfWar);
  w.number(g.FogOfExploration);
  w.number(g.UsePasswords);
  w.number(g.GameEndPop);
  w.number(g.GameWinner);
  w.number(g.GameWinnerPop);
  w.number(g.CurrentRegimePop);
  w.number(g.Turn);
  w.number(g.CurrentRegime);
  // Width, height and regimes arrive already clamped, so the header states exactly the counts that
  // writeMap and writeRegimes loop over.
  w.number(width);
  w.number(height);
  w.number(g.ScenarioValue13);
  w.number(g.ScenarioValue14);
  w.number(g.ScenarioValue15);
  w.itemText(g.MapDir);
  w.itemText(g.ColorCodeDir);
  w.itemText(g.SoundDir);
  w.itemText(g.TypeDir);
  w.number(g.CustomDirs);
  w.itemText(g.OfficerDir);
  w.number(g.PlayByEmail);
  w.flag(g.ShowAIMoves);
  w.flag(g.AnalysisMode);
  w.flag(g.ScenarioFlag3);
  w.lineText(g.ScenarioStory);
  w.number(regimes);
  w.number(g.AIProductionBonus);
}

template <class Writer>
void writeEvents(Writer& w, const GameState& g) {
  // A count of 0 or below writes 0 and no records; a count above kMaxEvents writes kMaxEvents
  // records.
  const int32_t events = within(g.EventCount, kMaxEvents);
  w.number(events);
  for (int e = 1; e <= events; ++e) {
    w.number(g.EventFromTurn[e]);
    w.number(g.EventToTurn[e]);
    w.number(g.EventX[e]);
    w.number(g.EventY[e]);
    w.number(g.EventXYOwner[e]);
    w.number(g.EventGameWinner[e]);
    w.number(g.EventNotGameWinner[e]);
    w.number(g.EventRandom100[e]);
    w.number(g.EventOnlyOnce[e]);
    w.number(g.EventBookVar[e]);
    w.number(g.EventBookVarMin[e]);
    w.number(g.EventBookVarMax[e]);
    w.number(g.EventType[e]);
    w.lineText(g.EventStory[e]);
    w.number(g.EventSprite[e]);
    w.number(g.EventFiredTurn[e]);
    w.number(g.EventShowAll[e]);
    w.number(g.EventShowReg1[e]);
    w.number(g.EventShowReg2[e]);
    w.number(g.EventIfAIRegime[e]);
    // Every event writes all kMaxEventData numbers and kMaxEventStrings texts, used or not, so
    // each event record has one fixed shape.
    for (int k = 1; k <= kMaxEventData; ++k) w.number(g.EventData[e][k]);
    for (int k = 1; k <= kMaxEventStrings; ++k) w.itemText(g.EventString[e][k]);
    w.number(g.EventIfWarWith[e]);
    w.number(g.EventIfPeaceWith[e]);
    w.number(g.EventDipLastTurn[e]);
  }
}

template <class Writer>
void writeBookVars(Writer& w, const GameState& g) {
  // The count is a 16-bit field of the file.
  const int32_t count = within(g.BookVarCount, kMaxBookVars);
  w.number(count);
  for (int k = 1; k <= count; ++k) w.number(g.BookVar[k]);
}

template <class Writer>
void writeMap(Writer& w, const GameState& g, int32_t width, int32_t height, int32_t regimes) {
  // x runs outer and y inner, so the map's hexes follow each other column by column in the file.
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      w.number(g.HexPopulation[x][y]);
      w.number(g.HexLandscape[x][y]);
      w.number(g.HexPeople[x][y]);
      w.itemText(g.HexName[x][y]);
      for (int k = 1; k <= kStackSlots; ++k) w.number(g.HexUnit[x][y][k]);
      w.number(g.HexOwner[x][y]);
      w.number(g.HexProdSetting[x][y]);
      w.number(g.HexProdPoints[x][y]);
      w.number(g.HexSupplySHQ[x][y]);
      w.number(g.HexVisible[x][y]);
      // One explored value per regime, up to the clamped regime count; writeRegimes writes the
      // same values again, per regime over the whole map.
      for (int r = 1; r <= regimes; ++r) w.number(g.HexExplored[x][y][r]);
      w.number(g.HexRoad[x][y]);
      // The sides are interleaved: each side writes its river, then its entrenchment.
      for (int k = 1; k <= kHexSides; ++k) {
        w.number(g.HexRiver[x][y][k]);
        w.number(g.HexEntrench[x][y][k]);
      }
      w.number(g.HexDamage[x][y]);
    }
  }
}

template <class Writer>
void writePeople(Writer& w, const GameState& g) {
  const int32_t people = within(g.PeopleCount, kMaxPeople);
  w.number(people);
  for (int p = 1; p <= people; ++p) {
    w.number(people);
    w.itemText(g.PeopleName[p]);
    // Every people writes kMaxNames first and last names in pairs, filled or not.
    for (int k = 1; k <= kMaxNames; ++k) {
      w.itemText(g.PeopleFirstName[p][k]);
      w.itemText(g.PeopleLastName[p][k]);
    }
    w.number(g.PeopleUrbanSprite[p]);
  }
}

template <class Writer>
void writeOfficers(Writer& w, const GameState& g) {
  const int32_t officers = within(g.OfficerCount, kMaxOfficers);
  w.number(officers);
  for (int o = 1; o <= officers; ++o) {
    w.number(g.OfficerPortrait[o]);
    w.itemText(g.OfficerName[o]);
    w.number(g.OfficerRegime[o]);
    w.number(g.OfficerInPool[o]);
    w.number(g.OfficerLandSkill[o]);
    w.number(g.OfficerSeaSkill[o]);
    w.number(g.OfficerAirSkill[o]);
    w.number(g.OfficerFame[o]);
    w.number(g.OfficerRetreat[o]);
    w.number(g.OfficerValue10[o]);
  }
}

template <class Writer>
void writeRegimes(Writer& w, const GameState& g, int32_t width, int32_t height, int32_t regimes) {
  // The PoolSlots engine variable, clamped, fixes how many type and quantity pairs each SHQ writes
  // below; saveGameTo calls raisePoolSlotsToTypeCount before the image is built.
  const int32_t poolSlots = within(engineVar(g, Ev::PoolSlots), kMaxPoolSlots);
  w.number(poolSlots);
  w.number(regimes);
  for (int r = 1; r <= regimes; ++r) {
    // A full regimes by regimes grid: 3 regimes write 9 entries of four numbers each, 36 numbers.
    for (int r2 = 1; r2 <= regimes; ++r2) {
      w.number(g.RegimeRelation[r][r2]);
      w.number(g.RegimeRelationCost[r][r2]);
      w.number(g.RegimeRelationTurn[r][r2]);
      w.number(g.RegimeRelation4[r][r2]);
    }
    w.itemText(g.RegimeName[r]);
    w.number(g.RegimeAI[r]);
    w.itemText(g.RegimePassword[r]);
    w.number(g.RegimePP[r]);
    w.itemText(g.RegimeTextColour[r]);
    w.number(g.RegimeFormationCounter[r]);
    w.itemText(g.RegimeFormationName[r]);
    w.number(g.RegimeBaseHexSprite[r]);
    w.itemText(g.RegimeEmail[r]);
    w.number(g.RegimePeople[r]);
    for (int f = 1; f <= kMaxResearch; ++f) w.number(g.RegimeResearchOwned[r][f]);
    for (int k = 1; k <= kMaxTHQSlots; ++k) w.number(g.RegimeTHQ[r][k]);
    // For each SHQ slot come poolSlots pairs, then its SHQ and mobility cap; with poolSlots 0 only
    // those two numbers are written.
    for (int s = 1; s <= kMaxSHQSlots; ++s) {
      for (int k = 1; k <= poolSlots; ++k) {
        w.number(g.SHQPoolType[r][s][k]);
        w.number(g.SHQPoolQty[r][s][k]);
      }
      w.number(g.RegimeSHQ[r][s]);
      w.number(g.SHQPoolMobCap[r][s]);
    }
    for (int c = 1; c <= kMaxClasses; ++c) {
      w.number(g.RegimeLosses[r][c]);
      w.number(g.RegimeKills[r][c]);
    }
    for (int n = 1; n <= kMaxReports; ++n) {
      w.number(g.ReportKind[r][n]);
      w.itemText(g.ReportText[r][n]);
      w.number(g.ReportX[r][n]);
      w.number(g.ReportY[r][n]);
      w.number(g.ReportMarker[r][n]);
    }
    // This regime's explored value for every hex, width times height numbers, x outer as in
    // writeMap.
    for (int x = 1; x <= width; ++x) {
      for (int y = 1; y <= height; ++y) w.number(g.HexExplored[x][y][r]);
    }
    w.number(g.RegimePortraitSet[r]);
    w.lineText(g.RegimeIntroText[r]);
  }
}

template <class Writer>
void writeUnits(Writer& w, const GameState& g) {
  // Clamped like the other counts, so a UnitCount past kMaxUnits writes kMaxUnits records and no
  // more.
  const int32_t units = within(g.UnitCount, kMaxUnits);
  w.number(units);
  for (int u = 1; u <= units; ++u) {
    w.itemText(g.UnitName[u]);
    w.number(g.UnitSHQSlot[u]);
    w.number(g.UnitIsTHQ[u]);
    w.number(g.UnitHQ[u]);
    w.number(g.UnitInfType[u]);
    w.number(g.UnitInfQty[u]);
    w.number(g.UnitMobType[u]);
    w.number(g.UnitMobQty[u]);
    w.number(g.UnitArtType[u]);
    w.number(g.UnitArtQty[u]);
    w.number(g.UnitArmType[u]);
    w.number(g.UnitArmQty[u]);
    w.number(g.UnitRegime[u]);
    w.number(g.UnitSupply[u]);
    w.number(g.UnitSprite[u]);
    w.number(g.UnitTHQSlot[u]);
    w.number(g.UnitXP[u]);
    w.number(g.UnitMP[u]);
    w.number(g.UnitReadiness[u]);
    w.number(g.UnitTheater[u]);
    w.number(g.UnitCargo[u]);
    w.number(g.UnitOfficer[u]);
    w.number(g.UnitFront[u]);
    w.number(g.UnitFrontOwnArea[u]);
    w.number(g.UnitFrontEnemyArea[u]);
    w.number(g.UnitDisruption[u]);
    w.number(g.UnitAttackX[u]);
    w.number(g.UnitAttackY[u]);
    w.number(g.UnitSupplyPoints[u]);
  }
}

template <class Writer>
void writeResearch(Writer& w, const GameState& g) {
  // Every field up to kMaxResearch is written, with no count before them.
  for (int f = 1; f <= kMaxResearch; ++f) {
    w.itemText(g.ResearchName[f]);
    w.number(g.ResearchCost[f]);
    w.number(g.ResearchNeed1[f]);
    w.number(g.ResearchNeed2[f]);
    w.lineText(g.ResearchMemo[f]);
  }
}

template <class Writer>
void writeTypes(Writer& w, const GameState& g) {
  const int32_t types = within(g.TypeCount, kMaxTypes);
  // Clamped exactly as writePeople clamps it, so each type writes one living and owning pair per
  // people record in the file.
  const int32_t people = within(g.PeopleCount, kMaxPeople);
  w.number(types);
  for (int t = 1; t <= types; ++t) {
    w.itemText(g.TypeName[t]);
    w.number(g.TypeClass[t]);
    for (int a = 1; a <= kMaxTypeData; ++a) w.number(g.TypeData[t][a]);
    w.itemText(g.TypeText[t]);
    w.number(g.TypeSprite[t]);
    w.number(g.TypeCost[t]);
    for (int p = 1; p <= people; ++p) {
      w.number(g.TypePeopleLiving[t][p]);
      w.number(g.TypePeopleOwning[t][p]);
    }
    w.number(g.TypeTheater[t]);
    w.number(g.TypeResearchNeeded[t]);
    w.number(g.TypeCounterOverride[t]);
  }
}

template <class Writer>
void writeEngineVars(Writer& w, const GameState& g) {
  // All kMaxEngineVars values in number order, with no count before them.
  for (int n = 1; n <= kMaxEngineVars; ++n) w.number(engineVarByNumber(g, n));
}

// Every section in the file's order, through either the writer or the bound.
template <class Writer>
void writeAll(Writer& w, const GameState& g) {
  // Clamped once here and passed down, so the header, the map and the regimes all use the same
  // bounds.
  const int32_t width = within(g.MapWidth, kMaxMap);
  const int32_t height = within(g.MapHeight, kMaxMap);
  const int32_t regimes = within(g.RegimeCount, kMaxRegimes);
  writeHeader(w, g, width, height, regimes);
  writeEvents(w, g);
  writeBookVars(w, g);
  writeMap(w, g, width, height, regimes);
  writePeople(w, g);
  writeOfficers(w, g);
  writeRegimes(w, g, width, height, regimes);
  writeUnits(w, g);
  writeResearch(w, g);
  writeTypes(w, g);
  writeEngineVars(w, g);
}

}  // namespace

namespace {

// The plain text of the file in a buffer of the most it can take, reserved
// once: the image is never copied to grow, and the pages past its end are
// never touched.
struct ScenarioImage {
  // The buffer the bound sized; size is how much of it the writer filled.
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
};

ScenarioImage writeScenarioImage(const GameState& g) {
  // This first pass only counts bytes. It runs over the same game as the second pass, and nothing
  // changes that game between the two.
  ScenarioSizeBound bound;
  writeAll(bound, g);
  // The bytes start uninitialized; only the first size bytes are ever written or read.
  ScenarioImage image{std::make_unique_for_overwrite<char[]>(bound.bytes())};
  ScenarioWriter w(image.bytes.get());
  writeAll(w, g);
  // The writer's end pointer minus the buffer's start gives the length actually written.
  image.size = static_cast<std::size_t>(w.end() - image.bytes.get());
  return image;
}

}  // namespace

// Returns the plain image as a string; nothing here is scrambled or written to disk.
std::string writeScenario(const GameState& g) {
  const ScenarioImage image = writeScenarioImage(g);
  return std::string(image.bytes.get(), image.size);
}

bool saveGameTo(const std::filesystem::path& path) {
  try {
    // These three steps change the game itself, and the changes stay even when a later step
    // throws. Pool slots are raised before the image is built because writeRegimes reads PoolSlots
    // to size every SHQ pool.
    raisePoolSlotsToTypeCount();
    // Set before writing, so the game in memory carries the same version the file's header does.
    game.FileVersion = kFileVersion;
    // The counters' pictures and THQ numbers as the units stand now, as a load
    // of the file would work them out.
    updateAllUnitStats();
    ScenarioImage image = writeScenarioImage(game);
    const std::span<char> bytes(image.bytes.get(), image.size);
    // Scrambled in the image's own buffer, so no second copy of the file is made.
    scrambleBytes(bytes);
    writeFileAtomically(path, std::string_view(bytes.data(), bytes.size()));
  } catch (const std::exception& failure) {
    // The save reports its own failures, whatever they are; the old file
    // stays, since nothing touched it before the final rename.
    frontend().message(canceledWithReason("Save canceled", failure), kFileTitle);
    return false;
  }
  frontend().message("Saved", kFileTitle);
  return true;
}

bool saveGame() {
  // When HideEditing is set, the hidden campaign filter is left out of the dialog.
  const std::string filter = game.HideEditing ? "Varnholt (.vh1) files|*.vh1"
                                              : "Varnholt (.vh1) files|*.vh1|Hidden Campaign Files|*.vh2";
  std::filesystem::path path;
  try {
    // A PlatformError from the dialog counts as a cancel.
    path = frontend().saveFileDialog(filter, {}, "savefile");
  } catch (const PlatformError&) {
    frontend().message("Save canceled", kFileTitle);
    return false;
  }
  // The Load dialog lists .vh1 files, so a name typed without an extension gets that one.
  if (!path.has_extension()) path += ".vh1";
  // Converted to the game's 1252 text for the messages below; characters 1252 lacks show as '?'.
  const std::string name = utf8ToCp1252(path.filename().string());
  // A folder is never replaced: asking would offer a Yes that can only fail.
  if (isFolder(path)) {
    frontend().message("Save canceled\n" + name + " is a folder", kFileTitle);
    return false;
  }
  // The dialog could ask only about the name as typed; this is the file that
  // would go. A reflexive Return keeps it.
  if (nameTaken(path) &&
      !frontend().askYesNoDefaultNo(name + " already exists.\nDo you want to replace it?", kFileTitle)) {
    // Declining leaves the existing file as it is; nothing has been written yet.
    frontend().message("Save canceled", kFileTitle);
    return false;
  }
  // From here on saveGameTo reports every failure itself and returns false.
  return saveGameTo(path);
}
