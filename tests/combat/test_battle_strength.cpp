#include <gtest/gtest.h>

#include <cstdint>

#include "combat/battle_state.h"
#include "combat_fixture.h"

namespace {

class StrengthTest : public CombatTest {
 protected:
  BattleRecorder rec;
  Battle b;

  void SetUp() override {
    CombatTest::SetUp();
    attackOn(5, 5);
    b.report = &rec;
    b.round = 1;
    b.attackerIndex = 1;
    b.showBattle = 1;
  }
  void engage(int attacker, int defender, int kind, int fromDistance = 0) {
    b.attacker = attacker;
    b.defender = defender;
    b.defenderSlot = 1;
    b.combatKind = kind;
    b.fromDistance = fromDistance;
    doEngagementStrengths(b);
  }
};

TEST_F(StrengthTest, FrontIsFilledAThirdAtATimeThenPointByPoint) {
  // Infantry of frontage 10 and armour of frontage 40 with the whole front of 50.
  defineType(20, "Foot", 0, 1, {{4, 10}, {16, 1}, {15, 10}}, 10);
  defineType(21, "Heavy", 0, 4, {{4, 40}, {6, 40}, {16, 4}, {15, 10}}, 10);
  unit(1, 1, 0, troops({{20, 10}, {0, 0}, {0, 0}, {21, 10}}), 4, 5);
  unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  addAttacker(4, 5, 1);
  engage(1, 2, 4);
  EXPECT_EQ(b.frontLimit, 50);
  EXPECT_DOUBLE_EQ(b.attackerFront[1], 11);
  EXPECT_DOUBLE_EQ(b.attackerFront[3], 1);
  EXPECT_NEAR(b.attackerFront[4], 38 + 2.0 / 3, 1e-9);
  // Infantry in full, armour at 38 2/3 of 40: Int(400 x 0.9667) = 386.
  EXPECT_EQ(b.softAttack, 100 + 386);
  EXPECT_EQ(b.hardAttack, 386);
  EXPECT_EQ(b.softAttackTotal, 500);
  EXPECT_EQ(b.attackerStartStrength[1], 900);
  EXPECT_EQ(rec.lines.size(), 0u);
  EXPECT_EQ(std::vector<int>{21}, rec.sounds);
}

// A front limit a file may set at the top of 32 bits: once every class holds
// its whole frontage and a point more, nothing more can be handed out, and
// the handing out stops there rather than count passes up to the limit.
TEST_F(StrengthTest, AFrontWiderThanTheTroopsIsFilledAndLeftAtThat) {
  setEngineVar(Ev::FrontsizeLimit, INT32_MAX);
  defineType(20, "Foot", 0, 1, {{4, 10}, {16, 1}, {15, 10}}, 10);
  defineType(21, "Heavy", 0, 4, {{4, 40}, {6, 40}, {16, 4}, {15, 10}}, 10);
  unit(1, 1, 0, troops({{20, 10}, {0, 0}, {0, 0}, {21, 10}}), 4, 5);
  unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  addAttacker(4, 5, 1);
  engage(1, 2, 4);
  EXPECT_EQ(b.frontLimit, INT32_MAX);
  EXPECT_DOUBLE_EQ(b.attackerFront[1], 11);
  EXPECT_DOUBLE_EQ(b.attackerFront[3], 1);
  EXPECT_DOUBLE_EQ(b.attackerFront[4], 41);
  EXPECT_EQ(b.softAttack, 100 + 400);
}

TEST_F(StrengthTest, FrontLimitIsSharedByTheDirectAttackers) {
  for (int i = 0; i < 5; ++i) {
    const bool artillery = i >= 3;
    unit(10 + i, 1, 0, artillery ? troops({{0, 0}, {0, 0}, {kLongArt, 2}}) : troops({{kInf, 10}}), 4, 5 + i % 2);
  }
  for (int i = 0; i < 5; ++i) addAttacker(4, 5 + i % 2, 1 + i / 2);
  unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  engage(10, 2, 4);
  EXPECT_EQ(b.frontLimit, 16);

  // Only long-range artillery in the list: the whole front.
  game.AttackerCount = 0;
  unit(30, 1, 0, troops({{0, 0}, {0, 0}, {kLongArt, 2}}), 3, 3);
  addAttacker(3, 3, 1);
  engage(30, 2, 4);
  EXPECT_EQ(b.frontLimit, 50);
}

TEST_F(StrengthTest, DefenderArmourGetsWholeFrontPoints) {
  // 16 2/3 is rounded to 17 for the defender's armour; then one point in
  // each of 31 passes until the 50 points are handed out (unrounded: 48 2/3).
  unit(1, 1, 0, troops({{kInf, 1}}), 4, 5);
  addAttacker(4, 5, 1);
  unit(2, 2, 0, troops({{0, 0}, {0, 0}, {0, 0}, {kTank, 100}}), 5, 5);
  engage(1, 2, 4);
  EXPECT_DOUBLE_EQ(b.defenderFront[4], 48);
}

TEST_F(StrengthTest, BombardmentAndSeaBattleCountArtilleryAttack) {
  unit(1, 1, 0, troops({{kInf, 3}, {0, 0}, {kArt, 4}}), 4, 5);
  addAttacker(4, 5, 1);
  unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  engage(1, 2, 1, 1);
  EXPECT_EQ(b.softAttack, 40);
  EXPECT_EQ(b.attackerStartStrength[1], 0);  // fire from afar records none
  EXPECT_EQ(b.defenderStartStrength[1], 0);

  unit(3, 2, 1, troops({{kWarship, 2}}));
  unit(4, 1, 1, troops({{kWarship, 5}, {kCargoShip, 3}, {kCarrier, 1}, {kSub, 2}}));
  engage(4, 3, 7);
  EXPECT_EQ(b.softAttack, 100 + 5 + 20);
  EXPECT_EQ(b.softDefense, 40);
}

TEST_F(StrengthTest, ShipsInATownsHarbourTakeAThirdOfTheFireWhateverHexIsSelected) {
  struct Case {
    const char* name;
    bool targetTown;
    bool selectedTown;
    double softAttack;
  };
  // The player has the attacker's hex (4, 5) selected, not the target (5, 5).
  const Case cases[] = {
      {"target in a town, selection in the open", true, false, 100 * 0.33},
      {"target in the open, selection in a town", false, true, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    unit(3, 2, 1, troops({{kWarship, 2}}), 5, 5);
    unit(4, 1, 1, troops({{kWarship, 5}}), 4, 5);
    addAttacker(4, 5, 1);
    game.HexLandscape[5][5] = c.targetTown ? 3 : 1;
    game.HexLandscape[4][5] = c.selectedTown ? 3 : 1;
    game.SelX = 4;
    game.SelY = 5;
    engage(4, 3, 2, 1);
    EXPECT_DOUBLE_EQ(b.softAttack, c.softAttack);
  }
}

TEST_F(StrengthTest, CarriedInfantryRidesOnTheArmourInTheFront) {
  // 5 tanks carry 2 each; infantry weighs 1: 10 riders, at most the infantry present.
  unit(1, 1, 0, troops({{kInf, 6}, {0, 0}, {0, 0}, {kTank, 5}}), 4, 5);
  addAttacker(4, 5, 1);
  unit(2, 2, 0, troops({{kInf, 20}, {0, 0}, {0, 0}, {kTank, 1}}), 5, 5);
  engage(1, 2, 4);
  EXPECT_EQ(b.attackerCarried, 6);
  EXPECT_EQ(b.defenderCarried, 2);
}

}  // namespace
