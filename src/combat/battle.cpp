/*
 * Drives a ground or naval attack on the order hex. doAttack closes up the defending stack, lets
 * doBattleSetup fill the shared Battle record, and then runs rounds. In each round every attacker
 * in the list goes through the engagement stages in a fixed order. An attacker that leaves the
 * list is replaced at its index by the last entry, and attackerLeftList keeps the loop from
 * stepping past that moved entry. attackerListUnit turns a list position into a unit, reading the
 * slot as a unit number directly during an unload.
 */
#include "combat/battle.h"

#include "combat/battle_state.h"
#include "state/game_state.h"

namespace {

// A gap in the order hex's stack (left by a caller that wrote into it) would
// make a drawn slot name no unit; the battle starts from a closed-up stack.
int32_t closeUpOrderHex() {
  auto& stack = game.HexUnit[game.OrderHexX][game.OrderHexY];
  int32_t n = 0;
  for (int s = 1; s <= kStackSlots; ++s) {
    const int32_t u = stack[s];
    // Occupied slots are moved to the front in order. Example: the stack 5, 0, 7 becomes 5, 7, 0
    // and the function returns 2.
    if (u > 0) stack[++n] = u;
  }
  for (int s = n + 1; s <= kStackSlots; ++s) stack[s] = 0;
  return n;
}

}  // namespace

void Battle::sound(Sound s) const {
  if (showBattle == 1 && game.SoundOff == 0) report->playSound(s);
}

// Any nonzero quantity, negative ones included, counts as troops present.
bool allTroopsGone(int32_t unit) {
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotQty(unit, s) != 0) return false;
  return true;
}

int32_t attackerListUnit(int32_t position) {
  if (position < 1 || position > kMaxAttackers) return 0;
  // During an unload the list's slot field holds the unit number itself, not a stack slot.
  if (game.OrderUnload == 1) {
    const int32_t u = game.AttackerSlot[position];
    return isUnit(u) ? u : 0;
  }
  const int32_t x = game.AttackerX[position];
  const int32_t y = game.AttackerY[position];
  const int32_t s = game.AttackerSlot[position];
  if (!isMapHex(x, y) || s < 1 || s > kStackSlots) return 0;
  const int32_t u = game.HexUnit[x][y][s];
  return isUnit(u) ? u : 0;
}

void removeAttackerFromBattle(Battle& b) {
  const int32_t i = b.attackerIndex;
  const int32_t x = game.AttackerX[i];
  const int32_t y = game.AttackerY[i];
  const int32_t s = game.AttackerSlot[i];
  if (isMapHex(x, y) && s >= 1 && s <= kStackSlots) {
    auto& stack = game.HexUnit[x][y];
    // The top occupied slot is found on the assumption that the stack is closed up.
    int32_t top = 1;
    if (stack[2] > 0) top = 2;
    if (stack[3] > 0) top = 3;
    // The top unit fills the gap, and list entries that named the top slot are pointed at the gap.
    // Example: the stack 4, 9, 12 with slot 1 removed becomes 12, 9, 0, and entries for slot 3
    // become slot 1.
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
  if (isUnit(b.attacker)) game.UnitRegime[b.attacker] = 0;
  // The last entry moves into the freed index so that the list stays dense.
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
  // The caller's loop then stays on the same index, which now holds the moved entry.
  b.attackerLeftList = true;
}

void doAttack(BattleReport& report) {
  if (game.AttackerCount < 1) return;
  // The count is held to the list's size before any stage reads it.
  if (game.AttackerCount > kMaxAttackers) game.AttackerCount = kMaxAttackers;

  game.BattleAttackerLosses.fill(0);
  game.BattleDefenderLosses.fill(0);

  Battle b;
  b.report = &report;
  b.showBattle = fightShown() ? 1 : 0;
  b.pace = b.showBattle == 1 ? 50 : 0;

  report.open(b.showBattle == 1);
  b.line("Initiating Battle");
  b.defenderCount = closeUpOrderHex();
  b.round = 0;
  doBattleSetup(b);

  // The test comes before the increment, so a roundLimit of 3 lets rounds 1 to 4 run. The loop
  // also ends once no defender is left.
  while (!b.ended && b.round <= b.roundLimit && b.defenderCount > 0) {
    ++b.round;
    doRoundHead(b);
    b.attackerIndex = 1;
    while (!b.ended && b.attackerIndex <= game.AttackerCount) {
      b.attackerLeftList = false;
      b.attackerObliterated = false;
      doEngagementOpening(b);
      // An attacker whose combatKind is 0 after the opening skips every other stage.
      if (b.combatKind == 0) {
        ++b.attackerIndex;
        continue;
      }
      doEngagementStrengths(b);
      doBattleModifiers(b);
      // Kinds of 5 and above take their losses through doNavalLosses.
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
