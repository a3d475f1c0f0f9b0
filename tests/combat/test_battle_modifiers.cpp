/*
 * Checks doBattleModifiers and listingNumber. doBattleModifiers scales one engagement's four
 * strengths by readiness, experience, prongs, defensive line, river, entrenchment, fortification
 * and land type, and writes each factor to the report. listingNumber formats the report's figures.
 * The fixture sets attacker 1 at (4, 5) against defender 2 at (5, 5) in a Battle of kind 4, with
 * land factors of 1.0 that change nothing and a front of 50. strengths() sets all four strengths
 * to one value before a test changes the factors.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "combat/battle_state.h"
#include "combat_fixture.h"
#include "state/hex_geometry.h"

namespace {

class ModifierTest : public CombatTest {
 protected:
  BattleRecorder rec;
  Battle b;

  void SetUp() override {
    CombatTest::SetUp();
    attackOn(5, 5);
    unit(1, 1, 0, troops({{kInf, 10}}), 4, 5);
    unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
    addAttacker(4, 5, 1);
    b.report = &rec;
    b.attacker = 1;
    b.defender = 2;
    b.attackerIndex = 1;
    b.combatKind = 4;
    b.landHardAttackMod = 1.0;
    b.landSoftDefenseMod = 1.0;
    b.frontLimit = 50;
  }
  void strengths(double s) { b.softAttack = b.hardAttack = b.softDefense = b.hardDefense = s; }
};

TEST_F(ModifierTest, TwoProngsTurnAHundredIntoOneHundredFourteen) {
  strengths(100);
  b.prongs = 2;
  b.attackerCoordination = 1;
  doBattleModifiers(b);
  EXPECT_EQ(b.softAttack, 114);
  EXPECT_EQ(b.hardAttack, 114);
  const auto t = rec.texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "Tactical Bonus Mod: 15%"), t.end());
  // With coordination 1, no Coordination Bonus line is written at all.
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](auto& s) { return s.rfind("Coordination Bonus", 0) == 0; }), 0);
}

TEST_F(ModifierTest, ReadinessThenExperienceRoundDownInTurn) {
  game.UnitReadiness[1] = 50;
  game.UnitXP[1] = 25;
  strengths(99);
  doBattleModifiers(b);
  EXPECT_EQ(b.softAttack, (99 * 50 / 100) * 25 / 100);  // 49, then 12
}

TEST_F(ModifierTest, DefensiveLineRiverAndEntrenchment) {
  strengths(100);
  b.defenderLine = 2;
  b.defenderCoordination = 1;
  game.HexRiver[5][5][kDirLeft] = 1;
  game.HexEntrench[5][5][kDirLeft] = 2;
  doBattleModifiers(b);
  EXPECT_EQ(b.softDefense, 107);  // x 1.075
  // Across the river 30 % unrounded, then entrenchment level 2: Int(30 x 0.6).
  EXPECT_EQ(b.softAttack, 18);
  const auto t = rec.texts();
  // Each listed factor is its multiplier less 100 percent: 0.3 shows as -70% and 0.6 shows as
  // -40%.
  for (const char* line : {"River penalty Mod:  -70%", "Enemy Entrench Penalty: -40%", "Defensive line Bonus: 7%"})
    EXPECT_NE(std::find(t.begin(), t.end(), line), t.end()) << line;
}

TEST_F(ModifierTest, FireFromAfarMeetsTheStrongestFortification) {
  strengths(100);
  b.combatKind = 1;
  b.fromDistance = 1;
  game.HexEntrench[5][5][1] = 1;
  game.HexEntrench[5][5][4] = 3;
  game.HexRiver[5][5][kDirLeft] = 1;
  doBattleModifiers(b);
  // The level 3 entrenchment on side 4 outweighs level 1 on side 1: its 60% protection leaves 40
  // of 100. The river on the left side adds nothing when fire comes from afar, and the report
  // holds only the fortification line.
  EXPECT_EQ(b.softAttack, 40);
  EXPECT_EQ(rec.texts(), (std::vector<std::string>{"Fortifications give defender 60% protection.", " "}));
}

// Modifiers a file may set at the lowest 32-bit value: the listing shows each
// less 100 as it is, without wrapping round to a large positive figure.
TEST_F(ModifierTest, ModifiersAtTheLowest32BitValueAreListedAsTheyAre) {
  strengths(100);
  // As a factor this is listed as INT32_MIN less 100: -2147483648 - 100 = -2147483748.
  b.landHardAttackMod = INT32_MIN / 100.0;
  b.landSoftDefenseMod = INT32_MIN / 100.0;
  setEngineVar(Ev::RiverAttackMod, INT32_MIN);
  setEngineVar(Ev::EntrenchAttackModLevel2, INT32_MIN);
  game.HexRiver[5][5][kDirLeft] = 1;
  game.HexEntrench[5][5][kDirLeft] = 2;
  doBattleModifiers(b);
  const auto t = rec.texts();
  for (const char* line : {"Land Type Hard Mod: -2147483748%", "River penalty Mod:  -2147483748%",
                           "Enemy Entrench Penalty: -2147483748%", "Land Type Soft Mod: -2147483748%"})
    EXPECT_NE(std::find(t.begin(), t.end(), line), t.end()) << line;
}

TEST_F(ModifierTest, FireFromAfarMeetsAFortificationAtTheLowest32BitValue) {
  strengths(100);
  b.combatKind = 1;
  b.fromDistance = 1;
  game.HexEntrench[5][5][1] = 3;
  setEngineVar(Ev::EntrenchAttackModLevel3, INT32_MIN);
  doBattleModifiers(b);
  const auto t = rec.texts();
  ASSERT_FALSE(t.empty());
  // Protection is 100 less the level's modifier: 100 + 2147483648 = 2147483748, printed without
  // wrapping. With the default level 3, 100 - 40 gives the 60% seen above.
  EXPECT_EQ(t[0], "Fortifications give defender 2147483748% protection.");
}

TEST_F(ModifierTest, ListingOfALandAttack) {
  strengths(10);
  b.pace = 50;
  b.landSoftDefenseMod = 2.6;
  b.landHardAttackMod = 0.5;
  game.UnitReadiness[1] = 80;
  game.UnitDisruption[2] = 30;
  // Traced: readiness 80 gives 10 x 0.8 = 8 soft attack, and the 0.5 land factor halves that to 4
  // hard attack. Disruption 30 costs the defender 15%, giving 8.5. The 2.6 land factor lifts soft
  // defense to Int(22.1) = 22, listed as 160%, while hard defense shows as 8.
  doBattleModifiers(b);
  const std::vector<std::string> expected = {
      "GENERAL:",
      "FrontSize Limit: 50",
      " ",
      "ATTACKER:",
      "Readiness Mod:      -20%",
      "Experience Mod:     0%",
      "Leadership Mod:     0%",
      "Disruption Mod:     0%",
      "Land Type Hard Mod: -50%",
      "SOFT ATTACK:        8",
      "HARD ATTACK:        4",
      " ",
      "DEFENDER:",
      "Readiness Mod:      0%",
      "Experience Mod:     0%",
      "Leadership Mod:     0%",
      "Disruption Mod:     -15%",
      "Land Type Soft Mod: 160%",
      "SOFT DEFENSE:        22",
      "HARD DEFENSE:        8",
      " ",
  };
  EXPECT_EQ(rec.texts(), expected);
  // Every line is paced with b.pace, 50.
  for (const auto& l : rec.lines) EXPECT_EQ(l.ms, 50);
}

TEST_F(ModifierTest, FogHidesTheDefendersModifiersAndSeaBattlesHaveNoGeneralBlock) {
  game.FogOfWar = 1;
  b.combatKind = 7;
  strengths(10);
  b.landHardAttackMod = 0.5;  // half of 8 hard attack is 4, and a fraction shows
  game.UnitReadiness[1] = 90;
  doBattleModifiers(b);
  const std::vector<std::string> expected = {
      "ATTACKER:",          "Readiness Mod:      -10%", "Experience Mod:     0%", "Leadership Mod:     0%",
      "Disruption Mod:     0%", "Land Type Hard Mod: -50%", "SOFT ATTACK:        9", "HARD ATTACK:        4.5",
      " ",                  "DEFENDER:",              "Land Type Soft Mod: 0%", "SOFT DEFENSE:        10",
      "HARD DEFENSE:        10", " ",
  };
  // Under fog the defender block shows only the land factor and its totals, and kind 7 writes no
  // GENERAL block. Readiness 90 leaves 9 soft attack and 4.5 hard attack, printed with the
  // fraction.
  EXPECT_EQ(rec.texts(), expected);
}

TEST(ListingNumber, PlainDecimalText) {
  EXPECT_EQ(listingNumber(16), "16");
  EXPECT_EQ(listingNumber(0.5), ".5");
  EXPECT_EQ(listingNumber(-0.5), "-.5");
  // 100 x 0.3 is not exact in binary, yet it prints as 30.
  EXPECT_EQ(listingNumber(100 * 0.3), "30");
  EXPECT_EQ(listingNumber(-70), "-70");
  EXPECT_EQ(listingNumber(0), "0");
}

}  // namespace
