/*
 * Builds the computer player's test maps from rows of characters and places units on them.
 * buildAiMap resets the game, reads each character into landscape, owner and town, adds one regime
 * per owner number up to the highest seen, sets every relation to 0 and makes the three unit types
 * the placing functions use, so it must run before any placeAi call. randomAiRows and
 * buildRandomAiMap draw maps from a random engine, and analyseToFronts runs the analysis steps in
 * turn.
 */
#include "support/ai_map_builder.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// Type numbers made by the latest buildAiMap; 0 before the first build.
int32_t rifles = 0;
int32_t warships = 0;
int32_t fighters = 0;

struct Hex {
  int32_t landscape;
  int32_t owner;
  bool town;
};

// Digits 1..9 give that regime's plains and letters A..I its town, so 'C' is regime 3's town; any
// other character throws, which catches a mistyped map.
Hex readHex(char c) {
  if (c == '~') return {kSea, 0, false};
  if (c == '^') return {kMountains, 0, false};
  if (c == '.') return {kGrass, 0, false};
  if (c == '*') return {kUrban, 0, true};
  if (c == 'f') return {kForest, 0, false};
  if (c == 's') return {kSwamp, 0, false};
  if (c >= '1' && c <= '9') return {kGrass, c - '0', false};
  if (c >= 'A' && c <= 'I') return {kUrban, c - 'A' + 1, true};
  throw std::logic_error(std::string("unknown map character ") + c);
}

void setAttr(int32_t type, Attr attribute, int32_t value) { game.TypeData[type][attrIndex(attribute)] = value; }

// Each placed unit starts at full experience and readiness and on no front, so only the test's
// front steps give it one.
int32_t placeUnit(int32_t regime, int32_t theater, int x, int y) {
  const int32_t u = addTestUnit(regime, theater, x, y);
  game.UnitXP[u] = 100;
  game.UnitReadiness[u] = 100;
  game.UnitFront[u] = game.UnitFrontOwnArea[u] = game.UnitFrontEnemyArea[u] = 0;
  return u;
}

}  // namespace

std::string aiTownName(int x, int y) { return "X" + std::to_string(x) + "Y" + std::to_string(y); }

void buildAiMap(const std::vector<std::string>& rows) {
  const int height = int(rows.size());
  int width = 0;
  // The width is the longest row; every row is then checked against it and a shorter one throws.
  for (const auto& row : rows) width = std::max(width, int(row.size()));
  if (width < 1 || height < 1) throw std::logic_error("an empty map");
  // The reset gets at least 10 hexes each way even for a smaller map; MapWidth and MapHeight are
  // then set to the rows' own size.
  resetUnitTestGame(std::max(width, 10), std::max(height, 10));
  // Nothing of an earlier test's computer turn is left, the zones included.
  ai = AiState{};
  game.MapWidth = width;
  game.MapHeight = height;
  game.GameEndPop = 1000;

  // Starts at 1 so that a map of neutral hexes only still has regime 1, the computer regime whose
  // turn it is.
  int32_t regimes = 1;
  for (int y = 1; y <= height; ++y) {
    const std::string& row = rows[size_t(y - 1)];
    if (int(row.size()) != width) throw std::logic_error("rows of different widths");
    for (int x = 1; x <= width; ++x) {
      const Hex hex = readHex(row[size_t(x - 1)]);
      game.HexLandscape[x][y] = hex.landscape;
      game.HexOwner[x][y] = hex.owner;
      game.HexPopulation[x][y] = hex.town ? 1000 : 0;
      game.HexName[x][y] = hex.town ? aiTownName(x, y) : std::string();
      regimes = std::max(regimes, hex.owner);
    }
  }
  // Only regime 1 is a computer regime; each regime's colour is its number.
  for (int32_t r = 1; r <= regimes; ++r) addTestRegime(r, {.colour = r, .computer = r == 1});
  // Every pair of indices, 0 included, gets relation 0 and cost 10.
  for (int32_t a = 0; a <= kMaxRegimeIndex; ++a)
    for (int32_t b = 0; b <= kMaxRegimeIndex; ++b) {
      game.RegimeRelation[a][b] = 0;
      game.RegimeRelationCost[a][b] = 10;
    }
  game.CurrentRegime = 1;

  // Rifles: soft attack and defence 250 a troop, 20 hit points.
  rifles = addTestType({.theater = kLand, .typeClass = 1, .weight = 1, .movementCap = 10});
  setAttr(rifles, Attr::SoftAttack, 250);
  setAttr(rifles, Attr::SoftDefense, 250);
  setAttr(rifles, Attr::HitPoints, 20);
  warships = addTestType({.theater = kNaval, .typeClass = 1, .weight = 0, .movementCap = 40});
  setAttr(warships, Attr::ArtilleryAttack, 250);
  setAttr(warships, Attr::HitPoints, 250);
  fighters = addTestType({.theater = kAir, .typeClass = 1, .weight = 1, .movementCap = 30});
  setAttr(fighters, Attr::Dogfight, 250);
}

int32_t aiRifles() { return rifles; }

int32_t placeAiFormation(int32_t regime, int x, int y, int32_t strength) {
  const int32_t u = placeUnit(regime, kLand, x, y);
  // Strength 0 leaves the formation with no troops, as the SHQ below is made.
  if (strength > 0) setTestTroops(u, 1, rifles, strength);
  return u;
}

int32_t placeAiTHQ(int32_t regime, int x, int y) {
  const int32_t u = placeUnit(regime, kLand, x, y);
  game.UnitIsTHQ[u] = 1;
  return u;
}

int32_t placeAiSHQ(int32_t regime, int x, int y, int32_t slot) {
  const int32_t u = placeAiFormation(regime, x, y, 0);
  // The SHQ is recorded both ways; a second SHQ in the same slot replaces the regime's entry.
  game.UnitSHQSlot[u] = slot;
  game.RegimeSHQ[regime][slot] = u;
  game.UnitName[u] = "SHQ " + std::to_string(slot);
  return u;
}

void setAiPool(int32_t shqSlot, int32_t poolSlot, int32_t type, int32_t qty) {
  // Only regime 1's pools are set.
  game.SHQPoolType[1][shqSlot][poolSlot] = type;
  game.SHQPoolQty[1][shqSlot][poolSlot] = qty;
}

int32_t placeAiFleet(int32_t regime, int x, int y) {
  const int32_t u = placeUnit(regime, kNaval, x, y);
  setTestTroops(u, 1, warships, 10);
  return u;
}

int32_t placeAiWing(int32_t regime, int x, int y) {
  const int32_t u = placeUnit(regime, kAir, x, y);
  setTestTroops(u, 1, fighters, 10);
  return u;
}

void analyseToFronts() {
  // The steps run in the order a turn begins them.
  clearAIMaps();
  buildAreas();
  calcAreaStrength();
  buildFronts();
}

const std::vector<std::string> kTwoNeighbours = {
    "111111222222", "1A1111222B22", "111111222222", "111111222222", "111111222222",
    "111111333333", "111111333333", "111111333C33", "111111333333", "111111333333",
};

std::vector<std::string> randomAiRows(std::mt19937& rng, int W, int H, int regimes, RandomTerrain share) {
  auto roll = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  std::vector<std::pair<int, int>> seeds;
  // Seeds may fall on the same hex.
  for (int r = 0; r < regimes; ++r) seeds.push_back({1 + roll(W), 1 + roll(H)});
  std::vector<std::string> rows(size_t(H), std::string(size_t(W), '.'));
  for (int y = 1; y <= H; ++y)
    for (int x = 1; x <= W; ++x) {
      // The start value lies above any squared distance a map of this size gives.
      int owner = 0, best = 1 << 30;
      for (int r = 0; r < regimes; ++r) {
        const int dx = x - seeds[size_t(r)].first, dy = y - seeds[size_t(r)].second;
        // Only a strictly smaller distance takes over, so a hex equally near two seeds goes to the
        // lower-numbered regime.
        if (dx * dx + dy * dy < best) best = dx * dx + dy * dy, owner = r + 1;
      }
      // About one hex in ten becomes neutral whatever seed is nearest.
      if (roll(10) == 0) owner = 0;
      // With shares {12, 3, 10}: k 0..11 gives sea, 12..14 mountains, 15..24 a town (the owner's
      // letter, or '*' if neutral), 25..99 plains; sea and mountains drop the owner.
      const int k = roll(100);
      char c = owner == 0 ? '.' : char('0' + owner);
      if (k < share.sea) c = '~';
      else if (k < share.sea + share.mountains) c = '^';
      else if (k < share.sea + share.mountains + share.towns) c = owner == 0 ? '*' : char('A' + owner - 1);
      rows[size_t(y - 1)][size_t(x - 1)] = c;
    }
  return rows;
}

// Regimes round seed hexes with some neutral land; sea, mountains, forest,
// swamp and towns scattered; units of every kind and regime with moves left.
void buildRandomAiMap(std::mt19937& rng) {
  auto roll = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  // Width 8..27, height 6..21, 2..4 regimes.
  const int W = 8 + roll(20), H = 6 + roll(16), regimes = 2 + roll(3);
  buildAiMap(randomAiRows(rng, W, H, regimes, {12, 3, 10}));
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) {
      // Only plains change: about a tenth each become forest or swamp or get a road; towns are
      // urban and stay as they are.
      if (game.HexLandscape[x][y] != kGrass) continue;
      const int k = roll(10);
      if (k == 0) game.HexLandscape[x][y] = kForest;
      if (k == 1) game.HexLandscape[x][y] = kSwamp;
      if (k == 2) game.HexRoad[x][y] = 1;
    }
  // W*H/2 tries; a try is skipped on mountains or where the third stack slot is taken.
  for (int i = 0; i < W * H / 2; ++i) {
    const int x = 1 + roll(W), y = 1 + roll(H);
    if (game.HexUnit[x][y][3] != 0 || game.HexLandscape[x][y] == kMountains) continue;
    const int32_t owner = game.HexOwner[x][y];
    // An owned hex gets its owner's unit four times in five; otherwise, and on neutral land, any
    // regime's.
    const int32_t regime = owner > 0 && roll(5) != 0 ? owner : 1 + roll(regimes);
    // A hex holds one regime's units.
    if (game.HexUnit[x][y][1] != 0 && game.UnitRegime[game.HexUnit[x][y][1]] != regime) continue;
    int32_t u = 0;
    // Sea takes a fleet; on land one roll in twelve gives a THQ, one a wing, one an SHQ when a
    // slot is free, and the rest a formation of strength 1..40.
    if (game.HexLandscape[x][y] == kSea) {
      u = placeAiFleet(regime, x, y);
    } else {
      const int k = roll(12);
      if (k == 0) u = placeAiTHQ(regime, x, y);
      else if (k == 1) u = placeAiWing(regime, x, y);
      else if (k == 2 && game.RegimeSHQ[regime][1 + roll(2)] == 0) u = placeAiSHQ(regime, x, y, 1 + roll(2));
      else u = placeAiFormation(regime, x, y, 1 + roll(40));
      // A third of the wings start marked idle.
      if (game.UnitTheater[u] == kAir && roll(3) == 0) game.UnitAiIdleAir[u] = 1;
    }
    // Moves 0..15, wings 10..39.
    game.UnitMP[u] = roll(16);
    if (game.UnitTheater[u] == kAir) game.UnitMP[u] = 10 + roll(30);
  }
  for (int x = 1; x <= W; ++x)
    for (int y = 1; y <= H; ++y) game.HexVisible[x][y] = 1;
}

void buildRandomAiFronts(std::mt19937& rng) {
  buildRandomAiMap(rng);
  // quiet lives until both steps below have run.
  ScriptedFrontend quiet;
  analyseToFronts();
  assignFronts();
}
