/*
 * Sets what each town of the current regime produces. chooseBestTypes fills ai.AiBestType with the
 * highest-scoring buildable type per theater and class. setAIProduction then visits each own
 * strategic headquarters on an own hex and adds its zone's front, sea-lift, air and slow-unit
 * demands into ai.AiClassNeed. It turns those needs into per-mille shares in ai.AiClassShare, and
 * decideTowns draws each town's type by those shares. The need and share tables are cleared once
 * per call, not per headquarters, so needs from earlier zones stay in the totals of later ones.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_economy.h"
#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/decision_tests.h"
#include "ai/pool_helpers.h"
#include "combat/carry_capacity.h"
#include "dialogs/urban_production_rules.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/movement_allowance.h"
#include "state/type_attributes.h"

namespace {

constexpr int kTheaters = 3;
constexpr int kClasses = 4;

int32_t peopleOf(int32_t regime) {
  const int32_t p = game.RegimePeople[regimeRow(regime)];
  // Returns -1 for a value outside 0..kMaxPeople; chooseBestTypes then picks no type at all.
  return p >= 0 && p <= kMaxPeople ? p : -1;
}

bool ownsField(int32_t regime, int32_t field) {
  return field >= 1 && field <= kMaxResearch && game.RegimeResearchOwned[regimeRow(regime)][field] > 0;
}

std::string typeNameOf(int32_t type) { return type >= 0 && type <= kMaxTypes ? game.TypeName[type] : std::string(); }

// What a type is worth to the computer; for land artillery its reach counts
// above everything else.
int64_t typeScore(int32_t type, int t, int c) {
  // Plain sum of seven combat attributes. For land class 3, each step of artillery range adds
  // 1000: a range-2 type beats a range-1 type unless its attribute sum is more than 1000 lower.
  int64_t score = int64_t{typeAttr(type, Attr::SoftAttack)} + typeAttr(type, Attr::SoftDefense) +
                  typeAttr(type, Attr::HardAttack) + typeAttr(type, Attr::HardDefense) +
                  typeAttr(type, Attr::HitPoints) + typeAttr(type, Attr::Dogfight) +
                  typeAttr(type, Attr::ArtilleryAttack);
  if (t == kLand && c == 3) score += 1000 * int64_t{typeAttr(type, Attr::ArtilleryRange)};
  return score;
}

// The best type the regime may build in each theater and class. A type
// without a price is never one: the turn cycle divides by it.
void chooseBestTypes() {
  const int32_t r = game.CurrentRegime;
  const int32_t people = peopleOf(r);
  for (int t = 0; t < kTheaters; ++t)
    for (int c = 1; c <= kClasses; ++c) {
      // bestScore starts at 0 and the test is strict, so a type scoring 0 or less is never picked
      // and a tie keeps the lower type number. A class with no candidate keeps the 0 left by the
      // reset.
      int32_t best = 0;
      int64_t bestScore = 0;
      for (int32_t ty = 1; ty <= kMaxTypes; ++ty) {
        if (game.TypeTheater[ty] != t || game.TypeClass[ty] != c) continue;
        if (game.TypeResearchNeeded[ty] > 0 && !ownsField(r, game.TypeResearchNeeded[ty])) continue;
        if (people < 0 || game.TypePeopleOwning[ty][people] == 0) continue;
        if (game.TypeCost[ty] < 1) continue;
        const int64_t score = typeScore(ty, t, c);
        if (score > bestScore) {
          best = ty;
          bestScore = score;
        }
      }
      if (best > 0) {
        ai.AiBestType[t][c] = best;
        aiLog("Theater=" + numberText(t) + ", Type=" + numberText(c) + " = " + game.TypeName[best]);
      }
    }
}

bool unitOnFront(int32_t u, int32_t front, int32_t own) {
  const int32_t f = game.UnitFront[u];
  // Also true for a unit on another front that shares this front's own area.
  return f == front || ai.FrontOwnArea[f] == own;
}

// The map's units once, in walk order: the sea-lift and threat tests walk it
// for every front and headquarters.
struct PlacedUnit {
  int32_t x, y, u;
};
std::vector<PlacedUnit> unitsInMapOrder() {
  std::vector<PlacedUnit> units;
  forEachUnitOnMap([&](int32_t x, int32_t y, int32_t u) { units.push_back({x, y, u}); });
  return units;
}

int32_t rateSeaLiftOver(const std::vector<PlacedUnit>& units, int32_t front) {
  const int32_t own = ai.FrontOwnArea[front];
  int64_t capacity = 0, weight = 0;
  for (const PlacedUnit& p : units) {
    if (!unitOnFront(p.u, front, own)) continue;
    // Capacity counts naval units with at least one mobile item on the front. Weight counts only
    // land units standing inside the own area. No regime test is made, so units of any regime
    // count.
    if (game.UnitTheater[p.u] == kNaval && game.UnitMobQty[p.u] >= 1) capacity += calcCarryCapTheater(p.u, kLand);
    if (game.UnitTheater[p.u] == kLand && game.HexArea[p.x][p.y] == own) weight += calcWeight(p.u);
  }
  // 1 means a weak enemy area and no lift, 0 means weight above three times capacity, 3 means
  // above capacity, 2 otherwise. Example: capacity 10 gives 3 for weight 25 and 0 for weight 31.
  // With no lift and no weight, the result is 2 unless the enemy is weak.
  if (isEnemyAreaWeak(front) == 1 && capacity == 0) return 1;
  if (weight > 3 * capacity) return 0;
  if (weight > capacity) return 3;
  return 2;
}

int32_t hasEnoughSeaLiftOver(const std::vector<PlacedUnit>& units) {
  int64_t capacity = 0, weight = 0;
  for (const PlacedUnit& p : units) {
    if (game.UnitRegime[p.u] != game.CurrentRegime) continue;
    if (game.UnitTheater[p.u] == kNaval && game.UnitMobQty[p.u] > 0) capacity += calcCarryCapTheater(p.u, kLand);
    if (game.UnitTheater[p.u] == kLand) weight += calcWeight(p.u);
  }
  // Over all of the regime's units on the map: 1 when total land weight is at most three times the
  // naval carrying capacity.
  return weight <= 3 * capacity ? 1 : 0;
}

double& need(int t, int c) { return ai.AiClassNeed[t][c]; }

// What the fronts of the zone ask for; returns how many fronts counted.
int addFrontNeeds(const std::vector<PlacedUnit>& units, int32_t shq) {
  int counted = 0;
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    // Only fronts with an enemy area, a strength share of at least 1, and an own area in this
    // headquarters' zone count.
    if (ai.FrontEnemyArea[f] < 1 || ai.FrontStrengthShare[f] < 1 || ai.AreaSHQ[ai.FrontOwnArea[f]] != shq) continue;
    const int32_t o = ai.FrontOwnArea[f], e = ai.FrontEnemyArea[f];
    const double n = ai.FrontNeed[f];
    if (ai.AreaAdjLand(o, e) >= 1) {
      ++counted;
      // Posture splits the front's need across classes, and the parts need not add to 1. Example:
      // posture 2 with need 60 adds 30, 15, 10 and 12, which is 67 in all.
      switch (ai.FrontPosture[f]) {
        case 1: need(0, 1) += n; break;
        case 2:
          need(0, 1) += n / 2;
          need(0, 4) += n / 4;
          need(2, 3) += n / 6;
          need(0, 3) += n / 5;
          break;
        case 3:
          need(0, 1) += n / 3;
          need(0, 4) += n / 3;
          need(2, 3) += n / 5;
          need(0, 3) += n / 5;
          break;
        case 4:
          need(0, 1) += n / 4;
          need(0, 4) += n / 2;
          need(2, 3) += n / 4;
          need(0, 3) += n / 10;
          break;
        default: break;
      }
    } else if (ai.AreaLandmass[o] == ai.AreaLandmass[e]) {
      continue;
    } else {
      ++counted;
      // A front facing its enemy over water is rated by rateSeaLift. A weak enemy with no lift (1)
      // asks ten times the need in theater 1, class 2. Ample lift (2) moves the need to land and
      // theater 2 instead.
      switch (rateSeaLiftOver(units, f)) {
        case 0: need(1, 2) += n; break;
        case 1: need(1, 2) += 10 * n; break;
        case 2:
          need(0, 1) += 0.9 * n;
          need(0, 2) += 0.1 * n;
          need(2, 3) += 0.5 * n;
          break;
        default: need(1, 2) += n / 5; break;
      }
    }
  }
  return counted;
}

bool inZone(int32_t x, int32_t y, int32_t shq) { return ai.AreaSHQ[game.HexArea[x][y]] == shq; }

// Enemy air power against the zone's own fighters and bombers.
void addAirThreat(const std::vector<PlacedUnit>& units, int32_t shq) {
  const int32_t cr = game.CurrentRegime;
  double enemy = 0;
  int64_t fighters = 0, bombers = 0;
  for (const PlacedUnit& p : units) {
    if (game.UnitTheater[p.u] != kAir) continue;
    const int32_t owner = game.HexOwner[p.x][p.y];
    // Air units on hexes of a regime at relation 0 with the current one count as enemy: infantry
    // quantity at full weight, artillery quantity at half. Own ones count only on own hexes in
    // this zone.
    if (isRegime(owner) && owner != cr && isRegime(cr) && game.RegimeRelation[owner][cr] == 0) {
      if (game.UnitInfQty[p.u] >= 1) enemy += game.UnitInfQty[p.u];
      if (game.UnitArtQty[p.u] >= 1) enemy += game.UnitArtQty[p.u] / 2.0;
    } else if (owner == cr && inZone(p.x, p.y, shq)) {
      if (game.UnitInfQty[p.u] >= 1) fighters += game.UnitInfQty[p.u];
      if (game.UnitArtQty[p.u] > 0) bombers += game.UnitArtQty[p.u];
    }
  }
  const double own = static_cast<double>(fighters);
  // Example: enemy 12 against 6 fighters adds 6 × (12/3 + 5) = 54. The cap of 200 applies to the
  // running total, including amounts from earlier zones.
  if (enemy > own) need(2, 1) += (enemy - own) * (enemy / 3 + 5);
  if (bombers > 4 * fighters) need(2, 1) += 100;
  if (need(2, 1) > 200) need(2, 1) = 200;
}

// The landmass of an area's centre hex; -1 for a centre outside the tables.
int32_t centreLandmass(int32_t area) {
  const int32_t x = ai.AreaX[area], y = ai.AreaY[area];
  return x >= 0 && x <= kMaxMap && y >= 0 && y <= kMaxMap ? ai.HexLandmass[x][y] : -1;
}

int32_t& share(int t, int c) { return ai.AiClassShare[t][c]; }

int64_t sumOfShares() {
  int64_t s = 0;
  for (int t = 0; t < kTheaters; ++t)
    for (int c = 1; c <= kClasses; ++c) s += share(t, c);
  return s;
}

void lowerShare(int32_t type, int32_t population, int64_t zonePopulation) {
  const int32_t t = typeTheaterOf(type), c = typeClassOf(type);
  if (t < 0 || t >= kTheaters || c < 1 || c > kClasses) return;
  // Cuts the type's per-mille share by the town's part of the zone population. Example: population
  // 50 in a zone of 400 cuts 125. The share never drops below 0. A type with an unknown theater or
  // class changes nothing.
  const int64_t cut = floorToInt(static_cast<double>(population) * 1000 / static_cast<double>(zonePopulation));
  share(t, c) = static_cast<int32_t>(std::max<int64_t>(0, share(t, c) - cut));
}

bool hasSeaNeighbour(int32_t x, int32_t y) { return isInland(x, y) == 0; }

// Up to ten weighted draws over the classes the town may build.
int32_t drawType(int32_t x, int32_t y, int64_t total) {
  const bool coastal = hasSeaNeighbour(x, y);
  for (int attempt = 0; attempt < 10; ++attempt) {
    // The pick is scaled by the total of all shares, and shares are summed in theater-then-class
    // order until they reach it. For a coastal town, the first five attempts walk only naval
    // shares, so a pick above their sum misses. Inland towns never walk naval shares. Ten misses
    // return 0. With a total of 0, the first class walked wins.
    const double pick = rnd() * static_cast<double>(total);
    double running = 0;
    for (int t = 0; t < kTheaters; ++t) {
      if (t == kNaval && !coastal) continue;
      if (t != kNaval && coastal && attempt < 5) continue;
      for (int c = 1; c <= kClasses; ++c) {
        running += share(t, c);
        if (pick <= running) return ai.AiBestType[t][c];
      }
    }
  }
  return 0;
}

// A type the town may not build gives way to the first land infantry
// it may, by the Urban Production window's own rule.
int32_t townMayBuild(int32_t x, int32_t y, int32_t type) {
  const int32_t r = game.CurrentRegime;
  // Type 0, or any type the town may not build, falls back to the lowest-numbered land class-1
  // type it may build. If there is none, the result is 0.
  if (type > 0 && isTypeProducible(r, x, y, type)) return type;
  for (int32_t k = 1; k <= kMaxTypes; ++k)
    if (game.TypeTheater[k] == kLand && game.TypeClass[k] == 1 && isTypeProducible(r, x, y, k)) return k;
  return 0;
}

struct Town {
  int32_t x, y;
};

// What each town in the zone of one headquarters produces: extra supply,
// political points or a unit type drawn by the class shares.
void decideTowns(int32_t shq, int32_t freeTowns) {
  const int32_t cr = game.CurrentRegime;
  std::vector<Town> towns;
  int64_t population = 0;
  const int32_t w = aiMapWidth(), h = aiMapHeight();
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      if (game.HexOwner[x][y] == cr && game.HexPopulation[x][y] >= 1 && inZone(x, y, shq)) {
        towns.push_back({x, y});
        population += game.HexPopulation[x][y];
      }
  if (population <= 0) return;

  // Towns whose production points exceed their population and that already build a type (setting
  // above 0) first take their part from that type's share. Towns with points equal to their
  // population are neither cut here nor decided below.
  for (const Town& t : towns) {
    const int32_t setting = game.HexProdSetting[t.x][t.y];
    if (game.HexProdPoints[t.x][t.y] > game.HexPopulation[t.x][t.y] && setting > 0)
      lowerShare(setting, game.HexPopulation[t.x][t.y], population);
  }
  int64_t total = sumOfShares();

  const int32_t slot = shqSlotOf(shq);
  for (const Town& t : towns) {
    const int32_t x = t.x, y = t.y;
    if (game.HexProdPoints[x][y] >= game.HexPopulation[x][y]) continue;
    const std::string town = "Town=" + game.HexName[x][y];
    // Setting -1 is extra supply, chosen on a draw at or above AiSupplyRatio. Setting 0 is
    // political points, chosen unless the regime has more than 10 PP and either free towns exist
    // or a second draw exceeds 0.1.
    if (static_cast<float>(rnd()) >= static_cast<float>(ai.AiSupplyRatio)) {
      game.HexProdSetting[x][y] = -1;
      aiLog(town + ", Prod = Extra Supply");
      continue;
    }
    const float politicalDraw = static_cast<float>(rnd());
    if (!((freeTowns > 0 || politicalDraw > 0.1f) && game.RegimePP[regimeRow(cr)] > 10)) {
      game.HexProdSetting[x][y] = 0;
      aiLog(town + ", Prod = PP");
      continue;
    }
    const int32_t type = townMayBuild(x, y, drawType(x, y, total));
    game.HexProdSetting[x][y] = type;
    aiLog(town + ", Prod = " + typeNameOf(type));
    // A headquarters that wants infantry gets it in this one town, replacing the drawn type. The
    // log line and the share cut still use the drawn type.
    if (slot > 0 && ai.AiSHQInfantryWanted[slot] == 1) {
      game.HexProdSetting[x][y] = ai.AiBestType[0][1];
      ai.AiSHQInfantryWanted[slot] = 0;
    }
    if (type > 0) {
      lowerShare(type, game.HexPopulation[x][y], population);
      total = sumOfShares();
    }
  }
}

}  // namespace

int32_t rateSeaLift(int32_t front) { return rateSeaLiftOver(unitsInMapOrder(), front); }

int32_t hasEnoughSeaLift() { return hasEnoughSeaLiftOver(unitsInMapOrder()); }

void setAIProduction() {
  if (ai.FrontCount == 0) return;
  ai.AiBestType = {};
  ai.AiClassNeed = {};
  ai.AiClassShare = {};
  chooseBestTypes();

  const int32_t cr = game.CurrentRegime;
  // Nothing the walk below tests changes while the towns are decided.
  const std::vector<PlacedUnit> units = unitsInMapOrder();
  const int32_t seaLift = hasEnoughSeaLiftOver(units);
  const int32_t freeTowns = countFreeTowns();
  std::vector<int32_t> slowUnits(size_t(ai.FrontCount) + 1, 0);
  const int32_t lastUnit = std::clamp(game.UnitCount, 0, kMaxUnits);
  // Per front, count the regime's units whose movement allowance from calcUnitMP is below 100.
  // Fronts outside 1..FrontCount are ignored.
  for (int32_t v = 1; v <= lastUnit; ++v) {
    const int32_t f = game.UnitFront[v];
    if (f < 1 || f > ai.FrontCount || game.UnitRegime[v] != cr) continue;
    if (calcUnitMP(v, true) < 100) ++slowUnits[size_t(f)];
  }

  for (const PlacedUnit& p : units) {
    const int32_t u = p.u;
    if (game.HexOwner[p.x][p.y] != cr || game.UnitRegime[u] != cr || shqSlotOf(u) == 0) continue;

    const int counted = addFrontNeeds(units, u);
    // With enough lift overall, the naval class-2 need is moved: three quarters to land class 1, a
    // quarter to land class 2, and half again to theater 2 class 3.
    if (seaLift == 1) {
      const double d = need(1, 2);
      need(0, 1) += 0.75 * d;
      need(0, 2) += 0.25 * d;
      need(2, 3) += 0.5 * d;
      need(1, 2) = 0;
    }
    if (counted > 0) addAirThreat(units, u);
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      const int32_t o = ai.FrontOwnArea[f], e = ai.FrontEnemyArea[f];
      if (ai.AreaSHQ[o] != u || ai.FrontPosture[f] <= 2) continue;
      if (centreLandmass(o) != centreLandmass(e)) continue;
      // Adds a quarter of the front's need per slow unit. Example: 3 slow units on a front with
      // need 40 add 30. This is done only for postures above 2 whose own and enemy area centres
      // share a landmass.
      for (int32_t k = 0; k < slowUnits[size_t(f)]; ++k) need(0, 2) += ai.FrontNeed[f] / 4.0;
    }

    double total = 0;
    for (int t = 0; t < kTheaters; ++t)
      for (int c = 1; c <= kClasses; ++c) total += need(t, c);
    // A zero total returns from setAIProduction itself, so headquarters walked later get no
    // decision this call.
    if (total == 0) return;
    for (int t = 0; t < kTheaters; ++t)
      for (int c = 1; c <= kClasses; ++c) {
        // Shares are per mille of the summed need, floored, so they may add up to a little under
        // 1000.
        share(t, c) = floorToInt(need(t, c) * 1000 / total);
        aiLog("Typ=" + typeNameOf(ai.AiBestType[t][c]) + ", C=" + numberText(share(t, c)) + "%%");
      }
    decideTowns(u, freeTowns);
  }
}
