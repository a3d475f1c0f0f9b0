#include "editor/region_fill.h"

#include <algorithm>
#include <vector>

#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"

namespace {

inline constexpr int kSweeps = 60;
inline constexpr int32_t kNeutralPaint = 99;

}  // namespace

void fillOwnerRegion(int32_t /*x*/, int32_t /*y*/) {
  const int32_t width = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t height = std::clamp(game.MapHeight, 0, kMaxMap);
  // A mark table of our own: the range overlay may belong to something else.
  std::vector<char> marked(static_cast<std::size_t>((kMaxMap + 1) * (kMaxMap + 1)), 0);
  auto mark = [&](int32_t x, int32_t y) -> char& { return marked[static_cast<std::size_t>(x * (kMaxMap + 1) + y)]; };

  if (onMap(game.SelX, game.SelY)) {
    mark(game.SelX, game.SelY) = 1;
    for (int sweep = 0; sweep < kSweeps; ++sweep)
      for (int32_t x = 1; x <= width; ++x)
        for (int32_t y = 1; y <= height; ++y) {
          if (!mark(x, y)) continue;
          for (int32_t d = 1; d <= 6; ++d) {
            const HexXY n = getHexNeighbour(x, y, d);
            if (!onMap(n.x, n.y)) continue;
            if (game.HexOwner[n.x][n.y] == game.HexOwner[x][y] && game.HexLandscape[n.x][n.y] != kSea)
              mark(n.x, n.y) = 1;
          }
        }
  }

  const int32_t owner = game.PaintRegime == kNeutralPaint ? 0 : std::max(game.PaintRegime, 0);
  for (int32_t x = 1; x <= width; ++x)
    for (int32_t y = 1; y <= height; ++y)
      if (mark(x, y)) game.HexOwner[x][y] = owner;
  frontend().redrawMap();
  frontend().refreshMap();
}
