// The forces every regime of a random game begins with: a strategic
// headquarters in its start town, a tactical one with a garrison east of it
// and, for a computer regime, a formation beyond that.

#include "setup/random_phases.h"
#include "state/game_state.h"
#include "state/make_units.h"
#include "state/unit_slots.h"

namespace {

inline constexpr std::size_t kMaxSHQNameLength = 16;

void setGarrison(int32_t unit, int32_t trucks, int32_t hq) {
  game.UnitInfType[unit] = 1;
  game.UnitInfQty[unit] = 40;
  game.UnitMobType[unit] = 2;
  game.UnitMobQty[unit] = trucks;
  game.UnitReadiness[unit] = 100;
  game.UnitXP[unit] = 50;
  game.UnitHQ[unit] = hq;
  game.UnitDisruption[unit] = 0;
}

// The hex a headquarters or formation stands on becomes the regime's land.
void claimHex(int32_t regime, int32_t x, int32_t y) {
  if (game.HexLandscape[x][y] != kUrban) game.HexLandscape[x][y] = kGrass;
  game.HexOwner[x][y] = regime;
}

void makeSHQ(int32_t unit, int32_t slot, int32_t x, int32_t y) {
  placeNewSHQ(unit, slot, x, y, firstEmptySlot(x, y), ("SHQ " + game.HexName[x][y]).substr(0, kMaxSHQNameLength));
  game.HexSupplySHQ[x][y] = unit;
  game.HexProdSetting[x][y] = 1;
}

}  // namespace

bool giveStartingForces(int32_t regime, int32_t x, int32_t y) {
  game.CurrentRegime = regime;
  game.SelX = x;
  game.SelY = y;
  const int32_t shq = getFreeUnit();
  const int32_t slot = getFreeSHQSlot();
  // The start-town search keeps these hexes free of units, so a stack is
  // never full here; the test keeps a unit from going nowhere all the same.
  if (shq == 0 || slot == 0 || firstEmptySlot(x, y) == 0) {
    game.CurrentRegime = 0;
    return false;
  }
  makeSHQ(shq, slot, x, y);

  game.SelX = x + 1;
  claimHex(regime, x + 1, y);
  // The headquarters is numbered, never named by a prompt, whoever plays.
  const int32_t ai = game.RegimeAI[regime];
  game.RegimeAI[regime] = 1;
  const int32_t thq = makeTHQ();
  if (thq > 0) setGarrison(thq, 3, shq);
  game.RegimeAI[regime] = ai;

  if (ai == 1) {
    // Two hexes east may lie past the map's edge: the formation then stays
    // with its headquarters.
    const int32_t fx = x + 2 <= game.MapWidth ? x + 2 : x + 1;
    game.SelX = fx;
    claimHex(regime, fx, y);
    const int32_t formation = makeFormation(kLand);
    if (formation > 0) setGarrison(formation, 4, thq);
  }
  game.CurrentRegime = 0;
  return true;
}
