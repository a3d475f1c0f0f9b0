#include "support/ai_map_builder.h"

#include <algorithm>
#include <stdexcept>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/unit_fixtures.h"

namespace {

int32_t rifles = 0;
int32_t warships = 0;
int32_t fighters = 0;

struct Hex {
  int32_t landscape;
  int32_t owner;
  bool town;
};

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
  for (const auto& row : rows) width = std::max(width, int(row.size()));
  if (width < 1 || height < 1) throw std::logic_error("an empty map");
  resetUnitTestGame(std::max(width, 10), std::max(height, 10));
  // Nothing of an earlier test's computer turn is left, the zones included.
  ai = AiState{};
  game.MapWidth = width;
  game.MapHeight = height;
  game.GameEndPop = 1000;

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
  for (int32_t r = 1; r <= regimes; ++r) addTestRegime(r, {.colour = r, .computer = r == 1});
  for (int32_t a = 0; a <= kMaxRegimeIndex; ++a)
    for (int32_t b = 0; b <= kMaxRegimeIndex; ++b) {
      game.RegimeRelation[a][b] = 0;
      game.RegimeRelationCost[a][b] = 10;
    }
  game.CurrentRegime = 1;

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
  game.UnitSHQSlot[u] = slot;
  game.RegimeSHQ[regime][slot] = u;
  game.UnitName[u] = "SHQ " + std::to_string(slot);
  return u;
}

void setAiPool(int32_t shqSlot, int32_t poolSlot, int32_t type, int32_t qty) {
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
  clearAIMaps();
  buildAreas();
  calcAreaStrength();
  buildFronts();
}

const std::vector<std::string> kTwoNeighbours = {
    "111111222222", "1A1111222B22", "111111222222", "111111222222", "111111222222",
    "111111333333", "111111333333", "111111333C33", "111111333333", "111111333333",
};
