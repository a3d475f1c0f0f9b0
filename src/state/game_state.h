#pragma once
// The whole state of a game or of a scenario being edited: parallel tables of
// fixed size, one per field, indexed by record number (1-based; 0 = none).
// Rules read and write them directly through the one object `game`.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct HexXY {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const HexXY&, const HexXY&) = default;
};

// Table bounds. Index 0 exists in every table but is never a record.
inline constexpr int kMaxMap = 100;         // hex x and y: 0..100
inline constexpr int kMaxUnits = 2000;      // units 1..2000
inline constexpr int kMaxAiUnits = 2500;    // the computer player's per-unit tables
inline constexpr int kMaxTypes = 500;       // unit types 1..500
inline constexpr int kMaxTypeData = 20;     // attributes 1..20
inline constexpr int kMaxRegimeIndex = 20;  // regime tables 0..20 (10 regimes in play)
inline constexpr int kMaxRegimes = 10;
inline constexpr int kMaxPeople = 20;
inline constexpr int kMaxNames = 300;       // first and last names per people
inline constexpr int kMaxOfficers = 2000;
inline constexpr int kMaxPortraits = 200;
inline constexpr int kMaxSprites = 2100;    // picture (sprite) numbers of the graphics set: 0..2100
inline constexpr int kMaxResearch = 200;
inline constexpr int kMaxEvents = 500;
inline constexpr int kMaxEventData = 30;
inline constexpr int kMaxEventStrings = 5;
inline constexpr int kMaxEventLabelTypes = 30;
inline constexpr int kMaxBookVars = 500;
inline constexpr int kSavedBookVars = 200;
inline constexpr int kMaxReports = 1000;
inline constexpr int kMaxEngineVars = 1000;
inline constexpr int kMaxSHQSlots = 50;     // strategic headquarters per regime
inline constexpr int kMaxTHQSlots = 50;     // RegimeTHQ table; the THQ list uses 1..30
inline constexpr int kMaxPoolSlots = 500;   // troop pool slots per SHQ
inline constexpr int kMaxRoutePath = 40;
inline constexpr int kMaxClasses = 12;      // troop classes theater*4+class
inline constexpr int kMaxMarkers = 10;
inline constexpr int kMaxAttackers = 40;
inline constexpr int kMaxSortList = 1000;
inline constexpr int kMaxSounds = 100;
inline constexpr int kStackSlots = 3;       // units per hex

// The landscapes a hex can have (HexLandscape).
inline constexpr int32_t kGrass = 1;
inline constexpr int32_t kForest = 2;
inline constexpr int32_t kUrban = 3;
inline constexpr int32_t kSea = 4;
inline constexpr int32_t kSwamp = 5;
inline constexpr int32_t kMountains = 6;
// The theaters a unit fights in (UnitTheater).
inline constexpr int32_t kLand = 0;
inline constexpr int32_t kNaval = 1;
inline constexpr int32_t kAir = 2;
inline constexpr int kHexSides = 6;

template <class T, size_t N>
using Table = std::array<T, N + 1>;  // indices 0..N
template <class T>
using HexTable = Table<Table<T, kMaxMap>, kMaxMap>;  // [x][y]
template <class T, size_t K>
using HexTable3 = Table<Table<Table<T, K>, kMaxMap>, kMaxMap>;  // [x][y][k]
template <class T, size_t N, size_t M>
using Table2 = Table<Table<T, M>, N>;  // [a][b]

// A box of hexes, bounds included; empty when min is above max.
struct RouteBox {
  int32_t minX = 1, minY = 1, maxX = 0, maxY = 0;
  bool empty() const { return minX > maxX || minY > maxY; }
  friend bool operator==(const RouteBox&, const RouteBox&) = default;
};

// Where the range tables may differ from what their resets leave, so that
// the resets sweep only that after a fill and still leave nothing behind.
// The records live in the game state beside the tables they describe: a
// state copied or put back whole brings the records of its own tables.
// Whoever puts back some of the tables alone ends with afterPutBack().
struct RangeWrites {
  // Cost, work mark, legs and ports (which clearRange resets), on the
  // tables' own hexes 1..kMaxMap; a state made afresh may hold anything.
  RouteBox tables{1, 1, kMaxMap, kMaxMap};
  // The step (which the route reset resets), likewise.
  RouteBox steps{1, 1, kMaxMap, kMaxMap};
  // Route entries written outside the movement fill (a road search, a
  // put-back), and the last entry they may have set in that box.
  RouteBox routes{0, 0, kMaxMap, kMaxMap};
  int32_t routesLastEntry = kMaxRoutePath;
  // The movement fill's own record, hex by hex within the box of its hexes:
  // how many entries from the first its route set there. Most of a box
  // holds routes much shorter than the longest, or none.
  RouteBox moveRoutes;
  HexTable<uint8_t> moveRouteLength{};

  // Every table swept: nothing written but the work marks, which only
  // clearRange resets.
  void reset();
  // What a writer wrote. Writing what the resets leave needs no note.
  void noteTables(const RouteBox& box);
  void noteRoutes(const RouteBox& box, int32_t lastEntry);
  void noteMoveRoutes(const RouteBox& box);
  void noteMoveRoute(int32_t x, int32_t y, int32_t entries) { moveRouteLength[x][y] = uint8_t(entries); }
  // Tables put back from a copy may hold anything anywhere: the next resets
  // sweep all of them.
  void afterPutBack();

  bool operator==(const RangeWrites&) const = default;
};

// The rules of play that a scenario file brings and an import takes: the
// folders of its pictures and sounds, its peoples, research fields, unit
// types and rule parameters. A part of every game, and all that is kept of
// another file read beside the game.
struct ScenarioRuleTables {
  std::string MapDir;
  std::string ColorCodeDir;
  std::string TypeDir;
  std::string OfficerDir;
  std::string SoundDir;
  int32_t CustomDirs = 0;

  // ---- people 0..20 -------------------------------------------------------
  int32_t PeopleCount = 0;
  Table<std::string, kMaxPeople> PeopleName{};
  Table2<std::string, kMaxPeople, kMaxNames> PeopleFirstName{};  // [people][entry]
  Table2<std::string, kMaxPeople, kMaxNames> PeopleLastName{};
  Table<int32_t, kMaxPeople> PeopleUrbanSprite{};

  // ---- research fields 0..200 ---------------------------------------------
  Table<std::string, kMaxResearch> ResearchName{};
  Table<int32_t, kMaxResearch> ResearchCost{};
  Table<int32_t, kMaxResearch> ResearchNeed1{};
  Table<int32_t, kMaxResearch> ResearchNeed2{};
  Table<std::string, kMaxResearch> ResearchMemo{};

  // ---- unit types 0..500 --------------------------------------------------
  int32_t TypeCount = 0;
  Table<std::string, kMaxTypes> TypeName{};
  Table<int32_t, kMaxTypes> TypeTheater{};
  Table<int32_t, kMaxTypes> TypeClass{};
  Table2<int32_t, kMaxTypes, kMaxTypeData> TypeData{};  // [type][attribute 1..20]
  Table<std::string, kMaxTypes> TypeText{};
  Table<int32_t, kMaxTypes> TypeResearchNeeded{};
  Table<int32_t, kMaxTypes> TypeSprite{};
  Table<int32_t, kMaxTypes> TypeCounterOverride{};
  Table<int32_t, kMaxTypes> TypeCost{};
  Table2<int16_t, kMaxTypes, kMaxPeople> TypePeopleLiving{};  // [type][people]
  Table2<int16_t, kMaxTypes, kMaxPeople> TypePeopleOwning{};

  // ---- engine variables 0..1000: their values -----------------------------
  Table<int32_t, kMaxEngineVars> EngineVar{};

  bool operator==(const ScenarioRuleTables&) const = default;
};

// What a game's start chooses: its options, who plays each regime (RegimeAI
// 0 is a person) and the players' addresses.
struct GameOptions {
  int32_t FogOfWar = 0;
  int32_t FogOfExploration = 0;
  int32_t UsePasswords = 0;
  int32_t PlayByEmail = 0;
  int32_t AIProductionBonus = 0;
  Table<int32_t, kMaxRegimeIndex> RegimeAI{};
  Table<std::string, kMaxRegimeIndex> RegimeEmail{};

  bool operator==(const GameOptions&) const = default;
};

struct GameState : ScenarioRuleTables, GameOptions {
  // ---- the map: [x][y], x and y 0..100 -------------------------------------
  HexTable<int32_t> HexLandscape{};     // 1 plains, 2 forest, 3 urban, 4 sea, 5 swamp, 6 mountains
  HexTable<int32_t> HexPopulation{};
  HexTable<int32_t> HexPeople{};
  HexTable<std::string> HexName{};
  HexTable3<int32_t, kStackSlots> HexUnit{};  // stack slots 1..3
  HexTable<int32_t> HexOwner{};         // 0 neutral (the editor paints 99 for neutral)
  HexTable<int32_t> HexProdSetting{};   // type > 0, 0 political points, -1 extra supply
  HexTable<int32_t> HexProdPoints{};
  HexTable<int32_t> HexSupplySHQ{};
  HexTable<int32_t> HexRoad{};
  HexTable3<int16_t, kHexSides> HexRiver{};
  HexTable3<int32_t, kHexSides> HexEntrench{};
  HexTable<int16_t> HexDamage{};

  // range overlay and its companions
  HexTable<int16_t> HexRangeCost{};     // 999 = unreachable
  HexTable<int32_t> HexRangeStep{};
  HexTable<int16_t> HexRangeLandLeg{};
  HexTable<int16_t> HexRangeSeaLeg{};
  HexTable<int16_t> HexRangePortX{};
  HexTable<int16_t> HexRangePortY{};
  HexTable3<HexXY, kMaxRoutePath> HexRangePath{};

  // supply maps per SHQ slot of the regime whose turn it is: [x][y][slot 0..50]
  HexTable3<int16_t, kMaxSHQSlots> HexSHQSupplyCost{};
  HexTable3<int16_t, kMaxSHQSlots> HexSHQSeaLeg{};
  HexTable3<int16_t, kMaxSHQSlots> HexSHQLandLeg{};
  HexTable3<int16_t, kMaxSHQSlots> HexSHQPortX{};
  HexTable3<int16_t, kMaxSHQSlots> HexSHQPortY{};

  // sight, exploration, work maps, enemy actions
  HexTable<int16_t> HexVisible{};
  HexTable3<int16_t, kMaxRegimes> HexExplored{};      // [x][y][regime 0..10]
  HexTable<int16_t> HexWorkMark{};
  HexTable<int16_t> HexWorkValue{};
  HexTable3<int16_t, kMaxMarkers> HexEnemyAction{};   // [x][y][marker 0..10]

  // the computer player's area of each hex: a move carries it onto a captured
  // hex, so it lives here; its other tables are in ai/ai_state.h
  HexTable<int16_t> HexArea{};

  // ---- units 0..2000 ------------------------------------------------------
  Table<std::string, kMaxUnits> UnitName{};
  Table<int32_t, kMaxUnits> UnitRegime{};
  Table<int32_t, kMaxUnits> UnitTheater{};
  Table<int32_t, kMaxUnits> UnitInfType{};
  Table<int32_t, kMaxUnits> UnitInfQty{};
  Table<int32_t, kMaxUnits> UnitMobType{};
  Table<int32_t, kMaxUnits> UnitMobQty{};
  Table<int32_t, kMaxUnits> UnitArtType{};
  Table<int32_t, kMaxUnits> UnitArtQty{};
  Table<int32_t, kMaxUnits> UnitArmType{};
  Table<int32_t, kMaxUnits> UnitArmQty{};
  Table<int32_t, kMaxUnits> UnitXP{};
  Table<int32_t, kMaxUnits> UnitReadiness{};
  Table<int32_t, kMaxUnits> UnitMP{};
  Table<int32_t, kMaxUnits> UnitDisruption{};
  Table<int32_t, kMaxUnits> UnitSupply{};
  Table<int32_t, kMaxUnits> UnitSupplyPoints{};
  Table<int32_t, kMaxUnits> UnitSupplyNeedTotal{};
  Table<int32_t, kMaxUnits> UnitOfficer{};
  Table<int32_t, kMaxUnits> UnitHQ{};
  Table<int32_t, kMaxUnits> UnitIsTHQ{};
  Table<int32_t, kMaxUnits> UnitSHQSlot{};
  Table<int32_t, kMaxUnits> UnitTHQSlot{};
  Table<int32_t, kMaxUnits> UnitCargo{};
  Table<int32_t, kMaxUnits> UnitSprite{};
  Table<int32_t, kMaxUnits> UnitAttackX{};
  Table<int32_t, kMaxUnits> UnitAttackY{};
  // the computer player's per-unit fields, 0..2500; the file saves the
  // three front fields
  Table<int32_t, kMaxAiUnits> UnitFront{};
  Table<int32_t, kMaxAiUnits> UnitFrontOwnArea{};
  Table<int32_t, kMaxAiUnits> UnitFrontEnemyArea{};
  Table<int32_t, kMaxAiUnits> UnitAiIdleAir{};  // an air wing that found nothing to strike

  // ---- names of the unit types' attributes (the types are rules) ----------
  Table<std::string, kMaxTypeData> TypeDataName{};

  // ---- regimes 0..20 ------------------------------------------------------
  Table<std::string, kMaxRegimeIndex> RegimeName{};
  Table<std::string, kMaxRegimeIndex> RegimeIntroText{};
  Table<std::string, kMaxRegimeIndex> RegimePassword{};
  Table<int32_t, kMaxRegimeIndex> RegimePP{};
  Table<int32_t, kMaxRegimeIndex> RegimePeople{};
  Table<int32_t, kMaxRegimeIndex> RegimePortraitSet{};
  Table<int32_t, kMaxRegimeIndex> RegimeBaseHexSprite{};
  Table<std::string, kMaxRegimeIndex> RegimeTextColour{};
  Table<int32_t, kMaxRegimeIndex> RegimeFormationCounter{};
  Table<std::string, kMaxRegimeIndex> RegimeFormationName{};
  Table2<int32_t, kMaxRegimeIndex, kMaxResearch> RegimeResearchOwned{};  // [regime][field]
  Table2<int32_t, kMaxRegimeIndex, kMaxClasses> RegimeLosses{};         // [regime][class]
  Table2<int32_t, kMaxRegimeIndex, kMaxClasses> RegimeKills{};
  Table2<int32_t, kMaxRegimeIndex, kMaxSHQSlots> RegimeSHQ{};           // [regime][slot]
  Table2<int32_t, kMaxRegimeIndex, kMaxTHQSlots> RegimeTHQ{};
  Table2<int32_t, kMaxRegimeIndex, kMaxRegimeIndex> RegimeRelation{};   // [a][b] 0 war, 1 peace
  Table2<int32_t, kMaxRegimeIndex, kMaxRegimeIndex> RegimeRelationCost{};
  Table2<int32_t, kMaxRegimeIndex, kMaxRegimeIndex> RegimeRelationTurn{};
  Table2<int32_t, kMaxRegimeIndex, kMaxRegimeIndex> RegimeRelation4{};

  // troop pools of the strategic headquarters: [regime][SHQ slot][pool slot]
  Table<Table2<int32_t, kMaxSHQSlots, kMaxPoolSlots>, kMaxRegimeIndex> SHQPoolType{};
  Table<Table2<int32_t, kMaxSHQSlots, kMaxPoolSlots>, kMaxRegimeIndex> SHQPoolQty{};
  Table2<int32_t, kMaxRegimeIndex, kMaxSHQSlots> SHQPoolMobCap{};
  Table2<int32_t, kMaxRegimeIndex, kMaxSHQSlots> SHQPoolCargoCap{};

  // ---- officers 0..2000 ---------------------------------------------------
  Table<std::string, kMaxOfficers> OfficerName{};
  Table<int32_t, kMaxOfficers> OfficerRegime{};
  Table<int32_t, kMaxOfficers> OfficerInPool{};
  Table<int32_t, kMaxOfficers> OfficerAirSkill{};
  Table<int32_t, kMaxOfficers> OfficerLandSkill{};
  Table<int32_t, kMaxOfficers> OfficerSeaSkill{};
  Table<int32_t, kMaxOfficers> OfficerFame{};
  Table<int32_t, kMaxOfficers> OfficerRetreat{};
  Table<int32_t, kMaxOfficers> OfficerValue10{};
  Table<int32_t, kMaxOfficers> OfficerPortrait{};
  Table<int32_t, kMaxPortraits> PortraitSet{};  // portrait number -> set 1..6 that provided it


  // ---- scenario events 0..500 and book variables --------------------------
  Table<int32_t, kMaxEvents> EventFromTurn{};
  Table<int32_t, kMaxEvents> EventToTurn{};
  Table<int32_t, kMaxEvents> EventX{};
  Table<int32_t, kMaxEvents> EventY{};
  Table<int32_t, kMaxEvents> EventXYOwner{};
  Table<int32_t, kMaxEvents> EventGameWinner{};
  Table<int32_t, kMaxEvents> EventNotGameWinner{};
  Table<int32_t, kMaxEvents> EventRandom100{};
  Table<int32_t, kMaxEvents> EventOnlyOnce{};
  Table<int32_t, kMaxEvents> EventBookVar{};
  Table<int32_t, kMaxEvents> EventBookVarMin{};
  Table<int32_t, kMaxEvents> EventBookVarMax{};
  Table<int32_t, kMaxEvents> EventIfAIRegime{};
  Table<int32_t, kMaxEvents> EventIfPeaceWith{};
  Table<int32_t, kMaxEvents> EventIfWarWith{};
  Table<int32_t, kMaxEvents> EventDipLastTurn{};
  Table<int32_t, kMaxEvents> EventType{};
  Table<std::string, kMaxEvents> EventStory{};
  Table<int32_t, kMaxEvents> EventSprite{};
  Table2<int32_t, kMaxEvents, kMaxEventData> EventData{};            // [event][field 1..30]
  Table2<std::string, kMaxEvents, kMaxEventStrings> EventString{};   // [event][text 1..5]
  Table<int32_t, kMaxEvents> EventShowAll{};
  Table<int32_t, kMaxEvents> EventShowReg1{};
  Table<int32_t, kMaxEvents> EventShowReg2{};
  Table<int32_t, kMaxEvents> EventFiredTurn{};
  Table<int32_t, kMaxBookVars> BookVar{};
  int32_t BookVarCount = kSavedBookVars;  // from start-up; a load's count lasts only while it reads
  // editor labels by action type 0..30 and field
  Table2<std::string, kMaxEventLabelTypes, kMaxEventData> EventDataLabel{};
  Table2<std::string, kMaxEventLabelTypes, kMaxEventStrings> EventStringLabel{};

  // ---- reports: [regime 0..20][entry 0..1000] -----------------------------
  Table2<int32_t, kMaxRegimeIndex, kMaxReports> ReportKind{};
  Table2<std::string, kMaxRegimeIndex, kMaxReports> ReportText{};
  Table2<int16_t, kMaxRegimeIndex, kMaxReports> ReportX{};
  Table2<int16_t, kMaxRegimeIndex, kMaxReports> ReportY{};
  Table2<int16_t, kMaxRegimeIndex, kMaxReports> ReportMarker{};

  // ---- the sorted candidate list ------------------------------------------
  Table<int32_t, kMaxSortList> SortItemA{};
  Table<int32_t, kMaxSortList> SortItemB{};
  Table<int32_t, kMaxSortList> SortScore{};
  int32_t SortCount = 0;

  // ---- engine variables 0..1000: names and groups (the values are rules) --
  Table<std::string, kMaxEngineVars> EngineVarName{};
  Table<int32_t, kMaxEngineVars> EngineVarGroup{};

  // ---- game scalars -------------------------------------------------------
  int32_t MapWidth = 0;
  int32_t MapHeight = 0;
  int32_t Turn = 0;
  int32_t CurrentRegime = 0;
  int32_t RegimeCount = 0;
  int32_t UnitCount = 0;
  int32_t OfficerCount = 0;
  int32_t EventCount = 0;
  int32_t GameEndPop = 0;
  int32_t GameWinner = 0;
  int32_t GameWinnerPop = 0;
  int32_t CurrentRegimePop = 0;
  int32_t ScenarioValue13 = 0;
  int32_t ScenarioValue14 = 0;
  int32_t ScenarioValue15 = 0;
  bool ShowAIMoves = false;
  bool AnalysisMode = false;
  bool ScenarioFlag3 = false;
  std::string ScenarioStory;
  int32_t FileVersion = 0;
  std::string CampaignNextFile;
  Table<std::string, kMaxSounds> SoundFile{};

  // ---- editing, turn-cycle and window state shared by the rules -----------
  int32_t EditMode = 0;        // 1 = editing
  bool HideEditing = false;    // true while the Editing menu is hidden
  bool PBEMResume = false;
  bool ExitGameRequested = false;
  int32_t SoundOff = 0;
  int32_t ShowAILog = 0;

  // selection and pending orders of the main window
  int32_t SelX = 0;
  int32_t SelY = 0;
  int32_t SelSlot = 0;
  int32_t SelHexUnits = 0;
  int32_t PrevSelX = 0;
  int32_t PrevSelY = 0;
  int32_t OrderMove = 0;
  int32_t OrderAttack = 0;
  int32_t OrderChangeCommand = 0;
  int32_t OrderTransfer = 0;
  int32_t OrderLoad = 0;
  int32_t OrderUnload = 0;
  int32_t OrderInterdict = 0;
  int32_t OrderStratBomb = 0;
  int32_t OrderAirlift = 0;
  int32_t OrderAirSupply = 0;
  int32_t OrderEntrench = 0;
  int32_t AirliftUnit = 0;
  int32_t AirliftNoParadrop = 0;
  int32_t AirSupplySHQ = 0;
  int32_t OrderHexX = 0;
  int32_t OrderHexY = 0;
  int32_t OrderHexSlot = 0;
  Table<int32_t, kMaxAttackers> AttackerX{};
  Table<int32_t, kMaxAttackers> AttackerY{};
  Table<int32_t, kMaxAttackers> AttackerSlot{};
  int32_t AttackerCount = 0;

  // map overlays and the last range box
  int32_t ShowGrid = 0;
  int32_t ShowSightRange = 0;
  int32_t ShowEnemyActions = 0;
  int32_t ShowSupply = 0;
  int32_t RangeBoxMinX = 0;
  int32_t RangeBoxMinY = 0;
  int32_t RangeBoxMaxX = 0;
  int32_t RangeBoxMaxY = 0;
  RangeWrites RangeWritten;

  // the computer player's phase counters (shown on the Next-turn button)
  int32_t AIPhase = 0;
  int32_t AIPhaseCount = 0;
  int16_t AIPhaseFlag = 0;

  // map painting of the editor
  int32_t PaintRegime = 0;
  int32_t PaintLandscape = 0;
  int32_t PaintRegimeOn = 0;
  int32_t PaintLandscapeOn = 0;

  // scratch values shared between routines
  HexXY NeighbourHex{};
  // troops lost in the current fight by class index - 1 (0..11); not saved
  Table<int32_t, kMaxClasses - 1> BattleAttackerLosses{};
  Table<int32_t, kMaxClasses - 1> BattleDefenderLosses{};

  // The computer player's transfer request: what its next headless transfer
  // moves in troop slots 1..4 (type, 0 = nothing, and quantity) and in supply
  // points. Nothing clears it; each request writes the pairs it needs.
  int32_t AiTransferInfType = 0;
  int32_t AiTransferInfQty = 0;
  int32_t AiTransferMobType = 0;
  int32_t AiTransferMobQty = 0;
  int32_t AiTransferArtType = 0;
  int32_t AiTransferArtQty = 0;
  int32_t AiTransferArmType = 0;
  int32_t AiTransferArmQty = 0;
  int32_t AiTransferSupplyOn = 0;
  int32_t AiTransferSupply = 0;

  // Every table and scalar alike: what a redraw must leave as it found it.
  bool operator==(const GameState&) const = default;

  // A state is 17 MB: each comes in huge pages where the system gives them,
  // so that filling a new one (the game at start-up, the copy a load keeps)
  // costs a handful of page faults instead of thousands.
  static void* operator new(std::size_t size);
  static void operator delete(void* state) noexcept;
};

// The one game, allocated once on the heap (it is large) and kept for the
// life of the program.
extern GameState& game;

// Runs `change` on the game and keeps what it did only when it returns true:
// when it returns false or throws, the game is put back as it was before.
// One copy of the game is held meanwhile.
template <class Change>
bool changeGameOrPutBack(Change change) {
  const std::unique_ptr<GameState> previous = std::make_unique<GameState>(game);
  bool done = false;
  try {
    done = change();
  } catch (...) {
    game = std::move(*previous);
    throw;
  }
  if (!done) game = std::move(*previous);
  return done;
}
