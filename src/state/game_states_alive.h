#pragma once
// The program's memory is mostly its game states (17 MB each): how many are
// alive on the heap now, and the most that were at once since the count was
// last restarted.

struct GameStatesAlive {
  int now = 0;
  int most = 0;
};

GameStatesAlive gameStatesAlive();
void restartMostGameStatesAlive();
