/*
 * Tracks which parts of the map writes have touched: a tables box that also widens the steps box,
 * a routes box with the highest route entry written, and a move-routes box. Each note call clips
 * its box to the table's range and widens the stored one, and afterPutBack marks everything but
 * move routes as fully written.
 */
#include <algorithm>

#include "state/game_state.h"

namespace {

constexpr RouteBox kWholeTables{1, 1, kMaxMap, kMaxMap};
// Route entries have a hex 0 too.
constexpr RouteBox kWholeRoutes{0, 0, kMaxMap, kMaxMap};

// An empty side is skipped, so a default RouteBox can start any union.
RouteBox unite(const RouteBox& a, const RouteBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return RouteBox{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
                  std::max(a.maxY, b.maxY)};
}

RouteBox within(const RouteBox& b, const RouteBox& table) {
  return RouteBox{std::max(b.minX, table.minX), std::max(b.minY, table.minY), std::min(b.maxX, table.maxX),
                  std::min(b.maxY, table.maxY)};
}

}  // namespace

void RangeWrites::reset() {
  tables = kWholeTables;
  steps = RouteBox{};
  routes = RouteBox{};
  routesLastEntry = 0;
  moveRoutes = RouteBox{};
  for (auto& column : moveRouteLength) column.fill(0);
}

void RangeWrites::noteTables(const RouteBox& box) {
  const RouteBox inside = within(box, kWholeTables);
  if (inside.empty()) return;
  tables = unite(tables, inside);
  steps = unite(steps, inside);
}

void RangeWrites::noteRoutes(const RouteBox& box, int32_t lastEntry) {
  const RouteBox inside = within(box, kWholeRoutes);
  if (inside.empty()) return;
  // The entry is clamped, then only raises the stored one: notes with 5 then 3 leave 5.
  routesLastEntry = std::max(routesLastEntry, std::clamp(lastEntry, 0, kMaxRoutePath));
  routes = unite(routes, inside);
}

void RangeWrites::noteMoveRoutes(const RouteBox& box) { moveRoutes = unite(moveRoutes, within(box, kWholeRoutes)); }

void RangeWrites::afterPutBack() {
  tables = kWholeTables;
  steps = kWholeTables;
  routes = kWholeRoutes;
  routesLastEntry = kMaxRoutePath;
}
