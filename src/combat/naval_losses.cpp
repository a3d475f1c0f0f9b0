/*
 * doNavalLosses applies one combat round's hits to a fleet or a grounded air wing, spreading them
 * over the typed troop slots through doClassLoss, and then lets a fleet shed cargo that no longer
 * fits. doObliterationTest acts only on a land attacker and removes it once its troops are gone;
 * in a landing, losing all infantry and armour is enough. A landing attacker leaves the attackers
 * list right here, while any other goes through removeAttackerFromBattle.
 */
#include "combat/battle_losses.h"
#include "combat/battle_state.h"
#include "combat/cargo_overflow.h"
#include "combat/loss_bookkeeping.h"
#include "platform/numbers.h"
#include "state/remove_hq.h"

namespace {

const char* const kSeaNouns[] = {"", " warships.", " cargoships.", " carriers.", " subs."};
const char* const kAirNouns[] = {"", " fighters.", " transporters.", " bombers."};

// The count of typed slots is the share that divides the hits, so a fleet of warships and subs
// splits them in two.
int32_t typedSlots(int32_t unit) {
  int32_t share = 0;
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotType(unit, s) > 0) ++share;
  return share;
}

void fleetLosses(const Battle& b, int32_t unit, int32_t opponent, double hits, int32_t lossKind,
                 const std::string& prefix, const char* evasionLine) {
  const int32_t share = typedSlots(unit);
  if (share > 0) {
    for (int s = 1; s <= kTroopSlots; ++s) {
      ClassLossOptions options;
      if (s == 4) options.evasionLine = evasionLine;
      doClassLoss(b.out(), unit, opponent, lossKind, s, hits, share, 1, prefix, kSeaNouns[s], options);
    }
  }
  // Ships lost may leave less room for cargo, so overflow is checked after every fleet loss, even
  // one with no typed slot.
  doCargoOverflow(unit);
}

}  // namespace

void doNavalLosses(Battle& b) {
  const int32_t a = b.attacker;
  const int32_t d = b.defender;
  b.line("COMBAT ROUND " + numberText(b.round) + " RESULT:");
  const int32_t defTheater = game.UnitTheater[d];
  // Combat kinds 4 to 6 hit a defending fleet or air wing with the attacker's soft attack. Kind 7
  // is a sea battle, where the attacking fleet also takes the defender's soft defense.
  if (b.combatKind >= 4 && b.combatKind <= 6 && defTheater == kNaval) {
    fleetLosses(b, d, a, b.softAttack, kLossLandCombat, "Defender lost ", nullptr);
  } else if (b.combatKind >= 4 && b.combatKind <= 6 && defTheater == kAir) {
    // Rockets take a share of the hits but are never lost on the ground.
    const int32_t share = typedSlots(d);
    if (share > 0) {
      for (int s = 1; s <= 3; ++s)
        doClassLoss(b.out(), d, a, kLossLandCombat, s, b.softAttack, share, 1, "Defender lost ", kAirNouns[s]);
    }
  } else if (b.combatKind == 7) {
    if (defTheater == kNaval)
      fleetLosses(b, d, a, b.softAttack, kLossSeaBattle, "Defender lost ", "Defending subs evade attacks...");
    if (game.UnitTheater[a] == kNaval)
      fleetLosses(b, a, d, b.softDefense, kLossSeaBattle, "Attacker lost ", "Attacking subs evade defensive attacks...");
  }
}

void doObliterationTest(Battle& b) {
  const int32_t a = b.attacker;
  if (game.UnitTheater[a] != kLand) return;
  const bool landing = game.OrderUnload == 1;
  const bool obliterated = allTroopsGone(a) || (landing && game.UnitInfQty[a] == 0 && game.UnitArmQty[a] == 0);
  if (!obliterated) return;
  b.attackerObliterated = true;

  if (game.UnitArtQty[a] > 0) doLossExperience(a, b.defender, kLossFire, 3, game.UnitArtQty[a]);
  if (game.UnitMobQty[a] > 0) doLossExperience(a, b.defender, kLossFire, 2, game.UnitMobQty[a]);
  b.line(game.UnitName[a] + " is obliterated.");
  // A headquarters leaves its command list while its record still names the
  // regime, so that nobody keeps answering to a freed record.
  if (game.UnitIsTHQ[a] > 0) removeTHQ(a);
  if (game.UnitSHQSlot[a] > 0) removeSHQ(a);
  // A landing attacker stands in the attackers list in place of a stack slot. It leaves by
  // lowering the count and setting attackerLeftList.
  if (landing) {
    game.UnitRegime[a] = 0;
    --game.AttackerCount;
    b.attackerLeftList = true;
    return;
  }
  removeAttackerFromBattle(b);
}
