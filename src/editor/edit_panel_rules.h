#pragma once
// What the editor's panel shows, worked out from the game state.

#include <span>

// The landscape list of the editor's panel, row by row: a header, then one row
// per landscape and river code in code order ("-" for a code not painted).
std::span<const char* const> landscapeListRows();

// A scenario is loaded or drawn: its first regime has a name.
bool scenarioPresent();
