/*
 * Builds small test maps in the global game. resetTurnTestGame builds on resetUnitTestGame and
 * must come first: it sets the size, adds regimes 1 and 2, and makes every hex visible, unowned
 * plains. paintTestLandscape and paintTestOwners then overwrite only the hexes their text covers,
 * with row r and character c landing on hex (c + 1, r + 1).
 */
#include "support/turn_fixtures.h"

#include <algorithm>
#include <stdexcept>

#include "state/game_state.h"
#include "support/unit_fixtures.h"

void resetTurnTestGame(int32_t width, int32_t height) {
  resetUnitTestGame(std::max(width, 10), std::max(height, 10));
  game.MapWidth = width;
  game.MapHeight = height;
  addTestRegime(1, {.colour = 1});
  addTestRegime(2, {.colour = 2, .portraitSet = 2});
  game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 0;
  game.CurrentRegime = 1;
  game.FogOfWar = 0;
  game.FogOfExploration = 0;
  // Fills every hex up to kMaxMap, not just the map, so a later paintTestLandscape that widens the
  // map still finds plains.
  for (int x = 1; x <= kMaxMap; ++x) {
    for (int y = 1; y <= kMaxMap; ++y) {
      game.HexLandscape[x][y] = 1;
      game.HexOwner[x][y] = 0;
      game.HexVisible[x][y] = 1;
    }
  }
}

void paintTestLandscape(const std::vector<std::string>& rows) {
  game.MapHeight = int32_t(rows.size());
  // Width comes from the first row; a row of another length still writes each of its own hexes.
  game.MapWidth = rows.empty() ? 0 : int32_t(rows[0].size());
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      int32_t land;
      switch (rows[r][c]) {
        case '.': land = 1; break;
        case 'f': land = 2; break;
        case 'u': land = 3; break;
        case '~': land = 4; break;
        case 's': land = 5; break;
        case 'm': land = 6; break;
        // A character outside the table throws rather than becoming plains.
        default: throw std::logic_error("unknown landscape character");
      }
      game.HexLandscape[c + 1][r + 1] = land;
    }
  }
}

void paintTestOwners(const std::vector<std::string>& rows) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const char ch = rows[r][c];
      // Only single digits name a regime, so regimes above 9 cannot be painted; any other
      // character gives 0.
      game.HexOwner[c + 1][r + 1] = (ch >= '0' && ch <= '9') ? ch - '0' : 0;
    }
  }
}

void ownWholeMap(int32_t regime) {
  // Bounded by the current map size, so set the size before calling.
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) game.HexOwner[x][y] = regime;
  }
}
