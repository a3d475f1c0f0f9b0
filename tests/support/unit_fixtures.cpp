/*
 * Builders that write straight into the global game, for tests that make scenarios in code.
 * resetUnitTestGame comes first and marks every unit record free by zeroing UnitRegime.
 * addTestRegime may fill the regime's people through setTestPeople and its portraits through
 * setTestPortraits. addTestUnit takes the lowest free record and hands it to placeTestUnit, which
 * puts it in a stack. setTestTroops fills a unit's troop slots afterwards.
 */
#include "support/unit_fixtures.h"

#include <stdexcept>

#include "state/game_state.h"
#include "support/new_game_fixture.h"

void resetUnitTestGame(int width, int height) {
  startNewGame({width, height});
  // Tables the reset leaves to their owners: a test starts from nothing.
  for (int x = 0; x <= kMaxMap; ++x) {
    for (int y = 0; y <= kMaxMap; ++y) {
      game.HexRangePath[x][y] = {};
      game.HexArea[x][y] = 0;
      game.HexUnit[x][y] = {};
      game.HexRangeCost[x][y] = 0;
      game.HexRangeStep[x][y] = 0;
    }
  }
  game.PortraitSet = {};
  game.OfficerPortrait = {};
  // A record whose regime is 0 counts as free to addTestUnit's search.
  for (int o = 0; o <= kMaxOfficers; ++o) game.OfficerRegime[o] = 0;
  for (int u = 0; u <= kMaxUnits; ++u) game.UnitRegime[u] = 0;
  game.UnitCount = 0;
  game.OfficerCount = 0;
  game.EditMode = 0;
  game.Turn = 1;
  game.CurrentRegime = 0;
}

void setTestPeople(int32_t people, const std::vector<std::string>& firstNames,
                   const std::vector<std::string>& lastNames) {
  // Names 1..kMaxNames are cleared first, so a shorter list leaves no older names behind; index 0
  // is untouched.
  for (int k = 1; k <= kMaxNames; ++k) {
    game.PeopleFirstName[people][k].clear();
    game.PeopleLastName[people][k].clear();
  }
  for (size_t k = 0; k < firstNames.size(); ++k) game.PeopleFirstName[people][k + 1] = firstNames[k];
  for (size_t k = 0; k < lastNames.size(); ++k) game.PeopleLastName[people][k + 1] = lastNames[k];
  // PeopleCount only grows.
  if (people > game.PeopleCount) game.PeopleCount = people;
}

void setTestPortraits(int32_t set, int32_t first, int32_t count) {
  // For example, set 2 with first 21 and count 10 marks portraits 21..30.
  for (int32_t p = first; p < first + count; ++p) game.PortraitSet[p] = set;
}

void addTestRegime(int32_t regime, const TestRegime& wanted) {
  game.RegimeName[regime] = "Regime " + std::to_string(regime);
  game.RegimeBaseHexSprite[regime] = wanted.colour;
  game.RegimePeople[regime] = wanted.people;
  game.RegimePortraitSet[regime] = wanted.portraitSet;
  game.RegimeFormationName[regime] = wanted.formationName;
  game.RegimeAI[regime] = wanted.computer ? 1 : 0;
  if (regime > game.RegimeCount) game.RegimeCount = regime;
  // The default names are written only while the people's first name 1 is empty, so names set
  // earlier with setTestPeople stay.
  if (wanted.people > 0 && game.PeopleFirstName[wanted.people][1].empty()) {
    setTestPeople(wanted.people, {"Anton", "Berend", "Claes"}, {"Vos", "de Wit", "Hals"});
  }
  bool setHasPortraits = false;
  // Set 2 with no portraits yet gets portraits 21..30. A set of 0 gets none.
  for (int p = 1; p <= kMaxPortraits; ++p) setHasPortraits |= game.PortraitSet[p] == wanted.portraitSet;
  if (!setHasPortraits && wanted.portraitSet > 0) setTestPortraits(wanted.portraitSet, 10 * wanted.portraitSet + 1, 10);
}

int32_t addTestType(const TestType& wanted) {
  // The new type takes the number after TypeCount; the count is raised before the limit is
  // checked.
  const int32_t t = ++game.TypeCount;
  if (t > kMaxTypes) throw std::logic_error("too many test types");
  game.TypeName[t] = "Type " + std::to_string(t);
  game.TypeTheater[t] = wanted.theater;
  game.TypeClass[t] = wanted.typeClass;
  // Cleared first so that a reused number keeps no older data. Fields 1, 2 and 3 hold weight,
  // carrying and movement.
  game.TypeData[t] = {};
  game.TypeData[t][1] = wanted.weight;
  game.TypeData[t][2] = wanted.carryCap;
  game.TypeData[t][3] = wanted.movementCap;
  game.TypeCost[t] = wanted.cost;
  game.TypeCounterOverride[t] = 0;
  return t;
}

StockTypes addStockTypes() {
  StockTypes s{};
  s.infantry = addTestType({.theater = 0, .typeClass = 1, .weight = 5, .carryCap = 0, .movementCap = 8});
  s.trucks = addTestType({.theater = 0, .typeClass = 2, .weight = 0, .carryCap = 10, .movementCap = 20});
  s.artillery = addTestType({.theater = 0, .typeClass = 3, .weight = 10, .carryCap = 0, .movementCap = 6});
  // The artillery's range of 3 goes in data field 9.
  game.TypeData[s.artillery][9] = 3;
  s.tanks = addTestType({.theater = 0, .typeClass = 4, .weight = 0, .carryCap = 5, .movementCap = 14});
  s.warship = addTestType({.theater = 1, .typeClass = 1, .weight = 0, .movementCap = 40});
  s.cargoShip = addTestType({.theater = 1, .typeClass = 2, .weight = 0, .carryCap = 100, .movementCap = 30});
  s.carrier = addTestType({.theater = 1, .typeClass = 3, .weight = 0, .carryCap = 50, .movementCap = 35});
  s.submarine = addTestType({.theater = 1, .typeClass = 4, .weight = 0, .movementCap = 25});
  s.fighter = addTestType({.theater = 2, .typeClass = 1, .weight = 2, .movementCap = 30});
  s.transporter = addTestType({.theater = 2, .typeClass = 2, .weight = 3, .carryCap = 20, .movementCap = 25});
  s.bomber = addTestType({.theater = 2, .typeClass = 3, .weight = 4, .movementCap = 20});
  s.rocket = addTestType({.theater = 2, .typeClass = 4, .weight = 1, .movementCap = 50});
  return s;
}

int32_t addTestUnit(int32_t regime, int32_t theater, int32_t x, int32_t y) {
  int32_t u = 1;
  while (u <= kMaxUnits && game.UnitRegime[u] != 0) ++u;
  if (u > kMaxUnits) throw std::logic_error("no free unit record");
  game.UnitTheater[u] = theater;
  game.UnitName[u] = "Unit " + std::to_string(u);
  // Each field is set because a freed record keeps the values of its last unit.
  game.UnitInfType[u] = game.UnitInfQty[u] = game.UnitMobType[u] = game.UnitMobQty[u] = 0;
  game.UnitArtType[u] = game.UnitArtQty[u] = game.UnitArmType[u] = game.UnitArmQty[u] = 0;
  game.UnitHQ[u] = game.UnitIsTHQ[u] = game.UnitSHQSlot[u] = game.UnitTHQSlot[u] = 0;
  game.UnitCargo[u] = game.UnitOfficer[u] = game.UnitDisruption[u] = 0;
  game.UnitReadiness[u] = 100;
  game.UnitMP[u] = 0;
  game.UnitSupply[u] = 1;
  placeTestUnit(u, regime, x, y);
  return u;
}

void placeTestUnit(int32_t unit, int32_t regime, int32_t x, int32_t y, int32_t slot) {
  if (unit < 1 || unit > kMaxUnits) throw std::logic_error("unit 1..2000");
  game.UnitRegime[unit] = regime;
  if (unit > game.UnitCount) game.UnitCount = unit;
  // With x of 0 or less the unit gets its regime and counts in UnitCount but stands in no stack.
  if (x <= 0) return;
  // Slot 0 means the first empty one of the hex. A slot that is given is written over whatever it
  // held.
  if (slot == 0) {
    slot = 1;
    while (slot <= kStackSlots && game.HexUnit[x][y][slot] != 0) ++slot;
    if (slot > kStackSlots) throw std::logic_error("stack full");
  }
  game.HexUnit[x][y][slot] = unit;
}

void setTestTroops(int32_t unit, int32_t slot, int32_t type, int32_t quantity) {
  // Each slot pairs a type with a quantity. Slot 1 writes UnitInfType and UnitInfQty, and slot 4
  // writes UnitArmType and UnitArmQty.
  switch (slot) {
    case 1: game.UnitInfType[unit] = type; game.UnitInfQty[unit] = quantity; break;
    case 2: game.UnitMobType[unit] = type; game.UnitMobQty[unit] = quantity; break;
    case 3: game.UnitArtType[unit] = type; game.UnitArtQty[unit] = quantity; break;
    case 4: game.UnitArmType[unit] = type; game.UnitArmQty[unit] = quantity; break;
    default: throw std::logic_error("troop slot 1..4");
  }
}

void ownTestHex(int x, int y, int landscape, int32_t regime) {
  game.HexLandscape[x][y] = landscape;
  game.HexOwner[x][y] = regime;
  game.HexVisible[x][y] = 1;
  // Only the owning regime gets the hex marked as explored.
  game.HexExplored[x][y][regime] = 1;
}
