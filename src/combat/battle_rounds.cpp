/*
 * Opens each round and each engagement. doRoundHead zeroes the round's direct-engagement count.
 * doEngagementOpening clears the engagement's values, finds the attacker and picks a defender at
 * random. It then decides the combat kind and writes the header. Kind 0 means no engagement, and
 * later stages read combatKind and fromDistance.
 */
#include "combat/battle_movement.h"
#include "combat/battle_state.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/hex_geometry.h"
#include "state/reports.h"

namespace {

bool isLandLandscape(int32_t l) { return l == kGrass || l == kForest || l == kUrban || l == kSwamp || l == kMountains; }

const char* combatKindText(int32_t kind) {
  switch (kind) {
    case 1: return "Artillery attack from distance versus Land Unit";
    case 2: return "Artillery attack from distance versus Sea Unit";
    case 3: return "Artillery attack from distance versus Air Unit";
    case 4: return "Land attack versus Land Unit";
    case 5: return "Land attack versus Sea Unit";
    case 6: return "Land attack versus Air Unit";
    case 7: return "Sea Battle";
    default: return "";
  }
}

// Draws a slot in 1..defenderCount: 3 defenders and rnd 0.7 give floor(2.1) + 1 = 3.
void chooseDefender(Battle& b) {
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  const auto& stack = game.HexUnit[ox][oy];
  const int32_t a = b.attacker;
  b.defenderSlot = floorToInt(rnd() * b.defenderCount) + 1;

  const int32_t l = game.HexLandscape[ox][oy];
  const bool canBombard =
      (l != kSea && game.UnitArtQty[a] > 0 && game.UnitTheater[a] == kLand &&
       typeAttr(game.UnitArtType[a], Attr::ArtilleryRange) > 1) ||
      (l < kSea && game.UnitTheater[a] == kNaval);
  const auto isSHQ = [&](int s) { return isUnit(stack[s]) && game.UnitSHQSlot[stack[s]] > 0; };

  // Without bombardment, the last SHQ among the defenders becomes the target whenever one exists.
  // A bombardment that drew an SHQ moves to the last occupied non-SHQ slot, and keeps the SHQ only
  // when there is none.
  if (!canBombard) {
    for (int j = 1; j <= b.defenderCount; ++j)
      if (isSHQ(j)) b.defenderSlot = j;
  } else if (isSHQ(b.defenderSlot)) {
    for (int j = 1; j <= kStackSlots; ++j)
      if (stack[j] > 0 && !isSHQ(j)) b.defenderSlot = j;
  }
  b.defender = stack[b.defenderSlot];
}

void decideCombatKind(Battle& b) {
  const int32_t i = b.attackerIndex;
  const int32_t ax = game.AttackerX[i];
  const int32_t ay = game.AttackerY[i];
  const int32_t target = game.HexLandscape[game.OrderHexX][game.OrderHexY];
  // An attacker hex off the map reads as landscape 0, so no crossing between land and sea is seen.
  const int32_t own = isMapHex(ax, ay) ? game.HexLandscape[ax][ay] : 0;
  const int32_t a = b.attacker;
  const int32_t defTheater = game.UnitTheater[b.defender];
  const bool attackerAtSea = game.UnitTheater[a] == kNaval;

  b.combatKind = 0;
  const bool landToSea = target == 4 && isLandLandscape(own);
  const bool seaToLand = own == 4 && isLandLandscape(target);
  // Fire across the shore is from distance, except that a naval attacker in a land hex meets a
  // naval defender on the sea in a sea battle.
  if (landToSea || seaToLand) {
    if (defTheater == kLand) {
      b.combatKind = 1;
      b.fromDistance = 1;
    } else if (defTheater == kNaval) {
      if (attackerAtSea && !seaToLand) {
        b.combatKind = 7;
      } else {
        b.combatKind = 2;
        b.fromDistance = 1;
      }
    } else if (defTheater == kAir) {
      b.combatKind = 3;
      b.fromDistance = 1;
    }
  } else if (target == 4) {
    b.combatKind = 7;
  } else if (attackerAtSea && own == 3) {
    b.combatKind = 1;  // a fleet in port shells the land next to it
  } else if (defTheater >= kLand && defTheater <= kAir) {
    b.combatKind = 4 + defTheater;
  }

  // Artillery of range above 1 that reaches the target makes any engagement from distance. Direct
  // kinds 4 to 6 then become 1 to 3, and a sea battle beyond one hex becomes kind 2.
  if (game.UnitArtQty[a] > 0) {
    const int32_t range = typeAttr(game.UnitArtType[a], Attr::ArtilleryRange);
    if (range > 1 && b.attackDistance <= range) b.fromDistance = 1;
  }
  if (b.combatKind == 7 && b.attackDistance > 1) b.combatKind = 2;
  if (b.fromDistance == 1 && b.combatKind >= 4 && b.combatKind <= 6) b.combatKind -= 3;
  // A defender of no known theater gives kind 0, where doEngagementOpening stops.
  if (defTheater < kLand || defTheater > kAir) b.combatKind = 0;
}

void leaveEnemyActionMarkers(const Battle& b) {
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;
  const int32_t owner = game.HexOwner[ox][oy];
  const int32_t i = b.attackerIndex;
  // The hex owner gets one marker per side leading to the attacker in a direct attack, or a single
  // marker with 7, past the six sides, for fire from distance.
  if (b.fromDistance == 0) {
    for (int32_t d = 1; d <= 6; ++d) {
      game.NeighbourHex = getHexNeighbour(ox, oy, d);
      if (game.NeighbourHex.x == game.AttackerX[i] && game.NeighbourHex.y == game.AttackerY[i])
        addReport(owner, 0, kReportMapMarker, "", static_cast<int16_t>(ox), static_cast<int16_t>(oy),
                  static_cast<int16_t>(d));
    }
  } else {
    addReport(owner, 0, kReportMapMarker, "", static_cast<int16_t>(ox), static_cast<int16_t>(oy), 7);
  }
}

}  // namespace

void doRoundHead(Battle& b) {
  b.directEngagements = 0;
  b.line("");
  b.line("______________________________Battle Round " + numberText(b.round));
  b.line("");
}

void doEngagementOpening(Battle& b) {
  b.softAttack = b.hardAttack = b.softDefense = b.hardDefense = 0;
  b.softAttackTotal = b.hardAttackTotal = b.softDefenseTotal = b.hardDefenseTotal = 0;
  b.attackDistance = 0;
  b.fromDistance = 0;
  b.combatKind = 0;
  b.frontLimit = 0;
  b.attackerFront.fill(0);
  b.defenderFront.fill(0);
  b.attackerCarried = 0;
  b.defenderCarried = 0;

  const int32_t i = b.attackerIndex;
  b.attacker = attackerListUnit(i);
  // An entry that names no unit cannot engage.
  if (b.attacker == 0) return;
  const int32_t a = b.attacker;
  const int32_t ox = game.OrderHexX;
  const int32_t oy = game.OrderHexY;

  // Movement is charged and the attack hex recorded in round 2 only.
  if (b.round == 2) {
    payBattleMovement(a);
    game.UnitAttackX[a] = ox;
    game.UnitAttackY[a] = oy;
  }
  // Each engagement from round 2 on wears a populated hex down by 15%, floored: 100 goes to 85,
  // then 72, then 61.
  if (b.round >= 2 && game.HexPopulation[ox][oy] > 0)
    game.HexDamage[ox][oy] = static_cast<int16_t>(floorToInt(game.HexDamage[ox][oy] * 0.85));

  // A landing fights from one hex away whatever the list holds.
  b.attackDistance =
      game.OrderUnload == 1 ? 1 : calcHexDistance(game.AttackerX[i], game.AttackerY[i], ox, oy);

  chooseDefender(b);
  if (!isUnit(b.defender)) return;
  decideCombatKind(b);
  if (b.round == 1) leaveEnemyActionMarkers(b);
  if (b.combatKind == 0) return;

  std::string header = "_____________" + game.UnitName[a];
  if (b.fromDistance == 0) {
    ++b.directEngagements;
    header += " Engages ";
  } else {
    header += " Bombards ";
  }
  header += game.UnitName[b.defender];
  b.line(header);
  // The blank line goes without a pause.
  b.report->addtolist("", 0);
  b.line(combatKindText(b.combatKind));
}
