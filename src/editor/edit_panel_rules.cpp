/*
 * Supplies the editor panel's fixed landscape list rows, and counts a scenario as present only
 * when regime 1's name has at least two characters.
 */
#include "editor/edit_panel_rules.h"

#include "state/game_state.h"

namespace {

constexpr const char* kLandscapeRows[] = {
    "Landscape:", "Grass", "Forest", "-", "Sea", "Swamp/Marsh", "Mountain", "Road", "-", "-", "-",
    "River /-", "River -\\", "River -|", "River _/", "River \\_", "River |-"};

}  // namespace

std::span<const char* const> landscapeListRows() { return kLandscapeRows; }

bool scenarioPresent() { return game.RegimeName[1].size() >= 2; }
