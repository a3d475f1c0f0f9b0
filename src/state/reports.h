#pragma once
// Each regime's list of what happened to it during the other regimes' turns:
// lost formations, map markers where the enemy acted, and messages.

#include <cstdint>
#include <string_view>

// Report kinds in use.
inline constexpr int32_t kReportLostFormation = 1;
inline constexpr int32_t kReportMapMarker = 2;
inline constexpr int32_t kReportLastHumanSurrendered = 991;  // two-human game
inline constexpr int32_t kReportHumanResigned = 992;         // other humans remain

// Files a report in the lowest free entry of the regime's list. With regime 0
// and a kind below 100 the report goes to the regime of the unit in stack slot
// 1 of hex (x, y). A report that finds the list full is lost.
void addReport(int32_t regime, int32_t unit, int32_t kind, std::string_view text, int16_t x, int16_t y,
               int16_t marker);
