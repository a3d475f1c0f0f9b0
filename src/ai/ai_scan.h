#pragma once
// Small helpers the computer player's map walks share. Its walks run x outer,
// y inner, then stack slot 1..3; that order decides every tie.

#include <algorithm>
#include <cstdint>
#include <string>

#include "state/game_state.h"

inline int32_t aiMapWidth() { return std::clamp(game.MapWidth, 0, kMaxMap); }
inline int32_t aiMapHeight() { return std::clamp(game.MapHeight, 0, kMaxMap); }

inline bool isSeaHex(int32_t x, int32_t y) { return game.HexLandscape[x][y] == kSea; }
inline bool isMountainHex(int32_t x, int32_t y) { return game.HexLandscape[x][y] == kMountains; }
// Land a landmass or an area can hold: neither sea nor mountain.
inline bool isOpenLand(int32_t x, int32_t y) { return !isSeaHex(x, y) && !isMountainHex(x, y); }

// The regime whose turn it is is at peace with the owner (0 and owners outside
// the regime tables are nobody).
bool atPeaceWith(int32_t owner);

// Appends a line to the computer player's log.
void aiLog(const std::string& line);
