// What a strike mission does to its target once it came through the air
// defence: strategic bombing damages the town, interdiction hits the target
// formation.

#include <algorithm>

#include "combat/air_operation_state.h"
#include "combat/battle_losses.h"
#include "combat/battle_state.h"
#include "combat/cargo_overflow.h"
#include "combat/loss_bookkeeping.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/remove_hq.h"
#include "state/reports.h"
#include "state/unit_slots.h"

namespace {

// Entrenchment levels read from the hex are held to this maximum before their modifier is looked
// up.
constexpr int kMaxEntrenchLevel = 3;

double percentOf(double strength, int32_t percent) { return floorToInt(strength * percent / 100); }

int32_t hitPoints(int32_t type) { return typeAttr(type, Attr::HitPoints); }

// A land formation: each class present takes the strike by its weight.
void strikeLandTarget(const AirOperation& op, double soft, double hard) {
  const int32_t t = op.target;
  int32_t weight = 0;
  // Each class present adds its weight. Infantry weighs 1 and every other class weighs 3.
  if (game.UnitMobQty[t] > 0) weight += 3;
  if (game.UnitInfQty[t] > 0) weight += 1;
  if (game.UnitArtQty[t] > 0) weight += 3;
  if (game.UnitArmQty[t] > 0) weight += 3;
  // Multiplying by the total weight and then taking row.weight/weight lets each class face the
  // strike times its own weight. Example: soft 10 against infantry and artillery gives a weight of
  // 4 and a total of 40; infantry gets 10 and artillery 30.
  soft *= weight;
  hard *= weight;

  struct ClassRow {
    int slot;
    bool hardStrength;
    int weight;
    const char* noun;
  };
  static constexpr ClassRow rows[] = {
      {1, false, 1, " infantry."}, {2, false, 3, " trucks."}, {3, false, 3, " artillery."}, {4, true, 3, " armour."}};
  for (const ClassRow& row : rows) {
    const TroopSlot troops = troopSlot(t, row.slot);
    if (!troops || *troops.qty <= 0) continue;
    int32_t& qty = *troops.qty;
    const int32_t type = *troops.type;
    double hp = hitPoints(type);
    // Infantry counts double hit points, and artillery adds its AA capacity, so both lose fewer
    // troops for the same strength.
    if (row.slot == 1) hp = 2.0 * hitPoints(type);
    if (row.slot == 3) hp = static_cast<double>(hitPoints(type)) + typeAttr(type, Attr::AntiAirCap);
    // A type with no hit points (editor data) counts as one, never as a divisor of 0.
    hp = std::max(hp, 1.0);
    const double strength = row.hardStrength ? hard : soft;
    const double q = (strength * (static_cast<double>(row.weight) / weight)) / hp;
    int32_t loss = floorToInt(q);
    // A fractional loss below one becomes a single loss with a probability equal to q.
    if (loss == 0) {
      const double r = rnd();
      if (static_cast<float>(q) > static_cast<float>(r)) loss = 1;
    }
    const int32_t before = qty;
    // Infantry loses at most a third of its troops, floored, in one strike. With 3 or fewer
    // infantry the cap is 0, so none are lost.
    if (row.slot == 1 && loss > before * 0.33) loss = floorToInt(before * 0.33);
    doLossExperience(t, op.wing, kLossAirStrike, row.slot, loss);
    // The report gives the actual drop in quantity after doLossExperience, not the loss computed
    // here.
    if (qty < 0) qty = 0;
    op.line("Defender lost " + numberText(static_cast<int64_t>(before) - qty) + row.noun);
  }
}

void strikeFleet(const AirOperation& op, double naval) {
  const int32_t t = op.target;
  // Occupied slots share the strike evenly. doCargoOverflow still runs when nothing was hit.
  int32_t share = 0;
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotQty(t, s) > 0) ++share;
  if (share > 0) {
    const char* nouns[] = {"", " warships.", " cargoships.", " carriers.", " subs."};
    for (int s = 1; s <= kTroopSlots; ++s) {
      ClassLossOptions options;
      // A divider of 0 (editor data) means the submarines cannot dive.
      if (s == 4 && engineVar(Ev::SubDiveDivider) > 0) {
        options.evasionLine = "Defending subs dive quick enough...";
        options.evasionDivisor = engineVar(Ev::SubDiveDivider);
      }
      doClassLoss(op.out(), t, op.wing, kLossAirStrike, s, naval, share, 1, "Defender lost ", nouns[s], options);
    }
  }
  // Cargo overflow is checked after the fleet's losses.
  doCargoOverflow(t);
}

// Only slots 1 to 3 (fighters, transporters, bombers) of a wing on the ground are struck, with
// soft strength alone.
void strikeGroundedWing(const AirOperation& op, double soft) {
  const int32_t t = op.target;
  int32_t share = 0;
  for (int s = 1; s <= 3; ++s)
    if (slotQty(t, s) > 0) ++share;
  if (share <= 0) return;
  const char* nouns[] = {"", " fighters.", " transporters.", " bombers."};
  for (int s = 1; s <= 3; ++s)
    doClassLoss(op.out(), t, op.wing, kLossAirStrike, s, soft, share, 1, "Defender lost ", nouns[s]);
}

}  // namespace

void doStrategicBombing(AirOperation& op) {
  const int32_t wing = op.wing;
  const int32_t sx = game.SelX;
  const int32_t sy = game.SelY;
  double strength = 0;
  // Only the bomber slot (3) bombs. A wing without bombers still goes through the steps below,
  // with strength 0.
  if (game.UnitArtQty[wing] > 0) strength = slotValue(wing, 3, Attr::StrategicBombing);
  strength = percentOf(strength, game.UnitReadiness[wing]);
  strength = percentOf(strength, game.UnitXP[wing]);

  const int32_t population = isMapHex(sx, sy) ? game.HexPopulation[sx][sy] : 0;
  // A town without people (an editor's urban hex) has nothing to damage.
  const double cap = population > 0 ? floorToInt(population * 0.5) : 0.0;
  // Damage to a town is capped at half its population. Example: population 40 caps a strength of
  // 30 at 20.
  if (strength > cap) strength = cap;

  int32_t oldDamage = 0;
  int32_t newDamage = 0;
  if (isMapHex(sx, sy)) {
    oldDamage = game.HexDamage[sx][sy];
    newDamage = oldDamage;
    // Damage rises by strength as a percentage of the population, rounded half to even, and is
    // capped at 100. Example: 20 on a population of 40 adds 50, so an old damage of 70 ends at 100
    // and the report shows 30.
    if (population > 0) newDamage = roundHalfEven(oldDamage + strength * 100 / population);
    newDamage = std::min(newDamage, 100);
    game.HexDamage[sx][sy] = static_cast<int16_t>(newDamage);
  }
  op.sound(Sound::AttackBomber);
  op.report->addtolist("Strategic bombardment caused " + numberText(newDamage - oldDamage) + "% dammage.", 1000);
  // Experience gains 5 only while it is below 75, so a bombing alone lifts it no higher than 79.
  if (game.UnitXP[wing] < 75) game.UnitXP[wing] += 5;
}

void doInterdictionStrike(AirOperation& op) {
  const int32_t wing = op.wing;
  const int32_t t = op.target;
  const int32_t sx = game.SelX;
  const int32_t sy = game.SelY;
  if (!isMapHex(sx, sy)) return;
  addReport(game.HexOwner[sx][sy], 0, kReportMapMarker, "", static_cast<int16_t>(sx), static_cast<int16_t>(sy), 8);

  const int32_t theater = game.UnitTheater[t];
  double soft = 0;
  double hard = 0;
  // Against a fleet only naval interdiction counts, and hard strength stays 0.
  if (theater == kNaval) {
    soft = slotValue(wing, 1, Attr::NavalInterdict) + slotValue(wing, 3, Attr::NavalInterdict);
  } else {
    soft = slotValue(wing, 1, Attr::SoftAttack) + slotValue(wing, 3, Attr::SoftAttack);
    hard = slotValue(wing, 1, Attr::HardAttack) + slotValue(wing, 3, Attr::HardAttack);
  }
  soft = percentOf(soft, game.UnitReadiness[wing]);
  hard = percentOf(hard, game.UnitReadiness[wing]);
  soft = percentOf(soft, game.UnitXP[wing]);
  hard = percentOf(hard, game.UnitXP[wing]);

  // Forest and urban hexes halve both strengths after readiness and experience.
  const int32_t landscape = game.HexLandscape[sx][sy];
  if (landscape == kForest || landscape == kUrban) {
    soft = floorToInt(soft * 0.5);
    hard = floorToInt(hard * 0.5);
    op.line("Landscape gives defenders 50% extra protection.");
  }

  int32_t protection = 100;
  for (int side = 1; side <= 6; ++side) {
    // Levels come from files; only 1..3 name a modifier.
    const int32_t level = std::min(game.HexEntrench[sx][sy][side], kMaxEntrenchLevel);
    // Only the strongest entrenchment on any of the six sides counts, meaning the smallest attack
    // modifier. Example: a lowest modifier of 70 cuts the strengths to 70% and reports 30%
    // protection.
    if (level > 0 && entrenchmentAttackMod(level) < protection) protection = entrenchmentAttackMod(level);
  }
  if (protection < 100) {
    soft = std::max(0, floorToInt(soft * (protection / 100.0)));
    hard = std::max(0, floorToInt(hard * (protection / 100.0)));
    op.line("Fortifications give defender " + plainNumberText(100 - int64_t{protection}) + "% protection.");
  }
  op.sound(Sound::AttackBomber);

  // The marker, the report lines and the sound come even when no unit was struck.
  if (t == 0) return;
  if (theater == kLand) strikeLandTarget(op, soft, hard);
  if (theater == kNaval) strikeFleet(op, soft);
  if (theater == kAir) strikeGroundedWing(op, soft);

  bool gone = true;
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotQty(t, s) >= 1) gone = false;
  // A strategic headquarters stays, even without troops; an interceptor that
  // already fell is not removed twice.
  if (!gone || game.UnitSHQSlot[t] > 0 || game.UnitRegime[t] == 0) return;
  // The unit record is freed here by hand, with its cargo lost, instead of through releaseUnit. A
  // strategic headquarters has already returned above.
  if (game.UnitIsTHQ[t] > 0) removeTHQ(t);
  loseCargo(t);
  game.UnitRegime[t] = 0;
  const auto owner = game.HexOwner[sx][sy];
  addReport(owner, t, kReportLostFormation, "", static_cast<int16_t>(sx), static_cast<int16_t>(sy), 0);
  addReport(owner, 0, kReportMapMarker, "", static_cast<int16_t>(sx), static_cast<int16_t>(sy), 9);
  takeOutOfStack(sx, sy, t);
}
