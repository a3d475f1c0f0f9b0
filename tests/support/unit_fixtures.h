#pragma once
// Builders of small scenarios in code: a map, regimes with peoples and
// portraits, unit types of each class, units standing in hexes.

#include <cstdint>
#include <string>
#include <vector>

#include "support/place_unit.h"

// A fresh game on an empty map of plains with the default rules: no regimes,
// units or officers, no portraits loaded, selection, orders and range overlay
// cleared. The game has begun (turn 1, not editing) with no current regime.
void resetUnitTestGame(int width = 20, int height = 20);

// People p with the given name lists (entries from 1 upwards).
void setTestPeople(int32_t people, const std::vector<std::string>& firstNames,
                   const std::vector<std::string>& lastNames);

// Marks `count` portrait numbers from `first` upwards as pictures of a set.
void setTestPortraits(int32_t set, int32_t first, int32_t count);

// Regime r in play: colour (RegimeBaseHexSprite), its people (filled with a
// few names when still empty), portrait set, formation name; RegimeCount grows
// to r. Portraits 10 x set + 1 .. 10 x set + 10 belong to its set unless the
// set already has some.
struct TestRegime {
  int32_t colour = 1;
  int32_t people = 1;
  int32_t portraitSet = 1;
  std::string formationName = "Bataljon";
  bool computer = false;
};
void addTestRegime(int32_t regime, const TestRegime& wanted = {});

// A unit type of a theater (0 land, 1 sea, 2 air) and class 1..4 with the
// attributes that movement and carrying read. Returns its number.
struct TestType {
  int32_t theater = 0;
  int32_t typeClass = 1;
  int32_t weight = 1;
  int32_t carryCap = 0;
  int32_t movementCap = 10;
  int32_t cost = 10;
};
int32_t addTestType(const TestType& wanted);

// Ready-made types, one of each class: infantry (weight 5, moves 8), trucks
// (carry 10, moves 20), towed artillery (weight 10, range 3, moves 6), tanks
// (carry 5, moves 14); warships (40), cargo ships (carry 100, 30), carriers
// (carry 50, 35), submarines (25); fighters (30), transporters (carry 20, 25),
// bombers (20), rockets (50).
struct StockTypes {
  int32_t infantry, trucks, artillery, tanks;
  int32_t warship, cargoShip, carrier, submarine;
  int32_t fighter, transporter, bomber, rocket;
};
StockTypes addStockTypes();

// A unit record of a regime and theater standing in the first free stack
// slot of (x, y) (x = 0 leaves it off the map, as cargo). Returns its number.
int32_t addTestUnit(int32_t regime, int32_t theater, int32_t x, int32_t y);

// Hex (x, y) of a landscape, owned by a regime that sees and has explored it.
void ownTestHex(int x, int y, int landscape = 1, int32_t regime = 1);

// Puts troops in troop slot 1..4 (infantry, mobile, artillery, armour).
void setTestTroops(int32_t unit, int32_t slot, int32_t type, int32_t quantity);
