// The movement and supply fills against their rules taken literally: every
// pass scans the whole box, every step works its cost out afresh, the resets
// sweep the whole map. On random maps, movers and orders, one fill after
// another (so that what one fill leaves is what the next one resets), the
// fast fills must leave the same overlay to the last route entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>

#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/move_unit.h"
#include "state/movement_allowance.h"
#include "state/type_attributes.h"
#include "support/scripted_frontend.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/range_overlay.h"
#include "turn/supply_range.h"

namespace {

// Shorthand so the step rules below can read engine variables in one short call.
int32_t ev(Ev v) { return engineVar(v); }
// Any neighbour with a zero x or y counts as off the map, so both fills skip it before reading the
// tables.
bool onMap(HexXY n) { return n.x != 0 && n.y != 0; }
// Checks every stack slot from 1 to kStackSlots and is true as soon as one slot holds a unit, with
// a number above 0, of a regime other than the current one.
bool hasOtherRegimesUnit(int x, int y) {
  for (int s = 1; s <= kStackSlots; ++s) {
    const int32_t u = game.HexUnit[x][y][s];
    if (u > 0 && game.UnitRegime[u] != game.CurrentRegime) return true;
  }
  return false;
}
// Is true only for a hex owned by some regime other than the current one whose relation entry is
// 1. An unowned hex, owner 0, never counts.
bool atPeace(int32_t owner) {
  return owner > 0 && owner != game.CurrentRegime && game.RegimeRelation[game.CurrentRegime][owner] == 1;
}
// Clamps a 64-bit total into the 16-bit range before it is written as a cost: 40000 is stored as
// 32767 and -40000 as -32768.
int16_t stored(int64_t v) { return int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

// ---- the movement fill, step by step ----------------------------------------

int64_t literalStepCost(int32_t u, HexXY s, int d, HexXY n, int pass) {
  // The numbered rules run in order, and later ones overwrite or add to earlier ones. Example:
  // grass at 2, plus a river at 1, gives 3; a road on both hexes then makes it 1; foreign land
  // with EnemyLandExtraMove 2 brings it to 3.
  const int32_t cr = game.CurrentRegime;
  const int landN = game.HexLandscape[n.x][n.y];
  // Starting barred means a landscape that no rule below prices stays unreachable for that
  // theater.
  int64_t c = kRangeUnreachable;
  if (game.UnitTheater[u] == kLand) {
    // 1.
    if (landN == kGrass) c = ev(Ev::LandMoveGrass);
    // Each landscape matches at most one of these lines, so only one base price applies.
    if (landN == kForest) c = ev(Ev::LandMoveForest);
    if (landN == kUrban) c = ev(Ev::LandMoveUrban);
    if (landN == kSea) c = ev(Ev::LandMoveSea);
    if (landN == kSwamp) c = ev(Ev::LandMoveSwamp);
    if (landN == kMountains) c = ev(Ev::LandMoveMountain);
    // 2.
    if (landN == kForest && calcSlotMP(game.OrderHexX, game.OrderHexY, game.OrderHexSlot, true) > 100)
      c = c + ev(Ev::MobileForestExtraMove);
    // 3.
    if (landN == kSwamp && (game.UnitMobQty[u] > 0 || game.UnitArtQty[u] > 0 || game.UnitArmQty[u] > 0))
      c = kRangeUnreachable;
    // 4.
    if (game.HexRiver[s.x][s.y][d] == 1) c = c + ev(Ev::RiverCrossingExtraMove);
    // 5.
    const bool roadS = game.HexRoad[s.x][s.y] == 1, roadN = game.HexRoad[n.x][n.y] == 1;
    // The road rule replaces whatever came before, including a river surcharge and a swamp or sea
    // bar. Only the rules after it can bar the hex again.
    if ((roadS && roadN) || (landN == kUrban && roadS) || (game.HexLandscape[s.x][s.y] == kUrban && roadN)) c = 1;
    // 6. (a cost that bars the hex, 999 or more, stays)
    if (game.UnitSHQSlot[u] == 1 && c < kRangeUnreachable) c = 1;
    // 7.
    if (game.HexUnit[n.x][n.y][3] > 0) c = kRangeUnreachable;
    // 8.
    if (game.HexVisible[n.x][n.y] < 1 && game.RegimeAI[cr] == 0) c = kRangeUnreachable;
    // 9.
    if (game.HexOwner[n.x][n.y] != cr) {
      // The surcharge is added to a barred cost as well, which pushes that value above
      // kRangeUnreachable.
      c = c + ev(Ev::EnemyLandExtraMove);
      if (game.HexUnit[n.x][n.y][1] > 0) c = kRangeUnreachable;
      // A mover whose soft attack is below MinSoftAttackToOccupy can never enter a hex the current
      // regime does not own.
      if (calcSoftAttackStrength(u) < ev(Ev::MinSoftAttackToOccupy)) c = kRangeUnreachable;
    }
    // 10.
    if (pass == 1 && game.UnitAttackX[u] == n.x && game.UnitAttackY[u] == n.y && game.HexUnit[n.x][n.y][3] == 0 &&
        game.HexOwner[n.x][n.y] == cr)
      c = 0;
    // Another regime's units bar the hex, whoever owns it.
    if (hasOtherRegimesUnit(n.x, n.y)) c = kRangeUnreachable;
  } else if (game.UnitTheater[u] == kNaval) {
    // A naval unit gets a price only on urban or sea. Every other landscape keeps the barred start
    // value.
    if (landN == kUrban) c = ev(Ev::SeaUnitMoveUrban);
    if (landN == kSea) c = ev(Ev::SeaUnitMoveSea);
    if (game.HexUnit[n.x][n.y][3] > 0) c = kRangeUnreachable;
    const int32_t first = game.HexUnit[n.x][n.y][1];
    // Only the first slot is checked here, against the current regime.
    if (first > 0 && game.UnitRegime[first] != cr) c = kRangeUnreachable;
    if (landN == kUrban && game.HexOwner[n.x][n.y] != cr) c = kRangeUnreachable;
    if (game.HexVisible[n.x][n.y] < 1 && game.RegimeAI[cr] == 0) c = kRangeUnreachable;
  } else {
    // Air cost ignores terrain, units and visibility. Only the peace bar below can override it.
    c = ev(Ev::AirMovePerHex);
  }
  // The peace bar is checked last, for every theater, so it overrides even the free first-pass
  // step onto the attack hex.
  if (atPeace(game.HexOwner[n.x][n.y])) c = kRangeUnreachable;
  return c;
}

// A hex counts as unfit as an air base if it has a full third slot (unless it is the selected
// hex), is not grass or urban, is not owned by the current regime, or holds foreign units.
bool unfitAirBase(int x, int y) {
  if (game.HexUnit[x][y][3] > 0 && !(x == game.SelX && y == game.SelY)) return true;
  if (game.HexLandscape[x][y] != kGrass && game.HexLandscape[x][y] != kUrban) return true;
  return game.HexOwner[x][y] != game.CurrentRegime || hasOtherRegimesUnit(x, y);
}

void literalMoveFill() {
  const int W = game.MapWidth, H = game.MapHeight;
  // 1.
  if (game.EditMode == 1) {
    // In edit mode only the costs are zeroed. Step and route tables keep whatever they held.
    for (int x = 1; x <= W; ++x)
      for (int y = 1; y <= H; ++y) game.HexRangeCost[x][y] = 0;
    return;
  }
  // 2.
  const int ox = game.OrderHexX, oy = game.OrderHexY;
  // The mover is whatever unit sits in the armed order slot of the order hex.
  const int32_t u = game.HexUnit[ox][oy][game.OrderHexSlot];
  // The pass count is the unit's points, capped at 15, with 0 raised to 1. Points of 20 give 15
  // passes; points of -2 stay at -2, so the pass loop never runs.
  int steps = game.UnitMP[u];
  if (steps > 15) steps = 15;
  if (steps == 0) steps = 1;
  // 3.
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) {
      // The whole map is reset, not only the box, so nothing left by an earlier fill survives
      // outside it.
      game.HexRangeCost[x][y] = kRangeUnreachable;
      game.HexRangeStep[x][y] = kRangeUnreachable;
      game.HexRangePath[x][y].fill(HexXY{0, 0});
    }
  // Step 1 on the origin is what makes pass 1 start from it.
  game.HexRangeCost[ox][oy] = 0;
  game.HexRangeStep[ox][oy] = 1;
  // 4.
  const int x0 = std::max(1, ox - (steps + 1)), x1 = std::min(W, ox + (steps + 1));
  const int y0 = std::max(1, oy - (steps + 1)), y1 = std::min(H, oy + (steps + 1));
  // 5.-7.
  for (int pass = 1; pass <= steps; ++pass)
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) {
        // Only hexes whose step equals the current pass spread, so each pass pushes the frontier
        // out by one step. A hex improved later spreads again in the pass after that.
        if (!(game.HexRangeCost[x][y] < kRangeUnreachable && game.HexRangeStep[x][y] == pass)) continue;
        for (int d = 1; d <= 6; ++d) {
          const HexXY n = getHexNeighbour(x, y, d);
          if (!onMap(n)) continue;
          const int64_t c = literalStepCost(u, {x, y}, d, n, pass);
          const int64_t total = game.HexRangeCost[x][y] + c;
          // The move is taken only if it is strictly cheaper and within the unit's points. On a
          // tie, the route found first in x-then-y scan order stays.
          if (total < game.HexRangeCost[n.x][n.y] && total <= game.UnitMP[u]) {
            game.HexRangeCost[n.x][n.y] = stored(total);
            game.HexRangeStep[n.x][n.y] = pass + 1;
            // The neighbour's route copies entries 1 to pass-1 from the source, then records the
            // source at entry pass. Example: A, reached in pass 1, gets entry 1 = origin. B,
            // reached from A in pass 2, gets entry 1 = origin and entry 2 = A.
            if (pass > 1)
              for (int i = 1; i <= pass - 1; ++i) game.HexRangePath[n.x][n.y][i] = game.HexRangePath[x][y][i];
            game.HexRangePath[n.x][n.y][pass] = {x, y};
          }
        }
      }
  // 8.
  const bool paradrop = game.OrderAirlift == 1 && game.AirliftNoParadrop == 0;
  const bool airOrder =
      game.OrderInterdict > 0 || game.OrderStratBomb > 0 || game.OrderAirlift > 0 || game.OrderAirSupply > 0;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      auto& cost = game.HexRangeCost[x][y];
      const int land = game.HexLandscape[x][y];
      // Interdiction and strategic bombing may not target hexes of regimes at peace.
      if ((game.OrderInterdict > 0 || game.OrderStratBomb > 0) && atPeace(game.HexOwner[x][y]))
        cost = kRangeUnreachable;
      // Unseen hexes are barred unless the order is strategic bombing or a paradrop.
      if (!(game.OrderStratBomb > 0 || paradrop) && game.HexVisible[x][y] < 1) cost = kRangeUnreachable;
      // An air unit with no air order may only end on a hex that is fit as a base.
      if (game.UnitTheater[u] == kAir && !airOrder && cost < kRangeUnreachable && unfitAirBase(x, y))
        cost = kRangeUnreachable;
      if (game.AirliftNoParadrop == 1 && game.OrderAirlift > 0 && cost < kRangeUnreachable && unfitAirBase(x, y))
        cost = kRangeUnreachable;
      // A paradrop may not land on peace hexes, on mountains or sea, or, with fog of exploration
      // on, on hexes the current regime has not explored.
      if (paradrop && cost < kRangeUnreachable &&
          (atPeace(game.HexOwner[x][y]) ||
           (game.HexExplored[x][y][game.CurrentRegime] < 1 && game.FogOfExploration == 1) || land == kMountains ||
           land == kSea))
        cost = kRangeUnreachable;
      if (game.OrderAirSupply > 0 && cost < kRangeUnreachable &&
          (game.HexOwner[x][y] != game.CurrentRegime || land == kMountains || land == kSea))
        cost = kRangeUnreachable;
      // For a naval mover, every unreached neighbour of a reachable hex gets kRangeShoreMark.
      // These marks can fall one hex outside the box.
      if (game.UnitTheater[u] == kNaval && cost < kRangeUnreachable)
        for (int d = 1; d <= 6; ++d) {
          const HexXY n = getHexNeighbour(x, y, d);
          if (onMap(n) && game.HexRangeCost[n.x][n.y] == kRangeUnreachable)
            game.HexRangeCost[n.x][n.y] = kRangeShoreMark;
        }
    }
}

// ---- the supply fill, step by step ------------------------------------------

bool sea(HexXY h) { return game.HexLandscape[h.x][h.y] == kSea; }
// Only the first slot is checked, unlike hasOtherRegimesUnit, which scans the whole stack.
bool foreignFirst(HexXY h) {
  const int32_t u = game.HexUnit[h.x][h.y][1];
  return u > 0 && game.UnitRegime[u] != game.CurrentRegime;
}

void literalSupplyFill(bool allowSea) {
  const int W = game.MapWidth, H = game.MapHeight;
  auto& cost = game.HexRangeCost;
  auto& step = game.HexRangeStep;
  auto& landLeg = game.HexRangeLandLeg;
  auto& seaLeg = game.HexRangeSeaLeg;
  auto& portX = game.HexRangePortX;
  auto& portY = game.HexRangePortY;
  // 1. and 2.
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) {
      // The work marks, legs and ports are cleared map-wide on every call, edit mode or not. In
      // edit mode the costs are zeroed too, and the fill stops before steps and routes are
      // touched.
      if (game.EditMode == 1) cost[x][y] = 0;
      game.HexWorkMark[x][y] = landLeg[x][y] = seaLeg[x][y] = portX[x][y] = portY[x][y] = 0;
    }
  if (game.EditMode == 1) return;
  // 3.
  const int ox = game.OrderHexX, oy = game.OrderHexY;
  const int32_t u = game.HexUnit[ox][oy][game.OrderHexSlot];
  int64_t range;
  // A THQ reaches at least 10, or its points if those are higher: points 7 give 10, points 25 give
  // 25. An SHQ slot takes ShqRange. The THQ test comes first.
  if (game.UnitIsTHQ[u] > 0) {
    range = 10;
    if (game.UnitMP[u] > 10) range = game.UnitMP[u];
  } else if (game.UnitSHQSlot[u] > 0) {
    range = ev(Ev::ShqRange);
  } else {
    range = game.UnitMP[u];
  }
  if (range == 0) range = 1;  // a negative range stays as it is
  // 4.
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) {
      cost[x][y] = kRangeUnreachable;
      step[x][y] = kRangeUnreachable;
      game.HexRangePath[x][y].fill(HexXY{0, 0});
    }
  // As in the movement fill, step 1 on the origin seeds the first pass.
  cost[ox][oy] = 0;
  step[ox][oy] = 1;
  // 5.
  const int64_t x0 = std::max<int64_t>(1, ox - (range + 1)), x1 = std::min<int64_t>(W, ox + (range + 1));
  const int64_t y0 = std::max<int64_t>(1, oy - (range + 1)), y1 = std::min<int64_t>(H, oy + (range + 1));
  // 6. The unreachable mark is no cost a route starts from, whatever the
  // range: a hex never reached holds that step as well.
  for (int64_t pass = 1; pass <= range; ++pass)
    for (int64_t sx = x0; sx <= x1; ++sx)
      for (int64_t sy = y0; sy <= y1; ++sy) {
        const HexXY s{int32_t(sx), int32_t(sy)};
        // A hex reached at a cost above the range keeps that cost but stops spreading. The last
        // step then turns it into unreachable.
        if (!(cost[s.x][s.y] <= range && cost[s.x][s.y] < kRangeUnreachable && step[s.x][s.y] == pass)) continue;
        for (int d = 1; d <= 6; ++d) {
          const HexXY n = getHexNeighbour(s.x, s.y, d);
          if (!onMap(n)) continue;
          const int landS = game.HexLandscape[s.x][s.y], landN = game.HexLandscape[n.x][n.y];
          // 7.
          int64_t c = kRangeUnreachable;
          // Sea has no price in this block. The sea branch below either prices it or bars it.
          if (landN == kGrass) c = ev(Ev::SupplyMoveGrass);
          if (landN == kForest) c = ev(Ev::SupplyMoveForest);
          if (landN == kUrban) c = ev(Ev::SupplyMoveUrban);
          if (landN == kSwamp) c = ev(Ev::SupplyMoveSwamp);
          if (landN == kMountains) c = ev(Ev::SupplyMoveMountain);
          const bool roadS = game.HexRoad[s.x][s.y] == 1, roadN = game.HexRoad[n.x][n.y] == 1;
          if ((roadS && roadN) || (landN == kUrban && roadS) || (roadN && landS == kUrban)) c = ev(Ev::SupplyMoveRoad);
          bool blocked = false, portOk = false;
          // A sea hex is blocked by a foreign unit first in it or in any sea neighbour. An own
          // unit first in the hex lifts that block. No sea allowed, or a start that is neither an
          // own urban hex nor sea, blocks it regardless.
          if (sea(n)) {
            if (foreignFirst(n)) blocked = true;
            for (int e = 1; e <= 6; ++e) {
              const HexXY m = getHexNeighbour(n.x, n.y, e);
              if (onMap(m) && sea(m) && foreignFirst(m)) blocked = true;
            }
            const int32_t first = game.HexUnit[n.x][n.y][1];
            if (first > 0 && game.UnitRegime[first] == game.CurrentRegime) blocked = false;
            if ((landS == kUrban && game.HexOwner[s.x][s.y] == game.CurrentRegime) || sea(s)) portOk = true;
            if (!allowSea) blocked = true;
            if (!portOk) blocked = true;
            c = blocked ? kRangeUnreachable : ev(Ev::SupplyMoveSea);
          }
          // Landing from sea costs the sea price whatever the landscape, replacing any terrain or
          // road price.
          if (sea(s) && !sea(n)) c = ev(Ev::SupplyMoveSea);
          // portX is 0 before landing, the town's x after landing in a town, and -1 after landing
          // elsewhere. A landed route may not put back to sea from grass, forest or urban.
          if (sea(n) && (landS == kGrass || landS == kForest || landS == kUrban) && portX[s.x][s.y] != 0)
            c = kRangeUnreachable;
          if (sea(s) && !sea(n) && cost[n.x][n.y] > 0 && portX[n.x][n.y] > 0) c = kRangeUnreachable;
          // Land hexes must be owned by the current regime. Sea hexes need no owner.
          if (!sea(n) && game.HexOwner[n.x][n.y] != game.CurrentRegime) c = kRangeUnreachable;
          // 8.
          const bool land2 = !sea(s) && !sea(n);
          const bool reachedN = cost[n.x][n.y] < kRangeUnreachable;
          // Cheaper is only the first guess. Each override below may flip it, and the later ones
          // win, so their order matters.
          bool better = cost[s.x][s.y] + c < cost[n.x][n.y];
          // A route that has not landed, or landed in a town, replaces one that landed somewhere
          // other than a town.
          if (portX[s.x][s.y] >= 0 && portX[n.x][n.y] == -1) better = true;
          // A land-only route replaces a sea-leg route on a land step when the existing cost times
          // 1.6 exceeds the new start cost. Example: existing 5, new 7 gives 8 > 7, so it is
          // taken; with a new cost of 9 it is not.
          if (seaLeg[s.x][s.y] == 0 && seaLeg[n.x][n.y] > 0 && land2 &&
              1.6 * double(cost[n.x][n.y]) > double(cost[s.x][s.y]))
            better = true;
          if (better && reachedN && portX[n.x][n.y] == 0 && (sea(s) || portX[s.x][s.y] == -1)) better = false;
          if (portX[s.x][s.y] == -1 && portX[n.x][n.y] > 0) better = false;
          // A sea-leg route takes over a land-only one if the land cost exceeds 1.6 times its own
          // and half of ShqRange. Example: source 5, neighbour 9, ShqRange 16 gives 8 < 9 and 8 <
          // 9, so it is taken.
          if (seaLeg[s.x][s.y] > 0 && seaLeg[n.x][n.y] == 0 && land2 &&
              1.6 * double(cost[s.x][s.y]) < double(cost[n.x][n.y]) &&
              double(ev(Ev::ShqRange)) / 2.0 < double(cost[n.x][n.y]))
            better = true;
          if (seaLeg[n.x][n.y] > 0 && c < kRangeUnreachable && reachedN &&
              ((portX[n.x][n.y] > 0 && portX[s.x][s.y] == 0) || (portX[n.x][n.y] == -1 && portX[s.x][s.y] > -1)))
            better = true;
          if (better && ((reachedN && portX[n.x][n.y] == 0 && portX[s.x][s.y] != 0) ||
                         (portX[n.x][n.y] > 0 && portX[s.x][s.y] == -1)))
            better = false;
          // The overrides at 277, 278 and 283 do not look at c, so a step priced at
          // kRangeUnreachable can still be written here. stored() then clamps the sum.
          if (!better) continue;
          // 9.
          cost[n.x][n.y] = stored(cost[s.x][s.y] + c);
          step[n.x][n.y] = int32_t(pass + 1);
          // The legs follow the kind of step. Land to land counts a land leg only before any sea
          // leg. Sea to sea counts a sea leg only before landing. Land to sea opens sea leg 1
          // once. Sea to land records the port on the first landing. Tables a branch skips keep
          // their earlier values.
          if (!sea(s) && !sea(n)) {
            landLeg[n.x][n.y] = int16_t(seaLeg[s.x][s.y] == 0 ? landLeg[s.x][s.y] + 1 : landLeg[s.x][s.y]);
            seaLeg[n.x][n.y] = seaLeg[s.x][s.y];
            portX[n.x][n.y] = portX[s.x][s.y];
            portY[n.x][n.y] = portY[s.x][s.y];
          } else if (sea(s) && sea(n)) {
            if (portX[s.x][s.y] == 0) {
              seaLeg[n.x][n.y] = int16_t(seaLeg[s.x][s.y] + 1);
              landLeg[n.x][n.y] = landLeg[s.x][s.y];
              portX[n.x][n.y] = portX[s.x][s.y];
              portY[n.x][n.y] = portY[s.x][s.y];
            }
          } else if (!sea(s) && sea(n)) {
            if (seaLeg[s.x][s.y] == 0) {
              landLeg[n.x][n.y] = landLeg[s.x][s.y];
              seaLeg[n.x][n.y] = 1;
            }
          } else if (portX[s.x][s.y] == 0) {
            // Landing in a town records its coordinates. Landing anywhere else records -1 in both.
            const bool town = landN == kUrban;
            portX[n.x][n.y] = int16_t(town ? n.x : -1);
            portY[n.x][n.y] = int16_t(town ? n.y : -1);
            landLeg[n.x][n.y] = landLeg[s.x][s.y];
            seaLeg[n.x][n.y] = seaLeg[s.x][s.y];
          }
        }
      }
  // 10.
  for (int64_t x = x0; x <= x1; ++x)
    for (int64_t y = y0; y <= y1; ++y)
      if (cost[x][y] > range) cost[x][y] = kRangeUnreachable;
  // After the fill no hex costs more than the range: a negative range, whose
  // box is empty, reaches not even its own hex.
  if (cost[ox][oy] > range) cost[ox][oy] = kRangeUnreachable;
}

// ---- comparing the overlays -------------------------------------------------

struct Overlay {
  // Holds one copy of every table either fill writes, so a whole overlay can be saved and
  // restored.
  decltype(GameState::HexRangeCost) cost;
  decltype(GameState::HexRangeStep) step;
  decltype(GameState::HexRangeLandLeg) landLeg;
  decltype(GameState::HexRangeSeaLeg) seaLeg;
  decltype(GameState::HexRangePortX) portX;
  decltype(GameState::HexRangePortY) portY;
  decltype(GameState::HexWorkMark) mark;
  decltype(GameState::HexRangePath) path;

  // Copies the live tables into this overlay.
  void take() {
    cost = game.HexRangeCost;
    step = game.HexRangeStep;
    landLeg = game.HexRangeLandLeg;
    seaLeg = game.HexRangeSeaLeg;
    portX = game.HexRangePortX;
    portY = game.HexRangePortY;
    mark = game.HexWorkMark;
    path = game.HexRangePath;
  }
  // Writes the saved tables back into the live game.
  void putBack() const {
    game.HexRangeCost = cost;
    game.HexRangeStep = step;
    game.HexRangeLandLeg = landLeg;
    game.HexRangeSeaLeg = seaLeg;
    game.HexRangePortX = portX;
    game.HexRangePortY = portY;
    game.HexWorkMark = mark;
    game.HexRangePath = path;
  }
};

// Every table of the overlay on every hex of the map.
::testing::AssertionResult sameOverlay(const Overlay& fast, const Overlay& rule) {
  // The scan stops at the first hex that differs and reports every table that differs there. For
  // the route, only the first differing entry, from 0 to kMaxRoutePath, is reported.
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) {
      std::ostringstream diff;
      if (fast.cost[x][y] != rule.cost[x][y]) diff << " cost " << fast.cost[x][y] << " / " << rule.cost[x][y];
      if (fast.step[x][y] != rule.step[x][y]) diff << " step " << fast.step[x][y] << " / " << rule.step[x][y];
      if (fast.landLeg[x][y] != rule.landLeg[x][y] || fast.seaLeg[x][y] != rule.seaLeg[x][y])
        diff << " legs " << fast.landLeg[x][y] << "," << fast.seaLeg[x][y] << " / " << rule.landLeg[x][y] << ","
             << rule.seaLeg[x][y];
      if (fast.portX[x][y] != rule.portX[x][y] || fast.portY[x][y] != rule.portY[x][y])
        diff << " port " << fast.portX[x][y] << "," << fast.portY[x][y] << " / " << rule.portX[x][y] << ","
             << rule.portY[x][y];
      if (fast.mark[x][y] != rule.mark[x][y]) diff << " mark";
      for (int k = 0; k <= kMaxRoutePath; ++k)
        if (!(fast.path[x][y][k] == rule.path[x][y][k])) {
          diff << " route entry " << k << " " << fast.path[x][y][k].x << "," << fast.path[x][y][k].y << " / "
               << rule.path[x][y][k].x << "," << rule.path[x][y][k].y;
          break;
        }
      if (!diff.str().empty())
        return ::testing::AssertionFailure() << "hex " << x << "," << y << " (fast / rule):" << diff.str();
    }
  return ::testing::AssertionSuccess();
}

// ---- random games -------------------------------------------------------------

class RandomGame {
public:
  // The generator is seeded, so each seed rebuilds the same map, prices and movers.
  explicit RandomGame(uint32_t seed) : draw_(seed) {}

  // Both bounds are inclusive.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draw_); }
  // chance(25) is true for draws 1 to 25 out of 1 to 100.
  bool chance(int percent) { return pick(1, 100) <= percent; }

  void build() {
    // One map in ten is the largest size; the others have sides from 3 to 45.
    if (chance(10))
      resetTurnTestGame(kMaxMap, kMaxMap);
    else
      resetTurnTestGame(pick(3, 45), pick(3, 45));
    addTestRegime(3, {.colour = 3, .portraitSet = 3});
    types_ = addStockTypes();
    for (int32_t t : {types_.infantry, types_.trucks, types_.artillery, types_.tanks}) {
      // Random soft attack and hit points make the occupation test go either way.
      game.TypeData[t][attrIndex(Attr::SoftAttack)] = pick(0, 6);
      game.TypeData[t][attrIndex(Attr::HitPoints)] = pick(0, 30);
    }
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b) game.RegimeRelation[a][b] = a != b && chance(25) ? 1 : 0;
    const int W = game.MapWidth, H = game.MapHeight;
    for (int x = 1; x <= W; ++x)
      for (int y = 1; y <= H; ++y) {
        const int l = pick(1, 100);
        // The landscape split is 50% grass, 12% forest, 8% urban, 15% sea, 8% swamp and 7%
        // mountains.
        game.HexLandscape[x][y] = l <= 50 ? kGrass : l <= 62 ? kForest : l <= 70 ? kUrban : l <= 85 ? kSea
                                                     : l <= 93 ? kSwamp : kMountains;
        game.HexRoad[x][y] = chance(25) ? 1 : 0;
        for (int d = 1; d <= 6; ++d) game.HexRiver[x][y][d] = chance(8) ? 1 : 0;
        const int o = pick(1, 100);
        // Owners are 60% regime 1, 15% regime 2, 10% regime 3, and 15% unowned.
        game.HexOwner[x][y] = o <= 60 ? 1 : o <= 75 ? 2 : o <= 85 ? 3 : 0;
        game.HexVisible[x][y] = chance(85) ? 1 : 0;
        game.HexExplored[x][y][1] = chance(80) ? 1 : 0;
        for (int s = 1; s <= kStackSlots; ++s) game.HexUnit[x][y][s] = 0;
      }
    // Up to a quarter of the hexes, and at most 500, get placement tries. A hex whose third slot
    // is full is skipped. A hex that already holds a unit gets another of the same regime, so each
    // stack has one regime.
    for (int i = pick(0, std::min(W * H / 4, 500)); i > 0; --i) {
      const int x = pick(1, W), y = pick(1, H);
      if (game.HexUnit[x][y][3] != 0) continue;
      const int32_t regime = game.HexUnit[x][y][1] != 0 ? game.UnitRegime[game.HexUnit[x][y][1]] : pick(1, 3);
      addTestUnit(regime, pick(0, 2), x, y);
    }
  }

  // Engine variables that price the steps, mostly small; now and then one
  // that bars, is free or pays back.
  void priceSteps() {
    const auto price = [&] {
      const int p = pick(1, 100);
      // 70% cheap from 1 to 3, 10% free, 10% barred, and 10% negative.
      return p <= 70 ? pick(1, 3) : p <= 80 ? 0 : p <= 90 ? kRangeUnreachable : pick(-3, -1);
    };
    for (Ev v : {Ev::LandMoveGrass, Ev::LandMoveForest, Ev::LandMoveUrban, Ev::LandMoveSwamp, Ev::SupplyMoveGrass,
                 Ev::SupplyMoveForest, Ev::SupplyMoveUrban, Ev::SupplyMoveSea, Ev::SupplyMoveSwamp,
                 Ev::SupplyMoveRoad, Ev::SeaUnitMoveUrban, Ev::SeaUnitMoveSea, Ev::AirMovePerHex})
      setEngineVar(v, price());
    setEngineVar(Ev::LandMoveSea, chance(80) ? kRangeUnreachable : price());
    setEngineVar(Ev::LandMoveMountain, chance(70) ? kRangeUnreachable : price());
    setEngineVar(Ev::SupplyMoveMountain, chance(70) ? kRangeUnreachable : price());
    for (Ev v : {Ev::MobileForestExtraMove, Ev::RiverCrossingExtraMove, Ev::EnemyLandExtraMove})
      setEngineVar(v, pick(0, 3));
    setEngineVar(Ev::MinSoftAttackToOccupy, pick(0, 400));
    // 85% of the time 1 to 40. Otherwise it is near 1000 (65% of the rest) or from -3 to 0.
    setEngineVar(Ev::ShqRange, chance(85) ? pick(1, 40) : chance(65) ? pick(990, 1010) : pick(-3, 0));
  }

  // A mover of the current regime with troops, points and an order; the
  // origin hex and slot are armed as the order buttons arm them.
  void armMover() {
    // Regime 1 always moves, so the mover's hex must be free of other regimes in its first slot.
    game.CurrentRegime = 1;
    game.RegimeAI[1] = chance(40) ? 1 : 0;
    game.FogOfExploration = chance(50) ? 1 : 0;
    game.EditMode = chance(3) ? 1 : 0;
    int x = 0, y = 0;
    do {
      x = pick(1, game.MapWidth);
      y = pick(1, game.MapHeight);
    } while (game.HexUnit[x][y][3] != 0 || (game.HexUnit[x][y][1] != 0 && game.UnitRegime[game.HexUnit[x][y][1]] != 1));
    const int32_t u = addTestUnit(1, pick(0, 2), x, y);
    int slot = 1;
    while (game.HexUnit[x][y][slot] != u) ++slot;
    setTestTroops(u, 1, types_.infantry, pick(0, 120));
    if (chance(40)) setTestTroops(u, 2, types_.trucks, pick(0, 60));
    if (chance(25)) setTestTroops(u, 3, types_.artillery, pick(0, 30));
    if (chance(20)) setTestTroops(u, 4, types_.tanks, pick(0, 30));
    const int points = pick(1, 100);
    // Mostly 0 to 20 points, sometimes 21 to 40, sometimes around 1000, and sometimes negative.
    game.UnitMP[u] = points <= 80 ? pick(0, 20) : points <= 88 ? pick(21, 40) : points <= 94 ? pick(990, 1010)
                                                                                          : pick(-3, -1);
    game.UnitSHQSlot[u] = chance(20) ? pick(1, 2) : 0;
    game.UnitIsTHQ[u] = chance(15) ? 1 : 0;
    game.UnitAttackX[u] = game.UnitAttackY[u] = 0;
    if (chance(40)) {
      const HexXY won = getHexNeighbour(x, y, pick(1, 6));
      game.UnitAttackX[u] = won.x;
      game.UnitAttackY[u] = won.y;
    }
    game.OrderInterdict = game.OrderStratBomb = game.OrderAirlift = game.OrderAirSupply = 0;
    game.AirliftNoParadrop = 0;
    // Half of the ten draws give no air order at all.
    switch (pick(0, 9)) {
      case 0: game.OrderInterdict = 1; break;
      case 1: game.OrderStratBomb = 1; break;
      case 2: game.OrderAirlift = 1; break;
      case 3: game.OrderAirlift = 1; game.AirliftNoParadrop = 1; break;
      case 4: game.OrderAirSupply = 1; break;
      default: break;
    }
    // SelX and SelY are set to the origin, so unfitAirBase excuses the mover's own full hex.
    game.OrderHexX = game.SelX = x;
    game.OrderHexY = game.SelY = y;
    game.OrderHexSlot = slot;
  }

private:
  std::mt19937 draw_;
  StockTypes types_{};
};

// Runs the fast fill, then the rule on the overlay as it was before, and
// leaves the fast fill's overlay (which its resets keep track of) for the next.
template <class Fast, class Rule>
::testing::AssertionResult sameAsTheRule(Fast fast, Rule rule) {
  // The overlays are allocated once on the heap and reused by every call with the same template
  // arguments.
  static auto before = std::make_unique<Overlay>();
  static auto fastResult = std::make_unique<Overlay>();
  static auto ruleResult = std::make_unique<Overlay>();
  // Both fills start from the same snapshot. The fast result is restored afterwards, so the next
  // fill resets what the fast fill actually left.
  before->take();
  fast();
  fastResult->take();
  before->putBack();
  rule();
  ruleResult->take();
  fastResult->putBack();
  return sameOverlay(*fastResult, *ruleResult);
}

// 40 seeds with 12 fills each, every fill drawing new prices and a new mover on the same map.
TEST(RangeFillsLiteral, MoveAndSupplyFillsLeaveWhatTheRulesLeave) {
  ScriptedFrontend frontend;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    RandomGame g(seed);
    g.build();
    for (int fill = 0; fill < 12; ++fill) {
      g.priceSteps();
      g.armMover();
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", fill " << fill << ", map " << game.MapWidth << "x"
                                        << game.MapHeight);
      // Half the draws test the movement fill and a quarter the supply fill. The last quarter only
      // clears the range, so a later fill starts from a cleared overlay.
      switch (g.pick(0, 3)) {
        case 0:
        case 1:
          ASSERT_TRUE(sameAsTheRule([] { calcMoveRange(true); }, literalMoveFill)) << "movement fill";
          break;
        case 2: {
          // Sea routes are allowed in 80% of the supply fills.
          const bool allowSea = g.chance(80);
          ASSERT_TRUE(sameAsTheRule([&] { calcSupplyRange(allowSea); }, [&] { literalSupplyFill(allowSea); }))
              << "supply fill";
          break;
        }
        case 3:
          clearRange(true);
          break;
      }
    }
  }
}

}  // namespace
