/*
 * Hands out free unit records and SHQ slots, numbers THQs in each regime's list, computes counter
 * pictures, and keeps the three-slot stacks of map hexes and the selection shown in the
 * information panel. A record is free while its UnitRegime is 0; an SHQ slot is free while it
 * names no unit of the regime. updateUnitStats stores counterPicture's result and passes a THQ's
 * number from registerTHQ down to the units under it. leaveStack and closeUpStack keep units
 * packed toward slot 1.
 */
#include "state/unit_slots.h"

#include <algorithm>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/movement_allowance.h"
#include "state/type_attributes.h"

namespace {

// A link to a record outside the table reads as no headquarters.
int32_t hqOf(int32_t u) { return isUnit(u) && isUnit(game.UnitHQ[u]) ? game.UnitHQ[u] : 0; }

// Only the value 1 marks a THQ.
bool isTHQ(int32_t u) { return isUnit(u) && game.UnitIsTHQ[u] == 1; }

// The worth used to choose a counter: cost times quantity in 64 bits; an empty slot or unknown
// type counts 0.
int64_t troopValue(int32_t unit, int slot) {
  const int32_t type = slotType(unit, slot);
  const int32_t qty = slotQty(unit, slot);
  if (qty == 0 || !isType(type)) return 0;
  return static_cast<int64_t>(game.TypeCost[type]) * qty;
}

int32_t overrideOf(int32_t type) { return isType(type) ? game.TypeCounterOverride[type] : 0; }

}  // namespace

namespace {

// The first record no regime holds; 0 when the table is full.
int32_t firstFreeUnit() {
  // Record 0 is never handed out; the scan starts at 1.
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] == 0) return u;
  return 0;
}

// A slot is free when it names no SHQ of the regime now.
bool shqSlotFree(int32_t r, int32_t k) {
  const int32_t shq = game.RegimeSHQ[r][k];
  // A slot naming a unit that now belongs to another regime, or no valid record, counts as free.
  return !isUnit(shq) || game.UnitRegime[shq] != r;
}

}  // namespace

int32_t getFreeUnit() {
  const int32_t u = firstFreeUnit();
  if (u == 0) {
    frontend().message(unitTableFullText());
    return 0;
  }
  // Clears headquarters links a previous holder of the record may have left.
  game.UnitIsTHQ[u] = 0;
  game.UnitSHQSlot[u] = 0;
  game.UnitHQ[u] = 0;
  // UnitCount is raised so that loops bounded by it reach the new record; it never shrinks here.
  if (u > game.UnitCount) game.UnitCount = u;
  return u;
}

bool hasFreeUnitRecord() { return firstFreeUnit() != 0; }

std::string unitTableFullText() {
  return "You are playing a scenario that has exceed  " + std::to_string(kMaxUnits) +
         " units. An error has just occured. It is not possible to create another unit either for "
         "you or for the AI.";
}

std::string shqTableFullText() { return "This is a bug. To many SHQs for this player. Game will go beserk now"; }

int32_t getFreeSHQSlot() {
  const int32_t r = game.CurrentRegime;
  if (!isRegime(r)) return 0;
  // Stale slots are zeroed first, so the search below only has to look for 0.
  for (int32_t k = 1; k <= kMaxSHQSlots; ++k)
    if (shqSlotFree(r, k)) game.RegimeSHQ[r][k] = 0;
  // Clears the chosen slot's pool up to poolSlotCount so the new SHQ starts with no troops.
  const int32_t poolSlots = poolSlotCount();
  for (int32_t k = 1; k <= kMaxSHQSlots; ++k) {
    if (game.RegimeSHQ[r][k] != 0) continue;
    for (int32_t t = 1; t <= poolSlots; ++t) {
      game.SHQPoolType[r][k][t] = 0;
      game.SHQPoolQty[r][k][t] = 0;
    }
    game.SHQPoolMobCap[r][k] = 0;
    // The slot is returned still holding 0; it stays free until an SHQ is written into it.
    return k;
  }
  frontend().message(shqTableFullText());
  return 0;
}

bool hasFreeSHQSlot() {
  const int32_t r = game.CurrentRegime;
  if (!isRegime(r)) return false;
  // The same test as getFreeSHQSlot's reclaim, so both agree without changing the list.
  for (int32_t k = 1; k <= kMaxSHQSlots; ++k)
    if (shqSlotFree(r, k)) return true;
  return false;
}

void registerTHQ(int32_t unit) {
  int32_t t = 0;
  // Works on the unit itself when it is a THQ, else on its headquarters when that is a THQ; any
  // other unit leaves the list alone.
  if (isTHQ(unit)) {
    t = unit;
  } else if (isTHQ(hqOf(unit))) {
    t = hqOf(unit);
  } else {
    return;
  }
  const int32_t r = game.UnitRegime[t];
  // A THQ without a valid regime gets no number.
  if (!isRegimeIndex(r)) {
    game.UnitTHQSlot[t] = 0;
    return;
  }
  // A THQ already listed returns at once, so its number stays stable.
  for (int32_t k = 1; k <= kTHQNumbers; ++k) {
    if (game.RegimeTHQ[r][k] == t) return;
  }
  // The lowest empty number is taken: with 1 and 3 in use the THQ gets 2.
  for (int32_t k = 1; k <= kTHQNumbers; ++k) {
    if (game.RegimeTHQ[r][k] == 0) {
      game.RegimeTHQ[r][k] = t;
      game.UnitTHQSlot[t] = k;
      return;
    }
  }
  // With all 30 numbers in use the THQ stays unnumbered.
  game.UnitTHQSlot[t] = 0;
}

int32_t counterPicture(int32_t u) {
  if (!isUnit(u)) return 0;
  int32_t kind = 0;
  // Later tests override earlier ones: theater beats THQ, THQ beats SHQ, so a naval SHQ shows as a
  // fleet.
  if (game.UnitSHQSlot[u] > 0) kind = kCounterSHQ;
  if (game.UnitIsTHQ[u] > 0) kind = kCounterTHQ;
  if (game.UnitTheater[u] == kNaval) kind = kCounterFleet;
  if (game.UnitTheater[u] == kAir) kind = kCounterAirWing;

  int32_t seaAirOverride = 0;
  // For theaters above land, the last slot with troops and an override picture decides, over the
  // fleet or air-wing kind.
  if (game.UnitTheater[u] > kLand) {
    for (int s = 1; s <= kTroopSlots; ++s) {
      if (slotQty(u, s) > 0 && overrideOf(slotType(u, s)) > 0) seaAirOverride = overrideOf(slotType(u, s));
    }
  }

  bool inCommand = true;
  bool supplied = true;
  // Markers show only for the regime whose turn it is and never in the editor; other counters read
  // as in command and supplied.
  if (game.UnitRegime[u] == game.CurrentRegime && game.EditMode == 0) {
    const int32_t hq = game.UnitHQ[u];
    // A THQ needs only a headquarters link; any other unit needs a headquarters that itself has a
    // valid headquarters.
    if (hq == 0 || (!isTHQ(u) && hqOf(hq) == 0)) inCommand = false;
    // An SHQ is always in command and supplied.
    if (game.UnitSHQSlot[u] > 0) inCommand = true;
    if (game.UnitSupply[u] == 0) supplied = false;
    if (game.UnitSHQSlot[u] > 0) supplied = true;
    // Only one of the two markers can show: out of command wins.
    if (!inCommand) supplied = true;
  }

  // Only units that got no kind above, land units that are no headquarters, take their picture
  // from their troops.
  if (kind == 0) {
    const int64_t c1 = troopValue(u, 1);
    const int64_t c2 = troopValue(u, 2);
    int64_t c3 = troopValue(u, 3);
    const int64_t c4 = troopValue(u, 4);
    // Guns that reach no farther than the next hex do not make an artillery unit.
    const int32_t guns = slotType(u, 3);
    // With range 1 or less the artillery slot's worth is 0, so it never outvalues the other slots.
    if (!isType(guns) || typeAttr(guns, Attr::ArtilleryRange) <= 1) c3 = 0;
    // Override pictures are used only for a unit in command and supplied.
    const bool ownCounter = inCommand && supplied;
    auto pick = [&](int32_t computed, int32_t type) {
      return (ownCounter && overrideOf(type) > 0) ? overrideOf(type) : computed;
    };
    // Later tests win, so a tie goes to the infantry.
    if (c2 >= c1 && c2 >= c3 && c2 >= c4) kind = pick(kCounterFoot, slotType(u, 2));
    if (c3 >= c1 && c3 >= c2 && c3 >= c4) kind = pick(kCounterArtillery, slotType(u, 3));
    if (c4 >= c1 && c4 >= c2 && c4 >= c3) kind = pick(kCounterArmour, slotType(u, 4));
    if (c1 >= c2 && c1 >= c3 && c1 >= c4) kind = pick(kCounterFoot, slotType(u, 1));
    // A foot counter whose ride ratio is at most 1.0 is shown motorised.
    if (kind == kCounterFoot && calcRideRatio(u) <= 1.0) kind = kCounterMotorised;
  }
  if (seaAirOverride > 0) kind = seaAirOverride;

  // Kinds from 400 up are taken as complete pictures and skip the colour formula.
  if (kind >= 400) return kind;
  int32_t colour = isRegime(game.UnitRegime[u]) ? game.RegimeBaseHexSprite[game.UnitRegime[u]] : 0;
  if (!inCommand) colour = kColourOutOfCommand;
  // Both markers never apply together, since supplied was forced true when out of command. Kind 6
  // with colour 19 gives 180 + 120 + 19 = 319.
  if (!supplied) colour = kColourOutOfSupply;
  // A colour number from a file may be any 32-bit value.
  return saturateToInt32(180 + 20 * int64_t{kind} + colour);
}

int32_t counterTHQNumber(int32_t u) {
  if (isTHQ(u)) return game.UnitTHQSlot[u];
  if (isTHQ(hqOf(u))) return game.UnitTHQSlot[hqOf(u)];
  return 0;
}

void updateUnitStats(int32_t u) {
  // The editor has no regime whose turn it is: whatever regime an editing
  // step or a loaded file's header left behind does not stay.
  if (game.EditMode == 1) game.CurrentRegime = 0;
  // The editor reset comes before the unit check, so even an invalid unit clears CurrentRegime.
  if (!isUnit(u)) return;
  // Record 0 is reset on each call, so reads through a zero link find no picture and no THQ
  // number.
  game.UnitSprite[0] = 0;
  game.UnitTHQSlot[0] = 0;
  game.UnitSprite[u] = counterPicture(u);

  if (isTHQ(u)) {
    registerTHQ(u);
  } else if (isTHQ(hqOf(u))) {
    const int32_t h = hqOf(u);
    registerTHQ(h);
    // A unit under a THQ carries its THQ's number, 0 when the THQ list was full.
    game.UnitTHQSlot[u] = game.UnitTHQSlot[h];
  } else {
    game.UnitTHQSlot[u] = 0;
  }
}

void updateAllUnitStats() {
  // Every record up to kMaxUnits is scanned, not just up to UnitCount; records with UnitRegime 0
  // or below are skipped.
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] > 0) updateUnitStats(u);
}

int32_t firstEmptySlot(int32_t x, int32_t y) {
  if (!isMapHex(x, y)) return 0;
  for (int32_t s = 1; s <= kStackSlots; ++s)
    if (game.HexUnit[x][y][s] == 0) return s;
  return 0;
}

int32_t stackUnit(int32_t x, int32_t y, int32_t slot) {
  if (!isMapHex(x, y) || slot < 1 || slot > kStackSlots) return 0;
  const int32_t u = game.HexUnit[x][y][slot];
  return isUnit(u) ? u : 0;
}

int32_t selectedUnit() { return stackUnit(game.SelX, game.SelY, game.SelSlot); }

StackSelection stackSelection(int32_t x, int32_t y) {
  StackSelection s{game.SelSlot, game.SelHexUnits};
  if (!onMap(x, y)) return s;
  // The selected hex is clamped only to index the table; its slot-1 test sets the default slot
  // before the fog test.
  const int32_t sx = std::clamp(game.SelX, 0, kMaxMap);
  const int32_t sy = std::clamp(game.SelY, 0, kMaxMap);
  if (s.slot == 0 && game.HexUnit[sx][sy][1] > 0) s.slot = 1;
  s.units = 0;
  // Under fog the unit count stays 0, but the slot changes made so far are kept.
  if (game.HexVisible[x][y] < 1 && game.FogOfWar > 0) return s;
  const auto& stack = game.HexUnit[x][y];
  if (stack[1] > 0 && s.slot == 0) s.slot = 1;
  // A remembered slot 2 on a hex whose slot 1 is empty drops to 0.
  if (stack[1] <= 0 && s.slot > 0) s.slot = 0;
  // units ends as the highest occupied slot: with slots 1 and 3 filled it is 3.
  for (int32_t k = 1; k <= kStackSlots; ++k)
    if (stack[k] > 0) s.units = k;
  if (s.slot > s.units) s.slot = s.units;
  return s;
}

void fitSelectionToStack(int32_t x, int32_t y) {
  const StackSelection s = stackSelection(x, y);
  game.SelSlot = s.slot;
  game.SelHexUnits = s.units;
}

void showInfoPanel(int32_t x, int32_t y) {
  fitSelectionToStack(x, y);
  frontend().drawInfoPanel(x, y);
}

void leaveStack(int32_t x, int32_t y, int32_t slot) {
  if (!isMapHex(x, y) || slot < 1 || slot > kStackSlots) return;
  auto& stack = game.HexUnit[x][y];
  // Units above move down one slot each: taking slot 1 out of [a,b,c] gives [b,c,0].
  for (int32_t k = slot; k < kStackSlots; ++k) stack[k] = stack[k + 1];
  stack[kStackSlots] = 0;
}

bool takeOutOfStack(int32_t x, int32_t y, int32_t unit) {
  if (!isMapHex(x, y) || !isUnit(unit)) return false;
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    if (game.HexUnit[x][y][s] != unit) continue;
    leaveStack(x, y, s);
    return true;
  }
  return false;
}

void closeUpStack(int32_t x, int32_t y) {
  if (!isMapHex(x, y)) return;
  auto& s = game.HexUnit[x][y];
  // In one pass [0,b,c] becomes [b,c,0] and [a,0,c] becomes [a,c,0], but [0,0,c] only becomes
  // [0,c,0], since slot 1 is filled from slot 2 alone.
  if (s[1] == 0 && s[2] != 0) {
    s[1] = s[2];
    s[2] = s[3];
    s[3] = 0;
  }
  if (s[2] == 0 && s[3] != 0) {
    s[2] = s[3];
    s[3] = 0;
  }
}

bool holdsOtherRegime(int32_t x, int32_t y, int32_t regime) {
  if (!isMapHex(x, y)) return false;
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    const int32_t u = game.HexUnit[x][y][s];
    // An empty slot never counts as another regime.
    if (isUnit(u) && game.UnitRegime[u] != regime) return true;
  }
  return false;
}

bool placeLander(int32_t lander, int32_t x, int32_t y) {
  if (!isMapHex(x, y)) return false;
  const int32_t regime = game.UnitRegime[lander];
  if (holdsOtherRegime(x, y, regime)) return false;
  const int32_t free = firstEmptySlot(x, y);
  if (free == 0) return false;
  game.HexUnit[x][y][free] = lander;
  // The hex changes owner only once the lander is actually placed.
  game.HexOwner[x][y] = regime;
  return true;
}
