/*
 * Checks how an engagement's hits become troop losses. doEngagementLosses spreads a bombardment
 * over the typed classes of the defender. doClassLoss turns hits on one class into losses, using a
 * chance draw for the remainder, a front cap and carried infantry. doNavalLosses covers land fire
 * on ships and aircraft as well as sea fights, and doObliterationTest removes an emptied attacker
 * from its stack and from the attacker list. Each test adds its own defender and fixes the random
 * draws with randomize or seedWhere.
 */
#include <gtest/gtest.h>

#include "combat/battle_losses.h"
#include "combat/battle_state.h"
#include "combat_fixture.h"

namespace {

// Starts every test with attacker unit 1 (10 rifles at (4, 5)) listed as entry 1 against the order
// hex (5, 5), in round 1 of a Battle that writes to rec.
class LossTest : public CombatTest {
 protected:
  BattleRecorder rec;
  Battle b;
  // Lets doClassLoss be called on its own, writing to the same recorder as b.
  FightReport out{&rec, 50};

  void SetUp() override {
    CombatTest::SetUp();
    attackOn(5, 5);
    b.report = &rec;
    b.round = 1;
    // unit() returns the unit number it was given, so b.attacker is 1, the unit listed on the next
    // line.
    b.attacker = unit(1, 1, 0, troops({{kInf, 10}}), 4, 5);
    addAttacker(4, 5, 1);
    b.attackerIndex = 1;
  }
};

TEST_F(LossTest, BombardmentSharesHitsAmongTheTypedClasses) {
  defineType(20, "Militia", 0, 1, {{15, 5}}, 10);
  defineType(21, "Light tanks", 0, 4, {{15, 10}}, 10);
  b.defender = unit(2, 2, 0, troops({{20, 50}, {0, 0}, {0, 0}, {21, 50}}), 5, 5);
  // Kind 1 is the kind the artillery pairings open with, so the 60 soft attack is shared among the
  // classes that have a type: 30 each. Militia with 5 at field 15 lose Int(30 / 5) = 6 of 50. The
  // tanks count their 10 double, so they lose Int(30 / 20) = 1.
  b.combatKind = 1;
  b.softAttack = 60;
  doEngagementLosses(b);
  EXPECT_EQ(game.UnitInfQty[2], 44);  // Int(60 / 2 / 5)
  EXPECT_EQ(game.UnitArmQty[2], 49);  // Int(60 / 2 / 20): armour has double hit points
  EXPECT_EQ(rec.texts(), (std::vector<std::string>{"COMBAT ROUND  1 RESULT:", "Defender lost  6 infantery.",
                                                   "Defender lost  1 armour."}));
}

TEST_F(LossTest, ChanceOfALossComparesInSinglePrecision) {
  // 7 hits on 10 hit points: a draw of exactly 0.7 in single precision is not
  // beaten, although 0.7 in double precision lies above it.
  const double seed = 13518877;
  // The first draw of this seed is the single-precision value of 0.7, and the next line shows that
  // it lies below the double 0.7.
  ASSERT_EQ(drawsOf(seed, 1)[0], 11744051.0 / 16777216.0);
  ASSERT_GT(0.7, drawsOf(seed, 1)[0]);
  unit(2, 2, 0, troops({{kInf, 10}}), 5, 5);
  randomize(seed);
  // Unit 2, class 1, 7 hits: the chance of 0.7 is not beaten by a draw equal to it in single
  // precision, so all 10 stay.
  doClassLoss(out, 2, 0, 40, 1, 7.0, 1, 1, "Defender lost ", " infantery.");
  EXPECT_EQ(game.UnitInfQty[2], 10);

  // Any first draw below 0.69 beats the 0.7 chance, so exactly one rifle falls.
  randomize(seedWhere({[](double r) { return r < 0.69; }}));
  doClassLoss(out, 2, 0, 40, 1, 7.0, 1, 1, "Defender lost ", " infantery.");
  EXPECT_EQ(game.UnitInfQty[2], 9);
}

TEST_F(LossTest, FrontCapThenCarriedInfantry) {
  unit(2, 2, 0, troops({{kInf, 20}}), 5, 5);
  // 70 hits kill 7, the front holds 4 (a draw is made), 3 ride on armour: 1.
  const double seed = 11;
  randomize(seed);
  // The trailing braces give a front of 4.0 and 3 carried infantry, with no third value. Only one
  // of the 20 falls.
  doClassLoss(out, 2, 0, 30, 1, 70.0, 1, 1, "Defender lost ", " infantry.", {4.0, 3, nullptr});
  EXPECT_EQ(game.UnitInfQty[2], 19);
  // The cap draw and the fame draw of the bookkeeping (nobody inflicted it).
  EXPECT_EQ(drawsMadeSince(seed), 2);

  // This call leaves the count at 19 and still writes its report line, naming 0 losses.
  doClassLoss(out, 2, 0, 30, 1, 20.0, 1, 1, "Defender lost ", " infantry.", {10.0, 5, nullptr});
  EXPECT_EQ(game.UnitInfQty[2], 19);
  EXPECT_EQ(rec.texts().back(), "Defender lost  0 infantry.");
}

TEST_F(LossTest, HalfATroopOfFrontLosesOneWithChanceOneHalf) {
  unit(2, 2, 0, troops({{0, 0}, {0, 0}, {0, 0}, {kTank, 5}}), 5, 5);
  randomize(seedWhere({[](double r) { return r < 0.5; }}));
  doClassLoss(out, 2, 0, 30, 4, 100.0, 1, 1, "Defender lost ", " armour.", {1.0, std::nullopt, nullptr});
  // A draw below one half takes one of the five tanks.
  EXPECT_EQ(game.UnitArmQty[2], 4);
  randomize(seedWhere({[](double r) { return r >= 0.5; }}));
  doClassLoss(out, 2, 0, 30, 4, 100.0, 1, 1, "Defender lost ", " armour.", {1.0, std::nullopt, nullptr});
  // A draw at or above one half spares the four that remain.
  EXPECT_EQ(game.UnitArmQty[2], 4);
}

TEST_F(LossTest, ZeroHitPointsCountAsOne) {
  defineType(20, "Ghosts", 0, 1, {{15, 0}}, 10);
  unit(2, 2, 0, troops({{20, 10}}), 5, 5);
  // With 0 at field 15, 3 hits kill 3 of 10, as if each troop had one hit point.
  doClassLoss(out, 2, 0, 40, 1, 3.0, 1, 1, "Defender lost ", " infantery.");
  EXPECT_EQ(game.UnitInfQty[2], 7);
}

TEST_F(LossTest, LandAttackOnShipsAndAircraft) {
  // Kind 5 is what rifles against ships in a port open with.
  b.combatKind = 5;
  b.defender = unit(2, 2, 1, troops({{kWarship, 5}, {0, 0}, {0, 0}, {kSub, 5}}), 5, 5);
  b.softAttack = 60;
  b.softDefense = 1000;
  doNavalLosses(b);
  EXPECT_EQ(game.UnitInfQty[2], 4);
  EXPECT_EQ(game.UnitArmQty[2], 4);  // 60 / 40 beats any draw
  // The defender's 1000 soft defense costs the attacker nothing in this kind.
  EXPECT_EQ(game.UnitInfQty[1], 10);

  rec.lines.clear();
  b.combatKind = 6;
  b.defender = unit(3, 2, 2, troops({{kFighter, 9}, {kTransporter, 9}, {0, 0}, {kRocket, 9}}), 5, 6);
  b.softAttack = 60;  // shared by three typed slots, rockets among them
  // Kind 6 is the land-on-aircraft kind. The 60 soft attack gives 20 to each of three slots:
  // fighters and transporters lose 2 each, rockets lose none, and rockets get no report line.
  doNavalLosses(b);
  EXPECT_EQ(game.UnitInfQty[3], 7);
  EXPECT_EQ(game.UnitMobQty[3], 7);
  EXPECT_EQ(game.UnitArmQty[3], 9);
  EXPECT_EQ(rec.texts(), (std::vector<std::string>{"COMBAT ROUND  1 RESULT:", "Defender lost  2 fighters.",
                                                   "Defender lost  2 transporters."}));
}

TEST_F(LossTest, SeaBattleWithSubmarinesThatAlwaysEvade) {
  // Set for the subs so that attacks on them are evaded, as the "0 subs" line below shows.
  game.TypeData[kSub][13] = 100;
  b.combatKind = 7;
  b.attacker = unit(1, 1, 1, troops({{kWarship, 5}}), 4, 5);
  b.defender = unit(2, 2, 1, troops({{kWarship, 5}, {0, 0}, {0, 0}, {kSub, 3}}), 5, 5);
  b.softAttack = 160;
  b.softDefense = 40;
  doNavalLosses(b);
  EXPECT_EQ(rec.texts(), (std::vector<std::string>{"COMBAT ROUND  1 RESULT:", "Defender lost  4 warships.",
                                                   "Defending subs evade attacks...", "Defender lost  0 subs.",
                                                   "Attacker lost  2 warships."}));
  // All three subs survive while the warships are hit.
  EXPECT_EQ(game.UnitArmQty[2], 3);
}

TEST_F(LossTest, ObliteratedAttackerLeavesStackAndList) {
  // Attacker in slot 1 of three; the unit of slot 3 is also listed.
  unit(7, 1, 0, troops({{kInf, 5}}), 4, 5);
  unit(8, 1, 0, troops({{kInf, 5}}), 4, 5);
  addAttacker(6, 5, 1);
  addAttacker(4, 5, 3);
  unit(9, 1, 0, troops({{kInf, 5}}), 6, 5);
  b.defender = unit(2, 2, 0, troops({{kInf, 5}}), 5, 5);
  // Unit 1 has no troops left, and as a THQ it heads unit 7.
  game.UnitInfQty[1] = 0;
  game.UnitIsTHQ[1] = 1;
  game.UnitHQ[7] = 1;
  doObliterationTest(b);
  EXPECT_TRUE(b.attackerObliterated);
  EXPECT_EQ(game.UnitRegime[1], 0);
  EXPECT_EQ(game.UnitHQ[7], 0);  // detached before the record was freed
  // The stack's last unit, 8, fills the hole in slot 1 and slot 3 is emptied. Unit 7 keeps slot 2.
  EXPECT_EQ(game.HexUnit[4][5][1], 8);
  EXPECT_EQ(game.HexUnit[4][5][3], 0);
  EXPECT_EQ(game.AttackerCount, 2);
  // The last entry moved into the hole, naming its unit's new slot.
  EXPECT_EQ(game.AttackerX[1], 4);
  EXPECT_EQ(game.AttackerSlot[1], 1);
  EXPECT_EQ(rec.texts().back(), "U1 is obliterated.");
}

TEST_F(LossTest, LandingUnitWithOnlyTrucksAndGunsIsObliteratedAndWrittenOff) {
  game.OrderUnload = 1;
  game.AttackerCount = 1;
  // For a landing the list entry names unit 20 directly, and the unit is placed on no hex.
  game.AttackerSlot[1] = 20;
  b.attacker = unit(20, 1, 0, troops({{kInf, 0}, {kTruck, 4}, {kArt, 2}}));
  b.defender = unit(2, 2, 0, troops({{kInf, 5}}), 5, 5);
  doObliterationTest(b);
  EXPECT_EQ(game.UnitRegime[20], 0);
  EXPECT_EQ(game.AttackerCount, 0);
  // The count falls to 0, but the old entry is left as it was.
  EXPECT_EQ(game.AttackerSlot[1], 20);
  // The 4 trucks are booked at index 1 and the 2 guns at index 2.
  EXPECT_EQ(game.BattleAttackerLosses[1], 4);
  EXPECT_EQ(game.BattleAttackerLosses[2], 2);
}

}  // namespace
