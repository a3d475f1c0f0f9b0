#include "editor/region_fill.h"

#include <algorithm>
#include <vector>

#include "editor/map_painting.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"

void fillOwnerRegion(int32_t /*x*/, int32_t /*y*/) {
  // A neutral region would otherwise be painted by a box left empty by
  // mistake, or a region given to a regime no longer in play.
  if (!paintRegimeValid()) {
    frontend().message(kNoPaintRegime);
    return;
  }
  const int32_t width = std::clamp(game.MapWidth, 0, kMaxMap);
  const int32_t height = std::clamp(game.MapHeight, 0, kMaxMap);
  // A mark table of our own: the range overlay may belong to something else.
  std::vector<char> marked(static_cast<std::size_t>((kMaxMap + 1) * (kMaxMap + 1)), 0);
  auto mark = [&](int32_t x, int32_t y) -> char& { return marked[static_cast<std::size_t>(x * (kMaxMap + 1) + y)]; };

  if (onMap(game.SelX, game.SelY)) {
    // Every marked hex has the selected hex's owner, so the fill is that
    // owner's land joined to the selected hex, however it winds.
    std::vector<HexXY> queue{{game.SelX, game.SelY}};
    mark(game.SelX, game.SelY) = 1;
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const HexXY h = queue[next];
      for (int32_t d = 1; d <= kHexSides; ++d) {
        const HexXY n = getHexNeighbour(h.x, h.y, d);
        if (!onMap(n.x, n.y) || mark(n.x, n.y)) continue;
        if (game.HexOwner[n.x][n.y] == game.HexOwner[h.x][h.y] && game.HexLandscape[n.x][n.y] != kSea) {
          mark(n.x, n.y) = 1;
          queue.push_back(n);
        }
      }
    }
  }

  const int32_t owner = game.PaintRegime == kNeutralPaint ? 0 : game.PaintRegime;
  for (int32_t x = 1; x <= width; ++x)
    for (int32_t y = 1; y <= height; ++y)
      if (mark(x, y)) game.HexOwner[x][y] = owner;
  frontend().redrawMap();
  frontend().refreshMap();
}
