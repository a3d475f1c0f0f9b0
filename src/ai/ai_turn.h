#pragma once
// The computer player: plays the whole turn of CurrentRegime and returns when
// it is done. The turn cycle calls it once per computer regime's turn.
void doAI();
