#include "combat/battle.h"

#include "combat/battle_state.h"
#include "state/game_state.h"

namespace {

int32_t dummySlot = 0;

// A gap in the order hex's stack (left by a caller that wrote into it) would
// make a drawn slot name no unit; the battle starts from a closed-up stack.
int32_t closeUpOrderHex() {
  auto& stack = game.HexUnit[game.OrderHexX][game.OrderHexY];
  int32_t n = 0;
  for (int s = 1; s <= kStackSlots; ++s) {
    const int32_t u = stack[s];
    if (u > 0) stack[++n] = u;
  }
  for (int s = n + 1; s <= kStackSlots; ++s) stack[s] = 0;
  return n;
}

bool inMap(int32_t x, int32_t y) { return x >= 1 && x <= kMaxMap && y >= 1 && y <= kMaxMap; }

}  // namespace

void Battle::sound(int n) const {
  if (showBattle == 1 && game.SoundOff == 0) report->playSound(n);
}

int32_t& slotType(int32_t unit, int slot) {
  if (!isUnitNumber(unit)) return dummySlot = 0;
  switch (slot) {
    case 1: return game.UnitInfType[unit];
    case 2: return game.UnitMobType[unit];
    case 3: return game.UnitArtType[unit];
    case 4: return game.UnitArmType[unit];
    default: return dummySlot = 0;
  }
}

int32_t& slotQty(int32_t unit, int slot) {
  if (!isUnitNumber(unit)) return dummySlot = 0;
  switch (slot) {
    case 1: return game.UnitInfQty[unit];
    case 2: return game.UnitMobQty[unit];
    case 3: return game.UnitArtQty[unit];
    case 4: return game.UnitArmQty[unit];
    default: return dummySlot = 0;
  }
}

int32_t typeAttr(int32_t type, int attr) {
  if (type < 0 || type > kMaxTypes || attr < 1 || attr > kMaxTypeData) return 0;
  return game.TypeData[type][attr];
}

double slotValue(int32_t unit, int slot, int attr) {
  return static_cast<double>(static_cast<int64_t>(typeAttr(slotType(unit, slot), attr)) * slotQty(unit, slot));
}

bool allTroopsGone(int32_t unit) {
  for (int s = 1; s <= 4; ++s)
    if (slotQty(unit, s) != 0) return false;
  return true;
}

int32_t attackerListUnit(int32_t position) {
  if (position < 1 || position > kMaxAttackers) return 0;
  if (game.OrderUnload == 1) {
    const int32_t u = game.AttackerSlot[position];
    return isUnitNumber(u) ? u : 0;
  }
  const int32_t x = game.AttackerX[position];
  const int32_t y = game.AttackerY[position];
  const int32_t s = game.AttackerSlot[position];
  if (!inMap(x, y) || s < 1 || s > kStackSlots) return 0;
  const int32_t u = game.HexUnit[x][y][s];
  return isUnitNumber(u) ? u : 0;
}

void removeAttackerFromBattle(Battle& b) {
  const int32_t i = b.attackerIndex;
  const int32_t x = game.AttackerX[i];
  const int32_t y = game.AttackerY[i];
  const int32_t s = game.AttackerSlot[i];
  if (inMap(x, y) && s >= 1 && s <= kStackSlots) {
    auto& stack = game.HexUnit[x][y];
    int32_t top = 1;
    if (stack[2] > 0) top = 2;
    if (stack[3] > 0) top = 3;
    if (s < top) {
      stack[s] = stack[top];
      stack[top] = 0;
      for (int32_t k = 1; k <= game.AttackerCount; ++k) {
        if (game.AttackerX[k] == x && game.AttackerY[k] == y && game.AttackerSlot[k] == top) game.AttackerSlot[k] = s;
      }
    } else {
      stack[s] = 0;
    }
  }
  if (isUnitNumber(b.attacker)) game.UnitRegime[b.attacker] = 0;
  if (i < game.AttackerCount) {
    const int32_t last = game.AttackerCount;
    game.AttackerX[i] = game.AttackerX[last];
    game.AttackerY[i] = game.AttackerY[last];
    game.AttackerSlot[i] = game.AttackerSlot[last];
  } else {
    game.AttackerX[i] = 0;
    game.AttackerY[i] = 0;
    game.AttackerSlot[i] = 0;
  }
  --game.AttackerCount;
  b.attackerLeftList = true;
}

void doAttack(BattleReport& report) {
  if (game.AttackerCount < 1) return;
  if (game.AttackerCount > kMaxAttackers) game.AttackerCount = kMaxAttackers;

  game.BattleAttackerLosses.fill(0);
  game.BattleDefenderLosses.fill(0);

  Battle b;
  b.report = &report;
  const int32_t cur = game.CurrentRegime;
  const bool human = cur >= 0 && cur <= kMaxRegimeIndex && game.RegimeAI[cur] == 0;
  b.showBattle = (human || game.ShowAIMoves) ? 1 : 0;
  b.pace = b.showBattle == 1 ? 50 : 0;

  report.open(b.showBattle == 1);
  b.line("Initiating Battle");
  b.defenderCount = closeUpOrderHex();
  b.round = 0;
  doBattleSetup(b);

  while (!b.ended && b.round <= b.roundLimit && b.defenderCount > 0) {
    ++b.round;
    doRoundHead(b);
    b.attackerIndex = 1;
    while (!b.ended && b.attackerIndex <= game.AttackerCount) {
      b.attackerLeftList = false;
      b.attackerObliterated = false;
      doEngagementOpening(b);
      if (b.combatKind == 0) {
        ++b.attackerIndex;
        continue;
      }
      doEngagementStrengths(b);
      doBattleModifiers(b);
      if (b.combatKind < 5) {
        doEngagementLosses(b);
      } else {
        doNavalLosses(b);
      }
      doObliterationTest(b);
      doRetreatStage(b);
      doVerdict(b);
      if (!b.attackerLeftList) ++b.attackerIndex;
    }
  }

  doLossSummary(report);
  report.close(b.showBattle == 1, true);
}
