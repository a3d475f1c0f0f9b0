/*
 * Builds the current engagement's raw strengths from its troop slots, by combat kind. Direct kinds
 * split the frontsize limit over the direct attackers in the list and weight each slot by the
 * share of the front it holds. Distance kinds use one slot's artillery attack, and sea battles sum
 * both fleets' artillery. The totals keep unweighted values, and round 1 records start strengths.
 */
#include <algorithm>

#include "combat/battle_state.h"
#include "platform/numbers.h"
#include "state/engine_vars.h"

namespace {


double frontage(int32_t unit, int slot) { return slotValue(unit, slot, Attr::Frontsize); }

// Slot 3 artillery with a range of 2 or more fires over the front and takes none of it.
bool fightsInFront(int32_t unit, int slot) {
  return slot != 3 || typeAttr(slotType(unit, 3), Attr::ArtilleryRange) < 2;
}

// Hands the side's share of the front to its infantry, short-range artillery
// and armour, each first up to a third of it, then the rest a point at a time.
void fillFront(const Battle& b, int32_t unit, bool defender, std::array<double, 5>& front) {
  // With a limit of 30 the cap is 10. Infantry of frontage 6 takes 6, short-range artillery of 2
  // takes 2 and armour of 14 takes 10. The passes then add a point to each slot whose frontage is
  // at least its front, ending at 7, 3 and 15 with 5 points unused. Defending armour at the cap is
  // rounded half-even, so 31/3 gives 10.
  front.fill(0);
  double frontLeft = b.frontLimit;
  const double classCap = b.frontLimit / 3.0;
  for (int slot : {1, 3, 4}) {
    if (slotQty(unit, slot) <= 0 || !fightsInFront(unit, slot)) continue;
    const double f = frontage(unit, slot);
    double p = f < classCap ? f : classCap;
    if (slot == 4 && defender && f >= classCap) p = roundHalfEven(classCap);
    front[slot] = p;
    frontLeft -= p;
  }
  // A pass that hands out nothing leaves every later pass the same: the
  // rest of a front wider than the troops (a limit a scenario may set as
  // high as 32 bits go) then stays unused without counting the passes out.
  bool handedOut = true;
  for (int32_t pass = 0; frontLeft > 0 && pass < b.frontLimit && handedOut;) {
    ++pass;
    handedOut = false;
    for (int slot : {1, 3, 4}) {
      if (!fightsInFront(unit, slot)) continue;
      if (frontLeft > 0 && frontage(unit, slot) >= front[slot]) {
        front[slot] += 1;
        frontLeft -= 1;
        handedOut = true;
      }
    }
  }
}

// A slot fights with the part of its frontage the front covers: 5 of 10 gives 0.5, and at or above
// its frontage it gives 1.
double frontFraction(int32_t unit, int slot, const std::array<double, 5>& front) {
  const double f = frontage(unit, slot);
  return front[slot] < f ? front[slot] / f : 1.0;
}

int32_t carriedInfantry(int32_t unit, const std::array<double, 5>& front) {
  if (game.UnitTheater[unit] != kLand) return 0;
  double capacity = 0;
  if (slotQty(unit, 4) > 0) capacity = slotValue(unit, 4, Attr::CarryCap) * frontFraction(unit, 4, front);
  double weight = 0;
  if (slotQty(unit, 1) > 0) weight = typeAttr(slotType(unit, 1), Attr::Weight);
  if (capacity > 0 && weight > 0) return std::min(floorToInt(capacity / weight), slotQty(unit, 1));
  return 0;
}

double artilleryAttackOfFleet(int32_t unit) {
  double sum = 0;
  for (int slot : {1, 3, 4})
    if (slotType(unit, slot) > 0) sum += slotValue(unit, slot, Attr::ArtilleryAttack);
  return sum;
}

// Counts list entries that are units without artillery of range above 1; only those share the
// frontsize limit.
int32_t directAttackersInList() {
  int32_t n = 0;
  for (int32_t k = 1; k <= game.AttackerCount; ++k) {
    const int32_t u = attackerListUnit(k);
    if (!isUnit(u)) continue;
    if (game.UnitArtQty[u] <= 0 || typeAttr(game.UnitArtType[u], Attr::ArtilleryRange) <= 1) ++n;
  }
  return n;
}

}  // namespace

void doEngagementStrengths(Battle& b) {
  const int32_t a = b.attacker;
  const int32_t d = b.defender;
  const bool direct = b.combatKind >= 4 && b.combatKind <= 6;

  if (direct) {
    int32_t n = directAttackersInList();
    if (n == 0) n = 1;
    // With no direct attacker the count is 1, so a limit of 60 over three direct attackers gives
    // each engagement a front of 20.
    b.frontLimit = floorToInt(engineVar(Ev::FrontsizeLimit) * (1.0 / n));
    fillFront(b, a, false, b.attackerFront);
    fillFront(b, d, true, b.defenderFront);

    b.sound(Sound::AttackInfantry);
    // Each slot's weighted part is floored on its own.
    for (int slot : {1, 3, 4}) {
      if (slotType(a, slot) <= 0) continue;
      const double fr = frontFraction(a, slot, b.attackerFront);
      b.softAttack += floorToInt(fr * slotValue(a, slot, Attr::SoftAttack));
      b.hardAttack += floorToInt(fr * slotValue(a, slot, Attr::HardAttack));
      b.softAttackTotal += slotValue(a, slot, Attr::SoftAttack);
      b.hardAttackTotal += slotValue(a, slot, Attr::HardAttack);
    }

    const int32_t defTheater = game.UnitTheater[d];
    if (defTheater == kLand) {
      for (int slot : {1, 4, 3}) {
        if (slotType(d, slot) <= 0) continue;
        const double fr = frontFraction(d, slot, b.defenderFront);
        b.softDefense += floorToInt(fr * slotValue(d, slot, Attr::SoftDefense));
        b.hardDefense += floorToInt(fr * slotValue(d, slot, Attr::HardDefense));
        b.softDefenseTotal += slotValue(d, slot, Attr::SoftDefense);
        b.hardDefenseTotal += slotValue(d, slot, Attr::HardDefense);
      }
    } else if (defTheater == kNaval && slotType(d, 1) > 0) {
      b.softDefense = b.softDefenseTotal = slotValue(d, 1, Attr::ArtilleryAttack);
    }

    b.attackerCarried = carriedInfantry(a, b.attackerFront);
    b.defenderCarried = carriedInfantry(d, b.defenderFront);
  } else if (b.combatKind <= 3) {
    if (game.UnitTheater[d] == kLand) {
      b.sound(Sound::AttackArtillery);
      if (slotType(a, 3) > 0) b.softAttack = slotValue(a, 3, Attr::ArtilleryAttack);
    } else if (slotType(a, 1) > 0) {
      b.sound(Sound::AttackShip);
      b.softAttack = slotValue(a, 1, Attr::ArtilleryAttack);
      // Ships in a town's harbour are hard to hit from afar. The target hex
      // decides, not whatever the player happens to have selected.
      if (game.HexLandscape[game.OrderHexX][game.OrderHexY] == kUrban) b.softAttack = b.softAttack * 0.33;
    }
    b.softAttackTotal = b.softAttack;
  } else {
    b.sound(Sound::AttackShip);
    b.softAttack = b.softAttackTotal = artilleryAttackOfFleet(a);
    b.softDefense = b.softDefenseTotal = artilleryAttackOfFleet(d);
  }

  // Start strengths are set in round 1, and only while still below 1. The attacker's is set only
  // in direct engagements; the defender's is kept by stack slot.
  if (b.round == 1) {
    auto& start = b.attackerStartStrength[b.attackerIndex];
    if (start < 1 && b.fromDistance == 0) start = roundHalfEven(b.hardAttackTotal + b.softAttackTotal);
    auto& defStart = b.defenderStartStrength[b.defenderSlot];
    if (defStart < 1) defStart = b.hardDefenseTotal + b.softDefenseTotal;
  }
}
