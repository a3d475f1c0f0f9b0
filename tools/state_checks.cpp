/*
 * Checks the global game and ai state between turns for soundness, each check returning a text
 * that names the first fault it finds, or an empty string. checkState runs counts, unit places,
 * stacks, links, fronts and quantities in that order and reports the first failure. Some checks
 * skip a fault that another one names: checkStacks leaves bad unit numbers to checkUnitPlaces, and
 * checkUnitPlaces leaves broken cargo to checkLinks. watchPeace copies hex owners, unit regimes,
 * troops and relations into flat vectors before a turn. checkPeaceKept compares that copy with a
 * fresh one and with the live game after the turn.
 */
#include "state_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

namespace {

// Formats a hex as "(x,y)", e.g. x 3 and y 7 give "(3,7)".
std::string hexText(int32_t x, int32_t y) {
  std::string text = "(";
  text += std::to_string(x);
  text += ',';
  text += std::to_string(y);
  text += ')';
  return text;
}

std::string unitText(int32_t u) { return "unit " + std::to_string(u); }

// A record in range whose regime is 0 is free; any other regime marks it live.
bool isLive(int32_t u) { return isUnit(u) && game.UnitRegime[u] != 0; }

// Bounds loops by UnitCount without reading past the tables when the count itself is out of range,
// which checkCounts reports; e.g. -5 gives 0, so no unit is visited.
int32_t lastUnit() { return std::clamp(game.UnitCount, 0, kMaxUnits); }

// A unit counts as headquarters if it is flagged as a THQ or holds a positive SHQ slot.
bool isHQ(int32_t u) { return game.UnitIsTHQ[u] > 0 || game.UnitSHQSlot[u] > 0; }

}  // namespace

// Works in three passes: record the hex of each unit in the stacks, then walk each live unit's
// single cargo link, then find live units reached by neither. The first pass scans 0..kMaxMap on
// both axes, past MapWidth and MapHeight, so that units stored outside the map are found.
std::string checkUnitPlaces() {
  struct Place {
    int32_t x = 0, y = 0;
    int32_t carrier = 0;
  };
  // Indexed by unit number, so it has kMaxUnits + 1 entries and entry 0 goes unused; an x of 0
  // means "not yet seen on a hex", and a unit is recorded only after it passes onMap.
  std::vector<Place> place(kMaxUnits + 1);
  for (int32_t x = 0; x <= kMaxMap; ++x)
    for (int32_t y = 0; y <= kMaxMap; ++y)
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (u == 0) continue;
        // The unit number is validated before it indexes UnitRegime or place.
        if (!isUnit(u)) return "hex " + hexText(x, y) + " slot " + std::to_string(s) + " holds no unit record (" +
                               std::to_string(u) + ")";
        if (!onMap(x, y)) return unitText(u) + " stands off the map at " + hexText(x, y);
        if (game.UnitRegime[u] == 0)
          return "hex " + hexText(x, y) + " slot " + std::to_string(s) + " holds the free record " + std::to_string(u);
        if (place[u].x != 0)
          return unitText(u) + " stands on two hexes " + hexText(place[u].x, place[u].y) + " and " + hexText(x, y);
        place[u].x = x;
        place[u].y = y;
      }
  // A carried unit must have exactly one carrier and must not also stand in a stack.
  for (int32_t c = 1; c <= lastUnit(); ++c) {
    if (!isLive(c)) continue;
    const int32_t u = game.UnitCargo[c];
    if (!isLive(u)) continue;  // checkLinks names a broken cargo link
    if (place[u].carrier != 0)
      return unitText(u) + " is carried by two units " + std::to_string(place[u].carrier) + " and " +
             std::to_string(c);
    if (place[u].x != 0)
      return unitText(u) + " stands on " + hexText(place[u].x, place[u].y) + " while carried by unit " +
             std::to_string(c);
    place[u].carrier = c;
  }
  // Runs to kMaxUnits rather than lastUnit, so a live record beyond UnitCount is also caught here
  // when it is placed nowhere.
  for (int32_t u = 1; u <= kMaxUnits; ++u)
    if (isLive(u) && place[u].x == 0 && place[u].carrier == 0)
      return unitText(u) + " of regime " + std::to_string(game.UnitRegime[u]) + " is on no hex and carried by none";
  return {};
}

// Walks each stack from slot 1 upward. After the first empty slot, any occupied slot is a gap:
// slots 1 and 3 filled with 2 empty reports a gap below slot 3. The first unit sets the stack's
// regime, and every later unit must match it.
std::string checkStacks() {
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y) {
      int32_t regime = 0;
      bool gap = false;
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (u == 0) {
          gap = true;
          continue;
        }
        if (gap) return "the stack at " + hexText(x, y) + " has a gap below slot " + std::to_string(s);
        // Skipping here keeps UnitRegime from being indexed with an out-of-range number.
        if (!isUnit(u)) continue;  // checkUnitPlaces names it
        const int32_t r = game.UnitRegime[u];
        if (regime != 0 && r != regime)
          return "the stack at " + hexText(x, y) + " mixes regimes " + std::to_string(regime) + " and " +
                 std::to_string(r);
        regime = r;
      }
    }
  return {};
}

// First pass, per live unit: the regime is in play, the HQ link names a live headquarters of the
// same regime, the cargo link names another live unit of that regime, the officer is real, of that
// regime, out of the pool and leads only this unit, and the SHQ/THQ slots are named back by the
// regime's lists. The second pass checks the lists from their side.
std::string checkLinks() {
  std::vector<int32_t> officerOf(kMaxOfficers + 1, 0);
  for (int32_t u = 1; u <= lastUnit(); ++u) {
    if (!isLive(u)) continue;
    const int32_t r = game.UnitRegime[u];
    if (!isRegime(r) || r > game.RegimeCount)
      return unitText(u) + " belongs to regime " + std::to_string(r) + ", not in play";
    if (const int32_t hq = game.UnitHQ[u]; hq != 0) {
      if (!isLive(hq)) return unitText(u) + " names the headquarters " + std::to_string(hq) + ", no live unit";
      if (game.UnitRegime[hq] != r)
        return unitText(u) + " names the headquarters " + std::to_string(hq) + " of regime " +
               std::to_string(game.UnitRegime[hq]);
      if (!isHQ(hq)) return unitText(u) + " names unit " + std::to_string(hq) + " as headquarters, which is none";
    }
    if (const int32_t c = game.UnitCargo[u]; c != 0) {
      if (!isLive(c)) return unitText(u) + " carries " + std::to_string(c) + ", no live unit";
      if (c == u) return unitText(u) + " carries itself";
      if (game.UnitRegime[c] != r)
        return unitText(u) + " carries unit " + std::to_string(c) + " of regime " + std::to_string(game.UnitRegime[c]);
    }
    if (const int32_t o = game.UnitOfficer[u]; o != 0) {
      // The officer number is range-checked before it indexes officerOf or the officer tables.
      if (!isOfficer(o) || o > game.OfficerCount)
        return unitText(u) + " is led by officer " + std::to_string(o) + ", no officer record";
      if (officerOf[o] != 0)
        return "officer " + std::to_string(o) + " leads two units " + std::to_string(officerOf[o]) + " and " +
               std::to_string(u);
      officerOf[o] = u;
      // A record of no regime is free, and the next new officer takes it.
      if (game.OfficerRegime[o] != r)
        return unitText(u) + " is led by officer " + std::to_string(o) + " of regime " +
               std::to_string(game.OfficerRegime[o]);
      if (game.OfficerInPool[o] != 0)
        return unitText(u) + " is led by officer " + std::to_string(o) + ", who waits in the pool";
    }
    if (const int32_t s = game.UnitSHQSlot[u]; s != 0) {
      if (s < 0 || s > kMaxSHQSlots) return unitText(u) + " has the SHQ slot " + std::to_string(s) + ", off the list";
      // The link must hold both ways: the unit holds slot s, and the regime's entry s names this
      // unit.
      if (game.RegimeSHQ[r][s] != u)
        return unitText(u) + " holds SHQ slot " + std::to_string(s) + " of regime " + std::to_string(r) +
               ", which names unit " + std::to_string(game.RegimeSHQ[r][s]);
    }
    // Other units carry their THQ's number in this field, for the counter.
    if (const int32_t s = game.UnitTHQSlot[u]; s != 0 && game.UnitIsTHQ[u] > 0) {
      // Checked before s indexes RegimeTHQ.
      if (s < 0 || s > kMaxTHQSlots) return unitText(u) + " has the THQ slot " + std::to_string(s) + ", off the list";
      if (game.RegimeTHQ[r][s] != u)
        return unitText(u) + " holds THQ slot " + std::to_string(s) + " of regime " + std::to_string(r) +
               ", which names unit " + std::to_string(game.RegimeTHQ[r][s]);
    }
  }
  // A list entry may outlive its headquarters (the slot is reclaimed later),
  // but a live unit it names must be that regime's headquarters in that slot.
  for (int32_t r = 1; r <= std::clamp(game.RegimeCount, 0, kMaxRegimes); ++r) {
    for (int32_t s = 1; s <= kMaxSHQSlots; ++s) {
      const int32_t u = game.RegimeSHQ[r][s];
      // An out-of-range entry is reported before isLive or UnitRegime would index with it.
      if (u < 0 || u > kMaxUnits)
        return "SHQ slot " + std::to_string(s) + " of regime " + std::to_string(r) + " names " + std::to_string(u);
      // Entries naming a free unit or one of another regime pass, so a stale entry is accepted.
      if (isLive(u) && game.UnitRegime[u] == r && game.UnitSHQSlot[u] != s)
        return "SHQ slot " + std::to_string(s) + " of regime " + std::to_string(r) + " names " + unitText(u) +
               ", which holds slot " + std::to_string(game.UnitSHQSlot[u]);
    }
    for (int32_t s = 1; s <= kMaxTHQSlots; ++s) {
      const int32_t u = game.RegimeTHQ[r][s];
      if (u < 0 || u > kMaxUnits)
        return "THQ slot " + std::to_string(s) + " of regime " + std::to_string(r) + " names " + std::to_string(u);
      if (isLive(u) && game.UnitRegime[u] == r && game.UnitTHQSlot[u] != s)
        return "THQ slot " + std::to_string(s) + " of regime " + std::to_string(r) + " names " + unitText(u) +
               ", which holds slot " + std::to_string(game.UnitTHQSlot[u]);
    }
  }
  return {};
}

// Any unit record up to lastUnit, live or free, fails on a negative front. Only live units of the
// given regime are held to ai.FrontCount, the single front count this check compares against.
std::string checkFronts(int32_t regime) {
  for (int32_t u = 1; u <= lastUnit(); ++u) {
    const int32_t f = game.UnitFront[u];
    if (f < 0) return unitText(u) + " has the front " + std::to_string(f);
    if (isLive(u) && game.UnitRegime[u] == regime && f > ai.FrontCount)
      return unitText(u) + " has the front " + std::to_string(f) + ", but its regime made " +
             std::to_string(ai.FrontCount) + " fronts";
  }
  return {};
}

// For each live unit, every troop slot needs a non-negative quantity and a type in 0..TypeCount,
// and the supply must not be negative. Then the pool of every SHQ slot of every regime in play is
// checked the same way, whether or not the slot is in use.
std::string checkQuantities() {
  for (int32_t u = 1; u <= lastUnit(); ++u) {
    if (!isLive(u)) continue;
    for (int k = 1; k <= kTroopSlots; ++k) {
      const int32_t qty = slotQty(u, k);
      const int32_t type = slotType(u, k);
      if (qty < 0) return unitText(u) + " has " + std::to_string(qty) + " troops in slot " + std::to_string(k);
      if (type < 0 || type > game.TypeCount)
        return unitText(u) + " has the troop type " + std::to_string(type) + " in slot " + std::to_string(k);
    }
    if (game.UnitSupply[u] < 0) return unitText(u) + " has the supply " + std::to_string(game.UnitSupply[u]);
  }
  for (int32_t r = 1; r <= std::clamp(game.RegimeCount, 0, kMaxRegimes); ++r)
    for (int32_t s = 1; s <= kMaxSHQSlots; ++s)
      for (int32_t p = 1; p <= kMaxPoolSlots; ++p) {
        const int32_t q = game.SHQPoolQty[r][s][p];
        const int32_t t = game.SHQPoolType[r][s][p];
        if (q < 0)
          return "pool slot " + std::to_string(p) + " of SHQ " + std::to_string(s) + " of regime " + std::to_string(r) +
                 " holds " + std::to_string(q);
        if (t < 0 || t > game.TypeCount)
          return "pool slot " + std::to_string(p) + " of SHQ " + std::to_string(s) + " of regime " + std::to_string(r) +
                 " has the type " + std::to_string(t);
      }
  return {};
}

// Each count is tested against its table's bound first, so when the later loops run, UnitCount and
// OfficerCount lie within their tables and each loop starts inside or just past its table.
std::string checkCounts() {
  struct Count {
    const char* name;
    int32_t value;
    int32_t max;
  };
  const Count counts[] = {
      {"RegimeCount", game.RegimeCount, kMaxRegimes}, {"UnitCount", game.UnitCount, kMaxUnits},
      {"OfficerCount", game.OfficerCount, kMaxOfficers}, {"TypeCount", game.TypeCount, kMaxTypes},
      {"PeopleCount", game.PeopleCount, kMaxPeople},   {"EventCount", game.EventCount, kMaxEvents},
      {"MapWidth", game.MapWidth, kMaxMap},            {"MapHeight", game.MapHeight, kMaxMap},
  };
  for (const Count& c : counts)
    if (c.value < 0 || c.value > c.max)
      return std::string(c.name) + " is " + std::to_string(c.value) + ", outside 0.." + std::to_string(c.max);
  for (int32_t u = game.UnitCount + 1; u <= kMaxUnits; ++u)
    if (game.UnitRegime[u] != 0)
      return unitText(u) + " is live beyond UnitCount " + std::to_string(game.UnitCount);
  for (int32_t o = game.OfficerCount + 1; o <= kMaxOfficers; ++o)
    if (game.OfficerRegime[o] != 0)
      return "officer " + std::to_string(o) + " serves beyond OfficerCount " + std::to_string(game.OfficerCount);
  // The front count may not exceed the last index of the front tables, as given by FrontOwnArea.
  if (ai.FrontCount < 0 || ai.FrontCount > ai.FrontOwnArea.last())
    return "FrontCount is " + std::to_string(ai.FrontCount) + ", beyond the front tables";
  return {};
}

namespace {

// Flattens a hex row by row with a stride of kMaxMap + 1, so (1,0) comes right after (0,kMaxMap).
size_t hexIndex(int32_t x, int32_t y) { return size_t(x) * (kMaxMap + 1) + size_t(y); }
// Flattens an ordered regime pair the same way, using kMaxRegimeIndex + 1 as the stride.
size_t pairIndex(int32_t a, int32_t b) { return size_t(a) * (kMaxRegimeIndex + 1) + size_t(b); }

// A relation value of 1 counts as peace. A regime is never at peace with itself, and numbers that
// are not regimes fail before they index the vector.
bool atPeace(const std::vector<int32_t>& relations, int32_t a, int32_t b) {
  return isRegime(a) && isRegime(b) && a != b && relations[pairIndex(a, b)] == 1;
}

}  // namespace

// The owner grid is sized for every hex index, but only hexes inside MapWidth by MapHeight are
// filled. Only units in a stack get a regime and troops; every other unit keeps regime 0 and zero
// troops. Troop slot k of unit u sits at u * kTroopSlots + k - 1.
PeaceWatch watchPeace() {
  PeaceWatch w;
  w.owners.resize(hexIndex(kMaxMap, kMaxMap) + 1, 0);
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y) w.owners[hexIndex(x, y)] = game.HexOwner[x][y];
  w.regimes.resize(kMaxUnits + 1, 0);
  w.troops.resize(size_t(kMaxUnits + 1) * kTroopSlots, 0);
  // Only units standing on the map count: cargo goes with its carrier.
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y)
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isLive(u)) continue;
        w.regimes[size_t(u)] = game.UnitRegime[u];
        for (int k = 1; k <= kTroopSlots; ++k) w.troops[size_t(u) * kTroopSlots + size_t(k - 1)] = slotQty(u, k);
      }
  w.relations.resize(pairIndex(kMaxRegimeIndex, kMaxRegimeIndex) + 1, 0);
  for (int32_t a = 0; a <= kMaxRegimeIndex; ++a)
    for (int32_t b = 0; b <= kMaxRegimeIndex; ++b) w.relations[pairIndex(a, b)] = game.RegimeRelation[a][b];
  return w;
}

// A partner must be at peace with the regime both before and after the turn, so a relation that
// changed during the turn exempts that regime. Hexes compare the earlier owner with the live
// HexOwner. Units compare the earlier regime and troops with the live unit tables.
std::string checkPeaceKept(const PeaceWatch& before, int32_t regime) {
  // A number that is not a regime has no partners, so nothing is checked.
  if (!isRegime(regime)) return {};
  const PeaceWatch after = watchPeace();
  auto partner = [&](int32_t p) {
    return atPeace(before.relations, regime, p) && atPeace(after.relations, regime, p);
  };
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y) {
      const int32_t was = before.owners[hexIndex(x, y)];
      if (partner(was) && game.HexOwner[x][y] == regime)
        return "regime " + std::to_string(regime) + " took the hex " + hexText(x, y) + " of regime " +
               std::to_string(was) + ", at peace with it";
    }
  for (int32_t u = 1; u <= kMaxUnits; ++u) {
    const int32_t p = before.regimes[size_t(u)];
    if (!partner(p)) continue;
    int32_t troops = 0;
    // Sums the unit's troops over all slots; four empty slots give 0 and the unit is skipped.
    for (int k = 0; k < kTroopSlots; ++k) troops += before.troops[size_t(u) * kTroopSlots + size_t(k)];
    if (troops <= 0) continue;  // an empty unit is dissolved at a turn's end
    if (game.UnitRegime[u] != p)
      return unitText(u) + " of regime " + std::to_string(p) + " was lost in the turn of regime " +
             std::to_string(regime) + ", at peace with it";
    for (int k = 1; k <= kTroopSlots; ++k)
      if (slotQty(u, k) < before.troops[size_t(u) * kTroopSlots + size_t(k - 1)])
        return unitText(u) + " of regime " + std::to_string(p) + " lost troops in slot " + std::to_string(k) +
               " in the turn of regime " + std::to_string(regime) + ", at peace with it";
  }
  return {};
}

// The braced list evaluates its initializers left to right, so all six checks run before the loop,
// even after an earlier one fails. The order of the array decides which problem is returned.
StateCheck checkState(int32_t regimeJustPlayed) {
  const StateCheck checks[] = {
      {"counts", checkCounts()}, {"unit places", checkUnitPlaces()}, {"stacks", checkStacks()},
      {"links", checkLinks()},   {"fronts", checkFronts(regimeJustPlayed)}, {"quantities", checkQuantities()},
  };
  for (const StateCheck& c : checks)
    if (!c.problem.empty()) return c;
  // An empty name and an empty problem together mean that every check passed.
  return {"", {}};
}
