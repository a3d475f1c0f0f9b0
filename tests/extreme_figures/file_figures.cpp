/*
 * Builds the list of every scenario-file figure, grouped into kinds, where each figure pairs a
 * name, a width of 16 or 32 bits, the range ends a reader keeps, and a setter that writes one
 * value into the global `game`. Small builder functions turn a pointer to a GameState member into
 * a figure, and the each* loops choose which records a setter reaches: regime 1's units, officers
 * and rows, or every type, event and hex. fileFigureKinds builds the list once, findFileFigure
 * searches it by name, and endValue and fileKeeps answer what value to write and whether a file
 * holding it loads. Setters read the game's counts when they run, so they act on whatever scenario
 * is loaded at that moment.
 */
#include "extreme_figures/file_figures.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

namespace {

using Keeps = FileKeeps;

// ---- the records a setter varies --------------------------------------------

template <class F>
void eachVariedUnit(F f) {
  // Visits unit indices from 1 up to the smaller of UnitCount and kMaxUnits, so a count larger
  // than the table never indexes past it. UnitRegime is read at call time, so once a setter writes
  // UnitRegime, later setters reach a different set of units.
  for (int32_t u = 1; u <= game.UnitCount && u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] == kVariedRegime) f(u);
}

// Officer counterpart of eachVariedUnit: it filters on OfficerRegime as it stands when called,
// capped at kMaxOfficers.
template <class F>
void eachVariedOfficer(F f) {
  for (int32_t o = 1; o <= game.OfficerCount && o <= kMaxOfficers; ++o)
    if (game.OfficerRegime[o] == kVariedRegime) f(o);
}

template <class F>
void eachRegime(F f) {
  // Every regime in use, unfiltered. pairField uses it to walk the second index of regime 1's row.
  for (int32_t r = 1; r <= game.RegimeCount && r <= kMaxRegimeIndex; ++r) f(r);
}

template <class F>
void eachPoolSlot(F f) {
  // Every (SHQ slot, pool entry) pair. The slot bound is fixed. poolSlotCount() is re-evaluated in
  // the inner loop condition, so its value at call time bounds the entry index.
  for (int32_t s = 1; s <= kMaxSHQSlots; ++s)
    for (int32_t k = 1; k <= poolSlotCount(); ++k) f(s, k);
}

template <class F>
void eachType(F f) {
  // Shared records are varied for all types in use, capped at kMaxTypes, not only for regime 1.
  for (int32_t t = 1; t <= game.TypeCount && t <= kMaxTypes; ++t) f(t);
}

template <class F>
void eachEvent(F f) {
  // All events in use, capped at kMaxEvents.
  for (int32_t e = 1; e <= game.EventCount && e <= kMaxEvents; ++e) f(e);
}

template <class F>
void eachHex(F f) {
  // Column by column over the whole map, using MapWidth and MapHeight as they stand. Unlike the
  // other loops, it has no cap against a table size.
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y) f(x, y);
}

// Used only by 16-bit figures, whose end values from endValue already fit in int16_t. For example,
// -32768 passes through unchanged.
int16_t narrow(int32_t v) { return static_cast<int16_t>(v); }

// ---- one line per figure -----------------------------------------------------

FileFigure scalar(std::string name, int32_t GameState::*field, Keeps keeps = Keeps::BothEnds) {
  // The lambda captures the member pointer by value, so the figure outlives this call. It writes
  // through the global game each time it is invoked.
  return {std::move(name), 32, keeps, [field](int32_t v) { game.*field = v; }};
}

using UnitTable = Table<int32_t, kMaxUnits>;
FileFigure unitField(std::string name, UnitTable GameState::*field, Keeps keeps = Keeps::BothEnds) {
  // Writes v into the field of every unit of kVariedRegime, leaving other regimes' units at their
  // ordinary values.
  return {std::move(name), 32, keeps, [field](int32_t v) { eachVariedUnit([&](int32_t u) { (game.*field)[u] = v; }); }};
}

using OfficerTable = Table<int32_t, kMaxOfficers>;
FileFigure officerField(std::string name, OfficerTable GameState::*field, Keeps keeps = Keeps::BothEnds) {
  // Same pattern as unitField, over regime 1's officers.
  return {std::move(name), 32, keeps,
          [field](int32_t v) { eachVariedOfficer([&](int32_t o) { (game.*field)[o] = v; }); }};
}

using RegimeTable = Table<int32_t, kMaxRegimeIndex>;
FileFigure regimeField(std::string name, RegimeTable GameState::*field, Keeps keeps = Keeps::BothEnds) {
  // Writes only the kVariedRegime entry; the other regimes keep their own values.
  return {std::move(name), 32, keeps, [field](int32_t v) { (game.*field)[kVariedRegime] = v; }};
}

// Regime 1's row of a table by regime pair.
using PairTable = Table2<int32_t, kMaxRegimeIndex, kMaxRegimeIndex>;
FileFigure pairField(std::string name, PairTable GameState::*field) {
  // Writes regime 1's row against every regime in use, its own diagonal entry included. Such a
  // figure is always kept at both ends.
  return {std::move(name), 32, Keeps::BothEnds,
          [field](int32_t v) { eachRegime([&](int32_t r) { (game.*field)[kVariedRegime][r] = v; }); }};
}

using TypeTable = Table<int32_t, kMaxTypes>;
FileFigure typeField(std::string name, TypeTable GameState::*field, Keeps keeps = Keeps::BothEnds) {
  // Each type in use gets the value, so both sides' troops of that type see it.
  return {std::move(name), 32, keeps, [field](int32_t v) { eachType([&](int32_t t) { (game.*field)[t] = v; }); }};
}

using EventTable = Table<int32_t, kMaxEvents>;
FileFigure eventField(std::string name, EventTable GameState::*field, Keeps keeps = Keeps::BothEnds) {
  // The value lands in that field of each event in use.
  return {std::move(name), 32, keeps, [field](int32_t v) { eachEvent([&](int32_t e) { (game.*field)[e] = v; }); }};
}

FileFigure hexField(std::string name, HexTable<int32_t> GameState::*field, Keeps keeps = Keeps::BothEnds) {
  // Sets one per-hex 32-bit field on the whole map.
  return {std::move(name), 32, keeps,
          [field](int32_t v) { eachHex([&](int32_t x, int32_t y) { (game.*field)[x][y] = v; }); }};
}

FileFigure hexField16(std::string name, HexTable<int16_t> GameState::*field) {
  // 16-bit variant, narrowing each written value.
  return {std::move(name), 16, Keeps::BothEnds,
          [field](int32_t v) { eachHex([&](int32_t x, int32_t y) { (game.*field)[x][y] = narrow(v); }); }};
}

// ---- the kinds ------------------------------------------------------------------

// Every number a rule reads: the named parameters and level 0 of the
// entrenchment attack modifiers, the unnamed number below level 1.
std::vector<int> numbersTheRulesRead() {
  // The three engine-variable arrays are copied first because initEngineVars is then called to
  // read the default names. They are written back after the loop, so listing the numbers leaves
  // the game's current values, names and groups unchanged.
  const auto values = game.EngineVar;
  const auto names = game.EngineVarName;
  const auto groups = game.EngineVarGroup;
  initEngineVars();
  std::vector<int> numbers;
  // Walks every engine variable number from 1 to kMaxEngineVars.
  for (int n = 1; n <= kMaxEngineVars; ++n) {
    // A number is kept when its default name has at least two characters, or when it is the one
    // directly below EntrenchAttackModLevel1.
    if (game.EngineVarName[n].size() >= 2 || n == static_cast<int>(Ev::EntrenchAttackModLevel1) - 1)
      numbers.push_back(n);
  }
  game.EngineVar = values;
  game.EngineVarName = names;
  game.EngineVarGroup = groups;
  return numbers;
}

// The numbers from `first` to `last`: the parameters come in three groups of
// about sixty, swept side by side.
FigureKind engineVariables(int first, int last) {
  // The name carries the range; for example, first 300 and last 499 give
  // "EngineVariables300To499".
  FigureKind kind{"EngineVariables" + std::to_string(first) + "To" + std::to_string(last), {}};
  for (const int n : numbersTheRulesRead()) {
    // Each call lists every number but keeps only those in [first, last]. The three kinds together
    // therefore cover every listed number once.
    if (n < first || n > last) continue;
    // The pool slots size the troop pool tables; a save raises a number
    // below the type count to it.
    const Keeps keeps = n == static_cast<int>(Ev::PoolSlots) ? Keeps::LowestOnly : Keeps::BothEnds;
    // n is captured by value, so each figure sets its own number through setEngineVarByNumber.
    kind.figures.push_back(
        {"EngineVar" + std::to_string(n), 32, keeps, [n](int32_t v) { setEngineVarByNumber(game, n, v); }});
  }
  return kind;
}

FigureKind scenarioHeader() {
  // Header values are plain GameState integers. Turn is kept only at its highest end, and
  // CurrentRegime at neither.
  return {"Scenario",
          {
              scalar("FogOfWar", &GameState::FogOfWar),
              scalar("FogOfExploration", &GameState::FogOfExploration),
              scalar("UsePasswords", &GameState::UsePasswords),
              scalar("GameEndPop", &GameState::GameEndPop),
              scalar("GameWinner", &GameState::GameWinner),
              scalar("GameWinnerPop", &GameState::GameWinnerPop),
              scalar("CurrentRegimePop", &GameState::CurrentRegimePop),
              scalar("Turn", &GameState::Turn, Keeps::HighestOnly),
              scalar("CurrentRegime", &GameState::CurrentRegime, Keeps::Neither),
              scalar("ScenarioValue13", &GameState::ScenarioValue13),
              scalar("ScenarioValue14", &GameState::ScenarioValue14),
              scalar("ScenarioValue15", &GameState::ScenarioValue15),
              scalar("CustomDirs", &GameState::CustomDirs),
              scalar("PlayByEmail", &GameState::PlayByEmail),
              scalar("AIProductionBonus", &GameState::AIProductionBonus),
              {"BookVar", 32, Keeps::BothEnds,
               [](int32_t v) {
                 // Only book variables in use are written, capped at kMaxBookVars.
                 for (int k = 1; k <= game.BookVarCount && k <= kMaxBookVars; ++k) game.BookVar[k] = v;
               }},
          }};
}

FigureKind events() {
  // The 22 named event fields come first, followed by one figure per EventData column.
  FigureKind kind{"Events",
                  {
                      eventField("EventFromTurn", &GameState::EventFromTurn),
                      eventField("EventToTurn", &GameState::EventToTurn),
                      eventField("EventX", &GameState::EventX, Keeps::LowestOnly),
                      eventField("EventY", &GameState::EventY, Keeps::LowestOnly),
                      eventField("EventXYOwner", &GameState::EventXYOwner),
                      eventField("EventGameWinner", &GameState::EventGameWinner),
                      eventField("EventNotGameWinner", &GameState::EventNotGameWinner),
                      eventField("EventRandom100", &GameState::EventRandom100),
                      eventField("EventOnlyOnce", &GameState::EventOnlyOnce),
                      eventField("EventBookVar", &GameState::EventBookVar),
                      eventField("EventBookVarMin", &GameState::EventBookVarMin),
                      eventField("EventBookVarMax", &GameState::EventBookVarMax),
                      eventField("EventType", &GameState::EventType),
                      eventField("EventSprite", &GameState::EventSprite, Keeps::LowestOnly),
                      eventField("EventFiredTurn", &GameState::EventFiredTurn),
                      eventField("EventShowAll", &GameState::EventShowAll),
                      eventField("EventShowReg1", &GameState::EventShowReg1),
                      eventField("EventShowReg2", &GameState::EventShowReg2),
                      eventField("EventIfAIRegime", &GameState::EventIfAIRegime),
                      eventField("EventIfWarWith", &GameState::EventIfWarWith),
                      eventField("EventIfPeaceWith", &GameState::EventIfPeaceWith),
                      eventField("EventDipLastTurn", &GameState::EventDipLastTurn),
                  }};
  // One figure per data column k from 1 to kMaxEventData. Each writes column k of every event, so
  // a single extreme value reaches each event type's reading of that column.
  for (int k = 1; k <= kMaxEventData; ++k) {
    kind.figures.push_back({"EventData" + std::to_string(k), 32, Keeps::BothEnds,
                            [k](int32_t v) { eachEvent([&](int32_t e) { game.EventData[e][k] = v; }); }});
  }
  return kind;
}

FigureKind mapAndTowns() {
  // Most hex figures write one value to every hex. Landscape, people, owner and supplying SHQ are
  // refused at both ends.
  return {"MapAndTowns",
          {
              hexField("HexPopulation", &GameState::HexPopulation),
              hexField("HexProdSetting", &GameState::HexProdSetting, Keeps::LowestOnly),
              hexField("HexProdPoints", &GameState::HexProdPoints),
              hexField("HexRoad", &GameState::HexRoad),
              hexField("HexLandscape", &GameState::HexLandscape, Keeps::Neither),
              hexField("HexPeople", &GameState::HexPeople, Keeps::Neither),
              hexField("HexOwner", &GameState::HexOwner, Keeps::Neither),
              hexField("HexSupplySHQ", &GameState::HexSupplySHQ, Keeps::Neither),
              hexField16("HexVisible", &GameState::HexVisible),
              hexField16("HexDamage", &GameState::HexDamage),
              {"HexRiver", 16, Keeps::BothEnds,
               [](int32_t v) {
                 // All kHexSides sides of every hex are given the value, so a river lies on each
                 // edge.
                 eachHex([&](int32_t x, int32_t y) {
                   for (int k = 1; k <= kHexSides; ++k) game.HexRiver[x][y][k] = narrow(v);
                 });
               }},
              {"HexEntrench", 32, Keeps::BothEnds,
               [](int32_t v) {
                 eachHex([&](int32_t x, int32_t y) {
                   // Same as HexRiver but at 32 bits: entrenchment on every side of every hex.
                   for (int k = 1; k <= kHexSides; ++k) game.HexEntrench[x][y][k] = v;
                 });
               }},
              {"HexExplored", 16, Keeps::BothEnds,
               [](int32_t v) {
                 // Only regime 1's column of the explored table is written; the other regimes keep
                 // theirs.
                 eachHex([&](int32_t x, int32_t y) { game.HexExplored[x][y][kVariedRegime] = narrow(v); });
               }},
              {"HexUnit", 32, Keeps::Neither,
               [](int32_t v) { eachHex([&](int32_t x, int32_t y) { game.HexUnit[x][y][1] = v; }); }},
              {"PeopleUrbanSprite", 32, Keeps::Neither,
               [](int32_t v) {
                 // PeopleUrbanSprite has one entry per people in use, capped at kMaxPeople.
                 for (int p = 1; p <= game.PeopleCount && p <= kMaxPeople; ++p) game.PeopleUrbanSprite[p] = v;
               }},
          }};
}

FigureKind officers() {
  // The officer figures of a kind are swept together, and eachVariedOfficer filters on
  // OfficerRegime. Setting OfficerRegime earlier to a value other than 1 would leave the later
  // setters with no officers to write.
  return {"Officers",
          {
              officerField("OfficerInPool", &GameState::OfficerInPool),
              officerField("OfficerLandSkill", &GameState::OfficerLandSkill),
              officerField("OfficerSeaSkill", &GameState::OfficerSeaSkill),
              officerField("OfficerAirSkill", &GameState::OfficerAirSkill),
              officerField("OfficerFame", &GameState::OfficerFame),
              officerField("OfficerRetreat", &GameState::OfficerRetreat),
              officerField("OfficerValue10", &GameState::OfficerValue10),
              officerField("OfficerPortrait", &GameState::OfficerPortrait, Keeps::Neither),
              // Last: the officers it varies are found by this field.
              officerField("OfficerRegime", &GameState::OfficerRegime, Keeps::Neither),
          }};
}

FigureKind regimes() {
  // Regime 1 is varied through its pair rows against all regimes and its single entries. The
  // per-research, per-class and per-report tables are filled across their whole fixed width.
  return {"Regimes",
          {
              pairField("RegimeRelation", &GameState::RegimeRelation),
              pairField("RegimeRelationCost", &GameState::RegimeRelationCost),
              pairField("RegimeRelationTurn", &GameState::RegimeRelationTurn),
              pairField("RegimeRelation4", &GameState::RegimeRelation4),
              regimeField("RegimeAI", &GameState::RegimeAI),
              regimeField("RegimePP", &GameState::RegimePP),
              regimeField("RegimeFormationCounter", &GameState::RegimeFormationCounter),
              regimeField("RegimeBaseHexSprite", &GameState::RegimeBaseHexSprite, Keeps::Neither),
              regimeField("RegimePeople", &GameState::RegimePeople, Keeps::Neither),
              regimeField("RegimePortraitSet", &GameState::RegimePortraitSet, Keeps::Neither),
              {"RegimeResearchOwned", 32, Keeps::BothEnds,
               [](int32_t v) {
                 // Every research slot up to kMaxResearch is written, whether or not a field
                 // exists there.
                 for (int f = 1; f <= kMaxResearch; ++f) game.RegimeResearchOwned[kVariedRegime][f] = v;
               }},
              {"RegimeTHQ", 32, Keeps::Neither, [](int32_t v) { game.RegimeTHQ[kVariedRegime][1] = v; }},
              {"RegimeLosses", 32, Keeps::BothEnds,
               [](int32_t v) {
                 // Loss counts for every class up to kMaxClasses.
                 for (int c = 1; c <= kMaxClasses; ++c) game.RegimeLosses[kVariedRegime][c] = v;
               }},
              {"RegimeKills", 32, Keeps::BothEnds,
               [](int32_t v) {
                 // Kill counts, filled the same way as losses.
                 for (int c = 1; c <= kMaxClasses; ++c) game.RegimeKills[kVariedRegime][c] = v;
               }},
              {"ReportKind", 32, Keeps::BothEnds,
               [](int32_t v) {
                 // Every report slot of regime 1, whether in use or not.
                 for (int n = 1; n <= kMaxReports; ++n) game.ReportKind[kVariedRegime][n] = v;
               }},
              {"ReportX", 16, Keeps::LowestOnly,
               [](int32_t v) {
                 // Coordinates are narrowed to 16 bits and kept only at the low end, like the
                 // other coordinate figures.
                 for (int n = 1; n <= kMaxReports; ++n) game.ReportX[kVariedRegime][n] = narrow(v);
               }},
              {"ReportY", 16, Keeps::LowestOnly,
               [](int32_t v) {
                 // Report row counterpart of ReportX.
                 for (int n = 1; n <= kMaxReports; ++n) game.ReportY[kVariedRegime][n] = narrow(v);
               }},
              {"ReportMarker", 16, Keeps::LowestOnly,
               [](int32_t v) {
                 // Report markers, also 16 bits and kept only at the low end.
                 for (int n = 1; n <= kMaxReports; ++n) game.ReportMarker[kVariedRegime][n] = narrow(v);
               }},
          }};
}

FigureKind pools() {
  // Regime 1's SHQ pools. Pool types and the SHQ reference are refused at both ends.
  return {
      "Pools",
      {
          {"SHQPoolQty", 32, Keeps::BothEnds,
           [](int32_t v) { eachPoolSlot([&](int32_t s, int32_t k) { game.SHQPoolQty[kVariedRegime][s][k] = v; }); }},
          {"SHQPoolMobCap", 32, Keeps::BothEnds,
           [](int32_t v) {
             // One mobility cap per SHQ slot, so the entry index is not walked.
             for (int s = 1; s <= kMaxSHQSlots; ++s) game.SHQPoolMobCap[kVariedRegime][s] = v;
           }},
          {"SHQPoolType", 32, Keeps::Neither,
           [](int32_t v) { eachPoolSlot([&](int32_t s, int32_t k) { game.SHQPoolType[kVariedRegime][s][k] = v; }); }},
          {"RegimeSHQ", 32, Keeps::Neither, [](int32_t v) { game.RegimeSHQ[kVariedRegime][1] = v; }},
      }};
}

FigureKind units() {
  // As with officers, UnitRegime comes last because eachVariedUnit selects by it. Setting it first
  // would leave every later unit setter with nothing to write.
  return {"Units",
          {
              unitField("UnitIsTHQ", &GameState::UnitIsTHQ),
              unitField("UnitInfQty", &GameState::UnitInfQty),
              unitField("UnitMobQty", &GameState::UnitMobQty),
              unitField("UnitArtQty", &GameState::UnitArtQty),
              unitField("UnitArmQty", &GameState::UnitArmQty),
              unitField("UnitSupply", &GameState::UnitSupply),
              unitField("UnitXP", &GameState::UnitXP),
              unitField("UnitMP", &GameState::UnitMP),
              unitField("UnitReadiness", &GameState::UnitReadiness),
              unitField("UnitDisruption", &GameState::UnitDisruption),
              unitField("UnitSupplyPoints", &GameState::UnitSupplyPoints),
              unitField("UnitAttackX", &GameState::UnitAttackX, Keeps::LowestOnly),
              unitField("UnitAttackY", &GameState::UnitAttackY, Keeps::LowestOnly),
              {"UnitFront", 32, Keeps::BothEnds,
               [](int32_t v) { eachVariedUnit([&](int32_t u) { game.UnitFront[u] = v; }); }},
              {"UnitFrontOwnArea", 32, Keeps::BothEnds,
               [](int32_t v) { eachVariedUnit([&](int32_t u) { game.UnitFrontOwnArea[u] = v; }); }},
              {"UnitFrontEnemyArea", 32, Keeps::BothEnds,
               [](int32_t v) { eachVariedUnit([&](int32_t u) { game.UnitFrontEnemyArea[u] = v; }); }},
              unitField("UnitSHQSlot", &GameState::UnitSHQSlot, Keeps::Neither),
              unitField("UnitHQ", &GameState::UnitHQ, Keeps::Neither),
              unitField("UnitInfType", &GameState::UnitInfType, Keeps::Neither),
              // A save stores the counter the unit's troops give, whatever was there.
              unitField("UnitSprite", &GameState::UnitSprite, Keeps::BothEnds),
              unitField("UnitTHQSlot", &GameState::UnitTHQSlot, Keeps::Neither),
              unitField("UnitTheater", &GameState::UnitTheater, Keeps::Neither),
              unitField("UnitCargo", &GameState::UnitCargo, Keeps::Neither),
              unitField("UnitOfficer", &GameState::UnitOfficer, Keeps::Neither),
              // Last: the units it varies are found by this field.
              unitField("UnitRegime", &GameState::UnitRegime, Keeps::Neither),
          }};
}

FigureKind typesAndResearch() {
  // The named type and research figures come first, followed by one figure per TypeData column.
  FigureKind kind{"TypesAndResearch",
                  {
                      typeField("TypeCost", &GameState::TypeCost),
                      typeField("TypeCounterOverride", &GameState::TypeCounterOverride, Keeps::LowestOnly),
                      typeField("TypeClass", &GameState::TypeClass, Keeps::Neither),
                      typeField("TypeSprite", &GameState::TypeSprite, Keeps::Neither),
                      typeField("TypeTheater", &GameState::TypeTheater, Keeps::Neither),
                      typeField("TypeResearchNeeded", &GameState::TypeResearchNeeded, Keeps::Neither),
                      {"TypePeopleLiving", 16, Keeps::BothEnds,
                       [](int32_t v) {
                         // Every type × people pair in use, narrowed to 16 bits.
                         eachType([&](int32_t t) {
                           for (int p = 1; p <= game.PeopleCount && p <= kMaxPeople; ++p)
                             game.TypePeopleLiving[t][p] = narrow(v);
                         });
                       }},
                      {"TypePeopleOwning", 16, Keeps::BothEnds,
                       [](int32_t v) {
                         // Same walk as TypePeopleLiving, for the owning table.
                         eachType([&](int32_t t) {
                           for (int p = 1; p <= game.PeopleCount && p <= kMaxPeople; ++p)
                             game.TypePeopleOwning[t][p] = narrow(v);
                         });
                       }},
                      {"ResearchCost", 32, Keeps::BothEnds,
                       [](int32_t v) {
                         // Every research slot up to kMaxResearch, as with RegimeResearchOwned.
                         for (int f = 1; f <= kMaxResearch; ++f) game.ResearchCost[f] = v;
                       }},
                      {"ResearchNeed1", 32, Keeps::Neither,
                       [](int32_t v) {
                         // The research requirement is refused at both ends, yet is still written
                         // to every slot.
                         for (int f = 1; f <= kMaxResearch; ++f) game.ResearchNeed1[f] = v;
                       }},
                  }};
  // One figure per attribute column a from 1 to kMaxTypeData. Each writes column a of every type.
  for (int a = 1; a <= kMaxTypeData; ++a) {
    kind.figures.push_back({"TypeData" + std::to_string(a), 32, Keeps::BothEnds,
                            [a](int32_t v) { eachType([&](int32_t t) { game.TypeData[t][a] = v; }); }});
  }
  return kind;
}

// An attribute and the quantities it multiplies, at once: one figure alone
// keeps a product within 64 bits, a sum of four such products need not.
FigureKind products() {
  // For a = 1 these are named "TypeData1AndQuantities", so they never clash with the plain
  // TypeData figures that findFileFigure also searches.
  FigureKind kind{"AttributeTimesQuantity", {}};
  for (int a = 1; a <= kMaxTypeData; ++a) {
    // At its lowest end, 2147483647 × -2147483648 = -4611686016279904256 fits in int64_t, whose
    // lowest value is -9223372036854775808. Four such products add up to about -1.8e19, which does
    // not fit.
    kind.figures.push_back({"TypeData" + std::to_string(a) + "AndQuantities", 32, Keeps::BothEnds, [a](int32_t v) {
                              eachType([&](int32_t t) { game.TypeData[t][a] = v; });
                              // Quantities are always set to INT32_MAX, whichever end the
                              // attribute takes, so the product reaches its largest magnitude
                              // either way.
                              constexpr int32_t most = std::numeric_limits<int32_t>::max();
                              eachVariedUnit([&](int32_t u) {
                                for (int s = 1; s <= kTroopSlots; ++s)
                                  if (slotType(u, s) > 0) *troopSlot(u, s).qty = most;
                              });
                              eachPoolSlot([&](int32_t s, int32_t k) {
                                // Likewise, only pool entries with a type get the quantity.
                                if (game.SHQPoolType[kVariedRegime][s][k] > 0)
                                  game.SHQPoolQty[kVariedRegime][s][k] = most;
                              });
                            }});
  }
  return kind;
}

}  // namespace

const std::vector<FigureKind>& fileFigureKinds() {
  // Built on the first call as a function-local static, and returned by reference afterwards. The
  // three engine-variable kinds each run numbersTheRulesRead, so that first call saves and
  // restores the engine variables three times.
  static const std::vector<FigureKind> kinds = {
      engineVariables(1, 299),
      engineVariables(300, 499),
      engineVariables(500, kMaxEngineVars),
      scenarioHeader(),
      events(),
      mapAndTowns(),
      officers(),
      regimes(),
      pools(),
      units(),
      typesAndResearch(),
      products(),
  };
  return kinds;
}

// Linear search over kinds, then figures, in list order, returning the first match. The pointer
// stays valid because the list is static and never changes.
const FileFigure* findFileFigure(std::string_view name) {
  for (const FigureKind& kind : fileFigureKinds())
    for (const FileFigure& figure : kind.figures)
      if (figure.name == name) return &figure;
  return nullptr;
}

int32_t endValue(const FileFigure& figure, RangeEnd end) {
  // 16-bit figures get -32768 or 32767. Any other width falls through to -2147483648 or
  // 2147483647.
  if (figure.bits == 16) return end == RangeEnd::Lowest ? INT16_MIN : INT16_MAX;
  return end == RangeEnd::Lowest ? INT32_MIN : INT32_MAX;
}

bool fileKeeps(const FileFigure& figure, RangeEnd end) {
  // Maps the figure's keeps onto the asked-for end. For example, LowestOnly answers true for
  // Lowest and false for Highest.
  switch (figure.keeps) {
    case FileKeeps::BothEnds:
      return true;
    case FileKeeps::LowestOnly:
      return end == RangeEnd::Lowest;
    case FileKeeps::HighestOnly:
      return end == RangeEnd::Highest;
    case FileKeeps::Neither:
      return false;
  }
  // Reached only for a value outside the four enumerators.
  return false;
}
