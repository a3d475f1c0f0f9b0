#include "state/game_state.h"

GameState& game = *new GameState();
