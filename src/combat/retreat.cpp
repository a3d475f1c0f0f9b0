/*
 * Runs the retreat stage of one battle round on the shared game tables and the Battle record. A
 * land attacker whose strength has fallen below its threshold breaks off. A land defender may then
 * be destroyed outright, retreat to a neighbouring hex, or stay put for want of a way out, while a
 * sea or air defender with no troops left is removed. Finally a naval attacker with no troops is
 * removed. A unit that leaves the order hex goes through closeUpOrderHex, which keeps the stack
 * without gaps and lowers b.defenderCount; every step is logged through b.line.
 */
#include <algorithm>

#include "combat/battle_movement.h"
#include "combat/battle_state.h"
#include "combat/cargo_overflow.h"
#include "combat/loss_bookkeeping.h"
#include "combat/retreat_pct.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/hex_geometry.h"
#include "state/remove_hq.h"
#include "state/reports.h"
#include "state/unit_slots.h"

namespace {

// The fraction of starting strength below which the unit gives up. With an officer it is
// calcRetreatPct over 100, so 60 gives 0.6; without one it is a fixed 0.7.
double retreatThreshold(int32_t unit) {
  if (game.UnitOfficer[unit] > 0) return calcRetreatPct(unit) / 100.0;
  return 0.7;
}

// Soft plus hard value of the infantry, artillery and armour; trucks never count.
double currentStrength(int32_t unit, Attr attrA, Attr attrB) {
  double sum = 0;
  for (int slot : {1, 3, 4}) {
    const int32_t type = slotType(unit, slot);
    if (type <= 0) continue;
    // Slot 2, the transport slot, is skipped. The two attributes are added in 64 bits so a pair of
    // large values cannot overflow before the multiply.
    sum += static_cast<double>(static_cast<int64_t>(typeAttr(type, attrA)) + typeAttr(type, attrB)) * slotQty(unit, slot);
  }
  return sum;
}

void loseWhileRetreating(const Battle& b, int32_t unit, int32_t opponent, int slot, int32_t n, const char* what) {
  doLossExperience(unit, opponent, kLossFire, slot, n);
  b.line("Lost " + numberText(n) + what);
}

void addDisruption(int32_t unit, int32_t amount) {
  // Summed in 64 bits and capped at 100, so 80 plus 30 stores 100.
  game.UnitDisruption[unit] = saturateToInt32(std::min<int64_t>(int64_t{game.UnitDisruption[unit]} + amount, 100));
}

void closeUpOrderHex(Battle& b) {
  auto& stack = game.HexUnit[game.OrderHexX][game.OrderHexY];
  const int32_t s = b.defenderSlot;
  const int32_t n = b.defenderCount;
  // The last unit of the stack moves into the freed slot so no gap is left; a defender that is
  // already last just has its slot cleared. Example: with slots 1 to 3 full and the defender in 1,
  // the unit from 3 moves to 1 and the count drops to 2.
  if (s < n) {
    stack[s] = stack[n];
    stack[n] = 0;
  } else {
    stack[s] = 0;
  }
  --b.defenderCount;
}

void attackerBreakOffTest(Battle& b) {
  const int32_t a = b.attacker;
  const int32_t start = b.attackerStartStrength[b.attackerIndex];
  // Only a land attacker in a combat of kind 4, not firing from distance, not unloading, not
  // obliterated and with a recorded starting strength can break off.
  if (game.UnitTheater[a] != kLand || b.attackerObliterated || b.fromDistance != 0 || game.OrderUnload != 0 ||
      start <= 0 || b.combatKind != 4)
    return;
  const double p = retreatThreshold(a);
  const double current = currentStrength(a, Attr::SoftAttack, Attr::HardAttack);
  // It breaks off below the threshold, or when no infantry and armour remain. With a start of 1000
  // and p of 0.7, that means below 700.
  if (!(current < start * p || (game.UnitInfQty[a] == 0 && game.UnitArmQty[a] == 0))) return;

  if (b.round == 1) {
    payBattleMovement(a);
  }
  b.line("ATTACKING UNIT RETREATS");
  if (game.UnitMobQty[a] > 0) {
    // Between 1 and all of the vehicles are picked, and then the whole loss is cancelled when
    // rnd() times the divider exceeds 1. With a divider of 4 and rnd() uniform on [0,1), a loss
    // happens about one time in four.
    int32_t n = floorToInt(rnd() * game.UnitMobQty[a]) + 1;
    if (rnd() * engineVar(Ev::FailedAttackMobileLossDivider) > 1) n = 0;
    loseWhileRetreating(b, a, b.defender, 2, n, " transport vehicles while retreating.");
  }
  if (game.UnitArtQty[a] > 0) {
    int32_t n = floorToInt(rnd() * game.UnitArtQty[a]) + 1;
    if (rnd() * engineVar(Ev::FailedAttackArtilleryLossDivider) > 1) n = 0;
    loseWhileRetreating(b, a, b.defender, 3, n, " artillery pieces while retreating.");
  }
  game.UnitAttackX[a] = 0;
  game.UnitAttackY[a] = 0;
  // Readiness is scaled by a percentage engine variable: 50 turns 80 into 40.
  game.UnitReadiness[a] = floorToInt(engineVar(Ev::BreakOffReadinessMod) / 100.0 * game.UnitReadiness[a]);
  addDisruption(a, engineVar(Ev::BreakOffDisruption));

  const int32_t i = b.attackerIndex;
  // Entry i is dropped by moving each later entry down one; attackerLeftList tells doRetreatStage
  // that the attacker is no longer listed.
  for (int32_t k = i; k < game.AttackerCount; ++k) {
    game.AttackerX[k] = game.AttackerX[k + 1];
    game.AttackerY[k] = game.AttackerY[k + 1];
    game.AttackerSlot[k] = game.AttackerSlot[k + 1];
  }
  --game.AttackerCount;
  b.attackerLeftList = true;
}

void removeHeadquarters(int32_t unit) {
  if (game.UnitIsTHQ[unit] > 0) removeTHQ(unit);
  if (game.UnitSHQSlot[unit] > 0) removeSHQ(unit);
}

bool hasPoolTroops(int32_t r, int32_t q) {
  if (!isRegimeIndex(r) || q < 1 || q > kMaxSHQSlots) return false;
  // The pool is read up to the engine variable, but never past kMaxPoolSlots.
  const int32_t slots = std::min(engineVar(Ev::PoolSlots), kMaxPoolSlots);
  for (int32_t k = 1; k <= slots; ++k)
    if (game.SHQPoolType[r][q][k] > 0 && game.SHQPoolQty[r][q][k] > 0) return true;
  return false;
}

void losePoolTroops(const Battle& b, int32_t d) {
  const int32_t r = game.UnitRegime[d];
  const int32_t q = game.UnitSHQSlot[d];
  if (!isRegimeIndex(r) || q < 1 || q > kMaxSHQSlots) return;
  const int32_t slots = std::min(engineVar(Ev::PoolSlots), kMaxPoolSlots);
  for (int32_t k = 1; k <= slots; ++k) {
    const int32_t type = game.SHQPoolType[r][q][k];
    int32_t& qty = game.SHQPoolQty[r][q][k];
    if (type <= 0 || qty <= 0) continue;
    // Each pool slot loses 40% rounded down, so 7 loses 2 and keeps 5. A slot of 1 or 2, where
    // that rounds to 0, loses 1 when rnd() is at most 0.4.
    int32_t lost = floorToInt(qty * 0.4);
    if (lost == 0 && rnd() <= 0.4) lost = 1;
    if (lost <= 0) continue;
    qty -= lost;
    if (isType(type)) {
      // The class index joins theater and class, four per theater. Defender losses are stored
      // zero-based at c - 1, while kills and regime losses are stored at c.
      const int32_t c = game.TypeTheater[type] * 4 + game.TypeClass[type];
      if (c >= 1 && c <= kMaxClasses) {
        addToTally(game.BattleDefenderLosses[c - 1], lost);
        const int32_t killer = game.UnitRegime[b.attacker];
        if (isRegimeIndex(killer)) addToTally(game.RegimeKills[killer][c], lost);
        addToTally(game.RegimeLosses[r][c], lost);
      }
    }
    b.line("Lost " + numberText(lost) + (isType(type) ? game.TypeName[type] : std::string()) +
           " while retreating.");
  }
}

// A way out for a unit of `regime`: a neighbour of the hex's owner with room,
// where no other regime's unit stands (a stack never mixes regimes).
HexXY findEscape(int32_t owner, int32_t regime) {
  // The search starts in a random one of the six directions and turns through all six. Each
  // neighbour tried is also left in game.NeighbourHex.
  const int32_t start = floorToInt(rnd() * 6) + 1;
  for (int32_t step = 1; step <= 6; ++step) {
    game.NeighbourHex = getHexNeighbour(game.OrderHexX, game.OrderHexY, rotateDir(start, step));
    const HexXY n = game.NeighbourHex;
    // A neighbour off the map is no way out, whoever owns the order hex.
    if (n.x <= 0 || n.y <= 0) continue;
    const int32_t l = game.HexLandscape[n.x][n.y];
    if (game.HexOwner[n.x][n.y] == owner && game.HexUnit[n.x][n.y][3] == 0 && l != kSea && l != kMountains &&
        !holdsOtherRegime(n.x, n.y, regime))
      return n;
  }
  // An empty HexXY; the caller treats coordinates not above 0 as no escape.
  return {};
}

void landDefenderChecks(Battle& b) {
  const int32_t d = b.defender;
  const int32_t a = b.attacker;
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  const int32_t owner = game.HexOwner[ox][oy];
  const bool shq = game.UnitSHQSlot[d] > 0;

  // The formation is destroyed outright when it has no infantry or armour and is no SHQ, or when
  // an SHQ is still there after round 1 of a combat kind above 3. All its vehicles and guns are
  // written off.
  if ((game.UnitInfQty[d] == 0 && game.UnitArmQty[d] == 0 && !shq) || (b.round > 1 && shq && b.combatKind > 3)) {
    addReport(owner, 0, kReportMapMarker, "", static_cast<int16_t>(ox), static_cast<int16_t>(oy), 9);
    if (game.UnitMobQty[d] > 0) doLossExperience(d, a, kLossFire, 2, game.UnitMobQty[d]);
    if (game.UnitArtQty[d] > 0) doLossExperience(d, a, kLossFire, 3, game.UnitArtQty[d]);
    addReport(owner, d, kReportLostFormation, "", static_cast<int16_t>(ox), static_cast<int16_t>(oy), 0);
    removeHeadquarters(d);
    game.UnitRegime[d] = 0;
    closeUpOrderHex(b);
    return;
  }

  const double start = b.defenderStartStrength[b.defenderSlot];
  // Without a starting strength, only an SHQ goes on to the retreat test.
  if (!(start > 0 || shq)) return;
  const double p = retreatThreshold(d);
  const double current =
      b.combatKind == 4 ? currentStrength(d, Attr::SoftDefense, Attr::HardDefense) : b.softDefense + b.hardDefense;
  bool flag = current < start * p || (b.combatKind > 3 && shq);
  // Kinds 5 to 7 never retreat, and an SHQ retreats only while its pool holds troops.
  if (b.combatKind >= 5 && b.combatKind <= 7) flag = false;
  if (shq && !hasPoolTroops(game.UnitRegime[d], game.UnitSHQSlot[d])) flag = false;
  if (!flag) return;

  // A scenario may set the unit divider to 0: then any defence left is enough.
  const bool bigEnough = engineVar(Ev::UnitDivider) > 0 ? current / (engineVar(Ev::UnitDivider) * 0.5) > 1 : current > 0;
  if (!bigEnough && !shq) return;

  b.line(game.UnitName[d] + " attempting to retreat");
  const HexXY escape = findEscape(owner, game.UnitRegime[d]);
  if (escape.x > 0 && escape.y > 0) {
    if (game.UnitMobQty[d] > 0)
      loseWhileRetreating(b, d, a, 2, floorToInt(rnd() * game.UnitMobQty[d]), " transport vehicles while retreating.");
    if (game.UnitArtQty[d] > 0)
      loseWhileRetreating(b, d, a, 3, floorToInt(rnd() * game.UnitArtQty[d]), " artillery pieces while retreating.");
    if (shq) losePoolTroops(b, d);
    auto& there = game.HexUnit[escape.x][escape.y];
    // The unit takes the first empty slot of 1 and 2, or else slot 3, which findEscape required to
    // be empty.
    const int32_t free = there[1] == 0 ? 1 : (there[2] == 0 ? 2 : 3);
    // The defender leaves the order hex's stack before it is placed in the escape hex.
    closeUpOrderHex(b);
    there[free] = d;
    game.UnitReadiness[d] = floorToInt(engineVar(Ev::FleeReadinessMod) / 100.0 * game.UnitReadiness[d]);
    addDisruption(d, engineVar(Ev::RetreatDisruption));
    b.line("DEFENDING UNIT HAS RETREATED.");
  } else {
    b.line("could not find an escape. ");
    // With no way out, the unit stays in the hex and only its readiness falls.
    game.UnitReadiness[d] = floorToInt(engineVar(Ev::CannotFleeReadinessMod) / 100.0 * game.UnitReadiness[d]);
  }
}

void seaOrAirDefenderChecks(Battle& b) {
  const int32_t d = b.defender;
  if (!allTroopsGone(d)) return;
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  addReport(game.UnitRegime[d], d, kReportLostFormation, "", static_cast<int16_t>(ox), static_cast<int16_t>(oy), 0);
  addReport(game.HexOwner[ox][oy], 0, kReportMapMarker, "", static_cast<int16_t>(ox), static_cast<int16_t>(oy), 9);
  removeHeadquarters(d);
  loseCargo(d);
  game.UnitRegime[d] = 0;
  closeUpOrderHex(b);
}

}  // namespace

void doRetreatStage(Battle& b) {
  attackerBreakOffTest(b);
  if (game.UnitTheater[b.defender] == kLand) {
    landDefenderChecks(b);
  } else {
    seaOrAirDefenderChecks(b);
  }
  const int32_t a = b.attacker;
  // A naval attacker with no troops left is removed, unless it has already left the attacker list.
  if (!b.attackerLeftList && game.UnitTheater[a] == kNaval && allTroopsGone(a)) {
    b.line(game.UnitName[a] + " is obliterated.");
    removeHeadquarters(a);
    loseCargo(a);
    removeAttackerFromBattle(b);
  }
}
