#pragma once
// One move of one unit from its hex to the selected hex, along the route of
// the movement range worked out for it.

#include <cstdint>

inline constexpr int32_t kMoveDone = 0;
inline constexpr int32_t kMoveNotEnoughMP = 1;
inline constexpr int32_t kMoveHexFull = 2;

// Moves the unit OrderMove (0: the unit in OrderHexX, OrderHexY, OrderHexSlot)
// to SelX, SelY. The movement range must have been filled for it from its hex.
// Returns kMoveDone, kMoveNotEnoughMP or kMoveHexFull. With redraw, the hexes
// it took on the way and its old hex are redrawn (not the destination).
int32_t doMoveUnit(bool redraw);

// A unit's fighting value, compared with the minimum soft attack needed to
// enter or take enemy land.
int32_t calcSoftAttackStrength(int32_t unit);
