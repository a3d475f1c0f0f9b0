// Formations to fronts, the fronts' needs and strengths on one per mille
// scale, shifts from fronts with a surplus to nearby fronts that lack
// strength, and the postures.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/unit_strength.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"

namespace {

int32_t lastUnit() { return std::clamp(game.UnitCount, 0, kMaxUnits); }

bool isHeadquarters(int32_t u) { return game.UnitSHQSlot[u] > 0 || game.UnitIsTHQ[u] > 0; }

// A land or air formation of the regime that plays, no headquarters.
bool takesAFront(int32_t u) {
  return isUnit(u) && game.UnitRegime[u] == game.CurrentRegime &&
         (game.UnitTheater[u] == kLand || game.UnitTheater[u] == kAir) && !isHeadquarters(u);
}

void giveFront(int32_t u, int32_t f) {
  game.UnitFront[u] = f;
  game.UnitFrontOwnArea[u] = ai.FrontOwnArea[f];
  game.UnitFrontEnemyArea[u] = ai.FrontEnemyArea[f];
}

int32_t centreLandmass(int32_t area) { return ai.HexLandmass[ai.AreaX[area]][ai.AreaY[area]]; }

// Each unit takes back the front it had last turn, found by its own and
// enemy area; where a land and a sea front share the pair, the later one, the
// sea front, wins.
void findLastTurnsFronts() {
  for (int32_t u = 1; u <= lastUnit(); ++u) {
    if (game.UnitRegime[u] != game.CurrentRegime) continue;
    game.UnitFront[u] = 0;
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      if (game.UnitFrontOwnArea[u] == ai.FrontOwnArea[f] && game.UnitFrontEnemyArea[u] == ai.FrontEnemyArea[f])
        game.UnitFront[u] = f;
    }
    if (game.UnitFront[u] == 0) {
      game.UnitFrontOwnArea[u] = 0;
      game.UnitFrontEnemyArea[u] = 0;
    }
  }
}

void rescaleNeeds() {
  int64_t total = 0;
  for (int32_t f = 1; f <= ai.FrontCount; ++f) total += ai.FrontNeed[f];
  if (total == 0) total = 1;
  for (int32_t f = 1; f <= ai.FrontCount; ++f)
    ai.FrontNeed.at(f) = floorToInt(ai.FrontNeed[f] * 1000.0 / double(total));
}

int64_t ownStrength() {
  int64_t s = 1;
  for (int32_t a = 1; a <= ai.AreaCount; ++a)
    if (ai.AreaSide[a] == 1) s += ai.AreaOwnStrength[a];
  return s;
}

int32_t shareOf(int32_t strength, int64_t total) { return floorToInt(strength * 1000.0 / double(total)); }

// The unplaced formations of an own area are dealt out over its fronts in
// turn; the others go to the front whose own area is the fewest land borders
// away on their landmass.
void placeFormations() {
  std::vector<std::vector<int32_t>> fronts(size_t(ai.AreaCount) + 1);
  std::vector<size_t> turn(size_t(ai.AreaCount) + 1, 0);
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    const int32_t a = ai.FrontOwnArea[f];
    if (a >= 1 && a <= ai.AreaCount) fronts[size_t(a)].push_back(f);
  }

  forEachUnitOnMap([&](int x, int y, int32_t u) {
    const int a = game.HexArea[x][y];
    if (a <= 0 || a > ai.AreaCount || fronts[size_t(a)].empty()) return;
    if (!takesAFront(u) || game.UnitFront[u] != 0) return;
    auto& list = fronts[size_t(a)];
    size_t& next = turn[size_t(a)];
    giveFront(u, list[next]);
    next = (next + 1) % list.size();
  });

  forEachUnitOnMap([&](int x, int y, int32_t u) {
    if (!takesAFront(u) || game.UnitFront[u] != 0) return;
    const int a = game.HexArea[x][y];
    int32_t best = 0;
    int32_t bestDist = kNoWay;
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      const int32_t d = ai.AreaDistLand(a, ai.FrontOwnArea[f]);
      if (d < bestDist && ai.HexLandmass[x][y] == centreLandmass(ai.FrontOwnArea[f])) {
        best = f;
        bestDist = d;
      }
    }
    if (best > 0) giveFront(u, best);
  });
}

// Returns what is left of the per mille of strength once every formation on
// a front has counted.
int32_t countShares(int64_t total) {
  int32_t unused = 1000;
  forEachUnitOnMap([&](int x, int y, int32_t u) {
    const int32_t f = game.UnitFront[u];
    if (game.UnitRegime[u] != game.CurrentRegime || f <= 0) return;
    const int32_t strength = calcUnitStrength(x, y, u, StrengthMode::Mean);
    const int32_t share = shareOf(strength, total);
    ai.FrontStrengthShare.at(f) = saturateToInt32(int64_t(ai.FrontStrengthShare[f]) + share);
    ai.FrontStrengthSum.at(f) = saturateToInt32(int64_t(ai.FrontStrengthSum[f]) + strength);
    unused = saturateToInt32(int64_t(unused) - share);
  });
  return unused;
}

// A fleet goes to a front across the water within five sea borders of where
// it lies; the nearer the better, then the stronger.
void placeFleets() {
  forEachUnitOnMap([&](int x, int y, int32_t u) {
    if (game.UnitRegime[u] != game.CurrentRegime || game.UnitTheater[u] != kNaval || game.UnitFront[u] != 0) return;
    const int a = game.HexArea[x][y];
    int32_t best = 0;
    int64_t bestScore = 0;
    for (int k = 1; k <= 5; ++k) {
      for (int32_t f = 1; f <= ai.FrontCount; ++f) {
        const int32_t own = ai.FrontOwnArea[f];
        if (ai.FrontEnemyArea[f] <= 0 || ai.AreaAdjLand(own, ai.FrontEnemyArea[f]) != 0) continue;
        const int64_t d = ai.AreaDistSea(a, own);
        if (d > k && own != a) continue;
        const int64_t score = 100 - (d + 2) * (d + 2) + ai.FrontStrengthShare[f];
        // The best score wins; among equals the one found first.
        if (best == 0 || score > bestScore) {
          best = f;
          bestScore = score;
        }
      }
    }
    if (best > 0) giveFront(u, best);
  });
}

struct LandFormation {
  int x, y;
  int32_t unit;
  int32_t share;
};

// Formations move from fronts that can spare them to nearby fronts that lack
// strength, at most one from one front to another in a pass.
void shiftFormations(int64_t total) {
  std::vector<LandFormation> land;
  forEachUnitOnMap([&](int x, int y, int32_t u) {
    if (game.UnitRegime[u] != game.CurrentRegime || game.UnitTheater[u] != kLand || isHeadquarters(u)) return;
    land.push_back({x, y, u, shareOf(calcUnitStrength(x, y, u, StrengthMode::Mean), total)});
  });

  std::vector<int> departures(size_t(ai.FrontCount) + 1, 0);
  for (int k = 1; k <= 4; ++k) {
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      if (!(ai.FrontNeed[f] - 10 > ai.FrontStrengthShare[f])) continue;
      const int32_t fArea = ai.FrontOwnArea[f];
      for (int32_t g = 1; g <= ai.FrontCount; ++g) {
        if (g == f) continue;
        const int32_t gArea = ai.FrontOwnArea[g];
        const bool near = gArea == fArea || ai.AreaDistLand(fArea, gArea) < k;
        const bool spare = (ai.FrontStrengthShare[g] - 10 > ai.FrontNeed[g] && ai.FrontPosture[g] == 0) ||
                           (ai.FrontStrengthShare[g] - 30 > ai.FrontNeed[g] && departures[size_t(g)] < 5);
        if (!near || !spare) continue;

        const LandFormation* best = nullptr;
        int64_t bestScore = 0;
        for (const LandFormation& c : land) {
          if (game.UnitFront[c.unit] != g || game.HexArea[c.x][c.y] != gArea) continue;
          int64_t score = 1000 - (std::abs(c.x - ai.AreaX[fArea]) + std::abs(c.y - ai.AreaY[fArea]));
          // A formation that would overfill the short front loses the excess.
          const int64_t gap = int64_t(ai.FrontNeed[f]) - ai.FrontStrengthShare[f] - c.share;
          if (gap < 0) score += gap;
          if (ai.FrontNeed[g] > int64_t(ai.FrontStrengthShare[g]) - c.share) score = 100;
          if (best == nullptr || score > bestScore) {
            best = &c;
            bestScore = score;
          }
        }
        if (best == nullptr || bestScore <= 500) continue;

        giveFront(best->unit, f);
        ai.FrontStrengthShare.at(g) -= best->share;
        ai.FrontStrengthShare.at(f) += best->share;
        ++departures[size_t(g)];
        aiLog(game.UnitName[best->unit] + " shifted from " + numberText(g) + " to " + numberText(f) + ".");
      }
    }
  }
}

void setPostures() {
  // Every front facing one area pools its strength with the others facing it.
  std::vector<int64_t> facing(size_t(ai.AreaCount) + 1, 0);
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    const int32_t e = ai.FrontEnemyArea[f];
    if (e >= 0 && e <= ai.AreaCount) facing[size_t(e)] += ai.FrontStrengthSum[f];
  }
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    const int32_t e = ai.FrontEnemyArea[f];
    const int64_t o = facing[size_t(e)];
    const int64_t v = ai.AreaTargetValue[e];
    int64_t sum = o + v;
    if (sum == 0) sum = 1;
    const double denominator = double(sum);
    const int32_t d = floorToInt(100.0 * double(o) / denominator - 100.0 * double(v) / denominator);
    int32_t posture = 2;
    if (d > -10 && d < 10) posture = 2;
    if (d < -9) posture = 1;
    if (d > 9) posture = 3;
    if (d > 40) posture = 4;
    if (e == 0) posture = 0;
    if (e > 0 && game.HexOwner[ai.AreaX[e]][ai.AreaY[e]] == 0) posture = 4;
    ai.FrontPosture.at(f) = posture;
  }
}

const char* postureLine(int32_t posture) {
  switch (posture) {
    case 0: return "*GARRISON*";
    case 1: return "*DEFENSIVE*";
    case 2: return "*EVEN STEVEN*";
    case 3: return "OFFENSIVE";
    case 4: return "FULL OFFENSIVE";
    default: return "";
  }
}

void logFronts(int32_t unused, int64_t total) {
  aiLog("");
  aiLog("OPERATIONS:");
  aiLog("Unused land strength: " + numberText(unused));
  aiLog("---------------");

  std::vector<std::vector<int32_t>> members(size_t(ai.FrontCount) + 1);
  for (int32_t u = 1; u <= lastUnit(); ++u) {
    const int32_t f = game.UnitFront[u];
    if (game.UnitRegime[u] == game.CurrentRegime && f >= 1 && f <= ai.FrontCount) members[size_t(f)].push_back(u);
  }
  for (int32_t f = 1; f <= ai.FrontCount; ++f) {
    const int32_t own = ai.FrontOwnArea[f];
    const int32_t enemy = ai.FrontEnemyArea[f];
    const std::string enemyName = enemy > 0 ? game.HexName[ai.AreaX[enemy]][ai.AreaY[enemy]] : std::string();
    aiLog("Fr(" + numberText(ai.FrontStrengthShare[f]) + "/" + numberText(ai.FrontNeed[f]) + ") :" +
          game.HexName[ai.AreaX[own]][ai.AreaY[own]] + "<>" + enemyName);
    aiLog(postureLine(ai.FrontPosture[f]));
    // The strength is the unit's own, whatever hex it stands on.
    for (const int32_t u : members[size_t(f)])
      aiLog("->" + game.UnitName[u] + "(" + numberText(shareOf(calcUnitStrength(0, 0, u, StrengthMode::Mean), total)));
  }
}

}  // namespace

void assignFronts() {
  findLastTurnsFronts();
  rescaleNeeds();
  const int64_t total = ownStrength();
  placeFormations();
  const int32_t unused = countShares(total);
  placeFleets();
  shiftFormations(total);
  setPostures();
  logFronts(unused, total);
}
