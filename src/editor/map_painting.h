#pragma once
// The map editor's painting: owners and landscapes hex by hex, roads and river
// sides, and towns. A painting mode is started with its button; while it is on
// every left click on the map paints the hex the click selected (SelX, SelY),
// and the execute button ends it.

#include <cstddef>
#include <cstdint>
#include <string_view>

// The "Regime#:" box's number that paints hexes neutral.
inline constexpr int32_t kNeutralPaint = 99;

// Rows of the landscape list beyond the six landscapes: the road toggle,
// three rows that only redraw, and the six river sides (side = row - 10).
inline constexpr int32_t kRoadRow = 7;
inline constexpr int32_t kFirstRiverRow = 11;
inline constexpr int32_t kLastLandscapeRow = 16;

inline constexpr const char* kNoPaintRegime =
    "Type a valid regime # in the box above or use 99 to paint neutral ownership.";
inline constexpr const char* kNoPaintLandscape =
    "Select a landscape type in the listbox right of the pressed button first.";

// The longest town name PLACE URBAN keeps, and the largest population.
inline constexpr std::size_t kTownNameLength = 20;
inline constexpr int32_t kMaxTownPopulation = 250000;

// The "Regime#:" box changed: PaintRegime becomes its number when that is a
// regime in play or 99, else 0.
void regimeBoxChanged(std::string_view text);

// Whether PaintRegime paints: a regime in play or 99. A number typed before
// its regime was deleted no longer does.
bool paintRegimeValid();

// A row of the landscape list was clicked; the header row changes nothing.
void landscapeRowClicked(int32_t row);

// REGIME: starts owner painting, or paints the selected hex while it is on.
void clickRegimePainting();

// LANDSCAPE: starts landscape painting, or paints the selected hex while it is on.
void clickLandscapePainting();

// PLACE URBAN: asks the town's name, population and people and makes the
// selected hex a town, or takes its town away when the name is empty or the
// population 0. A cancelled box leaves the hex as it was.
void clickPlaceUrban();
