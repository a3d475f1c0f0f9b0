#include <gtest/gtest.h>

#include "combat/command_chain.h"
#include "state/game_state.h"
#include "support/unit_fixtures.h"

namespace {

class CommandChain : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame();
    shq = addTestUnit(1, 0, 0, 0);
    game.UnitSHQSlot[shq] = 1;
    thq = addTestUnit(1, 0, 0, 0);
    game.UnitIsTHQ[thq] = 1;
    game.UnitHQ[thq] = shq;
    unit = addTestUnit(1, 0, 0, 0);
    game.UnitHQ[unit] = thq;
  }

  // An officer with the same skill in all three theaters unless told.
  int32_t officer(int32_t land, int32_t sea = 0, int32_t air = 0, int32_t fame = 0) {
    const int32_t o = ++nextOfficer;
    game.OfficerRegime[o] = 1;
    game.OfficerLandSkill[o] = land;
    game.OfficerSeaSkill[o] = sea;
    game.OfficerAirSkill[o] = air;
    game.OfficerFame[o] = fame;
    return o;
  }

  static double mix(double l1, double l2, double l3) { return ((3 * l1 + 2 * l2 + l3) / 6 - 1) / 2 + 1; }

  int32_t shq = 0, thq = 0, unit = 0, nextOfficer = 0;
};

TEST_F(CommandChain, FameBonus) {
  EXPECT_DOUBLE_EQ(calcOfficerXPBonus(officer(5, 0, 0, 0)), 0.0);
  EXPECT_DOUBLE_EQ(calcOfficerXPBonus(officer(5, 0, 0, 25)), 1.0);
  EXPECT_DOUBLE_EQ(calcOfficerXPBonus(officer(5, 0, 0, 100)), 2.0);
  // The officer editor can store a negative fame; it must not turn every
  // strength into no number at all.
  EXPECT_DOUBLE_EQ(calcOfficerXPBonus(officer(5, 0, 0, -16)), 0.0);
}

TEST_F(CommandChain, LeadershipOfAFormationWithoutHeadquarters) {
  game.UnitHQ[unit] = 0;
  game.UnitOfficer[unit] = officer(5);
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), 1.125);
  game.OfficerFame[game.UnitOfficer[unit]] = 25;
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), 1.375);
  game.OfficerFame[game.UnitOfficer[unit]] = -25;
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), 1.125);
}

TEST_F(CommandChain, LeadershipAlongTheChain) {
  game.UnitOfficer[unit] = officer(5, 2, 1);
  game.UnitOfficer[thq] = officer(7, 6, 3);
  game.UnitOfficer[shq] = officer(3, 4, 9);
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), mix(1.5, 1.7, 1.3));
  // A land THQ is led by its own officer at the THQ level.
  EXPECT_DOUBLE_EQ(calcLeadershipMod(thq), mix(1.0, 1.7, 1.3));
  EXPECT_DOUBLE_EQ(calcLeadershipMod(shq), 1.0);

  // Every level reads the skill of the led unit's theater.
  game.UnitTheater[unit] = 2;
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), mix(1.1, 1.3, 1.9));
  game.UnitTheater[unit] = 1;
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), mix(1.2, 1.6, 1.4));
}

TEST_F(CommandChain, LeadershipWithoutOwnOfficer) {
  game.UnitOfficer[thq] = officer(7, 6, 3);
  game.UnitOfficer[shq] = officer(3, 4, 9);
  // On land the orders stop at a formation without an officer...
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), 1.0);
  // ...unless its own headquarters is the SHQ.
  game.UnitHQ[unit] = shq;
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), mix(1.0, 1.0, 1.3));
  // Ships and aircraft are led from above regardless.
  game.UnitHQ[unit] = thq;
  game.UnitTheater[unit] = 1;
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), mix(1.0, 1.6, 1.4));
}

TEST_F(CommandChain, LeadershipSkipsLevelsOfTheWrongKind) {
  game.UnitOfficer[unit] = officer(5);
  game.UnitOfficer[thq] = officer(7);
  game.UnitOfficer[shq] = officer(3);
  game.UnitIsTHQ[thq] = 0;  // no longer a THQ: no THQ level, and its HQ is still the SHQ
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), mix(1.5, 1.0, 1.3));
  game.UnitSHQSlot[shq] = 0;
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), mix(1.5, 1.0, 1.0));
  // A skill of 0 or less never lowers a level below 1.
  game.OfficerLandSkill[game.UnitOfficer[unit]] = -30;
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), 1.0);
}

TEST_F(CommandChain, Disruption) {
  struct Case {
    const char* name;
    int32_t own, thqD, shqD;
    bool linkTHQ, linkSHQ;
    int32_t who;  // 0 formation, 1 THQ, 2 SHQ
    double expected;
  } cases[] = {
      {"formation alone", 30, 0, 0, false, false, 0, 1 - 15.0 / 100},
      {"formation with chain", 30, 60, 90, true, true, 0, 1 - (90 + 120 + 90) / 6.0 / 100},
      {"formation, THQ without SHQ", 30, 60, 90, true, false, 0, 1 - (90 + 120) / 6.0 / 100},
      {"all fully disrupted", 100, 100, 100, true, true, 0, 0.0},
      {"nobody disrupted", 0, 0, 0, true, true, 0, 1.0},
      {"THQ without SHQ", 0, 60, 90, true, false, 1, 1 - 40.0 / 100},
      {"THQ with SHQ", 0, 60, 90, true, true, 1, 1 - 70.0 / 100},
      {"THQ capped", 0, 100, 100, true, true, 1, 0.0},
      {"SHQ", 0, 0, 40, true, true, 2, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.UnitDisruption[unit] = c.own;
    game.UnitDisruption[thq] = c.thqD;
    game.UnitDisruption[shq] = c.shqD;
    game.UnitHQ[unit] = c.linkTHQ ? thq : 0;
    game.UnitHQ[thq] = c.linkSHQ ? shq : 0;
    const int32_t u = c.who == 0 ? unit : c.who == 1 ? thq : shq;
    EXPECT_NEAR(calcDisruptionMod(u), c.expected, 1e-12);
  }
}

// Links come from scenario files; one past the unit table counts as none.
TEST_F(CommandChain, LinksOutsideTheTableCountAsNone) {
  game.UnitHQ[unit] = kMaxUnits + 5;
  game.UnitDisruption[unit] = 30;
  game.UnitOfficer[unit] = kMaxOfficers + 1;
  EXPECT_DOUBLE_EQ(calcDisruptionMod(unit), 0.85);
  EXPECT_DOUBLE_EQ(calcLeadershipMod(unit), 1.0);
}

}  // namespace
