/*
 * Picks and fights at most one land attack for a front. It walks the enemy area's hexes and
 * compares an estimated defence with the summed attack of the regime's formations beside each hex.
 * BestCandidate keeps the largest rounded margin. The code then fills the shared Attacker tables
 * with adjacent formations that stand in the own area and calls doAttack with the computer's
 * battle report. OrderHexX/Y, OrderAttack and AttackerCount are shared with doAttack and are
 * cleared again afterwards.
 */
#include <cstdint>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/column_scan.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "ai/unit_strength.h"
#include "combat/battle.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"

namespace {

// A formation that can join an attack from beside the target: a land
// formation of the regime with 2 movement points, headquarters only when the
// mode lets them.
bool joinsAttack(int32_t v, int32_t mode) {
  if (!isUnit(v) || game.UnitRegime[v] != game.CurrentRegime) return false;
  // Mode 1 leaves out both tactical and strategic headquarters; other modes let them join.
  if (mode == 1 && (game.UnitIsTHQ[v] > 0 || game.UnitSHQSlot[v] > 0)) return false;
  return game.UnitMP[v] >= 2 && game.UnitTheater[v] == kLand;
}

double defenceEstimate(int32_t x, int32_t y) {
  double D = 0;
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    const int32_t u = game.HexUnit[x][y][s];
    if (u <= 0) continue;
    // Every occupied slot adds 1, even a non-land unit, so a held hex never estimates to 0.
    D += 1;
    if (isUnit(u) && game.UnitTheater[u] == kLand) D += calcUnitStrength(x, y, u, StrengthMode::Defence);
  }
  // Terrain modifiers are percentages. If the forest value were 150, a defence of 40 would become
  // 60.
  switch (game.HexLandscape[x][y]) {
    case kForest: D = D * engineVar(Ev::SoftDefenseModForest) / 100; break;
    case kUrban: D = D * engineVar(Ev::SoftDefenseModUrban) / 100; break;
    case kSwamp: D = D * engineVar(Ev::SoftDefenseModSwamp) / 100; break;
    default: break;
  }
  const int32_t owner = game.HexOwner[x][y];
  int32_t P = 0;
  for (int32_t d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(x, y, d);
    // P counts neighbours held by the same owner that have a unit in the first slot. With P = 2
    // and a bonus of 10, the defence grows by 20%.
    if (onMap(n.x, n.y) && game.HexOwner[n.x][n.y] == owner && game.HexUnit[n.x][n.y][1] > 0) ++P;
  }
  return D * (double(P) * engineVar(Ev::MultiProngAttackBonus) + 100) / 100;
}

double attackEstimate(int32_t x, int32_t y, int32_t mode) {
  double A = 0;
  for (int32_t d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(x, y, d);
    // Here any own hex beside the target adds strength, whatever its area.
    if (!onMap(n.x, n.y) || game.HexOwner[n.x][n.y] != game.CurrentRegime) continue;
    for (int32_t s = 1; s <= kStackSlots; ++s) {
      const int32_t v = game.HexUnit[n.x][n.y][s];
      if (!joinsAttack(v, mode)) continue;
      double a = calcUnitStrength(n.x, n.y, v, StrengthMode::Attack);
      // River and entrenchment are read on side d of the target hex, the side this neighbour
      // attacks across.
      if (game.HexRiver[x][y][d] > 0) a = a * engineVar(Ev::RiverAttackMod) / 100;
      const int32_t level = game.HexEntrench[x][y][d];
      if (level > 0) a = a * entrenchmentAttackMod(level) / 100;
      A += a;
    }
  }
  return A;
}

}  // namespace

void doAILandAttack(int32_t f, double odds, int32_t mode) {
  if (!isFrontNumber(f)) return;
  const int32_t own = ai.FrontOwnArea[f];
  const int32_t enemy = ai.FrontEnemyArea[f];
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();

  BestCandidate best;
  for (int32_t x = 1; x <= W; ++x) {
    // A column without a hex of the enemy's area offers no target; the
    // search changes nothing.
    if (!columnHolds(game.HexArea[x], H, enemy)) continue;
    for (int32_t y = 1; y <= H; ++y) {
      if (game.HexArea[x][y] != enemy) continue;
      const int32_t owner = game.HexOwner[x][y];
      // Own hexes, hexes of regimes at peace, empty hexes and hexes where friendly units stand are
      // never targets.
      if (owner == game.CurrentRegime || atPeaceWith(owner) || game.HexUnit[x][y][1] <= 0) continue;
      if (holdsFriendlyUnit(x, y)) continue;
      const double D = defenceEstimate(x, y);
      const double A = attackEstimate(x, y, mode);
      // Only attacks whose estimate beats the defence times odds qualify. Example: A = 30, D = 20,
      // odds 1.2 gives 30 > 24, so the score is 10. Ties keep the first hex in x-then-y order.
      if (A > 0 && D > 0 && A > D * odds) best.offer(x, y, roundHalfEven(A - D));
    }
  }
  if (!best.found) return;

  game.OrderHexX = best.x;
  game.OrderHexY = best.y;
  // Starts the Attacker tables empty; they are filled from index 1.
  game.AttackerCount = 0;
  // Only the regime's own formations on its own ground beside the target go
  // in; a hex of the area held by someone else sends nobody.
  for (int32_t d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(best.x, best.y, d);
    if (!onMap(n.x, n.y) || game.HexArea[n.x][n.y] != own || game.HexOwner[n.x][n.y] != game.CurrentRegime) continue;
    for (int32_t k = 1; k <= kStackSlots; ++k) {
      // Attackers beyond kMaxAttackers are left out.
      if (!joinsAttack(game.HexUnit[n.x][n.y][k], mode) || game.AttackerCount >= kMaxAttackers) continue;
      ++game.AttackerCount;
      game.AttackerX[game.AttackerCount] = n.x;
      game.AttackerY[game.AttackerCount] = n.y;
      game.AttackerSlot[game.AttackerCount] = k;
    }
  }
  // A battle with nobody to fight it is not fought.
  if (game.AttackerCount == 0) return;

  Frontend& ui = frontend();
  game.OrderAttack = 1;
  // The first attacker's hex is kept from before the battle.
  const HexXY first{game.AttackerX[1], game.AttackerY[1]};
  ui.centerMap(game.OrderHexX, game.OrderHexY);
  doAttack(aiBattleReport());
  // A captured hex takes the area of the first attacker's hex, so it leaves the enemy area and
  // stops being a target on later calls.
  if (game.HexOwner[best.x][best.y] == game.CurrentRegime) game.HexArea[best.x][best.y] = game.HexArea[first.x][first.y];
  // Both are cleared so that later order code sees no attack pending.
  game.OrderAttack = 0;
  game.AttackerCount = 0;
  if (game.ShowAIMoves) {
    ui.redrawHexesAround(best.x, best.y);
    ui.refreshMap();
  }
}
