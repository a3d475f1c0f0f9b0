#pragma once
// The officers' portraits marked as the window side marks them when it loads
// the default graphics set: five sets of forty. The random scenario's
// officers draw their portraits from these.

#include "state/game_state.h"

inline void markDefaultPortraitSets() {
  for (int set = 1; set <= 5; ++set)
    for (int i = 1; i <= 40; ++i) game.PortraitSet[(set - 1) * 40 + i] = set;
}
