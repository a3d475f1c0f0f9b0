// The random scenario generator against a literal, step by step writing of
// its rules: the land and island towns, the start towns, the forces, the
// areas and roads and the closing, each step in the order the rules give it,
// with no speed-up, over many settings. Every draw counts: the two must
// build the same game and leave the generator at the same point, so that a
// draw made or missed anywhere (one more per coastal town, say) shows.
//
// The literal form keeps the game's own choices for random scenarios: a start
// town is not sought on hexes that hold units, the search is bounded, a
// formation that would stand past the map's edge stays with its THQ, and the
// closing gives the new units their counters. The shared candidate list is
// the rules' scratch table; the generator keeps only the best candidate, so
// the list is left out of the comparison.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "setup/random_phases.h"
#include "setup/random_scenario_rules.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/make_units.h"
#include "state/officers.h"
#include "state/sort_list.h"
#include "state/unit_slots.h"
#include "random_fixture.h"

namespace {

// Int of the rules: the whole part toward negative infinity.
int32_t Int(double v) { return static_cast<int32_t>(std::floor(v)); }

bool neighbourOnMap(const HexXY& n) { return n.x > 0 && n.y > 0; }

struct Settings {
  std::string size, land, seed;
  int regimes;
  std::vector<int> computers;
  bool allied = false;
};

// --- The town-name table ------------------------------------------------------
struct NameTable {
  std::array<std::string, 101> name{};
  std::array<int, 101> used{};
  NameTable() {
    for (int i = 1; i <= 100; ++i) name[static_cast<std::size_t>(i)] = TownNames::names()[static_cast<std::size_t>(i)];
  }
};

// Naming a town.
void nameTown(NameTable& t, int32_t x, int32_t y) {
  do {
    const double r = rnd();
    const int i = Int(r * 100) + 1;
    if (t.used[static_cast<std::size_t>(i)] == 0) {
      game.HexName[x][y] = t.name[static_cast<std::size_t>(i)];
      t.used[static_cast<std::size_t>(i)] = 1;
    }
  } while (game.HexName[x][y].empty());
}

void makeTown(NameTable& t, int32_t x, int32_t y, int32_t population, int32_t people, int32_t owner) {
  game.HexLandscape[x][y] = 3;
  game.HexPopulation[x][y] = population;
  game.HexPeople[x][y] = people;
  game.HexOwner[x][y] = owner;
  nameTown(t, x, y);
}

bool sortListHolds() { return game.SortCount >= 1 && game.SortItemA[1] > 0; }

// Town pass 1: the coastal town of the island just grown.
void coastalTown(NameTable& t) {
  clearSortList();
  for (int32_t x = 2; x <= game.MapWidth - 1; ++x) {
    for (int32_t y = 2; y <= game.MapHeight - 1; ++y) {
      const int32_t m = game.HexWorkValue[x][y];
      if (m <= 0) continue;
      int32_t score = m;
      int32_t c = 0;
      if (game.HexLandscape[x][y] < 3) {
        for (int d = 1; d <= 6; ++d) {
          const HexXY n = getHexNeighbour(x, y, d);
          if (!neighbourOnMap(n)) continue;
          if (game.HexLandscape[n.x][n.y] == 4) c += 1;
          if (game.HexLandscape[n.x][n.y] == 3) c = -100;
        }
      }
      if (c > 1) score += 100;
      if (c < 0) score -= 100;
      if (score > 0) addToSortList(x, y, score);
    }
  }
  if (!sortListHolds()) return;
  const double r = rnd();
  makeTown(t, game.SortItemA[1], game.SortItemB[1], Int(r * 20) * 100 + 500, 2, 0);
}

// Town pass 2: the inland town of the same island.
void inlandTown(NameTable& t) {
  clearSortList();
  for (int32_t x = 2; x <= game.MapWidth - 1; ++x) {
    for (int32_t y = 2; y <= game.MapHeight - 1; ++y) {
      const int32_t m = game.HexWorkValue[x][y];
      if (m <= 0) continue;
      int32_t score = 20 - m;
      int32_t c = 0;
      if (game.HexLandscape[x][y] != 4) {
        for (int d = 1; d <= 6; ++d) {
          const HexXY n = getHexNeighbour(x, y, d);
          if (!neighbourOnMap(n)) continue;
          if (game.HexLandscape[n.x][n.y] == 4) c += 1;
          if (game.HexLandscape[n.x][n.y] == 3) c = 100;
        }
      }
      if (c > 1) score -= 100;
      if (score > 0) addToSortList(x, y, score);
    }
  }
  if (!sortListHolds()) return;
  const int32_t x = game.SortItemA[1];
  const int32_t y = game.SortItemB[1];
  double r = rnd();
  int32_t population = Int(r * 20) * 100 + 500;
  r = rnd();
  if (r < 0.05) {
    r = rnd();
    population = Int(r * 20) * 100 + 2000;
  }
  r = rnd();
  const int32_t people = Int(r * 3 + 1);
  makeTown(t, x, y, population, people, 0);
}

// The map, the islands, and after each island its two towns.
void landPhase(double S, double L, NameTable& t) {
  game.MapWidth = roundHalfEven(S);
  game.MapHeight = roundHalfEven(S);
  game.Turn = 0;
  game.EditMode = 0;
  const int32_t n = Int((S + L) / 10);
  const int32_t N = Int(S / 4) - 5 + Int(L / 10);
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y) game.HexLandscape[x][y] = 4;

  for (int32_t s = 1; s <= n; ++s) {
    const double r1 = rnd();
    const double p1 = 0.2 * r1 + 0.2;
    const double r2 = rnd();
    const double p2 = 0.1 * r2 + 0.05;
    for (int32_t x = 2; x <= game.MapWidth - 1; ++x)
      for (int32_t y = 2; y <= game.MapHeight - 1; ++y) game.HexWorkValue[x][y] = 0;
    const double r3 = rnd();
    const int32_t x0 = Int(r3 * (game.MapWidth - 3)) + 2;
    const double r4 = rnd();
    const int32_t y0 = Int(r4 * (game.MapHeight - 3)) + 2;
    game.HexWorkValue[x0][y0] = 1;
    for (int32_t k = 1; k <= N; ++k) {
      for (int32_t x = 2; x <= game.MapWidth - 1; ++x) {
        for (int32_t y = 2; y <= game.MapHeight - 1; ++y) {
          if (game.HexWorkValue[x][y] != k || game.HexLandscape[x][y] != 4) continue;
          const double r = rnd();
          if (r > p1) {
            game.HexLandscape[x][y] = 1;
          } else if (r > p2) {
            game.HexLandscape[x][y] = 2;
          } else {
            game.HexLandscape[x][y] = 6;
          }
          for (int d = 1; d <= 6; ++d) {
            const HexXY nb = getHexNeighbour(x, y, d);
            if (!neighbourOnMap(nb)) continue;
            const double rd = rnd();
            if (Int(rd * N) < N + 1 - k) game.HexWorkValue[nb.x][nb.y] = static_cast<int16_t>(k + 1);
          }
        }
      }
    }
    coastalTown(t);
    inlandTown(t);
  }
}

// The start-town search of one regime. False when the bounded
// search gives up.
struct StartSearch {
  int64_t D = 0;
  int32_t bx = 0, by = 0;
  std::array<int32_t, 21> sx{}, sy{};
};

bool holdsUnits(int32_t x, int32_t y) {
  if (x < 1 || x > game.MapWidth) return false;
  return game.HexUnit[x][y][1] > 0 || game.HexUnit[x][y][2] > 0 || game.HexUnit[x][y][3] > 0;
}

bool startTown(int32_t k, int32_t override, StartSearch& s, NameTable& t) {
  resetRandom();
  randomize(override);
  int32_t best = 0;
  for (int attempt = 1; attempt <= 20; ++attempt) {
    int32_t x = 0;
    int32_t y = 0;
    for (;;) {
      double r = rnd();
      x = Int(r * (game.MapWidth - 1)) + 1;
      r = rnd();
      y = Int(r * (game.MapHeight - 1)) + 1;
      s.D += 1;
      if (s.D > kStartTownDrawLimit) return false;  // the search is bounded
      if (s.D <= 5000 && game.HexLandscape[x][y] != 1) continue;
      bool urbanNeighbour = false;
      for (int d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (neighbourOnMap(n) && game.HexLandscape[n.x][n.y] == 3) urbanNeighbour = true;
      }
      if (urbanNeighbour) continue;
      // No start town on, or forces into, a hex that holds units.
      if (holdsUnits(x, y) || holdsUnits(x + 1, y) || (game.RegimeAI[k] == 1 && holdsUnits(x + 2, y))) continue;
      break;
    }
    int32_t dmin = 999;
    for (int32_t j = 1; j <= k - 1; ++j)
      dmin = std::min(dmin, calcHexDistance(x, y, s.sx[static_cast<std::size_t>(j)], s.sy[static_cast<std::size_t>(j)]));
    if (dmin > best) {
      best = dmin;
      s.bx = x;
      s.by = y;
    }
  }
  if (best == 0) return false;  // never two regimes on one hex
  makeTown(t, s.bx, s.by, 2500, game.RegimePeople[k], k);
  s.sx[static_cast<std::size_t>(k)] = s.bx;
  s.sy[static_cast<std::size_t>(k)] = s.by;
  return true;
}

// The forces of regime r at its start town.
void forces(int32_t r, int32_t x, int32_t y) {
  game.CurrentRegime = r;
  game.SelX = x;
  game.SelY = y;
  const int32_t u = getFreeUnit();
  const int32_t k = getFreeSHQSlot();
  ASSERT_GT(u, 0);
  ASSERT_GT(k, 0);
  game.HexUnit[x][y][1] = u;
  game.UnitRegime[u] = r;
  game.UnitName[u] = ("SHQ " + game.HexName[x][y]).substr(0, 16);
  game.UnitSprite[u] = game.RegimeBaseHexSprite[r] + 240;
  game.UnitSHQSlot[u] = k;
  game.UnitIsTHQ[u] = 0;
  game.UnitMP[u] = 0;
  game.UnitReadiness[u] = 0;
  game.UnitXP[u] = 0;
  game.UnitInfType[u] = game.UnitInfQty[u] = 0;
  game.UnitMobType[u] = game.UnitMobQty[u] = 0;
  game.UnitArtType[u] = game.UnitArtQty[u] = 0;
  game.UnitArmType[u] = game.UnitArmQty[u] = 0;
  game.UnitTheater[u] = 0;
  makeOfficer(u);
  game.RegimeSHQ[r][k] = u;
  game.HexSupplySHQ[x][y] = u;
  game.HexProdSetting[x][y] = 1;

  auto garrison = [](int32_t unit, int32_t trucks, int32_t hq) {
    game.UnitInfType[unit] = 1;
    game.UnitInfQty[unit] = 40;
    game.UnitMobType[unit] = 2;
    game.UnitMobQty[unit] = trucks;
    game.UnitReadiness[unit] = 100;
    game.UnitXP[unit] = 50;
    game.UnitHQ[unit] = hq;
    game.UnitDisruption[unit] = 0;
  };
  auto claim = [r](int32_t hx, int32_t hy) {
    if (game.HexLandscape[hx][hy] != 3) game.HexLandscape[hx][hy] = 1;
    game.HexOwner[hx][hy] = r;
  };
  game.SelX = x + 1;
  claim(x + 1, y);
  const int32_t ai = game.RegimeAI[r];
  game.RegimeAI[r] = 1;
  const int32_t thq = makeTHQ();
  ASSERT_GT(thq, 0);
  garrison(thq, 3, u);
  game.RegimeAI[r] = ai;
  if (game.RegimeAI[r] == 1) {
    // Past the map's edge the formation stays with its THQ.
    const int32_t fx = x + 2 <= game.MapWidth ? x + 2 : x + 1;
    game.SelX = fx;
    claim(fx, y);
    const int32_t f = makeFormation(0);
    ASSERT_GT(f, 0);
    garrison(f, 4, thq);
  }
  game.CurrentRegime = 0;
}

// The areas and roads.
struct Areas {
  int32_t count = 0;
  std::array<int32_t, 101> X{}, Y{};
  std::array<std::array<int, 101>, 101> adj{};
  std::array<std::array<int, 101>, 101> searched{};
};

bool isTown(int32_t x, int32_t y) { return game.HexPopulation[x][y] > 0 && game.HexLandscape[x][y] == 3; }
bool blocks(int32_t x, int32_t y) { return game.HexLandscape[x][y] == 6 || game.HexLandscape[x][y] == 4; }

bool roadSearch(HexXY o, HexXY t) {
  for (int32_t x = 1; x <= game.MapWidth; ++x) {
    for (int32_t y = 1; y <= game.MapHeight; ++y) {
      game.HexRangeCost[x][y] = 999;
      game.HexRangeStep[x][y] = 999;
      for (int k = 1; k <= 20; ++k) game.HexRangePath[x][y][k] = {0, 0};
    }
  }
  game.HexRangeCost[o.x][o.y] = 0;
  game.HexRangeStep[o.x][o.y] = 1;
  for (int32_t s = 1; s <= 39; ++s) {
    for (int32_t x = 1; x <= game.MapWidth; ++x) {
      for (int32_t y = 1; y <= game.MapHeight; ++y) {
        if (game.HexRangeStep[x][y] != s) continue;
        for (int d = 1; d <= 6; ++d) {
          const HexXY m = getHexNeighbour(x, y, d);
          if (!neighbourOnMap(m)) continue;
          int32_t c = 999;
          if (!blocks(m.x, m.y)) {
            c = game.HexRangeCost[x][y] + 5;
            if (game.HexLandscape[m.x][m.y] == 3) c = game.HexRangeCost[x][y] + 1;
            if (game.HexRoad[x][y] == 1 && game.HexRoad[m.x][m.y] == 1) c = game.HexRangeCost[x][y] + 1;
          }
          if (c < game.HexRangeCost[m.x][m.y]) {
            game.HexRangeCost[m.x][m.y] = static_cast<int16_t>(c);
            game.HexRangeStep[m.x][m.y] = s + 1;
            for (int k = 1; k <= s - 1; ++k) game.HexRangePath[m.x][m.y][k] = game.HexRangePath[x][y][k];
            game.HexRangePath[m.x][m.y][s] = {x, y};
          }
        }
      }
    }
  }
  return !(game.HexRangeStep[t.x][t.y] >= 20 || game.HexRangeCost[t.x][t.y] >= 999);
}

void roadPhase() {
  Areas a;
  for (int32_t x = 1; x <= game.MapWidth; ++x) {
    for (int32_t y = 1; y <= game.MapHeight; ++y) {
      game.HexRangeCost[x][y] = 999;
      game.HexArea[x][y] = 0;
      if (!isTown(x, y)) continue;
      a.count += 1;
      a.X[static_cast<std::size_t>(a.count)] = x;
      a.Y[static_cast<std::size_t>(a.count)] = y;
      game.HexArea[x][y] = static_cast<int16_t>(a.count);
      game.HexRangeCost[x][y] = 1;
      game.HexRoad[x][y] = 0;
    }
  }
  for (int32_t r = 1; r <= 30; ++r) {
    for (int32_t x = 1; x <= game.MapWidth; ++x) {
      for (int32_t y = 1; y <= game.MapHeight; ++y) {
        if (game.HexRangeCost[x][y] != r) continue;
        for (int d = 1; d <= 6; ++d) {
          const HexXY m = getHexNeighbour(x, y, d);
          if (!neighbourOnMap(m)) continue;
          if (game.HexRangeCost[m.x][m.y] == 999) {
            if (!blocks(m.x, m.y)) {
              game.HexRangeCost[m.x][m.y] = static_cast<int16_t>(r + 1);
              game.HexArea[m.x][m.y] = game.HexArea[x][y];
            }
          } else if (game.HexArea[m.x][m.y] != game.HexArea[x][y]) {
            a.adj[static_cast<std::size_t>(game.HexArea[m.x][m.y])][static_cast<std::size_t>(game.HexArea[x][y])] = 1;
            a.adj[static_cast<std::size_t>(game.HexArea[x][y])][static_cast<std::size_t>(game.HexArea[m.x][m.y])] = 1;
          }
        }
      }
    }
  }
  for (int32_t i = 1; i <= a.count; ++i) {
    for (int32_t j = 1; j <= a.count; ++j) {
      const auto si = static_cast<std::size_t>(i);
      const auto sj = static_cast<std::size_t>(j);
      if (j == i || a.adj[si][sj] == 0 || a.searched[si][sj] != 0) continue;
      a.searched[si][sj] = 1;
      a.searched[sj][si] = 1;
      const HexXY o{a.X[si], a.Y[si]};
      const HexXY t{a.X[sj], a.Y[sj]};
      if (!roadSearch(o, t)) continue;
      for (int32_t k = 1; k <= game.HexRangeStep[t.x][t.y] - 1; ++k) {
        const HexXY h = game.HexRangePath[t.x][t.y][k];
        game.HexRoad[h.x][h.y] = 1;
      }
      game.HexRoad[o.x][o.y] = 1;
      game.HexRoad[t.x][t.y] = 1;
    }
  }
}

// The press of the Random Scenario window from the relations on, then the
// phases and the closing. The checks the settings pass are not repeated.
bool transcribedPress(const Settings& s) {
  const double S = leadingNumber(s.size);
  const double L = leadingNumber(s.land);
  const int32_t override = roundHalfEven(leadingNumber(s.seed));
  if (override > 0) {
    resetRandom();
    randomize(override);
  }
  NameTable names;
  game.RegimeCount = s.regimes;
  for (int32_t i = 1; i <= game.RegimeCount; ++i) {
    for (int32_t j = 1; j <= game.RegimeCount; ++j) {
      game.RegimeRelation[i][j] = 0;
      if (s.allied && i != j && game.RegimeAI[i] == 1 && game.RegimeAI[j] == 1) game.RegimeRelation[i][j] = 1;
      game.RegimeRelationCost[i][j] = 999;
    }
  }
  game.ScenarioFlag3 = false;

  landPhase(S, L, names);
  StartSearch search;
  for (int32_t r = 1; r <= game.RegimeCount; ++r) {
    if (!startTown(r, override, search, names)) return false;
    forces(r, search.bx, search.by);
  }
  roadPhase();

  int64_t P = 0;
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y)
      if (game.HexPopulation[x][y] > 0) P += game.HexPopulation[x][y];
  game.GameEndPop = Int(0.8 * static_cast<double>(P));
  game.Turn = 0;
  game.CurrentRegime = 0;
  game.SelX = 0;
  game.SelY = 0;
  updateAllUnitStats();  // the counters the rules store before the first drawing
  return true;
}

// Settings over the whole range of the window's boxes: sizes from the
// smallest to large, land shares that make no wave, few waves or many,
// every regime count the limit allows, persons and computers, allied or not,
// fractional boxes, and seeds of every sign.
std::vector<Settings> manySettings() {
  std::vector<Settings> all;
  const char* sizes[] = {"10", "10.4", "13", "16", "19", "20", "24", "30", "30.5", "37", "45", "52"};
  const char* lands[] = {"10", "20", "33.3", "45", "60", "85", "100"};
  int i = 0;
  for (const char* size : sizes) {
    for (const char* land : lands) {
      const double limit = (std::stod(size) + std::stod(land)) / 10 - 2;
      if (limit < 1) continue;
      Settings s;
      s.size = size;
      s.land = land;
      s.regimes = 1 + i % std::min(Int(limit), 10);
      s.seed = std::to_string(3 + 11 * i);
      for (int r = 2; r <= s.regimes; ++r)
        if ((r + i) % 3 != 0) s.computers.push_back(r);
      s.allied = i % 2 == 1;
      all.push_back(s);
      ++i;
    }
  }
  all.push_back({"30", "60", "0", 3, {2, 3}});
  all.push_back({"30", "60", "-7", 2, {2}});
  all.push_back({"25", "50", "2.5", 4, {3}});
  return all;
}

class RandomTranscription : public RandomScenarioTest {
protected:
  // The game the window opens on, the same for both presses.
  static void open(const Settings& s) {
    setUpRandomRules();
    for (int r : s.computers) game.RegimeAI[r] = 1;
  }
};

TEST_F(RandomTranscription, TheGeneratorDrawsAsItsRulesSayOverManySettings) {
  int compared = 0;
  for (const Settings& s : manySettings()) {
    const std::string what = s.size + " x " + s.land + "%, " + std::to_string(s.regimes) + " regimes, seed " + s.seed;

    // The generator itself, as the window's Start button runs it.
    open(s);
    randomize(12345);  // where the draws stand when no override seeds them
    RandomScenarioRules rules;
    rules.Text1 = s.size;
    rules.Text2 = s.land;
    rules.Text3 = s.seed;
    rules.option = s.regimes;
    rules.Check5 = s.allied;
    const bool generated = rules.Command1_Click() == RandomOutcome::Generated;
    const double nextDraw = rnd();
    const auto built = std::make_unique<GameState>(game);  // too large for the stack

    open(s);
    randomize(12345);
    ui.clearShown();
    const bool transcribed = transcribedPress(s);
    const double transcribedNextDraw = rnd();
    ASSERT_EQ(generated, transcribed) << what;
    if (!generated) continue;
    ++compared;
    // The candidate list is scratch: only its best entry is ever read.
    game.SortItemA = built->SortItemA;
    game.SortItemB = built->SortItemB;
    game.SortScore = built->SortScore;
    game.SortCount = built->SortCount;
    // Where the overlay was written is the resets' own note, not the map.
    game.RangeWritten = built->RangeWritten;

    // Where the two part first, for the reader of a failure.
    for (int32_t x = 1; x <= game.MapWidth; ++x)
      for (int32_t y = 1; y <= game.MapHeight; ++y) {
        ASSERT_EQ(built->HexLandscape[x][y], game.HexLandscape[x][y]) << what << " at " << x << "," << y;
        ASSERT_EQ(built->HexName[x][y], game.HexName[x][y]) << what << " at " << x << "," << y;
        ASSERT_EQ(built->HexPopulation[x][y], game.HexPopulation[x][y]) << what << " at " << x << "," << y;
        ASSERT_EQ(built->HexPeople[x][y], game.HexPeople[x][y]) << what << " at " << x << "," << y;
        ASSERT_EQ(built->HexRoad[x][y], game.HexRoad[x][y]) << what << " at " << x << "," << y;
      }
    ASSERT_TRUE(*built == game) << what << ": the same map, but not the same game";
    ASSERT_EQ(nextDraw, transcribedNextDraw) << what << ": the generator stands elsewhere after the press";
  }
  EXPECT_GE(compared, 60);
}

// The land phase alone, ended by a draw: a draw made or missed after the last
// island's towns, which the start towns' reseeding would hide, shows here.
TEST_F(RandomTranscription, TheLandPhaseEndsAtTheSameDraw) {
  for (const Settings& s : manySettings()) {
    const double S = leadingNumber(s.size);
    const double L = leadingNumber(s.land);
    open(s);
    randomize(99 + S + L);
    TownNames names;
    makeRandomLand(S, L, names);
    const double nextDraw = rnd();
    const auto landscape = std::make_unique<HexTable<int32_t>>(game.HexLandscape);
    const auto towns = std::make_unique<HexTable<std::string>>(game.HexName);

    open(s);
    randomize(99 + S + L);
    NameTable table;
    landPhase(S, L, table);
    EXPECT_EQ(rnd(), nextDraw) << s.size << " x " << s.land;
    EXPECT_TRUE(game.HexLandscape == *landscape) << s.size << " x " << s.land;
    EXPECT_TRUE(game.HexName == *towns) << s.size << " x " << s.land;
  }
}

}  // namespace
