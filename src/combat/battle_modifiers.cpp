/*
 * Scales the current engagement's four strengths, first by readiness, experience, leadership,
 * disruption and land type, then by river crossings, multi-prong and defensive-line bonuses and
 * entrenchment. For kinds above 3 it writes the modifiers to the report. The river and
 * entrenchment tests go through facesAttacker, which leaves its neighbour in game.NeighbourHex.
 * listingNumber formats the numbers of that listing.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "combat/battle_state.h"
#include "combat/command_chain.h"
#include "platform/numbers.h"
#include "state/engine_vars.h"
#include "state/hex_geometry.h"

namespace {

// Entrenchment levels come from files; only 1..3 name a modifier.
int32_t entrenchModifier(int32_t level) { return entrenchmentAttackMod(std::clamp(level, 0, 3)); }

// Puts the neighbour on the given side into game.NeighbourHex and tells whether it is the current
// attacker's list hex. An x of 0 marks a side with no neighbour.
bool facesAttacker(const Battle& b, int32_t side) {
  game.NeighbourHex = getHexNeighbour(game.OrderHexX, game.OrderHexY, side);
  const int32_t i = b.attackerIndex;
  return game.NeighbourHex.x != 0 && game.NeighbourHex.x == game.AttackerX[i] &&
         game.NeighbourHex.y == game.AttackerY[i];
}

std::string pct(double value) { return listingNumber(value) + "%"; }

}  // namespace

// %.15g keeps up to 15 significant digits with no padding: 0.25 becomes ".25", -0.5 becomes "-.5"
// and a negative zero becomes "0".
std::string listingNumber(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string text(buf);
  if (text == "-0") return "0";
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

void doBattleModifiers(Battle& b) {
  const int32_t a = b.attacker;
  const int32_t d = b.defender;
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  const double ra = game.UnitReadiness[a];
  const double xa = game.UnitXP[a];
  const double rd = game.UnitReadiness[d];
  const double xd = game.UnitXP[d];
  const double la = calcLeadershipMod(a);
  const double da = calcDisruptionMod(a);
  const double ld = calcLeadershipMod(d);
  const double dd = calcDisruptionMod(d);

  // Each factor is applied and floored in turn, so the rounding adds up: soft attack 57 at
  // readiness 90 gives 51, then experience 110 gives 56. The land hard mod is applied without
  // flooring.
  b.softAttack = floorToInt(b.softAttack * ra / 100);
  b.hardAttack = floorToInt(b.hardAttack * ra / 100);
  b.softAttack = floorToInt(b.softAttack * xa / 100);
  b.hardAttack = floorToInt(b.hardAttack * xa / 100);
  b.softAttack = floorToInt(b.softAttack * la);
  b.hardAttack = floorToInt(b.hardAttack * la);
  b.softAttack = floorToInt(b.softAttack * da);
  b.hardAttack = floorToInt(b.hardAttack * da);
  b.hardAttack = b.hardAttack * b.landHardAttackMod;

  // The defender's order differs: experience comes before readiness, and the land soft mod is
  // applied unfloored before leadership and disruption.
  b.softDefense = floorToInt(b.softDefense * xd / 100);
  b.hardDefense = floorToInt(b.hardDefense * xd / 100);
  b.softDefense = floorToInt(b.softDefense * rd / 100);
  b.hardDefense = floorToInt(b.hardDefense * rd / 100);
  b.softDefense = b.softDefense * b.landSoftDefenseMod;
  b.softDefense = floorToInt(b.softDefense * ld);
  b.hardDefense = floorToInt(b.hardDefense * ld);
  b.softDefense = floorToInt(b.softDefense * dd);
  b.hardDefense = floorToInt(b.hardDefense * dd);

  // Percentages for the listing, from modifiers a scenario may set anywhere
  // in 32 bits: wide enough for any of them less 100.
  int64_t riverPenaltyPct = 0;
  int32_t tacticalBonusPct = 0;
  int32_t coordinationBonusPct = 0;
  int32_t defLineBonusPct = 0;
  int32_t defCoordinationBonusPct = 0;
  int64_t entrenchPct = 0;

  // Only attacks that are not from distance pay the river mod, and only on a non-sea order hex,
  // for a side that has a river and leads to the attacker.
  for (int32_t k = 1; k <= 6; ++k) {
    if (b.fromDistance != 1 && facesAttacker(b, k) && game.HexLandscape[ox][oy] != kSea && game.HexRiver[ox][oy][k] == 1) {
      riverPenaltyPct = int64_t{engineVar(Ev::RiverAttackMod)} - 100;
      const double factor = engineVar(Ev::RiverAttackMod) / 100.0;
      b.softAttack = b.softAttack * factor;
      b.hardAttack = b.hardAttack * factor;
    }
  }

  // With a bonus of 10, 3 prongs and coordination 2 give 1 + 0.1 * (2 + 1) = 1.3, listed as 20%
  // tactical and 10% coordination.
  if (b.prongs > 1 && b.attackerCoordination > 0) {
    const double e = engineVar(Ev::MultiProngAttackBonus);
    const double factor = 1 + e / 100 * ((b.prongs - 1) + (b.attackerCoordination - 1));
    b.softAttack = floorToInt(b.softAttack * factor);
    tacticalBonusPct = floorToInt(e * (b.prongs - 1));
    coordinationBonusPct = floorToInt(e * (b.attackerCoordination - 1));
    b.hardAttack = floorToInt(b.hardAttack * factor);
  }

  if (b.defenderLine > 1 && b.defenderCoordination > 0) {
    const double e = engineVar(Ev::MultiProngAttackBonus);
    const double factor = 1 + e / 200 * ((b.defenderLine - 1) + (b.defenderCoordination - 1));
    b.softDefense = floorToInt(b.softDefense * factor);
    defLineBonusPct = floorToInt(e / 2 * (b.defenderLine - 1));
    defCoordinationBonusPct = floorToInt(e / 2 * (b.defenderCoordination - 1));
    b.hardDefense = floorToInt(b.hardDefense * factor);
  }

  // A direct attack meets the entrenchment of the sides facing it; a modifier of 70 cuts both
  // attacks to 70% and lists a -30% penalty.
  if (b.fromDistance != 1) {
    for (int32_t k = 1; k <= 6; ++k) {
      const int32_t level = game.HexEntrench[ox][oy][k];
      if (facesAttacker(b, k) && level > 0) {
        const double v = entrenchModifier(level);
        entrenchPct = static_cast<int64_t>(v) - 100;
        b.softAttack = floorToInt(b.softAttack * v / 100);
        b.hardAttack = floorToInt(b.hardAttack * v / 100);
      }
    }
  } else {
    entrenchPct = 100;
    for (int32_t k = 1; k <= 6; ++k) {
      const int32_t level = game.HexEntrench[ox][oy][k];
      if (level > 0 && entrenchModifier(level) < entrenchPct) entrenchPct = entrenchModifier(level);
    }
    if (entrenchPct < 100) {
      b.softAttack = floorToInt(b.softAttack * entrenchPct / 100.0);
      b.hardAttack = floorToInt(b.hardAttack * entrenchPct / 100.0);
      b.line("Fortifications give defender " + listingNumber(100 - entrenchPct) + "% protection.");
    }
  }

  // Only kinds above 3, the direct attacks and sea battles, list the modifiers. The frontsize
  // limit is listed for direct ones only, and the defender's own modifiers are hidden under fog of
  // war.
  if (b.combatKind > 3) {
    const bool direct = b.combatKind <= 6;
    if (direct) {
      b.line("GENERAL:");
      b.line("FrontSize Limit: " + listingNumber(b.frontLimit));
      b.line(" ");
    }
    b.line("ATTACKER:");
    b.line("Readiness Mod:      " + pct(ra - 100));
    b.line("Experience Mod:     " + pct(xa - 100));
    // Leadership and disruption show as floored percentages: a factor of 1.157 reads 15%.
    b.line("Leadership Mod:     " + pct(floorToInt(calcLeadershipMod(a) * 100) - 100.0));
    b.line("Disruption Mod:     " + pct(floorToInt(calcDisruptionMod(a) * 100) - 100.0));
    b.line("Land Type Hard Mod: " + pct(floorToInt(b.landHardAttackMod * 100) - 100.0));
    if (riverPenaltyPct < 0) b.line("River penalty Mod:  " + pct(riverPenaltyPct));
    if (tacticalBonusPct > 0) b.line("Tactical Bonus Mod: " + pct(tacticalBonusPct));
    if (coordinationBonusPct > 0) b.line("Coordination Bonus: " + pct(coordinationBonusPct));
    if (entrenchPct < 0) b.line("Enemy Entrench Penalty: " + pct(entrenchPct));
    b.line("SOFT ATTACK:        " + listingNumber(b.softAttack));
    b.line("HARD ATTACK:        " + listingNumber(b.hardAttack));
    b.line(" ");
    b.line("DEFENDER:");
    if (game.FogOfWar == 0) {
      b.line("Readiness Mod:      " + pct(rd - 100));
      b.line("Experience Mod:     " + pct(xd - 100));
      b.line("Leadership Mod:     " + pct(floorToInt(calcLeadershipMod(d) * 100) - 100.0));
      b.line("Disruption Mod:     " + pct(floorToInt(calcDisruptionMod(d) * 100) - 100.0));
    }
    if (defLineBonusPct > 0) b.line("Defensive line Bonus: " + pct(defLineBonusPct));
    if (defCoordinationBonusPct > 0) b.line("Coordination Bonus: " + pct(defCoordinationBonusPct));
    b.line("Land Type Soft Mod: " + pct(floorToInt(b.landSoftDefenseMod * 100) - 100.0));
    b.line("SOFT DEFENSE:        " + listingNumber(b.softDefense));
    b.line("HARD DEFENSE:        " + listingNumber(b.hardDefense));
  }
  b.line(" ");
}
