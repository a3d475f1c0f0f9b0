/*
 * doLossExperience takes the lost troops out of one slot and books them as attacker or defender
 * losses of the fight and as regime losses or kills. It then turns the loss into readiness lost
 * and experience gained on both sides, and may give a fame point to the opponent's officer chain.
 * Four raw effects come from the lost value l and the square roots of both sides' production
 * values: a is the loser's experience, bEffect the opponent's experience, c the loser's readiness
 * loss and d the opponent's readiness loss. Engine variables scale them by theater and kind of
 * combat, and toPoints turns them into whole points.
 */
#include "combat/loss_bookkeeping.h"

#include <optional>

#include <cmath>

#include "combat/battle_state.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/engine_vars.h"

namespace {

// Production value of the unit's troops, 64 bits wide: cost x quantity can
// pass 32 bits in a scenario.
double productionValue(int32_t unit) {
  int64_t w = 0;
  for (int s = 1; s <= kTroopSlots; ++s) {
    const int32_t type = slotType(unit, s);
    const int32_t qty = slotQty(unit, s);
    if (qty > 0 && isType(type)) w = saturatingAdd(w, static_cast<int64_t>(game.TypeCost[type]) * qty);
  }
  return static_cast<double>(w);
}

// Engine variables m1..m4 for the losing unit's theater and the kind of
// combat; 0 when the pair has none.
// The first of the four modifiers of a loss; nullopt where none applies.
std::optional<Ev> modifierBase(int32_t theater, int32_t lossKind) {
  // battleLossModifier reads this base at offsets 0 to 3. A pair not listed here, such as a land
  // unit in a sea battle or a dogfight, gets no scaling.
  if (theater == kLand) {
    if (lossKind == kLossAirStrike) return Ev::LandInterdictedDefenderReadinessLoss;
    if (lossKind == kLossLandCombat) return Ev::LandBattleDefenderReadinessLoss;
    if (lossKind == kLossFire) return Ev::LandVsArtilleryDefenderReadinessLoss;
  } else if (theater == kNaval) {
    if (lossKind == kLossAirStrike) return Ev::SeaInterdictedDefenderReadinessLoss;
    if (lossKind == kLossLandCombat) return Ev::SeaInHarbourDefenderReadinessLoss;
    if (lossKind == kLossSeaBattle) return Ev::SeaBattleDefenderReadinessLoss;
    if (lossKind == kLossFire) return Ev::SeaVsArtilleryDefenderReadinessLoss;
  } else if (theater == kAir) {
    if (lossKind == kLossAirStrike) return Ev::AirInterdictedOnLandDefenderReadinessLoss;
    if (lossKind == kLossDogfight) return Ev::DogfightDefenderReadinessLoss;
    if (lossKind == kLossLandCombat) return Ev::AirAttackedOnLandDefenderReadinessLoss;
    if (lossKind == kLossFire) return Ev::AirVsArtilleryDefenderReadinessLoss;
  }
  return std::nullopt;
}

double toPoints(double hundredths) {
  // Below 100 the value is a chance in hundredths: 40 gives one point when rnd() * 100 falls below
  // 40. From 100 up it is floored, so 250 gives 2.
  if (hundredths < 100) return rnd() * 100 < hundredths ? 1 : 0;
  return floorToInt(hundredths / 100);
}

int32_t experienceGain(int32_t xp, double gain) {
  // Gain is full below 75, scaled by engine percentages from 75 to 149, and nothing from 150 on.
  // The callers also cap XP at 150.
  if (xp < 75) return floorToInt(gain);
  if (xp < 100) return floorToInt(gain * (engineVar(Ev::XpGainModXp75To100) / 100.0));
  if (xp < 150) return floorToInt(gain * (engineVar(Ev::XpGainModXp101To150) / 100.0));
  return 0;
}

// Units already low on readiness lose it at engine-scaled rates, and the result never drops below
// 10. For example, a loss of 85 from 80 gives -5, which is raised to 10.
int32_t readinessAfter(int32_t r, double loss) {
  if (r < 30) {
    r = floorToInt(r - loss * (engineVar(Ev::ReadinessLossModBelow30) / 100.0));
  } else if (r < 60) {
    r = floorToInt(r - loss * (engineVar(Ev::ReadinessLossMod30To60) / 100.0));
  } else {
    r = floorToInt(r - loss);
  }
  return r < 10 ? 10 : r;
}

}  // namespace

void doLossExperience(int32_t unit, int32_t opponent, int32_t lossKind, int32_t slot, int32_t lostQty) {
  const TroopSlot troops = troopSlot(unit, slot);
  if (!troops) return;
  const bool formation = opponent >= 1 && opponent <= 9999;
  // Only 1..2000 are unit records; a number beyond them reads as nobody.
  const bool opponentUnit = isUnit(opponent);

  // w1 and w2 are the production values of the loser and the opponent, and wa is the value of the
  // opponent's artillery. All three stay 0 without an opponent unit.
  double w1 = 0, w2 = 0, wa = 0;
  if (opponentUnit) {
    w1 = productionValue(unit);
    w2 = productionValue(opponent);
    const int32_t artType = game.UnitArtType[opponent];
    if (game.UnitArtQty[opponent] > 0 && isType(artType))
      wa = static_cast<double>(static_cast<int64_t>(game.TypeCost[artType]) * game.UnitArtQty[opponent]);
  }

  int32_t& qty = *troops.qty;
  // The loss is clamped to the troops present, so a request of 12 from a slot of 8 removes 8.
  if (lostQty > qty) lostQty = qty;
  if (lostQty < 0) lostQty = 0;
  const int32_t type = *troops.type;
  const int32_t cost = isType(type) ? game.TypeCost[type] : 0;
  // l is the production value lost, scaled by a percentage. With cost 5, 10 troops lost and the
  // variable at 100, l is 50.
  const double l = static_cast<double>(static_cast<int64_t>(cost) * lostQty) * (engineVar(Ev::ProductionLossValue) / 100.0);

  // Square roots damp the size gap: production values of 10000 and 100 give a ratio of 10, not
  // 100.
  double v1 = w1 > 0 ? std::sqrt(w1) : w1;
  double v2 = w2 > 0 ? std::sqrt(w2) : w2;

  double a = 0, bEffect = 0, c = 0, d = 0;
  if (opponentUnit) {
    // A side without production counts as 1, and the other side is then capped at 1000. This keeps
    // both ratios finite and at most 1000.
    if (v1 == 0) v1 = 1;
    if (v2 == 0) v2 = 1;
    if (v1 == 1 && v2 > 1000) v2 = 1000;
    if (v2 == 1 && v1 > 1000) v1 = 1000;
    // A scenario may set the divisor to 0: the loss then changes nobody.
    const int32_t ev707 = engineVar(Ev::ExperienceDrainModifier);
    if (ev707 > 0) {
      // The opponent's experience and the loser's readiness loss grow with v1/v2; the loser's
      // experience and the opponent's readiness loss grow with v2/v1. Either readiness loss rises
      // by a third for the side of the current regime. With l 10, equal sides and a divisor of 1,
      // this gives a 400, bEffect 1200, c 2500 and d 500, which become 4, 12, 25 and 5 points.
      a = floorToInt(floorToInt(l * 40 * (v2 / v1)) / static_cast<double>(ev707));
      bEffect = floorToInt(floorToInt(l * 120 * (v1 / v2)) / static_cast<double>(ev707));
      double c0 = l * 250;
      if (game.UnitRegime[unit] == game.CurrentRegime) c0 = c0 * 1.33;
      c = floorToInt(floorToInt(c0 * (v2 / v1)) / static_cast<double>(ev707));
      double d0 = roundHalfEven(l * 50);
      if (game.UnitRegime[opponent] == game.CurrentRegime) d0 = roundHalfEven(d0 * 1.33);
      d = floorToInt(floorToInt(d0 * (v1 / v2)) / static_cast<double>(ev707));
    }
    const int32_t theater = game.UnitTheater[unit];
    if (const std::optional<Ev> m = modifierBase(theater, lossKind)) {
      // The four modifiers are percentages: offset 0 scales c, 1 scales d, 2 scales a and 3 scales
      // bEffect.
      c = c * (battleLossModifier(*m, 0) / 100.0);
      d = roundHalfEven(d * (battleLossModifier(*m, 1) / 100.0));
      a = a * (battleLossModifier(*m, 2) / 100.0);
      bEffect = bEffect * (battleLossModifier(*m, 3) / 100.0);
    }
    if (theater == kLand && lossKind == kLossFire && wa > 0) {
      d = roundHalfEven(d + ((wa / w2) * (engineVar(Ev::ArtilleryReadinessLossPerRound) / 100.0)) * (game.UnitReadiness[opponent] * 100.0));
    }
  }

  qty -= lostQty;

  const int32_t theater = game.UnitTheater[unit];
  // k numbers troop classes four per theater, with land slot 1 as 1, sea slot 2 as 6 and air slot
  // 3 as 11. The fight's tallies start at 0, so they take k - 1.
  const int32_t k = theater * 4 + slot;
  // A theater outside land, sea and air names no troop class to book under.
  const bool bookable = theater >= kLand && theater <= kAir;
  // A loss of the regime whose turn it is counts as an attacker loss and as a kill for the
  // opponent's regime, which is named either as 10000 + r or through the opponent unit. Any other
  // loss counts as a defender loss of the unit's own regime.
  if (bookable && game.UnitRegime[unit] == game.CurrentRegime) {
    addToTally(game.BattleAttackerLosses[k - 1], lostQty);
    if (opponent > 10000) {
      if (isRegimeIndex(opponent - 10000)) addToTally(game.RegimeKills[opponent - 10000][k], lostQty);
    } else if (opponentUnit) {
      if (isRegimeIndex(game.UnitRegime[opponent])) addToTally(game.RegimeKills[game.UnitRegime[opponent]][k], lostQty);
    }
  } else if (bookable) {
    addToTally(game.BattleDefenderLosses[k - 1], lostQty);
    if (isRegimeIndex(game.UnitRegime[unit])) addToTally(game.RegimeLosses[game.UnitRegime[unit]][k], lostQty);
  }

  // A formation number outside the unit table earns and causes nothing here. A regime given as
  // 10000 + r still changes the loser's experience and readiness.
  if (opponent > 0 && (opponentUnit || !formation)) {
    a = toPoints(a);
    bEffect = toPoints(bEffect);
    c = toPoints(c);
    d = toPoints(d);

    if (game.UnitSHQSlot[unit] == 0) addToTally(game.UnitXP[unit], experienceGain(game.UnitXP[unit], a));
    if (opponentUnit && game.UnitSHQSlot[opponent] == 0) {
      addToTally(game.UnitXP[opponent], experienceGain(game.UnitXP[opponent], bEffect));
      if (game.UnitXP[opponent] > 150) game.UnitXP[opponent] = 150;
      game.UnitReadiness[opponent] = readinessAfter(game.UnitReadiness[opponent], d);
    }
    if (game.UnitXP[unit] > 150) game.UnitXP[unit] = 150;
    game.UnitReadiness[unit] = readinessAfter(game.UnitReadiness[unit], c);
  }

  const int32_t ev235 = engineVar(Ev::ProdPointsPerFame);
  bool fame = false;
  // Fame is certain when l exceeds ProdPointsPerFame; otherwise it comes with chance l /
  // ProdPointsPerFame, so l of 30 against 120 gives 25%. It goes only to the opponent's chain.
  if (l > ev235) {
    // A scenario may set the threshold below 0: nothing lost still earns nothing.
    fame = l > 0;
  } else if (ev235 > 0) {
    fame = rnd() < l / ev235;
  }
  if (fame && opponentUnit) doOfficerXP(opponent);
}

void addToTally(int32_t& tally, int64_t amount) { tally = saturateToInt32(saturatingAdd(tally, amount)); }

void doOfficerXP(int32_t unit) {
  if (!isUnit(unit)) return;
  const auto officerOf = [](int32_t u) {
    if (!isUnit(u)) return 0;
    const int32_t o = game.UnitOfficer[u];
    return isOfficer(o) ? o : 0;
  };
  const int32_t o1 = officerOf(unit);
  if (o1 == 0) return;
  const int32_t hq = game.UnitHQ[unit];
  const int32_t o2 = isUnit(hq) ? officerOf(hq) : 0;
  const int32_t o3 = (o2 > 0 && isUnit(hq) && isUnit(game.UnitHQ[hq])) ? officerOf(game.UnitHQ[hq]) : 0;
  // r falls in 1..n. The unit's officer holds 3 shares, its headquarters' officer 2, and the
  // officer above that 1, counted only when the one below is present. With all three present, n is
  // 6, so the unit's own officer gains half the time.
  int32_t n = 3;
  if (o2 > 0) n += 2;
  if (o2 > 0 && o3 > 0) n += 1;
  const int32_t r = floorToInt(n * rnd() + 1);
  int32_t& fame = r <= 3 ? game.OfficerFame[o1] : r <= 5 ? game.OfficerFame[o2] : game.OfficerFame[o3];
  fame = saturateToInt32(saturatingAdd(fame, 1));
}
