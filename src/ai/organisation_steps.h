#pragma once
// The steps of a computer turn that keep its army in shape: formations split
// and merged, headquarters founded and given their zones and towns, troop
// slots filled from the headquarters' pools, cargo ships sent overseas and
// the command chain mended. Every troop movement goes through the Transfer
// dialog's rules with the computer's request.

// Splits strong lone formations of fronts that lack formations, merges small
// ones of fronts that have too many.
void reorganizeUnits();

// Gives every area the strategic headquarters whose zone holds it.
void assignSHQZones();

// Which strategic headquarters each own town supplies.
void calcTownSupply();

// At most one new strategic headquarters a turn, in a badly served town.
void placeSHQ();

// A tactical headquarters for each front whose own area has none.
void placeTHQ();

// Troop slots filled from the strategic headquarters' pools, one class each.
void reinforceInfSlot();
void reinforceArtSlot();
void reinforceMobSlot();
void reinforceArmSlot();

// Cargo ships from each strategic headquarters' pool to a fleet of the
// strongest front across the water.
void makeCargoFleets();

// Every formation under a tactical headquarters, every tactical headquarters
// under the strategic headquarters of its zone.
void attachUnitsToTHQ();
