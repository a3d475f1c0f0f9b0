/*
 * Tests initEngineVars, which fills in the default values, names and groups of the numbered engine
 * variables. SetUp empties every value, name and group, and TearDown runs initEngineVars again so
 * later tests see the defaults. A sample of entries checks exact values, names and groups. A total
 * and a range list per group check that exactly the expected numbers are named. The last test
 * shows that unnamed numbers keep their values and stay unnamed. It also shows what initialisation
 * leaves in PoolSlots and CombatRounds after they were changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/engine_vars.h"
#include "state/game_state.h"

namespace {

// One expected entry: the variable's number, the group it belongs to, its default value and its
// exact name.
struct Named {
  int number;
  int group;
  int value;
  const char* name;
};

// Typed from the rule book, first and last of every group and the names whose
// odd spelling and double blanks players know.
const Named kSamples[] = {
    {1, 1, 1, "Grass Movement Cost for Land Unit"},
    {4, 1, 999, "Sea Movement Cost for Land unit"},
    {12, 1, 1, "Air Movement Cost per Hex"},
    {21, 2, 1, "Supply MP cost for Grass"},
    {26, 2, 999, "Supply MP cost for Mountain"},
    {28, 2, 1, "Weight of Supply"},
    {101, 3, 250, "Minimal Soft Att value to occupy enemy land"},
    {102, 3, 50000, "Maximum Unit Size in Weight Pts"},
    {123, 3, 40, "/100 = Attack modifier versus lvl 3 entrenchment"},
    {201, 4, 10, "Population Divider (POP / PD = Supply production)"},
    {215, 4, 60, "Distance 5 from THQ.. Supply %"},
    {222, 4, 20, "Readiness Attrition if  OUT of supply"},
    {230, 4, 30, "SHQ Range .. min 10 or so.. and max 50 (longer calcs with longer range)"},
    {232, 4, 1000, "Recon Points needed to look 1 hex away. Succesive exp."},
    {233, 4, 5, "Hex Dammage recup in %pts per round."},
    {234, 4, 40, "Distance >5 from THQ.. Supply %"},
    {235, 4, 4000, "Ammount of ProdPoints to destroy to get 1 Fame Point."},
    {236, 4, 10, "/100 = extra readiness loss absolute for artillery per combat round."},
    {237, 5, 3, "Multiplier of supply if you set supply production."},
    {301, 5, 250, "Unitdivider; Unit softatt+hardatt/etc.. /unitdivider= counter"},
    {401, 6, 150, "Readiness loss modifier% for unit that is interdicted"},
    {411, 6, 20, "XP gain modifier for  land unit attacked by artillery"},
    {412, 6, 100, "XP gain modifier for artillery unit attacking land unit"},
    {413, 7, 150, "Sea unit attacked by interdict. Read loss mod%"},
    {414, 7, 80, "Unit interdiciting sea unit. Read loss mod%"},
    {428, 7, 100, "Unit artillery attacking Sea unit. Xp gain mod%"},
    {429, 8, 150, "Air unit interdicted on land. Read loss mod%"},
    {434, 8, 100, "Dofighting attacker. Read loss%"},
    {440, 8, 25, "Land unit attacking Air unit on land. Xp gain mod%"},
    {444, 8, 100, "Unit artillery/AA attacking air unit. Xp Gain mod%"},
    {451, 9, 50, "Xp gain modifier if Xp 75-100"},
    {454, 9, 70, "Read loss modifier for units with readiness 30-60"},
    {461, 10, 750, "Minimum pop for almost smallest town sprite"},
    {465, 10, 6000, "Minimum pop for largest town sprite"},
    {471, 11, 5, "Officer Skill Creation. d100.. below this number skill= 8 or 9"},
    {478, 11, 60, "Offcier creation. + Random retreat % (retreat=basic+random)"},
    {501, 12, 5, "Air Wing interdicts within this many hexes range.. min 1... Max 5"},
    {525, 12, 20, "HardAtt mod for Swamp"},
    {533, 12, 3, "Number of combat rounds"},
    {542, 12, 66, "Readiness modifier is defending unit flees."},
    {547, 12, 20, "Disruption caused by attack breakoff"},
    {601, 13, 3, "Transfer cost divider for over land transport"},
    {616, 13, 20, "HQ TYPE COUNT.. howmany different types can be in 1 shq"},
    {650, 14, 3, "Lose mobile loss divider for attacker if offensive fails"},
    {661, 14, 60, "Minimum readiness needed to intercept enemy aircraft"},
    {701, 15, 0, "AI Forbidden. If =1 then AI is forbidden to play in this scenario."},
    {703, 15, 0, "neutral hex= 0 means neutral hex join auto and 1 means they dont"},
    {707, 15, 350, "Experience & Rdn modifier. higher is less xp/rdn-drain, lower is more"},
};

// The editor's groups as the rule book lists them, independent of the table.
std::vector<int> groupMembers(int group) {
  // Each range covers from..to inclusive, and a group may take several ranges. Group 3, for
  // example, is 101-102, 111-113 and 121-123, which makes 8 numbers.
  struct Range {
    int group, from, to;
  };
  const Range ranges[] = {
      {1, 1, 12},    {2, 21, 28},   {3, 101, 102}, {3, 111, 113}, {3, 121, 123}, {4, 201, 201},
      {4, 210, 218}, {4, 221, 236}, {5, 237, 237}, {5, 301, 301}, {6, 401, 412}, {7, 413, 428},
      {8, 429, 444}, {9, 451, 454}, {10, 461, 465}, {11, 471, 478}, {12, 501, 503}, {12, 511, 516},
      {12, 521, 526}, {12, 531, 538}, {12, 541, 547}, {13, 601, 603}, {13, 611, 616}, {14, 650, 651},
      {14, 661, 661}, {15, 701, 707},
  };
  // The ranges are listed in ascending order, so the numbers come out ascending, as the scan over
  // 1..kMaxEngineVars collects them.
  std::vector<int> numbers;
  for (const auto& r : ranges)
    if (r.group == group)
      for (int n = r.from; n <= r.to; ++n) numbers.push_back(n);
  return numbers;
}

class EngineVarsTest : public ::testing::Test {
 protected:
  // The state a program starts with: no values, names or groups at all.
  void SetUp() override {
    game.EngineVar.fill(0);
    // The name and group arrays have an entry at index kMaxEngineVars, so the bound is inclusive.
    for (int n = 0; n <= kMaxEngineVars; ++n) {
      game.EngineVarName[n].clear();
      game.EngineVarGroup[n] = 0;
    }
  }
  void TearDown() override { initEngineVars(); }
};

TEST_F(EngineVarsTest, SampleOfEveryGroupHasItsDefaultNameAndGroup) {
  initEngineVars();
  for (const auto& s : kSamples) {
    SCOPED_TRACE(s.number);
    EXPECT_EQ(engineVarByNumber(game, s.number), s.value);
    EXPECT_EQ(game.EngineVarName[s.number], s.name);
    EXPECT_EQ(game.EngineVarGroup[s.number], s.group);
  }
}

// A name counts when it has at least two characters. The range list sums to 166: 12, 8, 8, 26, 2,
// 12, 16, 16, 4, 5, 8, 30, 9, 3 and 7 across groups 1 to 15.
TEST_F(EngineVarsTest, ExactlyTheListedNumbersAreNamedInTheirGroups) {
  initEngineVars();
  int named = 0;
  for (int n = 0; n <= kMaxEngineVars; ++n)
    if (game.EngineVarName[n].size() >= 2) ++named;
  EXPECT_EQ(named, 166);

  // Groups 1 to 15 are compared in turn, and each must list exactly its rule-book numbers.
  for (int group = 1; group <= 15; ++group) {
    SCOPED_TRACE(group);
    std::vector<int> listed;
    for (int n = 1; n <= kMaxEngineVars; ++n)
      if (game.EngineVarName[n].size() >= 2 && game.EngineVarGroup[n] == group) listed.push_back(n);
    EXPECT_EQ(listed, groupMembers(group));
  }
}

TEST_F(EngineVarsTest, UnnamedNumbersKeepTheirValuesAndStayUnnamed) {
  // 13 falls in the gap between 12 and 21, and 800 and 1000 lie past the last named number, 707.
  setEngineVarByNumber(game, 13, 77);
  setEngineVarByNumber(game, 800, -5);
  setEngineVarByNumber(game, 1000, 12345);
  setEngineVar(Ev::PoolSlots, 0);  // a reset empties the pool slot count first
  setEngineVar(Ev::CombatRounds, 9);  // a value read from a scenario
  initEngineVars();

  EXPECT_EQ(engineVarByNumber(game, 13), 77);
  EXPECT_EQ(engineVarByNumber(game, 800), -5);
  EXPECT_EQ(engineVarByNumber(game, 1000), 12345);
  // 0, 13, 20, 500 and 708 fall outside every listed range, as do 800 and 1000.
  for (int n : {0, 13, 20, 500, 708, 800, 1000}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(game.EngineVarName[n].empty());
    EXPECT_EQ(game.EngineVarGroup[n], 0);
  }
  // PoolSlots goes from 0 back to 20. CombatRounds goes from 9 to 3, the same default the sample
  // lists for number 533.
  EXPECT_EQ(engineVar(Ev::PoolSlots), 20);
  EXPECT_EQ(engineVar(Ev::CombatRounds), 3);
}

}  // namespace
