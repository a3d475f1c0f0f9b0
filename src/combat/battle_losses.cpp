/*
 * Turns an engagement's hit values into troop losses. doEngagementLosses picks the exchange by
 * combat kind and the defender's theater. Kinds below 4 let the attacker bombard every slot of a
 * land, sea or air defender, while kinds 4 to 6 against a land unit trade fire both ways between
 * infantry and armour. Each slot goes through doClassLoss, which draws from rnd in a fixed order,
 * so the order of calls decides the random outcome.
 */
#include "combat/battle_losses.h"

#include <algorithm>

#include "combat/battle_state.h"
#include "combat/cargo_overflow.h"
#include "combat/loss_bookkeeping.h"
#include "platform/numbers.h"
#include "platform/random.h"

void doClassLoss(const FightReport& out, int32_t unit, int32_t opponent, int32_t lossKind, int slot, double hits, int32_t share,
                 int32_t hpFactor, const std::string& prefix, const std::string& noun,
                 const ClassLossOptions& options) {
  const TroopSlot troops = troopSlot(unit, slot);
  if (!troops || *troops.type <= 0) return;
  const int32_t type = *troops.type;
  // Types with 0 hit points or frontsize can come from the editor; they count
  // as 1 so that no division by zero decides a loss.
  const double hp = std::max(typeAttr(type, Attr::HitPoints), 1) * static_cast<double>(hpFactor);
  // Hits are split over the share of occupied slots, then divided by hit points: 50 hits, share 2
  // and 10 hit points give floor(2.5) = 2 troops.
  double loss = floorToInt(hits / std::max(share, 1) / hp);
  // A zero loss can still cost one troop with chance hits over hit points, taken without the
  // share: 5 hits on 10 hit points lose one about half the time.
  if (loss == 0) {
    const double r = rnd();
    if (static_cast<float>(hits / hp) > static_cast<float>(r)) loss = 1;
  }
  // The front a class holds caps the loss at front points per troop: 7 points at frontsize 3 allow
  // 2. A cap of 0, say 0.4 per troop, still loses one troop with chance 0.4.
  if (options.frontPoints) {
    const double perTroop = *options.frontPoints / std::max(typeAttr(type, Attr::Frontsize), 1);
    const int32_t cap = floorToInt(perTroop);
    if (loss > cap) {
      loss = cap;
      const double r = rnd();
      if (loss == 0 && r < perTroop) loss = 1;
    }
  }
  // Infantry carried by its own armour is taken off the loss: 5 less 2 carried is 3, and 2 less 3
  // is 0.
  if (options.carried) loss = loss > *options.carried ? loss - *options.carried : 0;
  // Submarines dive away when floor(r*100) is below Subskills over the divisor, so Subskills 30
  // with divisor 1 saves them about 30 times in 100.
  if (options.evasionLine) {
    const double r = rnd();
    const float chance = static_cast<float>(typeAttr(type, Attr::Subskills)) / static_cast<float>(std::max(options.evasionDivisor, 1));
    if (static_cast<float>(floorToInt(r * 100)) < chance) {
      out.line(options.evasionLine);
      loss = 0;
    }
  }
  int32_t& qty = *troops.qty;
  const int32_t before = qty;
  doLossExperience(unit, opponent, lossKind, slot, floorToInt(loss));
  if (qty < 0) qty = 0;
  // The number reported is what qty dropped across the bookkeeping and the clamp at zero, not loss
  // itself.
  out.line(prefix + numberText(static_cast<int64_t>(before) - qty) + noun);
}

namespace {

void bombardLandUnit(const Battle& b) {
  const int32_t d = b.defender;
  int32_t share = 0;
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotType(d, s) > 0) ++share;
  // The nouns are indexed by slot; armour in slot 4 counts double hit points, so it needs twice
  // the hits for the same loss.
  const char* nouns[] = {"", " infantery.", " trucks.", " artillery.", " armour."};
  for (int s = 1; s <= kTroopSlots; ++s)
    doClassLoss(b.out(), d, b.attacker, kLossFire, s, b.softAttack, share, s == 4 ? 2 : 1, "Defender lost ", nouns[s]);
}

void bombardShipsOrAircraft(const Battle& b, bool sea) {
  const int32_t d = b.defender;
  int32_t share = 0;
  for (int s = 1; s <= 3; ++s)
    if (slotType(d, s) > 0) ++share;
  const char* seaNouns[] = {"", " warships.", " cargoships.", " carriers."};
  const char* airNouns[] = {"", " fighters.", " transporters.", " bombers."};
  if (share > 0) {
    for (int s = 1; s <= 3; ++s)
      doClassLoss(b.out(), d, b.attacker, kLossFire, s, b.softAttack, share, 1, "Defender lost ", sea ? seaNouns[s] : airNouns[s]);
  }
  if (sea) doCargoOverflow(d);
}

void landCombat(const Battle& b) {
  const int32_t a = b.attacker;
  const int32_t d = b.defender;
  // Defender losses are drawn first. Each side's infantry loses to the other side's soft value and
  // its armour to the hard value, always with a share of 1.
  doClassLoss(b.out(), d, a, kLossLandCombat, 1, b.softAttack, 1, 1, "Defender lost ", " infantry.",
              {b.defenderFront[1], b.defenderCarried, nullptr});
  doClassLoss(b.out(), a, d, kLossLandCombat, 1, b.softDefense, 1, 1, "Attacker lost ", " infantry.",
              {b.attackerFront[1], b.attackerCarried, nullptr});
  doClassLoss(b.out(), d, a, kLossLandCombat, 4, b.hardAttack, 1, 1, "Defender lost ", " armour.",
              {b.defenderFront[4], std::nullopt, nullptr});
  doClassLoss(b.out(), a, d, kLossLandCombat, 4, b.hardDefense, 1, 1, "Attacker lost ", " armour.",
              {b.attackerFront[4], std::nullopt, nullptr});
}

}  // namespace

void doEngagementLosses(Battle& b) {
  b.line("COMBAT ROUND " + numberText(b.round) + " RESULT:");
  const int32_t defTheater = game.UnitTheater[b.defender];
  if (b.combatKind < 4) {
    if (defTheater == kLand) bombardLandUnit(b);
    if (defTheater == kNaval) bombardShipsOrAircraft(b, true);
    if (defTheater == kAir) bombardShipsOrAircraft(b, false);
  } else if (b.combatKind < 7 && defTheater == kLand) {
    landCombat(b);
  }
}
