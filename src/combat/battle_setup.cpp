/*
 * Measures both sides before the rounds. Prongs count neighbour hexes holding attackers, which a
 * landing skips. The defender's line counts the order hex and same-owner neighbours with units
 * strong enough to occupy. Each side's coordination is the most hexes counted for one
 * headquarters. Land-type modifiers and the round limit follow, scaled for a landing.
 */
#include <algorithm>
#include <array>

#include "combat/battle_state.h"
#include "state/engine_vars.h"
#include "state/hex_geometry.h"
#include "state/move_unit.h"

namespace {

struct TallyEntry {
  int32_t hq = 0;
  int32_t count = 0;
  int32_t lastMark = 0;
};
using Tally = std::array<TallyEntry, 3>;

// Formations without a headquarters (hq 0) share the entries that no
// headquarters has claimed yet; the count carries on when one claims them.
void tallyStep(Tally& tally, int32_t h, int32_t mark) {
  // A headquarters counts each hex once, since lastMark holds the last hex counted. Only three are
  // tracked, and a fourth finds no free entry and is dropped. Formations under one headquarters
  // from sides 1 and 2, plus one under another, give coordination 2.
  for (auto& e : tally) {
    if (e.hq == h && e.lastMark != mark) {
      ++e.count;
      e.lastMark = mark;
      return;
    }
  }
  for (auto& e : tally) {
    if (e.hq == 0) {
      e.hq = h;
      ++e.count;
      e.lastMark = mark;
      return;
    }
  }
}

int32_t largestCount(const Tally& tally) {
  int32_t best = 0;
  for (const auto& e : tally) best = std::max(best, e.count);
  return best;
}

bool isHeadquarters(int32_t u) { return game.UnitIsTHQ[u] != 0 || game.UnitSHQSlot[u] != 0; }

}  // namespace

void doBattleSetup(Battle& b) {
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  const bool landing = game.OrderUnload == 1;

  if (!landing) {
    Tally tally{};
    for (int32_t d = 1; d <= 6; ++d) {
      game.NeighbourHex = getHexNeighbour(ox, oy, d);
      const HexXY n = game.NeighbourHex;
      bool found = false;
      for (int32_t i = 1; i <= game.AttackerCount; ++i) {
        if (game.AttackerX[i] != n.x || game.AttackerY[i] != n.y || n.x == 0 || n.y == 0) continue;
        // Prongs count hexes, not the attackers in them; headquarters add to prongs but never to
        // coordination.
        if (!found) ++b.prongs;
        found = true;
        const int32_t u = attackerListUnit(i);
        if (u > 0 && !isHeadquarters(u)) tallyStep(tally, game.UnitHQ[u], d);
      }
    }
    b.attackerCoordination = largestCount(tally);
  }

  Tally tally{};
  const int32_t owner = game.HexOwner[ox][oy];
  for (int32_t k = 1; k <= 7; ++k) {
    HexXY hex{ox, oy};
    if (k > 1) {
      game.NeighbourHex = getHexNeighbour(ox, oy, k - 1);
      hex = game.NeighbourHex;
    }
    // Position 1 is the order hex itself, then its six neighbours held by the same owner; units
    // too weak to occupy stand in no line.
    if (hex.x <= 0 || hex.y <= 0 || game.HexOwner[hex.x][hex.y] != owner) continue;
    bool found = false;
    for (int s = 1; s <= kStackSlots; ++s) {
      const int32_t u = game.HexUnit[hex.x][hex.y][s];
      if (!isUnit(u) || calcSoftAttackStrength(u) < engineVar(Ev::MinSoftAttackToOccupy)) continue;
      if (!found) ++b.defenderLine;
      found = true;
      if (!isHeadquarters(u)) tallyStep(tally, game.UnitHQ[u], k);
    }
  }
  b.defenderCoordination = largestCount(tally);

  const int32_t l = game.HexLandscape[ox][oy];
  if (l >= kGrass && l <= kMountains) {
    b.landSoftDefenseMod = softDefenseMod(l) / 100.0;
    b.landHardAttackMod = hardAttackMod(l) / 100.0;
  }
  // A landing scales the land modifiers further and runs 999 rounds instead of the engine's limit.
  if (landing) {
    b.landSoftDefenseMod = b.landSoftDefenseMod * engineVar(Ev::InvasionSoftDefenseMod) / 100.0;
    b.landHardAttackMod = b.landHardAttackMod * engineVar(Ev::InvasionHardAttackMod) / 100.0;
  }
  b.roundLimit = landing ? 999 : engineVar(Ev::CombatRounds);
}
