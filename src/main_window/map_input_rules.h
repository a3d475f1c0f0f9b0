#pragma once
// What the mouse does over the map and the panels beside it, apart from the
// widgets: the cost under the pointer, the stack panel's counters, the troop
// pictures, the unit panel's tips and renaming a formation.

#include <cstdint>
#include <optional>
#include <string>

// The order label's text for a hex of the range overlay while a move is
// pending.
std::string moveCostCaption(int32_t cost);

// The pointer moved over the map picture onto hex (x, y) (0 off the map): the
// order label's new text while a move is pending, nullopt to leave it.
std::optional<std::string> picmapMouseMoveOverHex(int32_t x, int32_t y);

// The stack slot 1..3 whose counter the stack panel shows at (X, Y), or 0.
int32_t stackPanelSlot(int32_t X, int32_t Y);
// A button released over the stack panel: selects the counter, or toggles the
// selected one into a pending attack.
void Picture9_MouseUp(double X, double Y);

// A click on troop picture 1..4 of the unit panel opens the type's window.
void clickTroopPicture(int32_t troopSlot);

// The unit panel's tool tip at a pointer position: on a figure or its
// heading, the figure's name; elsewhere "Formation Info Screen".
std::string unitPanelToolTip(double X, double Y);

// A click on item Index of the information labels; item 6 renames the
// selected formation.
void labelc_Click(int32_t index);
