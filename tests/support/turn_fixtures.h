#pragma once
// Small hand-drawn maps for the range fills, the fog and the turn-start rules.

#include <cstdint>
#include <string>
#include <vector>

// A fresh game of the given size with regimes 1 and 2 (both human, at war),
// regime 1 to play, every hex visible; nothing owned, all plains.
void resetTurnTestGame(int32_t width, int32_t height);

// Landscape from text, row y = 1 first, one character per hex from x = 1:
// '.' plains, 'f' forest, 'u' urban, '~' sea, 's' swamp, 'm' mountains.
// The map takes the size of the text.
void paintTestLandscape(const std::vector<std::string>& rows);

// Owners from text in the same layout: a digit is the owning regime, '.' neutral.
void paintTestOwners(const std::vector<std::string>& rows);

// Every hex of the map owned by the regime.
void ownWholeMap(int32_t regime);
