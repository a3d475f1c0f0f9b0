#pragma once
// One game, one state. Everything that belongs to one game but lives beside
// `game` is listed in clean_slate.cpp: every load, new game, random game and
// New ScenarioSet clears it once the new game stands, so that a game played
// after another in the same program run goes as the same game started fresh.
// A new piece of such state goes into that list.

// Clears the computer player's tables and its log (the lines waiting for the
// hidden list too), the range overlay with its route table, and the rule
// objects of the game's windows and of the editor's. The game state itself is
// cleared by the new-game reset that every one of those commands runs first
// (order state and selection included).
void clearBesideGame();

// The same but for the range overlay, which lives in the game state: for a
// game whose overlay was cleared before it was built, and that keeps what the
// building wrote there.
void clearRulesBesideGame();
