#pragma once
// How far supply (and troops being transferred) travel from one headquarters
// or unit: the supply cost of every hex in reach, and for each hex how the
// route went: land hexes before the sea, sea hexes, and where it came ashore.

// Fills the range overlay from the unit at (OrderHexX, OrderHexY, OrderHexSlot).
// With allowSea false no route may enter a sea hex. Draws nothing.
void calcSupplyRange(bool allowSea);
