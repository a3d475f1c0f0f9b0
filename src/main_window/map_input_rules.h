#pragma once
// What the mouse does over the map and the panels beside it, apart from the
// widgets: the cost under the pointer, the stack panel's counters, the troop
// pictures and renaming a formation (the panels' own hit-tests are in
// map_view/info_panel_rules).

#include <cstdint>
#include <optional>
#include <string>

#include "map_view/info_panel_rules.h"

// The order label's text for a hex of the range overlay while a move is
// pending.
std::string moveCostCaption(int32_t cost);

// The pointer moved over the map picture onto hex (x, y) (0 off the map): the
// order label's new text while a move is pending, nullopt to leave it.
std::optional<std::string> picmapMouseMoveOverHex(int32_t x, int32_t y);

// A button released over the stack panel: selects the counter, or toggles the
// selected one into a pending attack.
void Picture9_MouseUp(double X, double Y);

// A click on troop picture 1..4 of the unit panel opens the type's window.
void clickTroopPicture(int32_t troopSlot);

// A click on item Index of the information labels; item 6 renames the
// selected formation.
void labelc_Click(int32_t index);
