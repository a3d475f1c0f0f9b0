/*
 * Runs one air mission against the selected hex. doInterdict checks the order slot, finds the
 * flying wing (a fleet's air cargo if it carries one), resets the battle loss tallies and fills
 * the AirOperation that every stage reads. Interception comes first, then anti-aircraft fire, then
 * the bombing or the interdiction strike, so each stage hits what the one before left. Losses go
 * through doClassLoss as a strength divided by a share. A wing or interceptor left with no troops
 * is freed with releaseUnit and taken out of its stack, or out of its carrier's cargo.
 */
#include "combat/air_operations.h"

#include <algorithm>
#include <limits>

#include "combat/air_operation_state.h"
#include "combat/battle_losses.h"
#include "combat/battle_movement.h"
#include "combat/battle_state.h"
#include "combat/loss_bookkeeping.h"
#include "platform/numbers.h"
#include "state/engine_vars.h"
#include "state/hex_geometry.h"
#include "state/remove_hq.h"
#include "state/reports.h"
#include "state/unit_slots.h"

namespace {

// Every round is fought even after the interceptor has been removed. It then fires with strength 0
// and takes no more losses.
constexpr int kDogfightRounds = 3;
constexpr int kAntiAirBox = 3;  // the gathering never looks farther than 3 columns or rows

// The unit that flies from a stack slot: the slot's own unit, or the air
// wing aboard it when it is a fleet.
int32_t flyingUnit(int32_t u) {
  if (!isUnit(u)) return 0;
  if (game.UnitTheater[u] == kNaval) {
    const int32_t cargo = game.UnitCargo[u];
    if (isUnit(cargo) && game.UnitTheater[cargo] == kAir) return cargo;
  }
  return u;
}

// Int(strength x percent / 100) of a readiness or experience step.
double percentOf(double strength, int32_t percent) { return floorToInt(strength * percent / 100); }

// Counts the wing's classes that hold troops, then takes one off for each mission rule below. The
// result divides the interceptor's strength in doClassLoss. Example: fighters and bombers with no
// MobType, on interdiction, start at 2, and the InfQty-with-ArtType strike rule brings it to 1.
// The result can be 0 or less, and then the wing takes no loss that round.
int32_t wingShare(int32_t wing) {
  const bool strike = game.OrderInterdict > 0 || game.OrderStratBomb > 0;
  const bool transport = game.OrderAirSupply > 0 || game.OrderAirlift > 0;
  int32_t share = 0;
  if (game.UnitMobQty[wing] > 0) ++share;
  if (game.UnitInfQty[wing] > 0) ++share;
  if (game.UnitArtQty[wing] > 0) ++share;
  if (game.UnitMobType[wing] > 0 && strike) --share;
  if (game.UnitArtQty[wing] > 0 && transport) --share;
  if (game.UnitInfQty[wing] > 0 && transport && game.UnitMobType[wing] > 0) --share;
  if (game.UnitInfQty[wing] > 0 && strike && game.UnitArtType[wing] > 0) --share;
  return share;
}

// Removes an interceptor that has no troops left: from its carrier's cargo
// without a word, or from its stack with the two reports to the hex's owner.
void removeInterceptor(int32_t x, int32_t y, int32_t carrierOrSelf, int32_t interceptor) {
  // Officer and headquarters links go before the unit leaves its carrier or stack, so nothing
  // points at the freed record.
  releaseUnit(interceptor);
  game.UnitOfficer[interceptor] = 0;
  if (carrierOrSelf != interceptor) {
    game.UnitCargo[carrierOrSelf] = 0;
    return;
  }
  const auto owner = game.HexOwner[x][y];
  addReport(owner, interceptor, kReportLostFormation, "", static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
  addReport(owner, 0, kReportMapMarker, "", static_cast<int16_t>(x), static_cast<int16_t>(y), 9);
  takeOutOfStack(x, y, interceptor);
}

void dogfight(AirOperation& op, int32_t x, int32_t y, int32_t h, int32_t interceptor) {
  const int32_t wing = op.wing;
  bool removed = false;
  op.line("Attack intercepted by " + game.UnitName[interceptor]);
  for (int round = 1; round <= kDogfightRounds; ++round) {
    // Both strengths are read before either side's losses in this round, so each side fires with
    // what it had when the round began.
    double interceptorStrength = removed ? 0.0 : slotValue(interceptor, 1, Attr::Dogfight);
    double wingStrength = game.UnitInfType[wing] > 0 ? slotValue(wing, 1, Attr::Dogfight) : 0.0;
    // Readiness and then experience scale each strength, and each step is floored. Example: 37 at
    // 90% readiness gives 33, then 80% experience gives 26.
    wingStrength = percentOf(wingStrength, game.UnitReadiness[wing]);
    interceptorStrength = percentOf(interceptorStrength, game.UnitReadiness[interceptor]);
    wingStrength = percentOf(wingStrength, game.UnitXP[wing]);
    interceptorStrength = percentOf(interceptorStrength, game.UnitXP[interceptor]);

    // Recounted every round, because the wing's losses in an earlier round can empty a class.
    const int32_t share = wingShare(wing);
    if (share > 0) {
      const FightReport out = op.out();
      if (game.UnitInfQty[wing] > 0)
        doClassLoss(out, wing, interceptor, kLossDogfight, 1, interceptorStrength, share, 1, "Attacker lost ",
                    " fighters due to Intercept.");
      // Transporters and bombers are hit only once the wing has no fighters left, and only on the
      // matching missions.
      if (game.UnitInfQty[wing] == 0 && game.UnitMobQty[wing] > 0 && (game.OrderAirSupply == 1 || game.OrderAirlift == 1))
        doClassLoss(out, wing, interceptor, kLossDogfight, 2, interceptorStrength, share, 1, "Attacker lost ",
                    " transporters due to Intercept");
      if (game.UnitInfQty[wing] == 0 && game.UnitArtQty[wing] > 0 && (game.OrderStratBomb == 1 || game.OrderInterdict == 1))
        doClassLoss(out, wing, interceptor, kLossDogfight, 3, interceptorStrength, share, 1, "Attacker lost ",
                    " bombers due to Intercept.");
    }
    if (!removed && game.UnitInfQty[interceptor] > 0)
      doClassLoss(op.out(), interceptor, wing, kLossDogfight, 1, wingStrength, 1, 1, "Defender (interceptor) lost ",
                  " fighters.");
    // The interceptor is checked only after both sides' losses in the round, and at most once,
    // because `removed` then stays true.
    if (!removed) {
      bool gone = true;
      for (int s = 1; s <= kTroopSlots; ++s)
        if (slotQty(interceptor, s) >= 1) gone = false;
      if (gone) {
        removeInterceptor(x, y, h, interceptor);
        removed = true;
      }
    }
    if (op.showBattle == 1) {
      op.sound(Sound::AttackFighter);
      // A pause between rounds that is shown only while the fight is watched.
      op.report->addtolist(" ", 500);
    }
  }
}

}  // namespace

void AirOperation::sound(Sound s) const {
  if (showBattle == 1 && game.SoundOff == 0) report->playSound(s);
}

void releaseUnit(int32_t unit) {
  if (!isUnit(unit)) return;
  // The headquarters leave their command lists before the regime is cleared.
  if (game.UnitIsTHQ[unit] > 0) removeTHQ(unit);
  if (game.UnitSHQSlot[unit] > 0) removeSHQ(unit);
  game.UnitRegime[unit] = 0;
}

void doInterception(AirOperation& op) {
  const int32_t cur = game.CurrentRegime;
  const int32_t sx = game.SelX;
  const int32_t sy = game.SelY;
  const int32_t width = std::min(game.MapWidth, kMaxMap);
  const int32_t height = std::min(game.MapHeight, kMaxMap);
  // The whole map is scanned, not only the hexes within range. The distance test below does the
  // limiting.
  for (int32_t x = 1; x <= width; ++x) {
    for (int32_t y = 1; y <= height; ++y) {
      for (int32_t slot = 1; slot <= kStackSlots; ++slot) {
        const int32_t h = game.HexUnit[x][y][slot];
        if (!isUnit(h)) continue;
        const int32_t regime = game.UnitRegime[h];
        if (!isRegime(regime) || !isRegime(cur) || regime == cur) continue;
        // Only a relation value of 0 between the current regime and the unit's regime lets that
        // unit intercept.
        if (game.RegimeRelation[cur][regime] != 0) continue;
        const int32_t candidate = flyingUnit(h);
        // A fleet counts by its air cargo. Only a wing with fighters (InfQty above 0) and enough
        // readiness can intercept.
        if (game.UnitTheater[candidate] != kAir || game.UnitInfQty[candidate] <= 0) continue;
        if (game.UnitReadiness[candidate] <= engineVar(Ev::MinReadinessToIntercept)) continue;
        if (calcHexDistance(x, y, sx, sy) > engineVar(Ev::InterdictionRange)) continue;
        // Every qualifying interceptor fights in scan order, so the wing can meet several, and its
        // losses carry from one fight to the next.
        dogfight(op, x, y, h, candidate);
      }
    }
  }
}

void doAntiAircraftFire(AirOperation& op) {
  const int32_t cur = game.CurrentRegime;
  const int32_t sx = game.SelX;
  const int32_t sy = game.SelY;
  const int32_t targetNow = isMapHex(sx, sy) && game.SelSlot >= 1 && game.SelSlot <= kStackSlots
                                ? game.HexUnit[sx][sy][game.SelSlot]
                                : 0;
  const int32_t targetRegime = isUnit(targetNow) ? game.UnitRegime[targetNow] : 0;
  const int32_t hexOwner = isMapHex(sx, sy) ? game.HexOwner[sx][sy] : 0;

  int64_t points = 0;
  // The range test is applied inside a fixed box of three columns and rows on each side.
  for (int32_t ax = sx - kAntiAirBox; ax <= sx + kAntiAirBox; ++ax) {
    for (int32_t ay = sy - kAntiAirBox; ay <= sy + kAntiAirBox; ++ay) {
      if (!onMap(ax, ay) || calcHexDistance(ax, ay, sx, sy) > engineVar(Ev::AntiAirRange)) continue;
      for (int slot = 1; slot <= kStackSlots; ++slot) {
        const int32_t w = game.HexUnit[ax][ay][slot];
        if (!isUnit(w)) continue;
        const int32_t r = game.UnitRegime[w];
        // The guns of the target's regime or of the hex owner count, but never those of the regime
        // whose turn it is.
        if ((r != targetRegime && r != hexOwner) || r == cur) continue;
        for (int s = 1; s <= kTroopSlots; ++s)
          if (slotType(w, s) > 0)
            points = saturatingAdd(points, static_cast<int64_t>(slotValue(w, s, Attr::AntiAirCap)));
      }
    }
  }
  // The sum saturates in 64 bits and is then held to the int32 range before it is reported and
  // used as the hit strength.
  points = std::clamp<int64_t>(points, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());

  // With no unit in the target slot, the hex owner stands as the defending regime.
  const int32_t aaRegime = targetRegime != 0 ? targetRegime : hexOwner;
  op.line("Defender has " + numberText(points) + " AA pts gathered in and around hex.");
  if (points > 0 && op.showBattle == 1) {
    op.sound(Sound::AttackArtillery);
    op.report->addtolist(" ", 1000);
  }

  const int32_t wing = op.wing;
  int32_t share = 0;
  // The share counts troop slots 1, 3 and 4 that hold a type. It differs from wingShare, which
  // counts by quantities and mission.
  for (int s : {1, 3, 4})
    if (slotType(wing, s) > 0) ++share;
  if (share <= 0) return;
  const double hits = static_cast<double>(points);
  // The opponent is given as 10000 plus the defending regime instead of a unit number.
  const int32_t opponent = 10000 + aaRegime;
  doClassLoss(op.out(), wing, opponent, kLossFire, 1, hits, share, 1, "Attacker lost ", " fighters due to AA.");
  // Transporters are exposed to AA only on missions other than interdiction and strategic bombing.
  if (game.OrderInterdict == 0 && game.OrderStratBomb == 0)
    doClassLoss(op.out(), wing, opponent, kLossFire, 2, hits, share, 1, "Attacker lost ", " transporters due to AA");
  doClassLoss(op.out(), wing, opponent, kLossFire, 3, hits, share, 1, "Attacker lost ", " bombers due to AA.");
}

void doInterdict(BattleReport& report) {
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  const int32_t os = game.OrderHexSlot;
  if (!isMapHex(ox, oy) || os < 1 || os > kStackSlots) return;
  const int32_t orderingUnit = game.HexUnit[ox][oy][os];
  const int32_t wing = flyingUnit(orderingUnit);
  // The callers never send an empty slot; nothing flies from one.
  if (!isUnit(wing)) return;

  // The loss tallies start at zero here, and doLossSummary reports them at the end.
  game.BattleAttackerLosses.fill(0);
  game.BattleDefenderLosses.fill(0);

  AirOperation op;
  op.report = &report;
  op.showBattle = fightShown() ? 1 : 0;
  // A pace of 200 is used while the fight is watched, and 0 when it is not.
  op.pace = op.showBattle == 1 ? 200 : 0;
  op.wing = wing;
  const bool targetSlotValid = isMapHex(game.SelX, game.SelY) && game.SelSlot >= 1 && game.SelSlot <= kStackSlots;
  // The target is fixed here, so every stage strikes the unit that stood in the slot at the start,
  // whatever happens to the stacks during the operation.
  op.target = targetSlotValid ? game.HexUnit[game.SelX][game.SelY][game.SelSlot] : 0;
  if (!isUnit(op.target)) op.target = 0;

  report.open(op.showBattle == 1);
  if (game.OrderInterdict == 1) op.line("Interdict");
  if (game.OrderStratBomb == 1) op.line("Strategic Bombing");
  if (game.OrderAirSupply == 1) op.line("AirSupply");
  if (game.OrderAirlift == 1) op.line("AirLift/Drop");

  if (game.OrderInterdict == 1 || game.OrderStratBomb == 1) {
    // Battle movement is paid only by strike missions, not by air supply or airlift.
    payBattleMovement(wing);
  }

  doInterception(op);
  doAntiAircraftFire(op);
  if (game.OrderStratBomb == 1) doStrategicBombing(op);
  if (game.OrderInterdict == 1) doInterdictionStrike(op);

  bool wingGone = true;
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotQty(wing, s) >= 1) wingGone = false;
  if (wingGone) {
    releaseUnit(wing);
    // No report for a lost wing. A carrier keeps its slot and only loses its cargo.
    bool wasCargo = false;
    // Only the order hex's stack is searched for the carrier. The wing is taken out of the stack
    // only if no unit there held it as cargo.
    for (int s = 1; s <= kStackSlots; ++s) {
      const int32_t u = game.HexUnit[ox][oy][s];
      if (isUnit(u) && u != wing && game.UnitCargo[u] == wing) {
        game.UnitCargo[u] = 0;
        wasCargo = true;
      }
    }
    if (!wasCargo) takeOutOfStack(ox, oy, wing);
  }

  doLossSummary(report);
  report.close(op.showBattle == 1, false);
}
