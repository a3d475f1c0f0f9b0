// The towns of a random map: two on every island as it is grown, then one
// start town per regime, as far from the others as twenty tries find.

#include <algorithm>

#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "setup/random_phases.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"

namespace {

// Counted by search.draws, which keeps running across every regime's call: within the first 5000
// draws a start-town candidate must be grass, and after that any landscape is taken.
inline constexpr int64_t kAnyLandscapeAfter = 5000;

// The best candidate of a map walk: the highest score, the first met on a tie.
// Only the top of the shared candidate list is ever read, so keeping the top
// alone chooses the same hex.
struct BestCandidate {
  HexXY hex{};
  int32_t score = 0;
  // The first offer is always taken, because hex.x is still 0. Later offers replace it only with a
  // strictly higher score, so offers of 30, 50 and 50 keep the first 50.
  void offer(int32_t x, int32_t y, int32_t score_) {
    if (hex.x != 0 && score_ <= score) return;
    hex = {x, y};
    score = score_;
  }
};

// Adds whole hundreds to the base. For example, with base 500 and a draw of 0.37, floor(7.4) = 7,
// which gives 1200.
int32_t drawTownPopulation(int32_t base) { return floorToInt(rnd() * 20) * 100 + base; }

// The town becomes urban and gets its population, people, owner and a name that no other town has
// taken.
void makeTown(HexXY at, int32_t population, int32_t people, int32_t owner, TownNames& names) {
  game.HexLandscape[at.x][at.y] = kUrban;
  game.HexPopulation[at.x][at.y] = population;
  game.HexPeople[at.x][at.y] = people;
  game.HexOwner[at.x][at.y] = owner;
  names.nameTown(at.x, at.y);
}

// Only hexes with a positive HexWorkValue mark are candidates, and the mark is the base score. A
// non-urban hex with more than one sea neighbour gains 100. Any urban neighbour sets c to -100,
// and later sea neighbours cannot lift it above zero, so the hex loses 100. Mark 5 with two sea
// neighbours scores 105. Mark 5 next to a town scores -95 and is never offered.
void placeCoastalTown(TownNames& names) {
  BestCandidate best;
  forInnerArea([&](int32_t x, int32_t y) {
    const int32_t mark = game.HexWorkValue[x][y];
    if (mark <= 0) return;
    int32_t score = mark;
    int32_t c = 0;
    if (game.HexLandscape[x][y] < kUrban) {
      for (int32_t d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        // A neighbour with a zero or negative coordinate is skipped and counts as neither sea nor
        // town.
        if (n.x <= 0 || n.y <= 0) continue;
        if (game.HexLandscape[n.x][n.y] == kSea) c += 1;
        if (game.HexLandscape[n.x][n.y] == kUrban) c = -100;
      }
    }
    if (c > 1) score += 100;
    if (c < 0) score -= 100;
    if (score > 0) best.offer(x, y, score);
  });
  if (best.hex.x == 0) return;
  makeTown(best.hex, drawTownPopulation(500), 2, 0, names);
}

// The score is 20 minus the mark, so lower marks win, and marks of 20 or more are never offered.
// More than one sea neighbour costs 100, and any urban neighbour forces c to 100, which costs 100
// too. Mark 4 with one sea neighbour scores 16. With two sea neighbours it scores -84.
void placeInlandTown(TownNames& names) {
  BestCandidate best;
  forInnerArea([&](int32_t x, int32_t y) {
    const int32_t mark = game.HexWorkValue[x][y];
    if (mark <= 0) return;
    int32_t score = 20 - mark;
    int32_t c = 0;
    if (game.HexLandscape[x][y] != kSea) {
      for (int32_t d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (n.x <= 0 || n.y <= 0) continue;
        if (game.HexLandscape[n.x][n.y] == kSea) c += 1;
        if (game.HexLandscape[n.x][n.y] == kUrban) c = 100;
      }
    }
    if (c > 1) score -= 100;
    if (score > 0) best.offer(x, y, score);
  });
  if (best.hex.x == 0) return;
  int32_t population = drawTownPopulation(500);
  // About one town in twenty replaces the first population with one drawn on a base of 2000. The
  // first draw has already used its random number either way.
  if (rnd() < 0.05) population = drawTownPopulation(2000);
  // Gives people 1, 2 or 3.
  const int32_t people = floorToInt(rnd() * 3 + 1);
  makeTown(best.hex, population, people, 0, names);
}

bool hasUrbanNeighbour(int32_t x, int32_t y) {
  for (int32_t d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(x, y, d);
    if (n.x > 0 && n.y > 0 && game.HexLandscape[n.x][n.y] == kUrban) return true;
  }
  return false;
}

// A column outside 1..MapWidth counts as holding no units. The row is not checked.
bool holdsUnits(int32_t x, int32_t y) {
  if (x < 1 || x > game.MapWidth) return false;
  for (int32_t k = 1; k <= kStackSlots; ++k)
    if (game.HexUnit[x][y][k] > 0) return true;
  return false;
}

// A start town must not take a hex with units, nor put its regime's forces
// into stacks of another regime.
bool clearOfUnits(int32_t regime, int32_t x, int32_t y) {
  // The hex and the one to its east must be empty. For a regime with RegimeAI 1, the hex two to
  // the east must be empty too.
  if (holdsUnits(x, y) || holdsUnits(x + 1, y)) return false;
  return game.RegimeAI[regime] != 1 || !holdsUnits(x + 2, y);
}

}  // namespace

const std::array<const char*, TownNames::kCount + 1>& TownNames::names() {
  // Index 0 is an empty text, so the drawn indexes 1..kCount each name a town.
  static const std::array<const char*, kCount + 1> list = {
      "",
      "Leeds", "Liverpool", "London", "Glasgow", "New York", "Washington", "Miami", "Los Angelos", "Brasilia",
      "Colombo", "Santiago", "Panama", "Capetown", "Walrusbay", "Tokio", "Nagashaki", "Key West", "Sidney",
      "Melbourne", "Paddington", "Toronto", "Being", "Peking", "Saracussa", "Rome", "Torino", "Milano", "Trieste",
      "Belgrade", "Sofia", "Moscow", "Stalingrad", "Leningrad", "Novalum", "Citidalis", "Seoul", "Wladivostok",
      "Bagdad", "Jerusalem", "Cyprus", "Palermo", "Paris", "Bordeaux", "Lyon", "Dyon", "Bruxelles", "Berlin",
      "Amsterdam", "Rotterdam", "The Hague", "Kobenhabn", "Stockholm", "Oslo", "Narvik", "Helsinki", "Moermansk",
      "Minsk", "Riga", "Warschau", "Bern", "Lodz", "Murrayberry", "Northwind", "Emerald City", "Southwind",
      "Centralis", "Garnavieve", "Groschkia", "Atlantia", "Neutralis", "Ankara", "Tripoli", "Corinthe", "Athene",
      "Marrakech", "Meknes", "Dark Pearl", "Valley", "South Town", "North Town", "Marianna", "Peppskov",
      "Fasteria", "New Amsterdam", "Ontario", "Madrid", "Barcelona", "Porto", "Skopje", "Pskov", "Liege",
      "Tannenberg", "Antwerpen", "Raoud", "Kammafur", "Lahore", "Goldtown", "Freetown", "Lovetown",
      "Dunkers City",
  };
  return list;
}

void TownNames::nameTown(int32_t x, int32_t y) {
  // Draws random indexes until it finds an unused name. Each name is then marked used, so no two
  // towns share one.
  do {
    const int i = floorToInt(rnd() * kCount) + 1;
    if (!used_[static_cast<std::size_t>(i)]) {
      game.HexName[x][y] = names()[static_cast<std::size_t>(i)];
      used_[static_cast<std::size_t>(i)] = true;
    }
  } while (game.HexName[x][y].empty());
}

void placeIslandTowns(TownNames& names) {
  // The coastal town goes first. The inland search then sees it as an urban neighbour and keeps
  // away from it.
  placeCoastalTown(names);
  placeInlandTown(names);
}

HexXY placeStartTown(int32_t regime, StartTownSearch& search, TownNames& names) {
  // The generator is reseeded on every call. With a fixed seed, each regime therefore starts from
  // the same draws, and the candidates differ only as earlier towns and units reject hexes.
  resetRandom();
  if (search.fromClock) {
    randomizeFromClock();
  } else {
    randomize(search.seed);
  }

  int32_t best = 0;
  HexXY at{};
  // Of twenty accepted candidates, the one farthest from its nearest earlier start town wins. For
  // regime 1 the distance stays 999, so its first candidate wins.
  for (int attempt = 1; attempt <= 20; ++attempt) {
    int32_t x = 0;
    int32_t y = 0;
    for (;;) {
      // For a width of 30 this is floor(rnd() * 29) + 1.
      x = floorToInt(rnd() * (game.MapWidth - 1)) + 1;
      y = floorToInt(rnd() * (game.MapHeight - 1)) + 1;
      // Past the limit the search gives up and returns a zero hex, which the caller treats as a
      // failed generation.
      if (++search.draws > search.drawLimit) {
        frontend().message("There is no room for the start towns on this map. Try a larger map or more land.");
        return {};
      }
      if (search.draws <= kAnyLandscapeAfter && game.HexLandscape[x][y] != kGrass) continue;
      if (hasUrbanNeighbour(x, y) || !clearOfUnits(regime, x, y)) continue;
      break;
    }
    int32_t nearest = 999;
    for (int32_t j = 1; j < regime; ++j)
      nearest = std::min(nearest, calcHexDistance(x, y, search.start[static_cast<std::size_t>(j)].x,
                                                  search.start[static_cast<std::size_t>(j)].y));
    // A tie keeps the earlier attempt.
    if (nearest > best) {
      best = nearest;
      at = {x, y};
    }
  }
  // Every earlier start town holds its headquarters, so a candidate is never
  // one of them; this keeps two regimes off one hex whatever happens.
  if (best == 0) {
    frontend().message("There is no room for the start towns on this map. Try a larger map or more land.");
    return {};
  }
  // A start town always has 2500 people, of its regime's people, and is owned by that regime.
  makeTown(at, 2500, game.RegimePeople[regime], regime, names);
  // Recorded so that later regimes measure their distance from it.
  search.start[static_cast<std::size_t>(regime)] = at;
  return at;
}
