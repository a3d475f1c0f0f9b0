#pragma once
// The turn cycle: everything between the end of one regime's turn and the
// start of the next one's.

// Hands the turn to the next regime (or, with PBEMResume, resumes the saved
// one), opens a new round after the last regime, shows a human player the
// event windows and the New Turn window, applies the turn-start rules, and
// then either lets the computer player play or readies the map for a person.
void doNextTurn();
