#pragma once
// Bookkeeping of unit records and of each regime's two command lists: the
// strategic headquarters (slots 1..50, each with a troop pool) and the
// numbered tactical headquarters (1..30).

#include <cstdint>
#include <string>

inline constexpr int32_t kTHQNumbers = 30;  // THQ numbers handed out

// Counter kinds: the picture of a computed counter is 180 + 20 x kind + colour.
inline constexpr int32_t kCounterFoot = 1;
inline constexpr int32_t kCounterTHQ = 2;
inline constexpr int32_t kCounterSHQ = 3;
inline constexpr int32_t kCounterMotorised = 4;
inline constexpr int32_t kCounterArtillery = 5;
inline constexpr int32_t kCounterArmour = 6;
inline constexpr int32_t kCounterFleet = 7;
inline constexpr int32_t kCounterAirWing = 8;
inline constexpr int32_t kColourOutOfSupply = 19;
inline constexpr int32_t kColourOutOfCommand = 20;

// The lowest free unit record, with its headquarters links cleared; 0 (after
// a message) when all 2000 are taken. It stays free until its UnitRegime is set.
int32_t getFreeUnit();
// Whether getFreeUnit would find a record; takes none and says nothing.
bool hasFreeUnitRecord();

// What getFreeUnit says when every unit record is taken.
std::string unitTableFullText();

// What getFreeSHQSlot says when the regime's SHQ list is full.
std::string shqTableFullText();

// A free slot of the current regime's SHQ list with its pool emptied, or 0
// (after a message). Slots whose SHQ is gone are reclaimed first.
int32_t getFreeSHQSlot();
// Whether getFreeSHQSlot would find a slot; takes, reclaims and empties
// nothing and says nothing.
bool hasFreeSHQSlot();

// Gives the THQ concerned (the unit itself, or its THQ) a number in its
// regime's THQ list; a THQ keeps its number once it has one.
void registerTHQ(int32_t unit);

// The counter picture the unit's troops, links, supply and regime give now,
// from the view of the regime whose turn it is. Changes nothing: the map draws
// counters with it.
int32_t counterPicture(int32_t unit);
// The number of the THQ whose colour code the unit's counter carries (its own
// as a THQ, else its headquarters' when that is a THQ), 0 for none; as the
// regime's THQ list has it now. Changes nothing.
int32_t counterTHQNumber(int32_t unit);

// Stores the unit's counter picture and THQ number, registering its THQ in
// the regime's list. In the editing state it leaves CurrentRegime at 0.
void updateUnitStats(int32_t unit);
// updateUnitStats for every unit of a regime. The rules run it where the
// derived values may have changed (a turn's start, the end of a computer
// turn, before a save), so that the game holds them whether or not it is drawn.
void updateAllUnitStats();

// The stack of a hex: slots 1..3, filled from the bottom.

// The lowest empty slot of a hex's stack; 0 when it is full or the hex is off
// the tables.
int32_t firstEmptySlot(int32_t x, int32_t y);

// The unit in a stack slot, 0 for an empty slot or a position off the tables.
int32_t stackUnit(int32_t x, int32_t y, int32_t slot);

// Whether the hex's stack holds a unit of a regime other than `regime`. A
// stack never mixes regimes, so such a hex is no place for that regime's units.
bool holdsOtherRegime(int32_t x, int32_t y, int32_t regime);
// The unit in the selected stack slot (SelX, SelY, SelSlot), or 0.
int32_t selectedUnit();

// The selection as the information panel shows it for hex (x, y), the
// selected hex: the selected slot kept inside the stack (1 when slot 1 holds a
// unit and none is chosen, no further than the last slot in use), and the
// number of units there. A hex hidden by fog of war counts no units and keeps
// the slot.
struct StackSelection {
  int32_t slot = 0;
  int32_t units = 0;
};
StackSelection stackSelection(int32_t x, int32_t y);
// Stores stackSelection in SelSlot and SelHexUnits, as the orders that follow
// a look at the panel expect.
void fitSelectionToStack(int32_t x, int32_t y);
// Fits the selection to hex (x, y) and has the window show the hex's
// information panel. The panel itself only reads the game.
void showInfoPanel(int32_t x, int32_t y);

// Takes the unit in `slot` out of the hex's stack; the units above move down
// one slot each.
void leaveStack(int32_t x, int32_t y, int32_t slot);

// Takes a unit out of the hex's stack as leaveStack does, found by number:
// removals earlier in the same operation may have moved it down. False when
// it is not in that stack.
bool takeOutOfStack(int32_t x, int32_t y, int32_t unit);

// Closes the gaps a unit left in the stack of a hex, in one pass: slot 1 is
// filled from above first, then slot 2. A stack that had no gap before a unit
// left has none afterwards.
void closeUpStack(int32_t x, int32_t y);

// Puts a surviving lander into the lowest empty slot of the hex it fought for
// when no unit of another regime is left there; the hex becomes its regime's.
// Returns whether it was placed.
bool placeLander(int32_t lander, int32_t x, int32_t y);
