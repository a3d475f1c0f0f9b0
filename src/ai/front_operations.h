#pragma once
// How the computer regime fights, front by front: the field of hexes a front
// wants to hold, artillery fire, land attacks, air interdiction, the moves of
// formations, headquarters and air wings, and the fleets that carry troops
// across the sea. Every battle, strike and move goes through the routines a
// player's orders use.

#include <cstdint>
#include <functional>

class BattleReport;

// Where the computer's battles and air strikes write their report: the battle
// window once the windows are up (they name it here); before that, and in
// tests and benchmarks, a recorder that nobody reads.
void setAIBattleReport(BattleReport& (*source)());
BattleReport& aiBattleReport();

// The turn's step: the supply ratio, then every front in turn.
void doFrontOperations();

// Empties the work maps and the front's target and unit counts.
void clearAttackMaps(int32_t front);

// HexWorkValue as the front's field of desirable hexes for the kind of
// formation the mode names (1 line formations, 2 tactical headquarters and
// long-range artillery, 3 strategic headquarters, 4 air wings); HexRangeCost
// holds the rings (1 = target). Counts the front's targets and formations.
void buildTargetMap(int32_t front, int32_t penalty, int32_t mode);

// At most one land attack of the front, on the defended enemy hex where the
// estimated attack beats the defence times odds by the largest margin. Mode 1
// keeps headquarters out of it.
void doAILandAttack(int32_t front, double odds, int32_t mode);

// Each long-range gun of the front's own area bombards the first enemy hex it
// finds within two (range 3 and more: three) hexes.
void doAIArtilleryAttack(int32_t front, double odds, int32_t mode);

// Every ready air wing on own ground strikes the first visible enemy formation
// in its reach; one that finds nobody at all is marked idle.
void doAIInterdict(int32_t front, double odds, int32_t mode);

// Moves the front's formations of the mode, one at a time, up the target map.
// `prepare`, when given, runs once, just before the first unit is considered
// and before anything has changed: a target map built there is the one built
// before the call, and a pass with no unit to move never builds it.
void moveFrontUnits(int32_t front, int32_t mode, const std::function<void()>& prepare = {});

// The fleets of a front that faces its enemy across the sea: home to load,
// out to the enemy's coast, ashore where the defence is weakest.
void workTransports(int32_t front);

// HexWorkValue drawing a fleet toward the towns of the front's enemy area
// (mode 1, 100 at a town) or its own area (mode 2, 200), a tenth less a step.
void buildThreatMap(int32_t front, int32_t mode);

// Moves the unit standing at (x, y, slot) to the reachable hex where the work
// map less the cost of getting there is highest, when that is above 0.
void moveUnitToBestHex(int32_t unit, int32_t x, int32_t y, int32_t slot);
