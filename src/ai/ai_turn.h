#pragma once
// The computer player: plays the whole turn of CurrentRegime and returns when
// it is done; the main window's timer then ends the turn. The turn cycle calls
// it once per computer regime's turn, with the busy pointer up.
void doAI();
