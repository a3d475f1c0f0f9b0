#pragma once
// New, empty units in the selected hex (SelX, SelY): formations of the three
// theaters and tactical headquarters. Troops are added by the caller.

#include <cstdint>
#include <string>

// "1st", "2nd", then the number and "th" ("3th", "11th", "21th"): the game's
// own way of numbering formations.
std::string formationOrdinal(int32_t n);

// A land formation (theater 0), fleet (1) or air wing (2) of CurrentRegime
// (in editing mode: of the hex's owner). Returns the unit, or 0 when none was
// made (no free record, a full hex). SelSlot is left on the new unit.
int32_t makeFormation(int32_t theater);

// A tactical headquarters; a human player names it in an input box, a
// computer regime numbers it. Returns the unit, or 0; a box cancelled or a
// name too short takes no unit record.
int32_t makeTHQ();

// Founds a strategic headquarters of CurrentRegime named `name` in stack
// `slot` of hex (x, y), in unit record u and SHQ slot k (both free, as
// getFreeUnit and getFreeSHQSlot found them): a clean record with no troops,
// experience, readiness, disruption or movement, and a new officer. Charges
// nothing.
void placeNewSHQ(int32_t u, int32_t k, int32_t x, int32_t y, int32_t slot, const std::string& name);

// How many troops of a type the production points buy.
int32_t calcTypeCount(int32_t type, int32_t points);

// Counts the selected hex's stack into SelHexUnits; false when it is full.
bool roomInSelectedHex();
