#pragma once
// The battle a landing fights: a formation that stands in no hex (a fleet's
// cargo coming ashore, or a formation jumping from an air wing) attacks the
// selected hex alone.

#include <cstdint>

#include "combat/battle_report.h"

// The lander attacks the selected hex from (fromX, fromY). Returns whether it
// survived. OrderHexX, OrderHexY hold the target afterwards.
bool landingAssault(int32_t lander, int32_t fromX, int32_t fromY, BattleReport& report);
