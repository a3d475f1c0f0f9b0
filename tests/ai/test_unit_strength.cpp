/*
 * Checks calcUnitStrength, which turns a unit's troops into an attack, defence or mean figure by
 * mode and hex. It also checks the area weighing of buildAreas and calcAreaStrength. Unit tests
 * make a type with typeWith, put troops of it into a slot with setTestTroops and read the figure
 * through strength. On land the figure is troop values times quantity, scaled by readiness and
 * experience and cut to a whole number after each step. It is then divided by the unit divider and
 * capped at 99.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/unit_strength.h"
#include "combat/command_chain.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"
#include "support/ai_map_builder.h"
#include "support/unit_fixtures.h"

namespace {

// Adds a type of the given theater and class and writes each listed attribute into its TypeData
// row.
int32_t typeWith(int32_t theater, int32_t typeClass, std::initializer_list<std::pair<Attr, int32_t>> values) {
  const int32_t t = addTestType({.theater = theater, .typeClass = typeClass});
  for (const auto& [attribute, value] : values) game.TypeData[t][attrIndex(attribute)] = value;
  return t;
}

// x and y default to 0, which the fleet test shows counts as no hex.
int32_t strength(int32_t u, StrengthMode mode, int x = 0, int y = 0) { return calcUnitStrength(x, y, u, mode); }

class UnitStrength : public ::testing::Test {
protected:
  void SetUp() override { buildAiMap(std::vector<std::string>(10, std::string(12, '1'))); }
};

TEST_F(UnitStrength, AFreeSlotNoTroopsTrucksOrAnUnknownModeGiveNothing) {
  const int32_t u = placeAiFormation(1, 3, 3, 10);
  // Modes 5 and 0 fall outside the known modes and give 0.
  EXPECT_EQ(strength(u, StrengthMode::Mean), 10);
  EXPECT_EQ(calcUnitStrength(3, 3, u, 5), 0);
  EXPECT_EQ(calcUnitStrength(3, 3, u, 0), 0);

  const int32_t empty = placeAiFormation(1, 4, 4, 0);
  const int32_t trucks = placeAiFormation(1, 5, 5, 0);
  // Class-2 troops count for nothing, whatever their values.
  setTestTroops(trucks, 2, typeWith(kLand, 2, {{Attr::SoftAttack, 900}, {Attr::SoftDefense, 900}}), 50);
  for (const auto mode : {StrengthMode::Attack, StrengthMode::Defence, StrengthMode::Mean, StrengthMode::MeanTroops}) {
    EXPECT_EQ(strength(empty, mode), 0);
    EXPECT_EQ(strength(trucks, mode), 0);
  }
  // A unit of regime 0 is a free slot and gives 0.
  game.UnitRegime[u] = 0;
  EXPECT_EQ(strength(u, StrengthMode::Attack), 0) << "a free slot";
}

TEST_F(UnitStrength, LandValuesAreScaledStepByStepAndCapped) {
  struct Case {
    const char* what;
    int32_t softAttack, hardAttack, softDefence, hardDefence, quantity, readiness, xp;
    int32_t attack, defence;
  };
  // First case: (200 + 50) x 10 = 2500 and 2500 / 250 = 10, the same each way. Second: 2500 x 0.5
  // x 0.5 = 625, and / 250 that gives 2. Fourth: 250 x 150 / 250 = 150, capped at 99.
  const Case cases[] = {
      {"soft and hard add up", 200, 50, 100, 150, 10, 100, 100, 10, 10},
      {"readiness and experience of 50 quarter it", 250, 0, 250, 0, 10, 50, 50, 2, 2},  // 625 / 250
      {"just below the divider", 249, 0, 0, 0, 1, 100, 100, 0, 0},
      {"capped at 99", 250, 0, 250, 0, 150, 100, 100, 99, 99},
      // 501 x 0.99 = 495.99 is cut to 495 before x 1.01 gives 499.95, cut
      // again, then / 250: 1, where the product taken whole would give 2.
      {"whole after every step", 501, 0, 0, 0, 1, 99, 101, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t t = typeWith(kLand, 1, {{Attr::SoftAttack, c.softAttack}, {Attr::HardAttack, c.hardAttack},
                                          {Attr::SoftDefense, c.softDefence}, {Attr::HardDefense, c.hardDefence}});
    const int32_t u = placeAiFormation(1, 1, 1, 0);
    setTestTroops(u, 4, t, c.quantity);  // the armour slot counts like the infantry slot
    game.UnitReadiness[u] = c.readiness;
    game.UnitXP[u] = c.xp;
    EXPECT_EQ(strength(u, StrengthMode::Attack), c.attack);
    EXPECT_EQ(strength(u, StrengthMode::Defence), c.defence);
    EXPECT_EQ(strength(u, StrengthMode::Mean), (c.attack + c.defence) / 2);
    // MeanTroops is the mean multiplied back by the divider.
    EXPECT_EQ(strength(u, StrengthMode::MeanTroops), (c.attack + c.defence) / 2 * 250);
    game.HexUnit[1][1] = {};
  }
}

// Attack and defence values and quantities a file may set at the ends of 32
// bits: each product fits 64 bits, the sums of up to four do not, and they
// saturate instead of wrapping round to the other sign.
TEST_F(UnitStrength, SumsOfFourProductsAtTheEndsOf32BitsKeepTheirSign) {
  constexpr int32_t most = INT32_MAX;
  for (const int32_t theater : {kLand, kNaval, kAir}) {
    for (const int32_t value : {INT32_MAX, INT32_MIN}) {
      const int32_t t = addTestType({.theater = theater, .typeClass = 1});
      for (int a = 1; a <= kMaxTypeData; ++a) game.TypeData[t][a] = value;
      const int32_t u = placeAiFormation(1, 1, 1, 0);
      game.UnitTheater[u] = theater;
      for (int slot = 1; slot <= kTroopSlots; ++slot) setTestTroops(u, slot, t, most);
      SCOPED_TRACE("theater " + std::to_string(theater) + ", values " + std::to_string(value));
      // At the top the figures saturate and hit the cap; at the bottom they stay negative.
      if (value > 0) {
        EXPECT_EQ(strength(u, StrengthMode::Attack), 99);
        EXPECT_EQ(strength(u, StrengthMode::Defence), 99);
      } else {
        EXPECT_LT(strength(u, StrengthMode::Attack), 0);
        EXPECT_LT(strength(u, StrengthMode::Defence), 0);
      }
      game.HexUnit[1][1] = {};
    }
  }
}

TEST_F(UnitStrength, GunsCountForAttackOnlyWhenTheyHitTheGroundHarderThanTheAir) {
  const int32_t u = placeAiFormation(1, 2, 2, 10);  // A 10, D 10
  const int32_t field = typeWith(kLand, 3, {{Attr::ArtilleryAttack, 400}, {Attr::AntiAirCap, 100}});
  setTestTroops(u, 3, field, 2);  // (400 + 100) x 2 / 250 = 4
  // Guns whose artillery value beats their anti-air go to attack; with equal values they go to
  // defence.
  EXPECT_EQ(strength(u, StrengthMode::Attack), 14);
  EXPECT_EQ(strength(u, StrengthMode::Defence), 10);
  const int32_t flak = typeWith(kLand, 3, {{Attr::ArtilleryAttack, 250}, {Attr::AntiAirCap, 250}});
  setTestTroops(u, 3, flak, 2);
  EXPECT_EQ(strength(u, StrengthMode::Attack), 10);
  EXPECT_EQ(strength(u, StrengthMode::Defence), 14) << "equal values count for defence";
}

TEST_F(UnitStrength, DisruptionScalesAfterLeadershipOnLand) {
  const int32_t u = placeAiFormation(1, 2, 2, 0);
  setTestTroops(u, 1, aiRifles(), 30);  // 7500 each way
  game.UnitDisruption[u] = 37;
  const double mod = calcDisruptionMod(u);
  ASSERT_LT(mod, 1.0);
  // 7500 is scaled by the disruption factor and cut to a whole number before the division by 250.
  EXPECT_EQ(strength(u, StrengthMode::Attack), int32_t(std::floor(std::floor(7500 * mod) / 250)));
}

TEST_F(UnitStrength, AFleetInPortHasNoDefence) {
  game.HexLandscape[6][6] = kSea;
  game.HexLandscape[7][7] = kUrban;
  const int32_t fleet = placeAiFleet(1, 6, 6);  // ten warships: attack 10, hit points 10
  const int32_t subs = typeWith(kNaval, 4, {{Attr::Subskills, 500}, {Attr::HitPoints, 250}});
  setTestTroops(fleet, 4, subs, 1);
  // At sea the subs add 500 / 250 = 2 to attack 10 and 250 / 250 = 1 to hit points 10, so the mean
  // (12 + 11) / 2 is 11. On the town hex (7,7) the fleet has no defence, and the mean halves
  // attack alone.
  EXPECT_EQ(strength(fleet, StrengthMode::Attack, 6, 6), 12);
  EXPECT_EQ(strength(fleet, StrengthMode::Defence, 6, 6), 11);
  EXPECT_EQ(strength(fleet, StrengthMode::Mean, 6, 6), 11);
  EXPECT_EQ(strength(fleet, StrengthMode::Defence, 7, 7), 0);
  EXPECT_EQ(strength(fleet, StrengthMode::Mean, 7, 7), 6) << "Int(12 / 2)";
  EXPECT_EQ(strength(fleet, StrengthMode::Mean, 0, 0), 11) << "no hex, no port";
  game.UnitDisruption[fleet] = 90;
  EXPECT_EQ(strength(fleet, StrengthMode::Attack, 6, 6), 12) << "disruption plays no part at sea";
}

TEST_F(UnitStrength, AnAirWingAttacksWithItsFightersAndDefendsWithItsBombing) {
  const int32_t wing = placeAiWing(1, 3, 3);  // ten fighters: dogfight 10
  const int32_t rockets = typeWith(kAir, 4, {{Attr::Dogfight, 2500}, {Attr::StrategicBombing, 500}});
  setTestTroops(wing, 4, rockets, 1);
  // The rockets' dogfight is left out of attack, and their bombing, 500 / 250 = 2, is the whole
  // defence, so the mean is (10 + 2) / 2 = 6.
  EXPECT_EQ(strength(wing, StrengthMode::Attack), 10) << "rockets do not dogfight";
  EXPECT_EQ(strength(wing, StrengthMode::Defence), 2);
  EXPECT_EQ(strength(wing, StrengthMode::Mean), 6);
}

TEST_F(UnitStrength, AUnitDividerOfNothingLeavesTheValuesUndivided) {
  const int32_t u = placeAiFormation(1, 2, 2, 0);
  setTestTroops(u, 1, typeWith(kLand, 1, {{Attr::SoftAttack, 7}}), 3);
  setEngineVar(Ev::UnitDivider, 0);
  // With a divider of 0 nothing is divided: 7 x 3 = 21 attack, 0 defence, and MeanTroops is the
  // plain mean (21 + 0) / 2 = 10.
  EXPECT_EQ(strength(u, StrengthMode::Attack), 21);
  EXPECT_EQ(strength(u, StrengthMode::MeanTroops), 10);
}

// ---- the areas' strengths ------------------------------------------------

void weigh() {
  // The areas are built from the cleared AI tables and only then weighed.
  clearAIMaps();
  buildAreas();
  calcAreaStrength();
}

TEST(AreaStrength, AnotherSidesAreaIsWorthTheRootOfItsValueOverTwoHundred) {
  // Target value is the whole part of the root of value / 200: 199 gives 0, 799 gives 1 (root
  // 3.995), 800 gives 2 and 1800 gives 3.
  for (const auto& [value, target] : {std::pair{199, 0}, {200, 1}, {799, 1}, {800, 2}, {1800, 3}}) {
    // Two towns across the water: neither has a land neighbour, so each keeps
    // its own value.
    buildAiMap({
        "111~~~~22222",
        "1A1~~~~22B22",
        "111~~~~22222",
        "111~~~~22222",
        "111~~~~22222",
        "111~~~~22222",
        "111~~~~22222",
        "111~~~~22222",
        "111~~~~22222",
        "111~~~~22222",
    });
    game.HexPopulation[10][2] = value;
    weigh();
    ASSERT_EQ(ai.AreaCount, 2);
    EXPECT_EQ(ai.AreaSide[1], 1);
    EXPECT_EQ(ai.AreaSide[2], 2);
    EXPECT_EQ(ai.AreaTargetValue[2], target) << value;
    EXPECT_EQ(ai.AreaTargetValue[1], 0);
  }
}

TEST(AreaStrength, OwnLandStrengthCountsWhereItStandsAndWeighsTheNeighbours) {
  buildAiMap({
      "111111222222",
      "1A1111222B22",
      "111111222222",
      "111111222222",
      "111111222222",
      "111111222222",
      "111111222222",
      "111111222222",
      "111111222222",
      "111111222222",
  });
  placeAiFormation(1, 3, 3, 7);
  const int32_t hq = placeAiTHQ(1, 3, 3);
  setTestTroops(hq, 1, aiRifles(), 4);  // headquarters count too
  placeAiFleet(1, 4, 4);                // no fleet or air wing does
  placeAiWing(1, 4, 5);
  placeAiFormation(2, 8, 8, 50);        // nor any other regime's units
  placeAiFormation(1, 9, 9, 5);         // an own unit in the other side's area
  weigh();
  ASSERT_EQ(ai.AreaCount, 2);
  // Area 1 holds the formation's 7 and the headquarters' four rifles, 4 x 250 / 250 = 4, for 11 in
  // all.
  EXPECT_EQ(ai.AreaOwnStrength[1], 11);
  EXPECT_EQ(ai.AreaTargetValue[2], 2 + 5) << "Int(Sqr(1000 / 200)) and the own unit in it";
  // Own strength counts only in own-side areas; the own unit of 5 in area 2 goes to its target
  // value instead.
  EXPECT_EQ(ai.AreaOwnStrength[2], 0);
  // Importance takes from the neighbouring area: the other side's target value for an own area,
  // and own strength for the other side's.
  EXPECT_EQ(ai.AreaImportance[1], 7) << "the other side's target value next door";
  EXPECT_EQ(ai.AreaImportance[2], 11) << "the own strength next door";
}

TEST(AreaStrength, AnOwnAreaWithNoOtherSideNextDoorIsOfNoImportance) {
  buildAiMap({
      "111111111111",
      "1A1111111A11",
      "111111111111",
      "111111111111",
      "111111111111",
      "111111111111",
      "111111111111",
      "111111111111",
      "111111111111",
      "111111111111",
  });
  placeAiFormation(1, 2, 3, 40);
  weigh();
  ASSERT_EQ(ai.AreaCount, 2);
  // With no other side's area next to it, an area's importance stays 0 even though it holds
  // strength 40.
  EXPECT_EQ(ai.AreaOwnStrength[1], 40);
  EXPECT_EQ(ai.AreaImportance[1], 0);
  EXPECT_EQ(ai.AreaImportance[2], 0);
}

}  // namespace
