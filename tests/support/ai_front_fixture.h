#pragma once
// Areas and fronts by hand for the front steps' tests, on maps from the AI
// map builder.

#include <algorithm>
#include <cstdint>
#include <string>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/front_operations.h"
#include "combat/battle_report.h"
#include "state/game_state.h"

// The regime at play sees every hex (its moves and strikes reach only hexes
// it sees).
inline void seeWholeMap() {
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) game.HexVisible[x][y] = 1;
}

// The area of each column, one digit a column (0 = no area), on every row.
inline void areasByColumn(const std::string& areas) {
  for (int x = 1; x <= int(areas.size()); ++x)
    for (int y = 1; y <= game.MapHeight; ++y) game.HexArea[x][y] = int16_t(areas[size_t(x - 1)] - '0');
  int most = 0;
  for (char c : areas) most = std::max(most, c - '0');
  ai.AreaCount = most;
  seeWholeMap();
}

// Front 1 from own area 1 to enemy area 2 (0 for a garrison), across a land
// border unless told otherwise, short of `shortfall` formations.
inline int32_t addTestFront(int32_t own, int32_t enemy, int32_t posture, bool byLand = true, int32_t shortfall = 0) {
  const int32_t f = ++ai.FrontCount;
  ai.FrontOwnArea.at(f) = own;
  ai.FrontEnemyArea.at(f) = enemy;
  ai.FrontPosture.at(f) = posture;
  ai.FrontUnitShortfall.at(f) = shortfall;
  if (enemy > 0 && byLand) {
    ai.AreaAdjLand.set(own, enemy, 2);
    ai.AreaAdjLand.set(enemy, own, 2);
  }
  return f;
}

// The battles and air strikes of the computer written into one recorder.
inline BattleRecorder& fightLog() {
  static BattleRecorder recorder;
  return recorder;
}
inline BattleReport& fightLogReport() { return fightLog(); }
inline void recordFights() {
  fightLog() = BattleRecorder{};
  setAIBattleReport(&fightLogReport);
}
