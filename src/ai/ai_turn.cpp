#include "ai/ai_turn.h"

// The computer player's turn is played here. Until its rules are in, a
// computer regime gives no orders and its turn simply passes.
void doAI() {}
