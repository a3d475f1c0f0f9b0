#include <gtest/gtest.h>

#include <algorithm>

#include "combat/battle.h"
#include "combat_fixture.h"
#include "state/engine_vars.h"

namespace {

class BattleTest : public CombatTest {
 protected:
  BattleRecorder rec;

  void SetUp() override {
    CombatTest::SetUp();
    attackOn(5, 5);
    game.HexOwner[5][5] = 2;
  }
};

// Twenty rifles against two: worked by hand, line by line.
TEST_F(BattleTest, GoldenSmallBattle) {
  unit(1, 1, 0, troops({{kInf, 20}}), 4, 5);
  addAttacker(4, 5, 1);
  unit(2, 2, 0, troops({{kInf, 2}}), 5, 5);
  game.HexProdSetting[5][5] = 3;
  game.HexSupplySHQ[5][5] = 4;
  const double seed = 12345;
  randomize(seed);
  doAttack(rec);

  const std::vector<BattleRecorder::Line> expected = {
      {"Initiating Battle", 50},
      {"", 50},
      {"______________________________Battle Round  1", 50},
      {"", 50},
      {"_____________U1 Engages U2", 50},
      {"", 0},
      {"Land attack versus Land Unit", 50},
      {"GENERAL:", 50},
      {"FrontSize Limit: 50", 50},
      {" ", 50},
      {"ATTACKER:", 50},
      {"Readiness Mod:      0%", 50},
      {"Experience Mod:     0%", 50},
      {"Leadership Mod:     0%", 50},
      {"Disruption Mod:     0%", 50},
      {"Land Type Hard Mod: 0%", 50},
      {"SOFT ATTACK:        200", 50},  // 20 x 10, all in the front
      {"HARD ATTACK:        40", 50},
      {" ", 50},
      {"DEFENDER:", 50},
      {"Readiness Mod:      0%", 50},
      {"Experience Mod:     0%", 50},
      {"Leadership Mod:     0%", 50},
      {"Disruption Mod:     0%", 50},
      {"Land Type Soft Mod: 0%", 50},
      {"SOFT DEFENSE:        20", 50},
      {"HARD DEFENSE:        4", 50},
      {" ", 50},
      {"COMBAT ROUND  1 RESULT:", 50},
      {"Defender lost  2 infantry.", 50},  // 20 killed, front cap 3, only 2 there
      {"Attacker lost  2 infantry.", 50},  // 20 hits on 10 hit points
      {"OFFENSIVE SUCCESFULL", 50},
      {" ", 5},
      {"ATTACKER lost:", 5},
      {"Infantery:  2", 5},
      {" ", 5},
      {"DEFENDER lost:", 5},
      {"Infantery:  2", 5},
  };
  EXPECT_EQ(rec.lines, expected);
  EXPECT_EQ(rec.sounds, (std::vector<int>{21, 32}));
  EXPECT_EQ(rec.closed, 1);
  EXPECT_TRUE(rec.lastReshow);
  // Defender slot, front cap; the defender's loss: four effect draws and the
  // fame draw; the attacker's loss: its opponent now has no production value,
  // so its experience gain comes to 145 hundredths (no draw), three effect
  // draws and the fame draw.
  EXPECT_EQ(drawsMadeSince(seed), 11);
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(game.HexUnit[5][5][1], 0);
  EXPECT_EQ(game.UnitInfQty[1], 18);
  EXPECT_EQ(game.HexOwner[5][5], 1);
  EXPECT_EQ(game.HexProdSetting[5][5], 0);
  EXPECT_EQ(game.HexSupplySHQ[5][5], 0);
  EXPECT_EQ(game.RegimeLosses[2][1], 2);
  EXPECT_EQ(game.RegimeKills[2][1], 2);
  EXPECT_EQ(game.UnitMP[1], 7);  // won in round 1: no movement points paid
}

TEST_F(BattleTest, EmptyListTouchesNothing) {
  game.BattleAttackerLosses[3] = 9;
  doAttack(rec);
  EXPECT_EQ(rec.opened, 0);
  EXPECT_EQ(game.BattleAttackerLosses[3], 9);
}

TEST_F(BattleTest, EmptyOrderHexGivesOnlyTheSummary) {
  unit(1, 1, 0, troops({{kInf, 20}}), 4, 5);
  addAttacker(4, 5, 1);
  doAttack(rec);
  EXPECT_EQ(rec.texts(), (std::vector<std::string>{"Initiating Battle", " ", "ATTACKER lost:", " ", "DEFENDER lost:"}));
  EXPECT_EQ(rec.status, "Finished.");
  EXPECT_EQ(game.HexOwner[5][5], 2);
}

TEST_F(BattleTest, FourRoundsWhenNobodyGivesWay) {
  // Trucks alone neither hit nor break off; the town's damage falls at each
  // engagement from round 2.
  setEngineVar(Ev::CombatRounds, 2);
  game.HexPopulation[5][5] = 1000;
  game.HexDamage[5][5] = 40;
  for (int i = 0; i < 3; ++i) {
    unit(1 + i, 1, 0, troops({{0, 0}, {kTruck, 5}}), 4, 4 + i);
    addAttacker(4, 4 + i, 1);
  }
  unit(10, 2, 0, troops({{kInf, 10}}), 5, 5);
  doAttack(rec);
  const auto t = rec.texts();
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](auto& s) { return s.find("Battle Round") != std::string::npos; }), 3);
  EXPECT_EQ(game.HexDamage[5][5], 13);

  setEngineVar(Ev::CombatRounds, 3);
  rec.lines.clear();
  doAttack(rec);
  const auto t4 = rec.texts();
  EXPECT_EQ(std::count_if(t4.begin(), t4.end(), [](auto& s) { return s.find("Battle Round") != std::string::npos; }), 4);
  EXPECT_NE(std::find(t4.begin(), t4.end(), "______________________________Battle Round  4"), t4.end());
}

TEST_F(BattleTest, AbortedWinsOverSuccess) {
  // The last attacker runs out of troops in the engagement that empties the hex.
  unit(1, 1, 0, troops({{kInf, 1}}), 4, 5);
  addAttacker(4, 5, 1);
  unit(2, 2, 0, troops({{kInf, 1}}), 5, 5);
  game.TypeData[kInf][4] = 1000;
  game.TypeData[kInf][5] = 1000;
  doAttack(rec);
  EXPECT_EQ(rec.texts().at(rec.texts().size() - 7), "ATTACK / OFFENSIVE IS ABORTED DUE TO LOSSES.");
  EXPECT_EQ(game.HexOwner[5][5], 2);
  EXPECT_EQ(rec.sounds, std::vector<int>{21});
}

TEST_F(BattleTest, WonSeaHexKeepsItsOwnerAndLosesItsProduction) {
  game.HexLandscape[5][5] = 4;
  game.HexLandscape[4][5] = 4;
  game.HexProdSetting[5][5] = 7;
  unit(1, 1, 1, troops({{kWarship, 10}}), 4, 5);
  addAttacker(4, 5, 1);
  unit(2, 2, 1, troops({{kWarship, 1}}), 5, 5);
  doAttack(rec);
  EXPECT_EQ(game.UnitRegime[2], 0);
  EXPECT_EQ(game.HexOwner[5][5], 2);
  EXPECT_EQ(game.HexProdSetting[5][5], 0);
}

TEST_F(BattleTest, HiddenBattleWritesTheSameReportAndChangesTheSameState) {
  auto scenario = [this] {
    SetUp();
    unit(1, 1, 0, troops({{kInf, 30}, {kTruck, 5}, {kArt, 4}, {kTank, 6}}), 4, 5);
    unit(3, 1, 0, troops({{kInf, 25}, {0, 0}, {0, 0}, {kTank, 3}}), 6, 5);
    addAttacker(4, 5, 1);
    addAttacker(6, 5, 1);
    unit(2, 2, 0, troops({{kInf, 40}, {kTruck, 4}, {kArt, 5}, {kTank, 5}}), 5, 5);
    setEngineVar(Ev::CombatRounds, 3);
    randomize(99);
  };
  scenario();
  BattleRecorder shown;
  doAttack(shown);
  const int inf1 = game.UnitInfQty[1], inf2 = game.UnitInfQty[2], xp = game.UnitXP[1], ready = game.UnitReadiness[2];
  EXPECT_TRUE(fe.pauses().empty());  // a shown fight's window makes its own pauses

  scenario();
  game.RegimeAI[1] = 1;
  BattleRecorder hidden;
  doAttack(hidden);
  EXPECT_EQ(shown.texts(), hidden.texts());
  EXPECT_TRUE(hidden.sounds.empty());
  EXPECT_FALSE(hidden.lastShown);
  for (const auto& l : hidden.lines) EXPECT_TRUE(l.ms == 0 || l.ms == 5);
  // The loss summary keeps its pause of 5 per line: from the spacer before
  // "ATTACKER lost:" to the end.
  const auto texts = hidden.texts();
  const auto heading = std::find(texts.begin(), texts.end(), "ATTACKER lost:");
  ASSERT_NE(heading, texts.end());
  const auto summaryLines = static_cast<std::size_t>(texts.end() - heading) + 1;
  EXPECT_EQ(fe.pauses(), std::vector<int>(summaryLines, 5));
  EXPECT_EQ(game.UnitInfQty[1], inf1);
  EXPECT_EQ(game.UnitInfQty[2], inf2);
  EXPECT_EQ(game.UnitXP[1], xp);
  EXPECT_EQ(game.UnitReadiness[2], ready);
}

}  // namespace
