/*
 * Tests makeOfficer, which fills an officer record for the current regime and places it in the
 * pool or in a unit. The record gets a portrait from the regime's portrait set, a name from its
 * people, three skills and a retreat value. The fixture seeds the random generator with 4711 so
 * draws repeat. It gives regime 1 people 1 and portrait set 2, and regime 2 people 2 and set 3.
 * Set 2 holds faces 21 to 23 and 150, and set 3 holds five faces from 31. A failure shows up as a
 * message in the scripted frontend, and no officer is added.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <set>
#include <string>
#include <tuple>

#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/officers.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

class Officers : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame();
    randomize(4711);
    addTestRegime(1, {.people = 1, .portraitSet = 2});
    addTestRegime(2, {.people = 2, .portraitSet = 3});
    // The portrait table is emptied before the test faces are added, so sets 2 and 3 hold only
    // those.
    game.PortraitSet = {};
    setTestPortraits(2, 21, 3);  // 21..23
    setTestPortraits(3, 31, 5);
    setTestPortraits(2, 150, 1);
    game.CurrentRegime = 1;
  }
  ScriptedFrontend ui;
};

TEST_F(Officers, PortraitsComeFromTheRegimesSet) {
  std::vector<int32_t> portraits;
  // Unused faces are handed out in order.
  for (int i = 0; i < 4; ++i) {
    makeOfficer(0);
    portraits.push_back(game.OfficerPortrait[i + 1]);
  }
  EXPECT_EQ(portraits, (std::vector<int32_t>{21, 22, 23, 150}));
  // Every face of the set is taken: the next officers share one of them.
  for (int i = 0; i < 20; ++i) {
    makeOfficer(0);
    const int32_t p = game.OfficerPortrait[game.OfficerCount];
    EXPECT_TRUE(p == 21 || p == 22 || p == 23 || p == 150) << p;
  }
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Officers, PortraitsInUseByOtherRegimesAreSkipped) {
  // Record 5 belongs to regime 2 and holds face 21, while records 1 to 4 are free. The new officer
  // takes record 1 and passes over 21 to face 22.
  game.OfficerRegime[5] = 2;
  game.OfficerPortrait[5] = 21;
  game.OfficerCount = 5;
  EXPECT_EQ(makeOfficer(0), 1);
  EXPECT_EQ(game.OfficerPortrait[1], 22);
}

TEST_F(Officers, NoPortraitInTheSet) {
  // Set 5 has no faces, so makeOfficer returns 0 and adds nothing.
  game.RegimePortraitSet[1] = 5;
  EXPECT_EQ(makeOfficer(0), 0);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{
                               "There is no single portrait for this people.. bad scenarioset design! quiting make officer."});
  EXPECT_EQ(game.OfficerCount, 0);
  EXPECT_EQ(game.OfficerRegime[1], 0);
}

TEST_F(Officers, NamesOnlyFromEntriesThatAreNames) {
  // Empty and one-letter entries are never chosen, so each list has one usable entry and every
  // officer gets the same name.
  setTestPeople(1, {"A", "", "Jan", "B"}, {"", "Bos", "x"});
  for (int i = 0; i < 5; ++i) {
    makeOfficer(0);
    EXPECT_EQ(game.OfficerName[game.OfficerCount], "Jan Bos");
  }
  // No last name here is longer than one letter, so the call fails with a message and OfficerCount
  // stays put.
  setTestPeople(1, {"Jan"}, {"B", "", "C"});
  const int32_t before = game.OfficerCount;
  makeOfficer(0);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Not enough names.. Thats a bug mister scenario editor"});
  EXPECT_EQ(game.OfficerCount, before);
}

TEST_F(Officers, NamesComeFromTheRegimesPeople) {
  setTestPeople(1, {"Jan", "Piet"}, {"Bos", "Smit"});
  // The 40 names use only regime 1's people and reach all four pairings.
  setTestPeople(2, {"Olaf"}, {"Berg"});
  std::set<std::string> names;
  for (int i = 0; i < 40; ++i) {
    makeOfficer(0);
    names.insert(game.OfficerName[game.OfficerCount]);
  }
  EXPECT_EQ(names, (std::set<std::string>{"Jan Bos", "Jan Smit", "Piet Bos", "Piet Smit"}));
}

TEST_F(Officers, PoolOrUnit) {
  const int32_t u = addTestUnit(1, 0, 3, 3);
  // Given a unit, the officer is attached to it and kept out of the pool. Given 0, the officer
  // goes to the pool and unit 0 gets no officer.
  makeOfficer(u);
  EXPECT_EQ(game.UnitOfficer[u], 1);
  EXPECT_EQ(game.OfficerInPool[1], 0);
  EXPECT_EQ(game.OfficerRegime[1], 1);
  EXPECT_EQ(game.OfficerFame[1], 0);
  makeOfficer(0);
  EXPECT_EQ(game.OfficerInPool[2], 1);
  EXPECT_EQ(game.UnitOfficer[0], 0);
}

TEST_F(Officers, SkillsAndRetreatWithinTheirRanges) {
  std::set<int32_t> skills;
  for (int i = 0; i < 300; ++i) {
    makeOfficer(0);
    const int32_t o = game.OfficerCount;
    for (int32_t s : {game.OfficerAirSkill[o], game.OfficerLandSkill[o], game.OfficerSeaSkill[o]}) {
      // Under the default engine variables, skills lie in 1 to 9 and retreat in 20 to 79.
      EXPECT_GE(s, 1);
      EXPECT_LE(s, 9);
      skills.insert(s);
    }
    EXPECT_GE(game.OfficerRetreat[o], 20);
    EXPECT_LE(game.OfficerRetreat[o], 79);
  }
  EXPECT_EQ(skills.size(), 9u) << "900 draws reach every skill";
}

TEST_F(Officers, SkillTableThresholds) {
  struct Case {
    int32_t thresholds[6];
    std::set<int32_t> allowed;
  } cases[] = {
      {{100, 100, 100, 100, 100, 100}, {8, 9}},
      {{0, 100, 100, 100, 100, 100}, {7}},
      {{0, 0, 100, 100, 100, 100}, {6}},
      {{0, 0, 0, 100, 100, 100}, {5}},
      {{0, 0, 0, 0, 100, 100}, {4}},
      {{0, 0, 0, 0, 0, 100}, {2, 3}},
      {{0, 0, 0, 0, 0, 0}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.allowed.begin());
    // Engine variables 471 to 476 act as six thresholds. Each one set to 0 pushes the draw one
    // band lower, from 8 or 9 with none at 0 down to only 1 with all six at 0.
    for (int k = 0; k < 6; ++k) setEngineVarByNumber(game, 471 + k, c.thresholds[k]);
    std::set<int32_t> seen;
    for (int i = 0; i < 30; ++i) {
      // Clearing OfficerRegime frees every record, so each new officer lands in record 1.
      game.OfficerRegime = {};
      makeOfficer(0);
      seen.insert({game.OfficerAirSkill[1], game.OfficerLandSkill[1], game.OfficerSeaSkill[1]});
    }
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST_F(Officers, RetreatCappedAt95) {
  // With base 80 and random 60 the sum can pass 95, which is the highest value kept.
  setEngineVar(Ev::OfficerRetreatBase, 80);
  setEngineVar(Ev::OfficerRetreatRandom, 60);
  std::set<int32_t> seen;
  for (int i = 0; i < 50; ++i) {
    makeOfficer(0);
    seen.insert(game.OfficerRetreat[game.OfficerCount]);
  }
  EXPECT_GE(*seen.begin(), 80);
  EXPECT_EQ(*seen.rbegin(), 95);
}

// Retreat parameters a file may set at the ends of 32 bits: the retreat
// value is worked in 64 bits, capped at 95 and kept within 32 bits below.
TEST_F(Officers, RetreatAtTheEdgesOf32Bits) {
  struct Case {
    int32_t base, random, retreat;
  } cases[] = {{INT32_MAX, 0, 95},
               {INT32_MAX, INT32_MAX, 95},
               {INT32_MIN, 0, INT32_MIN},
               {INT32_MIN, INT32_MIN, INT32_MIN}};
  for (const Case& c : cases) {
    setEngineVar(Ev::OfficerRetreatBase, c.base);
    setEngineVar(Ev::OfficerRetreatRandom, c.random);
    makeOfficer(0);
    EXPECT_EQ(game.OfficerRetreat[game.OfficerCount], c.retreat) << c.base << " + draw x " << c.random;
  }
}

TEST_F(Officers, FreedRecordReusedFirst) {
  for (int i = 0; i < 5; ++i) makeOfficer(0);
  // Clearing record 2's regime frees it, and it is filled next, so OfficerCount stays 5.
  game.OfficerRegime[2] = 0;
  makeOfficer(0);
  EXPECT_EQ(game.OfficerRegime[2], 1);
  EXPECT_EQ(game.OfficerCount, 5);
}

TEST_F(Officers, FullOfficerTable) {
  // Every record belongs to regime 2, so there is no free slot.
  for (int o = 1; o <= kMaxOfficers; ++o) game.OfficerRegime[o] = 2;
  game.OfficerCount = kMaxOfficers;
  const int32_t u = addTestUnit(1, 0, 3, 3);
  makeOfficer(u);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Error.. no empty slots"});
  EXPECT_EQ(game.UnitOfficer[u], 0);
}

// Officers are made in quick loops (the computer player, the random
// scenario): within one clock tick they must still differ.
TEST_F(Officers, TwoOfficersInOneTickDiffer) {
  std::vector<std::string> first, last;
  for (int i = 0; i < 40; ++i) {
    first.push_back("First" + std::to_string(i));
    last.push_back("Last" + std::to_string(i));
  }
  setTestPeople(1, first, last);
  // The seed is fixed in SetUp; the two officers made back to back must differ in at least one of
  // name, skills and retreat.
  makeOfficer(0);
  makeOfficer(0);
  auto officer = [](int o) {
    return std::tuple(game.OfficerName[o], game.OfficerAirSkill[o], game.OfficerLandSkill[o],
                      game.OfficerSeaSkill[o], game.OfficerRetreat[o]);
  };
  EXPECT_NE(officer(1), officer(2));
}

}  // namespace
