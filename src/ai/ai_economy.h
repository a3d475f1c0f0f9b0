#pragma once
// The steps of a computer turn that look after the regime's economy and its
// headquarters' troop pools: research, town production, fleets merged, pooled
// troops sent to air wings, to other headquarters and into new formations.
// Each lives in the file named after it; doAI calls them in their places.

#include <cstdint>

// Neutral towns left on the map (owner 0, population at least 1).
int32_t countFreeTowns();

// Once no neutral town is left, on about one turn in five, buys every
// research field whose cost leaves more than 10 political points.
void doAIResearch();

// The best type of each troop class, the demand of each class from the fronts
// of every strategic headquarters' zone, and a weighted draw that sets what
// each of the zone's towns produces; the reasoning goes to the log.
void setAIProduction();

// How a front across the sea stands for cargo ships: 0 too few by far, 1 none
// but the enemy is weak, 2 enough, 3 too few.
int32_t rateSeaLift(int32_t front);

// 1 when the regime's cargo ships carry at least a third of its land weight.
int32_t hasEnoughSeaLift();

// Pooled bombers, then pooled fighters, of each headquarters go to an air
// wing at the most valuable front within five land borders.
void makeBomberWings();
void makeFighterWings();

// A headquarters that holds more of a type than its towns make hands it to
// the best-placed other headquarters in supply reach.
void doAITransfers();

// Pooled infantry and short-range artillery become a new formation beside
// their headquarters.
void makeUnitsFromPool();

// Fleets in one hex that carry nothing hand their ships to a fleet that fits.
void doSeaTransfers();
