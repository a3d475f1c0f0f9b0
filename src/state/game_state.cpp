#include "state/game_state.h"

#include <memory>

// Through make_unique: clang 14 crashes on a plain new-expression of this
// aggregate here, and the fuzz build needs clang.
GameState& game = *std::make_unique<GameState>().release();
