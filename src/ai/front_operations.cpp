#include "ai/front_operations.h"

#include <algorithm>
#include <cstdint>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/front_common.h"
#include "ai/unit_strength.h"
#include "combat/carry_capacity.h"
#include "combat/landing.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/move_unit.h"
#include "state/unit_slots.h"
#include "turn/range_overlay.h"

namespace {

constexpr int32_t kLandingReadinessLoss = 30;
constexpr int32_t kLandingReadinessFloor = 10;

// How far the front's formations advance into enemy land and at what odds
// they attack, by posture; a regime short of supply is bolder.
struct PostureRule {
  double penalty;
  double firstWave;
  double secondWave;
};

PostureRule postureRule(int32_t posture) {
  switch (posture) {
    case 1: return {40, 1.2, 1.3};
    case 2: return {20, 1.1, 1.2};
    case 3: return {10, 0.9, 1.1};
    case 4: return {0, 0.7, 0.9};
    default: return {40, 1.3, 1.5};
  }
}

// The strategic headquarters' stocks against what the regime's towns make.
void measureSupply(int32_t W, int32_t H) {
  const int32_t divider = engineVar(Ev::PopulationDivider);
  double stock = 0;
  int64_t output = 0;
  for (int32_t x = 1; x <= W; ++x) {
    for (int32_t y = 1; y <= H; ++y) {
      if (game.HexOwner[x][y] != game.CurrentRegime) continue;
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (isUnit(u) && game.UnitSHQSlot[u] > 0) stock += game.UnitSupplyPoints[u];
      }
      // With no divider a town counts as making nothing.
      if (game.HexPopulation[x][y] > 0 && divider > 0) output += floorToInt(double(game.HexPopulation[x][y]) / divider);
    }
  }
  if (output > 0) ai.AiSupplyRatio = std::min(stock / double(output), 1.0);
}

void setLandingCosts(int32_t p) {
  game.UnitMP[p] = 0;
  game.UnitReadiness[p] = std::max(game.UnitReadiness[p] - kLandingReadinessLoss, kLandingReadinessFloor);
}

// Where the transport stands now: where its last move put it (the selection),
// or where it stood.
void followTransport(int32_t u, int32_t& x, int32_t& y, int32_t& s) {
  if (onMap(game.SelX, game.SelY) && game.SelSlot >= 1 && game.SelSlot <= kStackSlots &&
      game.HexUnit[game.SelX][game.SelY][game.SelSlot] == u) {
    x = game.SelX;
    y = game.SelY;
    s = game.SelSlot;
  }
}

// A land formation fit to go ashore from this transport.
bool boardsForLanding(int32_t u, int32_t p) {
  return isUnit(p) && game.UnitRegime[p] == game.CurrentRegime && game.UnitTheater[p] == kLand &&
         game.UnitSHQSlot[p] < 1 && calcSoftAttackStrength(p) > engineVar(Ev::MinSoftAttackToOccupy) &&
         game.UnitIsTHQ[p] <= 0 && calcCarryCap(u, p) >= calcWeight(p);
}

void loadAt(int32_t u, int32_t x, int32_t y, int32_t& s) {
  if (game.HexPopulation[x][y] < 1 || game.UnitCargo[u] != 0) return;
  for (int32_t t = 1; t <= kStackSlots; ++t) {
    if (t == s) continue;
    const int32_t p = game.HexUnit[x][y][t];
    if (!boardsForLanding(u, p)) continue;
    leaveStack(x, y, t);
    if (t < s) --s;
    game.UnitCargo[u] = p;
    if (game.ShowAIMoves) {
      Frontend& ui = frontend();
      playTransferSound();
      ui.centerMap(x, y);
      ui.redrawHex(x, y);
    }
    return;
  }
}

int64_t landingDefence(HexXY n) {
  if (game.HexOwner[n.x][n.y] == game.CurrentRegime) return 0;
  int64_t d = 0;
  for (int32_t k = 1; k <= kStackSlots; ++k) {
    const int32_t v = game.HexUnit[n.x][n.y][k];
    if (v > 0) d += calcUnitStrength(n.x, n.y, v, StrengthMode::Defence);
  }
  return d;
}

// The coast beside the transport where the fewest defenders stand.
bool chooseLanding(int32_t f, int32_t x, int32_t y, HexXY& landing) {
  const int32_t enemy = ai.FrontEnemyArea[f];
  int64_t best = 99999999;
  bool found = false;
  for (int32_t d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(x, y, d);
    if (!onMap(n.x, n.y) || !isOpenLand(n.x, n.y)) continue;
    const int32_t area = game.HexArea[n.x][n.y];
    if (area != enemy && ai.AreaAdjLand(area, enemy) <= 0) continue;
    // Nobody lands on a regime at peace, nor storms a hex where its own or a
    // partner's units stand; on its own land it lands only among its own.
    const int32_t owner = game.HexOwner[n.x][n.y];
    if (atPeaceWith(owner)) continue;
    if (owner == game.CurrentRegime ? holdsOtherRegime(n.x, n.y, owner) : holdsFriendlyUnit(n.x, n.y)) continue;
    const int64_t defence = landingDefence(n);
    if (game.HexWorkValue[n.x][n.y] >= 1 && defence < best) {
      best = defence;
      landing = n;
      found = true;
    }
  }
  return found;
}

void drawLanding(HexXY centre, HexXY a, HexXY b) {
  if (!game.ShowAIMoves) return;
  Frontend& ui = frontend();
  ui.centerMap(centre.x, centre.y);
  ui.redrawHex(a.x, a.y);
  ui.redrawHex(b.x, b.y);
  ui.refreshMap();
}

void land(HexXY landing) {
  const HexXY fleetHex{game.OrderHexX, game.OrderHexY};
  const int32_t transport = game.HexUnit[fleetHex.x][fleetHex.y][game.OrderHexSlot];
  const int32_t p = isUnit(transport) ? game.UnitCargo[transport] : 0;
  if (!isUnit(p)) return;
  if (game.UnitTheater[p] == kAir) return;  // an air wing does not storm a beach
  const int32_t lx = landing.x;
  const int32_t ly = landing.y;

  if (game.HexOwner[lx][ly] == game.CurrentRegime) {
    const int32_t slot = firstEmptySlot(lx, ly);
    if (slot == 0) return;
    game.HexUnit[lx][ly][slot] = p;
    game.UnitMP[p] = 0;
    game.UnitCargo[transport] = 0;
    drawLanding(landing, fleetHex, landing);
    return;
  }

  if (game.HexUnit[lx][ly][1] > 0) {
    for (int32_t k = 1; k <= kStackSlots; ++k) {
      const int32_t v = game.HexUnit[lx][ly][k];
      if (isUnit(v) && game.UnitTheater[v] == kNaval && game.UnitInfQty[v] > 0) {
        aiLog("AI cannot invade town with warships. yep this is bug.");
        return;
      }
    }
    const bool survived = landingAssault(p, lx, ly, aiBattleReport());
    game.OrderUnload = 0;
    game.UnitCargo[transport] = 0;
    if (survived) {
      // Defenders still holding the coast keep the formation aboard.
      if (placeLander(p, lx, ly)) setLandingCosts(p);
      else game.UnitCargo[transport] = p;
    }
    drawLanding(landing, fleetHex, landing);
    return;
  }

  game.HexUnit[lx][ly][1] = p;
  game.HexOwner[lx][ly] = game.CurrentRegime;
  game.UnitCargo[transport] = 0;
  setLandingCosts(p);
  game.OrderUnload = 0;
  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  drawLanding(fleetHex, landing, fleetHex);
}

}  // namespace

void workTransports(int32_t f) {
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  const int32_t own = ai.FrontOwnArea[f];
  const int32_t enemy = ai.FrontEnemyArea[f];
  for (int32_t x = 1; x <= W; ++x) {
    for (int32_t y = 1; y <= H; ++y) {
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u) || game.UnitTheater[u] != kNaval || game.UnitFront[u] != f ||
            game.UnitRegime[u] != game.CurrentRegime)
          continue;
        int32_t tx = x, ty = y, ts = s;

        if (game.UnitCargo[u] == 0 && (x != ai.AreaX[own] || y != ai.AreaY[own])) {
          clearAttackMaps(f);
          buildThreatMap(f, 2);
          moveUnitToBestHex(u, x, y, s);
          followTransport(u, tx, ty, ts);
          game.SelX = tx;
          game.SelY = ty;
          game.SelSlot = ts;
        }

        const bool stillHere = tx == x && ty == y;
        loadAt(u, tx, ty, ts);
        if (stillHere) s = ts;

        bool sails = true;
        const int32_t enemyOwner = game.HexOwner[ai.AreaX[enemy]][ai.AreaY[enemy]];
        if (game.UnitCargo[u] > 0 && enemyOwner != game.CurrentRegime && enemyOwner != 0 && atPeaceWith(enemyOwner)) {
          sails = false;
          game.UnitFront[u] = 0;
        }
        if (game.UnitCargo[u] >= 1 && sails) {
          clearAttackMaps(f);
          buildThreatMap(f, 1);
          moveUnitToBestHex(u, tx, ty, ts);
          followTransport(u, tx, ty, ts);
        }
        game.SelX = tx;
        game.SelY = ty;
        game.SelSlot = ts;

        HexXY landing;
        if (!isUnit(game.UnitCargo[u]) || !chooseLanding(f, tx, ty, landing)) continue;
        game.OrderHexX = tx;
        game.OrderHexY = ty;
        game.OrderHexSlot = ts;
        game.SelX = landing.x;
        game.SelY = landing.y;
        land(landing);
      }
    }
  }
}

bool isFrontNumber(int32_t front) { return front >= 1 && front <= std::max(kBaseFronts, ai.FrontCount); }

void clearAttackMaps(int32_t f) {
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  for (int32_t x = 1; x <= W; ++x) {
    for (int32_t y = 1; y <= H; ++y) {
      game.HexRangeCost[x][y] = 0;
      game.HexWorkMark[x][y] = 0;
      game.HexWorkValue[x][y] = 0;
    }
  }
  noteRangeTablesWrittenEverywhere();
  if (f < 0) return;
  ai.FrontUnitShortfall.at(f) = 0;
  ai.FrontTargetCount.at(f) = 0;
  ai.FrontUnitCount.at(f) = 0;
}

void doFrontOperations() {
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  measureSupply(W, H);
  const double R = ai.AiSupplyRatio;

  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    clearAttackMaps(f);
    const PostureRule rule = postureRule(ai.FrontPosture[f]);
    const int32_t P = roundHalfEven(rule.penalty * R);
    // A target map is read by the moves after it alone: the attacks read
    // none, and each map is built anew. So the map before the first wave is
    // left out, and each pass of moves builds its map when it first meets a
    // unit to move, from the game as it stands here; a pass with no unit to
    // move reads no map and needs none. The last map gives the front's counts
    // and guides the transports: it is always built.
    double odds = rule.firstWave * R;
    doAIArtilleryAttack(f, odds, 1);
    doAILandAttack(f, odds, 1);
    doAIInterdict(f, odds, 1);
    doAILandAttack(f, odds, 1);
    doAILandAttack(f, odds, 1);
    moveFrontUnits(f, 1, [&] { buildTargetMap(f, P, 1); });

    odds = rule.secondWave * R;
    doAIArtilleryAttack(f, odds, 1);
    for (int i = 0; i < 3; ++i) doAILandAttack(f, odds, 1);
    moveFrontUnits(f, 1, [&] { buildTargetMap(f, P, 1); });
    moveFrontUnits(f, 2, [&] { buildTargetMap(f, 20, 2); });
    moveFrontUnits(f, 4, [&] { buildTargetMap(f, 20, 4); });
    buildTargetMap(f, 20, 3);
    moveFrontUnits(f, 3);

    const int32_t own = ai.FrontOwnArea[f];
    const int32_t enemy = ai.FrontEnemyArea[f];
    if (own >= 1 && enemy >= 1 && ai.AreaAdjLand(own, enemy) == 0) workTransports(f);

    const int32_t targets = ai.FrontTargetCount[f];
    const int32_t units = ai.FrontUnitCount[f];
    ai.FrontUnitShortfall.at(f) = targets - units;
    aiLog("AREAFRONT(" + numberText(f) + ") : " + numberText(targets) + "-" + numberText(units) + "=" +
          numberText(ai.FrontUnitShortfall[f]) + ")");
  }
}
