/*
 * Parses a scenario file's plain text into a GameState, then checks and tidies the loaded state.
 * Parser walks the text with one ScenarioReader in a fixed order: header, then events and book
 * variables where the version has them, map, people, officers, regimes, units, research, types and
 * engine variables. Each step reads exactly the lines the writer put there, so the steps must run
 * in that order. from() gates the fields each version holds, and headerRegimes_ carries the
 * header's regime count into the hex records. After a parse, refuseMisplacedUnits and
 * detachFromFreeHeadquarters work on the filled state; the rest unscrambles images, refills and
 * adjusts engine variables, bounds the file size and reads the file from disk.
 */
#include "scenario_file/scenario_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/frontend.h"
#include "scenario_file/file_scrambler.h"
#include "scenario_file/scenario_text.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/relations.h"
#include "state/type_attributes.h"

namespace {
// Upper bound of RegimePortraitSet in a regime record.
inline constexpr int32_t kMaxPortraitSet = 6;
// Upper bound of RegimeBaseHexSprite in a regime record.
inline constexpr int32_t kMaxColour = 15;
// Upper bound of TypeClass in a type record.
inline constexpr int32_t kMaxTypeClass = 4;
inline constexpr int32_t kEditorNeutral = 99;  // the owner the editor paints for "neutral"
// Shown to the player by refuseNewerVersion.
const char* const kMakerWebAddress = "https://varnholt.example.org";

// One Parser reads one text into g_. All read steps share in_'s position, so each step starts
// where the one before it stopped.
class Parser {
public:
  // g_ is held by reference, so the state must outlive the parser.
  Parser(std::string_view plain, GameState& g) : in_(plain), g_(g) {}

  // Fills g_ and returns the version, whether the file is newer than kFileVersion, and the people
  // record count.
  ScenarioRead run(int32_t versionLineFrom);

private:
  // True when the file's version is at least the given one. Fields added in that version are read
  // only then.
  bool from(int32_t version) const { return version_ >= version; }

  // A count or reference: within [low, high] or the file is refused.
  int32_t ref(int32_t low, int32_t high) { return in_.number(low, high); }
  // Each of these allows 0 as well as every table index up to its maximum.
  int32_t unitRef() { return ref(0, kMaxUnits); }
  int32_t typeRef() { return ref(0, kMaxTypes); }
  int32_t regimeRef() { return ref(0, kMaxRegimeIndex); }
  int32_t peopleRef() { return ref(0, kMaxPeople); }
  int32_t spriteRef() { return ref(0, kMaxSprites); }
  int32_t researchRef() { return ref(0, kMaxResearch); }
  // Fields where 0 or less means "none": only the top is bounded.
  int32_t optionalSprite() { return ref(INT32_MIN, kMaxSprites); }
  // Not checked against MapWidth or MapHeight: any value up to kMaxMap passes, negative ones
  // included.
  int32_t hexCoord() { return ref(INT32_MIN, kMaxMap); }
  // Texts, each cut to what its kind holds.
  std::string folder() { return in_.itemText(kFolderTextLimit); }
  std::string name() { return in_.itemText(kNameTextLimit); }
  // Line-break marks in the line become CR LF again.
  std::string story() { return in_.lineText(kStoryTextLimit); }

  // Each reads one section of the file, starting at the reader's current line.
  void readHeader(int32_t versionLineFrom);
  void readEvents();
  void readBookVars();
  void readMap();
  void readPeople();
  void readOfficers();
  void readRegimes();
  void readUnits();
  void readResearch();
  void readTypes();
  void readEngineVars();

  // The cursor over the text, which also throws on bad lines.
  ScenarioReader in_;
  GameState& g_;
  int32_t version_ = 0;
  int32_t headerRegimes_ = 0;  // the count that sizes the explored flags of the hex records
  // Set by readHeader when the version lies above kFileVersion; run then stops.
  bool newer_ = false;
  // The first count of the people section, which decides how many people records are read.
  int32_t peopleRecords_ = 0;
};

// A ScenarioFileError from any step ends the read, with g_ filled only up to that point.
ScenarioRead Parser::run(int32_t versionLineFrom) {
  readHeader(versionLineFrom);
  // For a newer file only FileVersion and FogOfWar have been written to g_.
  if (newer_) return {version_, true};
  if (from(kVersionEvents)) readEvents();
  if (from(kVersionBookVars)) readBookVars();
  // The map comes before regimes because its explored flags are sized by the header's count, not
  // the regime section's.
  readMap();
  readPeople();
  readOfficers();
  readRegimes();
  readUnits();
  readResearch();
  readTypes();
  readEngineVars();
  // Whatever follows the last engine variable is not part of the game.
  return {version_, false, peopleRecords_};
}

// The first line is either the version or, for the oldest files, FogOfWar; versionLineFrom decides
// which.
void Parser::readHeader(int32_t versionLineFrom) {
  version_ = in_.number();
  g_.FileVersion = version_;
  if (version_ < versionLineFrom) {
    // The oldest files begin with their FogOfWar; every gate stays closed.
    g_.FogOfWar = version_;
  } else {
    // Versioned files keep FogOfWar on the second line.
    g_.FogOfWar = in_.number();
  }
  // Checked only after FogOfWar is stored, so a newer file still leaves its FogOfWar in g_.
  if (version_ > kFileVersion) {
    newer_ = true;
    return;
  }
  g_.FogOfExploration = in_.number();
  g_.UsePasswords = in_.number();
  g_.GameEndPop = in_.number();
  g_.GameWinner = in_.number();
  g_.GameWinnerPop = in_.number();
  g_.CurrentRegimePop = in_.number();
  g_.Turn = ref(0, INT32_MAX);  // 0 is a game not begun; no turn comes before it
  g_.CurrentRegime = ref(0, kMaxRegimeIndex);
  // The sides are bounded here because readMap, readRegimes and refuseMisplacedUnits loop over
  // these sizes.
  g_.MapWidth = ref(10, kMaxMap);
  g_.MapHeight = ref(10, kMaxMap);
  g_.ScenarioValue13 = in_.number();
  g_.ScenarioValue14 = in_.number();
  g_.ScenarioValue15 = in_.number();
  g_.MapDir = folder();
  g_.ColorCodeDir = folder();
  g_.SoundDir = folder();
  g_.TypeDir = folder();
  g_.CustomDirs = in_.number();
  g_.OfficerDir = folder();
  g_.PlayByEmail = in_.number();
  g_.ShowAIMoves = in_.flag();
  g_.AnalysisMode = in_.flag();
  g_.ScenarioFlag3 = in_.flag();
  g_.ScenarioStory = story();
  // Before this version g_.RegimeCount keeps its old value, and headerRegimes_ stays 0, so readMap
  // reads no explored flags.
  if (from(kVersionRegimeCount)) {
    headerRegimes_ = ref(0, kMaxRegimes);
    g_.RegimeCount = headerRegimes_;
  }
  if (from(kVersionAIBonus)) g_.AIProductionBonus = in_.number();
}

// Event slots run from 1 to EventCount. Slot 0 is never read.
void Parser::readEvents() {
  g_.EventCount = ref(0, kMaxEvents);
  for (int e = 1; e <= g_.EventCount; ++e) {
    g_.EventFromTurn[e] = in_.number();
    g_.EventToTurn[e] = in_.number();
    g_.EventX[e] = hexCoord();
    g_.EventY[e] = hexCoord();
    g_.EventXYOwner[e] = in_.number();
    g_.EventGameWinner[e] = in_.number();
    g_.EventNotGameWinner[e] = in_.number();
    g_.EventRandom100[e] = in_.number();
    g_.EventOnlyOnce[e] = in_.number();
    g_.EventBookVar[e] = in_.number();
    g_.EventBookVarMin[e] = in_.number();
    g_.EventBookVarMax[e] = in_.number();
    g_.EventType[e] = in_.number();
    g_.EventStory[e] = story();
    g_.EventSprite[e] = optionalSprite();
    g_.EventFiredTurn[e] = in_.number();
    g_.EventShowAll[e] = in_.number();
    g_.EventShowReg1[e] = in_.number();
    g_.EventShowReg2[e] = in_.number();
    // The gated fields sit inside each record, so the gate is tested per event to keep the field
    // order.
    if (from(kVersionEventAIRegime)) g_.EventIfAIRegime[e] = in_.number();
    for (int k = 1; k <= kMaxEventData; ++k) g_.EventData[e][k] = in_.number();
    for (int k = 1; k <= kMaxEventStrings; ++k) g_.EventString[e][k] = name();
    if (from(kVersionEventDiplomacy)) {
      g_.EventIfWarWith[e] = in_.number();
      g_.EventIfPeaceWith[e] = in_.number();
      g_.EventDipLastTurn[e] = in_.number();
    }
  }
}

// Variable slots run from 1 to BookVarCount.
void Parser::readBookVars() {
  g_.BookVarCount = ref(0, kMaxBookVars);
  for (int k = 1; k <= g_.BookVarCount; ++k) g_.BookVar[k] = in_.number();
}

// Hexes come column by column: x outside, y inside, each hex starting at 1.
void Parser::readMap() {
  const int32_t regimes = from(kVersionRegimeCount) ? headerRegimes_ : 0;
  const bool entrench = from(kVersionEntrench);
  for (int x = 1; x <= g_.MapWidth; ++x) {
    for (int y = 1; y <= g_.MapHeight; ++y) {
      g_.HexPopulation[x][y] = in_.number();
      g_.HexLandscape[x][y] = ref(0, kMountains);
      g_.HexPeople[x][y] = peopleRef();
      g_.HexName[x][y] = name();
      // Every hex has all kStackSlots unit slots on file, empty ones as 0.
      for (int k = 1; k <= kStackSlots; ++k) g_.HexUnit[x][y][k] = unitRef();
      const int32_t owner = in_.number();
      // 99 passes this check whatever the regime range is.
      if (owner != kEditorNeutral && (owner < 0 || owner > kMaxRegimeIndex)) in_.fail("no such regime");
      // The editor's neutral is stored as no owner, so that every rule that
      // looks for a neutral hex finds it.
      g_.HexOwner[x][y] = owner == kEditorNeutral ? 0 : owner;
      // A type, or 0 and below for the other products.
      g_.HexProdSetting[x][y] = ref(INT32_MIN, kMaxTypes);
      g_.HexProdPoints[x][y] = in_.number();
      g_.HexSupplySHQ[x][y] = unitRef();
      // number16 reads a 16-bit field.
      g_.HexVisible[x][y] = in_.number16();
      // One explored flag per header regime. readRegimes later reads the same flags again for
      // every regime of its own count and overwrites these.
      for (int r = 1; r <= regimes; ++r) g_.HexExplored[x][y][r] = in_.number16();
      g_.HexRoad[x][y] = in_.number();
      for (int k = 1; k <= kHexSides; ++k) {
        g_.HexRiver[x][y][k] = in_.number16();
        // The entrenchment value follows each side's river value, not all rivers first.
        if (entrench) g_.HexEntrench[x][y][k] = in_.number();
      }
      g_.HexDamage[x][y] = in_.number16();
    }
  }
}

void Parser::readPeople() {
  // Each record repeats the count; the table keeps the last one read, the
  // loop the first.
  const int32_t people = peopleRef();
  // Kept for the caller: from here on PeopleCount may differ.
  peopleRecords_ = people;
  g_.PeopleCount = people;
  for (int p = 1; p <= people; ++p) {
    // After the loop PeopleCount holds the last record's value, and readTypes sizes its people
    // columns by it. Example: a count of 3 with records saying 3, 3 and 2 reads three records but
    // two columns per type. With no records PeopleCount keeps the first count.
    g_.PeopleCount = peopleRef();
    g_.PeopleName[p] = name();
    for (int k = 1; k <= kMaxNames; ++k) {
      g_.PeopleFirstName[p][k] = name();
      g_.PeopleLastName[p][k] = name();
    }
    g_.PeopleUrbanSprite[p] = spriteRef();
  }
}

void Parser::readOfficers() {
  g_.OfficerCount = ref(0, kMaxOfficers);
  for (int o = 1; o <= g_.OfficerCount; ++o) {
    g_.OfficerPortrait[o] = ref(0, kMaxPortraits);
    g_.OfficerName[o] = name();
    g_.OfficerRegime[o] = regimeRef();
    g_.OfficerInPool[o] = in_.number();
    g_.OfficerLandSkill[o] = in_.number();
    g_.OfficerSeaSkill[o] = in_.number();
    g_.OfficerAirSkill[o] = in_.number();
    g_.OfficerFame[o] = in_.number();
    g_.OfficerRetreat[o] = in_.number();
    g_.OfficerValue10[o] = in_.number();
  }
}

void Parser::readRegimes() {
  // The pool slot count sizes every SHQ pool below. readEngineVars reads PoolSlots again at its
  // own place, and that later value is the one that stays.
  const int32_t poolSlots = ref(0, kMaxPoolSlots);
  setEngineVar(g_, Ev::PoolSlots, poolSlots);
  // This count, not the header's, governs the regime records and stays.
  const int32_t regimes = ref(0, kMaxRegimes);
  g_.RegimeCount = regimes;
  for (int r = 1; r <= regimes; ++r) {
    // Every ordered pair has a record, including a regime with itself.
    for (int r2 = 1; r2 <= regimes; ++r2) {
      if (from(kVersionRegimePairs)) {
        g_.RegimeRelation[r][r2] = storedRelation(in_.number());
        g_.RegimeRelationCost[r][r2] = in_.number();
        g_.RegimeRelationTurn[r][r2] = in_.number();
        g_.RegimeRelation4[r][r2] = in_.number();
      } else {
        // Files without pair records lock every pair's cost; the relation itself keeps what g_
        // held.
        g_.RegimeRelationCost[r][r2] = kRelationLocked;
      }
    }
    g_.RegimeName[r] = name();
    g_.RegimeAI[r] = in_.number();
    g_.RegimePassword[r] = name();
    g_.RegimePP[r] = in_.number();
    g_.RegimeTextColour[r] = name();
    g_.RegimeFormationCounter[r] = in_.number();
    g_.RegimeFormationName[r] = name();
    g_.RegimeBaseHexSprite[r] = ref(0, kMaxColour);
    g_.RegimeEmail[r] = name();
    g_.RegimePeople[r] = peopleRef();
    // All kMaxResearch fields are on file, whatever the research table holds.
    for (int f = 1; f <= kMaxResearch; ++f) g_.RegimeResearchOwned[r][f] = in_.number();
    for (int k = 1; k <= kMaxTHQSlots; ++k) g_.RegimeTHQ[r][k] = unitRef();
    for (int s = 1; s <= kMaxSHQSlots; ++s) {
      // The pool is written before its SHQ reference and mobility capacity.
      for (int k = 1; k <= poolSlots; ++k) {
        g_.SHQPoolType[r][s][k] = typeRef();
        g_.SHQPoolQty[r][s][k] = in_.number();
      }
      g_.RegimeSHQ[r][s] = unitRef();
      g_.SHQPoolMobCap[r][s] = in_.number();
    }
    for (int c = 1; c <= kMaxClasses; ++c) {
      g_.RegimeLosses[r][c] = in_.number();
      g_.RegimeKills[r][c] = in_.number();
    }
    for (int n = 1; n <= kMaxReports; ++n) {
      g_.ReportKind[r][n] = in_.number();
      g_.ReportText[r][n] = name();
      // The lower bound is INT16_MIN before the cast to the 16-bit field.
      g_.ReportX[r][n] = static_cast<int16_t>(ref(INT16_MIN, kMaxMap));
      g_.ReportY[r][n] = static_cast<int16_t>(ref(INT16_MIN, kMaxMap));
      g_.ReportMarker[r][n] = static_cast<int16_t>(ref(INT16_MIN, kMaxMarkers));
    }
    // These flags replace those read in readMap for this regime.
    for (int x = 1; x <= g_.MapWidth; ++x) {
      for (int y = 1; y <= g_.MapHeight; ++y) g_.HexExplored[x][y][r] = in_.number16();
    }
    g_.RegimePortraitSet[r] = ref(0, kMaxPortraitSet);
    g_.RegimeIntroText[r] = story();
  }
  // Runs once, after all regimes' relations have been read.
  lockFreeRelations(g_);
}

// Unit records run from 1 to UnitCount. Every unit reference elsewhere is bounded only by
// kMaxUnits, not by this count.
void Parser::readUnits() {
  g_.UnitCount = ref(0, kMaxUnits);
  for (int u = 1; u <= g_.UnitCount; ++u) {
    g_.UnitName[u] = name();
    g_.UnitSHQSlot[u] = ref(0, kMaxSHQSlots);
    g_.UnitIsTHQ[u] = in_.number();
    g_.UnitHQ[u] = unitRef();
    g_.UnitInfType[u] = typeRef();
    g_.UnitInfQty[u] = in_.number();
    g_.UnitMobType[u] = typeRef();
    g_.UnitMobQty[u] = in_.number();
    g_.UnitArtType[u] = typeRef();
    g_.UnitArtQty[u] = in_.number();
    g_.UnitArmType[u] = typeRef();
    g_.UnitArmQty[u] = in_.number();
    g_.UnitRegime[u] = regimeRef();
    g_.UnitSupply[u] = in_.number();
    g_.UnitSprite[u] = spriteRef();
    g_.UnitTHQSlot[u] = ref(0, kMaxTHQSlots);
    g_.UnitXP[u] = in_.number();
    g_.UnitMP[u] = in_.number();
    g_.UnitReadiness[u] = in_.number();
    // The theater lies between kLand and kAir.
    g_.UnitTheater[u] = ref(kLand, kAir);
    g_.UnitCargo[u] = unitRef();
    g_.UnitOfficer[u] = ref(0, kMaxOfficers);
    g_.UnitFront[u] = in_.number();
    g_.UnitFrontOwnArea[u] = in_.number();
    g_.UnitFrontEnemyArea[u] = in_.number();
    // Later versions append these fields to the record. Each gate must be tested in this order.
    if (from(kVersionDisruption)) g_.UnitDisruption[u] = in_.number();
    if (from(kVersionAttackHex)) {
      g_.UnitAttackX[u] = hexCoord();
      g_.UnitAttackY[u] = hexCoord();
    }
    if (from(kVersionSupplyPoints)) g_.UnitSupplyPoints[u] = in_.number();
    // Also applies to files without the field, so a negative value already held in g_ becomes 0
    // too.
    if (g_.UnitDisruption[u] < 0) g_.UnitDisruption[u] = 0;
  }
}

// There is no count line: every one of the kMaxResearch records is on file.
void Parser::readResearch() {
  for (int f = 1; f <= kMaxResearch; ++f) {
    g_.ResearchName[f] = name();
    g_.ResearchCost[f] = in_.number();
    g_.ResearchNeed1[f] = researchRef();
    g_.ResearchNeed2[f] = researchRef();
    // Older files wrote the memo as a plain item text without line-break marks, cut at the story
    // limit.
    g_.ResearchMemo[f] = from(kVersionRegimeCount) ? story() : in_.itemText(kStoryTextLimit);
  }
}

// Each type's people columns depend on the PeopleCount that readPeople left.
void Parser::readTypes() {
  g_.TypeCount = ref(0, kMaxTypes);
  for (int t = 1; t <= g_.TypeCount; ++t) {
    g_.TypeName[t] = name();
    g_.TypeClass[t] = ref(0, kMaxTypeClass);
    for (int a = 1; a <= kMaxTypeData; ++a) g_.TypeData[t][a] = in_.number();
    g_.TypeText[t] = in_.itemText(kStoryTextLimit);
    g_.TypeSprite[t] = spriteRef();
    g_.TypeCost[t] = in_.number();
    // Two 16-bit fields per people slot, living and owning.
    for (int p = 1; p <= g_.PeopleCount; ++p) {
      g_.TypePeopleLiving[t][p] = in_.number16();
      g_.TypePeopleOwning[t][p] = in_.number16();
    }
    g_.TypeTheater[t] = ref(kLand, kAir);
    g_.TypeResearchNeeded[t] = researchRef();
    g_.TypeCounterOverride[t] = optionalSprite();
    // Land types of files from before the frontsize rule get their class's.
    giveClassFrontsize(g_, t);
  }
}

// Every engine variable has a line. Only PoolSlots is bounded; every other one takes any 32-bit
// value.
void Parser::readEngineVars() {
  for (int n = 1; n <= kMaxEngineVars; ++n) {
    setEngineVarByNumber(g_, n, n == static_cast<int>(Ev::PoolSlots) ? ref(0, kMaxPoolSlots) : in_.number());
  }
}

}  // namespace

// A fresh Parser per call, so no version or count carries over between reads.
ScenarioRead readScenarioText(std::string_view plain, GameState& g, int32_t versionLineFrom) {
  return Parser(plain, g).run(versionLineFrom);
}

namespace {

// Unlike ScenarioReader::fail, the message names the record, not a line.
[[noreturn]] void refuseRecord(const std::string& what) { throw ScenarioFileError("Damaged scenario file: " + what); }

std::string hexText(int32_t x, int32_t y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

std::string unitText(int32_t u) { return "unit " + std::to_string(u); }

}  // namespace

// Hexes are walked first, recording where each unit stands; cargo links are checked afterwards
// against those places. The first contradiction found throws.
void refuseMisplacedUnits(const GameState& g) {
  // A unit record is free when it has no regime; the reader has bounded
  // every unit number to the table.
  const auto isFree = [&g](int32_t u) { return g.UnitRegime[u] == 0; };
  struct Place {
    int32_t x = 0, y = 0;
    int32_t carrier = 0;
  };
  // Indexed by unit number. An x of 0 means not on any hex, as hexes start at 1; a carrier of 0
  // means not yet carried.
  std::vector<Place> place(kMaxUnits + 1);
  // Clamped so that a state not filled by the reader still stays inside the tables.
  const int32_t width = std::clamp(g.MapWidth, 0, kMaxMap);
  const int32_t height = std::clamp(g.MapHeight, 0, kMaxMap);
  for (int32_t x = 1; x <= width; ++x) {
    for (int32_t y = 1; y <= height; ++y) {
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = g.HexUnit[x][y][s];
        if (u == 0) continue;
        if (isFree(u)) {
          refuseRecord("hex " + hexText(x, y) + " slot " + std::to_string(s) + " holds the free unit record " +
                       std::to_string(u));
        }
        // A unit already placed is refused even when the earlier slot was on the same hex, and the
        // message then names that hex twice.
        if (place[u].x != 0) {
          refuseRecord(unitText(u) + " stands on two hexes " + hexText(place[u].x, place[u].y) + " and " +
                       hexText(x, y));
        }
        place[u] = {x, y, 0};
      }
    }
  }
  // Only records up to UnitCount are asked about their cargo.
  const int32_t units = std::clamp(g.UnitCount, 0, kMaxUnits);
  for (int32_t u = 1; u <= units; ++u) {
    // The cargo link of a free record is not looked at.
    if (isFree(u)) continue;
    const int32_t c = g.UnitCargo[u];
    if (c == 0) continue;
    if (isFree(c)) refuseRecord(unitText(u) + " carries the free unit record " + std::to_string(c));
    if (place[c].carrier != 0) {
      refuseRecord(unitText(c) + " is carried by two units " + std::to_string(place[c].carrier) + " and " +
                   std::to_string(u));
    }
    // All hexes are already recorded, so a unit on any hex is found here, whichever order the
    // units come in.
    if (place[c].x != 0) {
      refuseRecord(unitText(c) + " stands on " + hexText(place[c].x, place[c].y) + " while carried by " +
                   unitText(u));
    }
    place[c].carrier = u;
  }
}

// Only units that have a regime are changed; free records keep their links.
void detachFromFreeHeadquarters(GameState& g) {
  const int32_t units = std::clamp(g.UnitCount, 0, kMaxUnits);
  for (int32_t u = 1; u <= units; ++u) {
    const int32_t hq = g.UnitHQ[u];
    if (g.UnitRegime[u] != 0 && hq != 0 && g.UnitRegime[hq] == 0) g.UnitHQ[u] = 0;
  }
}

// Unscrambles in place. The view points into bytes, so bytes must outlive it.
std::string_view plainScenarioImage(std::string& bytes) {
  if (isScrambledImage(bytes)) scrambleBytes(bytes);
  return bytes;
}

// Two messages, the address first, then "Aborted.".
void refuseNewerVersion() {
  frontend().message(std::string("Please, you have to get a newer version of Varnholt on the internet: ") +
                     kMakerWebAddress);
  frontend().message("Aborted.");
}

// Each variable still 0 gets the refill's value. A variable named twice gets the first non-zero
// value, as later entries then find it set.
void refillEngineVars(GameState& g, std::span<const EngineVarRefill> refills) {
  for (const EngineVarRefill& refill : refills) {
    if (engineVar(g, refill.number) == 0) setEngineVar(g, refill.number, refill.value);
  }
}

// Doubled in 64 bits and clamped. Example: 1500000000 doubles to 3000000000 and stays at
// 2147483647.
void doubleFrontsizeLimit(GameState& g) {
  const int64_t doubled = 2 * static_cast<int64_t>(engineVar(g, Ev::FrontsizeLimit));
  setEngineVar(g, Ev::FrontsizeLimit, static_cast<int32_t>(std::clamp<int64_t>(doubled, INT32_MIN, INT32_MAX)));
}

namespace {

// The bytes of a count line: the count at the end of its table (" 500 ") and CR LF.
constexpr std::uint64_t countLine(std::uint64_t count) {
  // Digit count plus two spaces and CR LF. Example: 500 has 3 digits, giving 7 bytes.
  std::uint64_t digits = 1;
  for (; count >= 10; count /= 10) ++digits;
  return digits + 4;
}

// The most bytes the game's writer can give a file, line by line in its
// layout: every count at the end of its table, every other number at its
// widest ("-2147483648 ", a 16-bit field's "-32768 "), the flags "False",
// every text as long as a load keeps it, and stories of line breaks alone,
// each written as "//x//". About 174 MB.
constexpr std::uint64_t widestScenarioFile() {
  constexpr std::uint64_t lineEnd = 2;
  // Each field's widest text plus its CR LF.
  constexpr std::uint64_t number = 12 + lineEnd, narrow = 7 + lineEnd, flag = 5 + lineEnd;
  constexpr std::uint64_t folder = kFolderTextLimit + lineEnd, name = kNameTextLimit + lineEnd;
  // A story of line breaks alone: every CR LF pair of the kept text becomes one mark, and an odd
  // last character stays as it is. Example: a limit of 5 gives two marks plus one byte plus the
  // line end.
  constexpr std::uint64_t story = kStoryTextLimit / 2 * kLineBreakMark.size() + kStoryTextLimit % 2 + lineEnd;
  // Type texts are read as item texts, so they hold no marks.
  constexpr std::uint64_t description = kStoryTextLimit + lineEnd;
  constexpr std::uint64_t hexes = std::uint64_t{kMaxMap} * kMaxMap, regimes = kMaxRegimes, people = kMaxPeople,
                          poolSlots = kMaxPoolSlots;

  // The version, the two map sides and the regime count are count lines; the rest of the header is
  // at its widest.
  const std::uint64_t header = countLine(kFileVersion) + 2 * countLine(kMaxMap) + countLine(kMaxRegimes) +
                               15 * number + 5 * folder + 3 * flag + story;
  const std::uint64_t events =
      countLine(kMaxEvents) + kMaxEvents * ((22 + kMaxEventData) * number + story + kMaxEventStrings * name);
  const std::uint64_t bookVars = countLine(kMaxBookVars) + kMaxBookVars * number;
  const std::uint64_t map =
      hexes * ((8 + kStackSlots + kHexSides) * number + (2 + regimes + kHexSides) * narrow + name);
  // Each people record repeats the people count, as readPeople reads it.
  const std::uint64_t peoples = countLine(people) + people * (countLine(people) + (1 + 2 * kMaxNames) * name + number);
  const std::uint64_t officers = countLine(kMaxOfficers) + kMaxOfficers * (9 * number + name);
  const std::uint64_t regimeRecords =
      countLine(poolSlots) + countLine(regimes) +
      regimes * ((4 * regimes + 5 + kMaxResearch + kMaxTHQSlots + kMaxSHQSlots * (2 * poolSlots + 2) +
                  2 * kMaxClasses + kMaxReports + 1) *
                     number +
                 5 * name + kMaxReports * (name + 3 * narrow) + hexes * narrow + story);
  const std::uint64_t units = countLine(kMaxUnits) + kMaxUnits * (name + 28 * number);
  const std::uint64_t research = kMaxResearch * (name + 3 * number + story);
  const std::uint64_t types =
      countLine(kMaxTypes) + kMaxTypes * (name + (kMaxTypeData + 6) * number + description + 2 * people * narrow);
  const std::uint64_t engineVars = kMaxEngineVars * number;
  return header + events + bookVars + map + peoples + officers + regimeRecords + units + research + types +
         engineVars;
}
// The halving comes before the multiplication, so the bound is rounded down by integer division.
static_assert(kScenarioFileSizeLimit >= widestScenarioFile() / 2 * 3,
              "the size limit must lie well above the largest file the game writes");

}  // namespace

std::uint64_t largestScenarioFile() { return widestScenarioFile(); }

// The reads below may throw PlatformError; only the two cases handled here return nothing.
std::optional<std::string> readScenarioFile(const std::filesystem::path& fileName) {
  if (fileName.empty()) {
    frontend().message("Aborted");
    return std::nullopt;
  }
  // Only a name with nothing behind it is missing; a folder, a device or a
  // file one may not reach is refused by the read with its own reason.
  if (noSuchFile(fileName)) {
    frontend().message("File does not exist");
    return std::nullopt;
  }
  return readFileBytes(fileName, kScenarioFileSizeLimit);
}
