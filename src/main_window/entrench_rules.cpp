/*
 * Runs the Entrench order over several clicks. The first click arms it for the selected land
 * formation and gives each of its neighbours range cost 0. Each later map click on such a
 * neighbour tries to raise that side's entrenchment by one level. A build checks the level,
 * engineer skill, SHQ supply and MP, and asks for confirmation. It then charges the SHQ, deducts
 * MP and puts the selection back on the order hex. OrderEntrench holds the pending state between
 * clicks, and the order hex and slot name the formation that builds.
 */
#include "main_window/entrench_rules.h"

#include <cstdint>
#include <string>

#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"
#include "turn/range_overlay.h"

namespace {

constexpr int32_t kMaxEntrenchLevel = 3;

void arm() {
  const int32_t u = selectedUnit();
  const bool own = (u > 0 && game.UnitRegime[u] == game.CurrentRegime) ||
                   game.HexOwner[game.SelX][game.SelY] == game.CurrentRegime;
  // Arms only for a land unit in a real stack slot that belongs to the current regime or stands in
  // one of its hexes.
  if (u == 0 || !own || game.UnitTheater[u] != kLand || game.SelHexUnits == 0 || game.SelSlot <= 0) return;
  game.OrderHexX = game.SelX;
  game.OrderHexY = game.SelY;
  game.OrderHexSlot = game.SelSlot;
  game.OrderEntrench = 1;
  // Range cost 0 is the mark clickEntrench accepts; neighbours with x or y of 0 or less are
  // skipped.
  for (int32_t side = 1; side <= kHexSides; ++side) {
    const HexXY n = getHexNeighbour(game.SelX, game.SelY, side);
    if (n.x > 0 && n.y > 0) game.HexRangeCost[n.x][n.y] = 0;
  }
  noteRangeTablesWritten({game.SelX - 1, game.SelY - 1, game.SelX + 1, game.SelY + 1});
  frontend().redrawHexesAround(game.SelX, game.SelY);
  Helper();
}

void cancelOnOrderHex() {
  Frontend& ui = frontend();
  game.OrderEntrench = 0;
  ui.orderControlsChanged();
  ui.clearInfoPanel();
  showInfoPanel(game.SelX, game.SelY);
  clearRange(false);
}

// The SHQ that pays: the formation's HQ when that is an SHQ, else its HQ's HQ.
int32_t payingSHQ(int32_t f) {
  const int32_t hq = game.UnitHQ[f];
  if (!isUnit(hq)) return 0;
  // An SHQ above a THQ replaces the direct HQ; the result is 0 when neither level is an SHQ.
  int32_t shq = game.UnitSHQSlot[hq] > 0 ? hq : 0;
  const int32_t above = game.UnitHQ[hq];
  if (isUnit(above) && game.UnitSHQSlot[above] > 0) shq = above;
  return shq;
}

void build(int32_t side) {
  Frontend& ui = frontend();
  // Levels are kept per side of the order hex and stop at 3.
  const int32_t level = game.HexEntrench[game.OrderHexX][game.OrderHexY][side];
  if (level >= kMaxEntrenchLevel) {
    ui.message("Maximum level of entrenchment (level 3) is reached already.");
    return;
  }
  const int32_t f = orderingUnit();
  if (f == 0 || !isUnit(game.UnitHQ[f])) return;
  const int32_t shq = payingSHQ(f);
  if (shq == 0) return;
  // Raising a side from level L costs the parameter of level L + 1.
  const int64_t cost = entrenchmentCost(level + 1);
  int64_t skill = 0;
  // Skill is the type's per-troop engineer skill times the troop count: 4 per troop with 30 troops
  // gives 120.
  if (game.UnitTheater[f] == kLand && game.UnitInfQty[f] >= 1) {
    const int32_t type = game.UnitInfType[f];
    const int64_t perTroop = isType(type) ? typeAttr(type, Attr::EngineerSkill) : 0;
    skill = perTroop * game.UnitInfQty[f];
  }
  // A cost the editor set to 0 or below would let a formation without any
  // skill build for nothing; without skill there is no fortification.
  if (game.UnitTheater[f] != kLand || game.UnitInfQty[f] < 1 || skill < cost || skill <= 0) {
    ui.message("Only units with infantry with enough engineer skill can build fortifications. You need " +
               std::to_string(cost) + " skill points, and you only have: " + std::to_string(skill));
    return;
  }
  if (game.UnitSupply[shq] < cost) {
    ui.message("Not enough supply in SHQ to construct this level of entrenchment. Supply needed is " +
               std::to_string(cost) + " of which 0 would have been penalty points for not having enough engineer "
               "skill.");
    return;
  }
  // MP needed is twice the cost divided by the skill: cost 60 with skill 120 needs 1.0 MP, with
  // skill 40 it needs 3.0.
  const double needed = 2.0 * static_cast<double>(cost) / static_cast<double>(skill);
  const int32_t mp = game.UnitMP[f];
  if (mp == 0 || mp < needed) {
    ui.message("You need at least " + std::to_string(needed > 1.0 ? 2 : 1) + " MP to do that.");
    return;
  }
  // Declining leaves the order pending, so another side can be tried.
  if (!ui.askYesNo("Do you want to spend " + std::to_string(cost) + " Supply Points to build a level " +
                   std::to_string(level + 1) + " fortification?")) {
    return;
  }
  game.OrderEntrench = 0;
  game.UnitSupply[shq] = static_cast<int32_t>(game.UnitSupply[shq] - cost);
  game.HexEntrench[game.OrderHexX][game.OrderHexY][side] = level + 1;
  // The rest is rounded half to even and always drops by at least one, never below 0: 5 MP less
  // 0.4 rounds to 5 and becomes 4.
  int32_t left = static_cast<int32_t>(roundHalfEven(mp - needed));
  if (left == mp) left -= 1;
  game.UnitMP[f] = left < 0 ? 0 : left;

  // Both the clicked neighbour and the order hex are redrawn, and PrevSel moves to the order hex
  // where the selection now stands.
  const int32_t clickedX = game.SelX;
  const int32_t clickedY = game.SelY;
  ui.orderControlsChanged();
  ui.clearInfoPanel();
  clearRange(false);
  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  showInfoPanel(game.SelX, game.SelY);
  ui.redrawHex(clickedX, clickedY);
  ui.redrawHex(game.SelX, game.SelY);
  game.PrevSelX = game.SelX;
  game.PrevSelY = game.SelY;
}

}  // namespace

void clickEntrench() {
  if (computerRegimePlaying()) return;
  // The sound plays before the edit-mode test, so a designer's click is heard although nothing
  // happens.
  playClickSound();
  if (game.EditMode == 1) return;
  if (game.OrderEntrench <= 0) {
    arm();
    return;
  }
  // Only x and y are compared, so a click on any slot of the order hex cancels.
  if (game.SelX == game.OrderHexX && game.SelY == game.OrderHexY) {
    cancelOnOrderHex();
    return;
  }
  if (!isMapHex(game.SelX, game.SelY)) return;
  // Hexes with a positive range cost are ignored; the neighbour loop below finds which side was
  // clicked.
  if (game.HexRangeCost[game.SelX][game.SelY] > 0) return;
  for (int32_t side = 1; side <= kHexSides; ++side) {
    if (getHexNeighbour(game.OrderHexX, game.OrderHexY, side) == HexXY{game.SelX, game.SelY}) {
      build(side);
      return;
    }
  }
}

// Unlike the cancel on the order hex, this ends the order without rebuilding the information
// panel.
void endEntrenchment() {
  Frontend& ui = frontend();
  game.OrderEntrench = 0;
  ui.orderControlsChanged();
  clearRange(false);
  const int32_t oldX = game.SelX;
  const int32_t oldY = game.SelY;
  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  ui.redrawHex(oldX, oldY);
  ui.redrawHex(game.SelX, game.SelY);
  game.PrevSelX = game.SelX;
  game.PrevSelY = game.SelY;
}
