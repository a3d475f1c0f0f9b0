/*
 * Tests StartGameRules, the logic behind the Start Game window, by calling its click and change
 * handlers directly. Each test checks the game fields the handlers write and the box state the
 * rules keep themselves. SetUp resets the game with onlyclear and sets up three regimes.
 * ScriptedFrontend collects the messages the rules show. A table of cases drives Command1_Click
 * through the e-mail and fog checks. The other tests cover how the two fog boxes pull each other
 * along, the plain option boxes, the Human box under AiForbidden, address filtering, and the fact
 * that fill only reads the game. The last test covers Command2_Click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "setup/start_game_rules.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/scripted_frontend.h"

namespace {

class StartGameRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    onlyclear();
    game.RegimeCount = 3;
    game.RegimeName[1] = "North";
    game.RegimeName[2] = "South";
    game.RegimeName[3] = "Islands";
  }
  ScriptedFrontend ui;
  StartGameRules rules;
};

// Entry k of each vector belongs to regime k+1.
struct StartCase {
  const char* what;
  int pbem, fog;
  bool showAIMoves, analysis;
  std::vector<int> ai;            // RegimeAI of regimes 1..3
  std::vector<std::string> mail;  // RegimeEmail of regimes 1..3
  const char* message;            // nullptr: the press passes
};

// When several checks fail, only the message of the last one is expected. For example, with PBEM
// lacking an address and fog with analysis both failing, only the analysis message is expected. A
// two-character human address counts as unknown, while three characters pass. Regime 3 is
// computer-played in most cases, so its empty address never matters.
const StartCase kStartCases[] = {
    {"two humans, one two-character address", 1, 0, false, false, {0, 0, 1}, {"a@b.c", "ab", ""},
     "One of human email adresses not known. Not possible in PBEM."},
    {"two humans, three-character addresses", 1, 0, false, false, {0, 0, 1}, {"a@b.c", "abc", ""}, nullptr},
    {"one human without address: the later text wins", 1, 0, false, false, {0, 1, 1}, {"", "", ""},
     "One of human email adresses not known. Not possible in PBEM."},
    {"one human with address", 1, 0, false, false, {0, 1, 1}, {"me@x", "", ""},
     "No PBEM possible with only 1 human player."},
    {"no human at all", 1, 0, false, false, {1, 1, 1}, {"", "", ""}, nullptr},
    {"computer addresses are not looked at", 1, 0, false, false, {0, 0, 1}, {"a@b", "c@d", ""}, nullptr},
    {"no e-mail game", 0, 0, false, false, {0, 1, 1}, {"", "", ""}, nullptr},
    {"fog with AI moves shown", 0, 1, true, false, {0, 0, 0}, {"", "", ""},
     "You cannot show AI moves if Fog Of War is on"},
    {"fog with analysis", 0, 1, false, true, {0, 0, 0}, {"", "", ""}, "You cannot do Analysis is Fog of War is on"},
    {"fog with both: analysis wins", 0, 1, true, true, {0, 0, 0}, {"", "", ""},
     "You cannot do Analysis is Fog of War is on"},
    {"no fog: AI moves and analysis allowed", 0, 0, true, true, {0, 0, 0}, {"", "", ""}, nullptr},
    {"e-mail and fog both failing: fog wins", 1, 1, false, true, {0, 1, 1}, {"", "", ""},
     "You cannot do Analysis is Fog of War is on"},
};

// One rules object serves every case, so the shown messages and form13key are reset before each
// press.
TEST_F(StartGameRulesTest, StartShowsOnlyTheLastFailingCheckAndAlwaysClearsFlag3) {
  for (const StartCase& c : kStartCases) {
    SCOPED_TRACE(c.what);
    ui.clearShown();
    game.PlayByEmail = c.pbem;
    game.FogOfWar = c.fog;
    game.ShowAIMoves = c.showAIMoves;
    game.AnalysisMode = c.analysis;
    for (int r = 1; r <= 3; ++r) {
      game.RegimeAI[r] = c.ai[static_cast<std::size_t>(r - 1)];
      game.RegimeEmail[r] = c.mail[static_cast<std::size_t>(r - 1)];
    }
    // Set beforehand so the check below proves the press clears it whether or not the start
    // passes.
    game.ScenarioFlag3 = true;
    // Cleared so that a passing case is seen to set it.
    rules.form13key = false;

    rules.Command1_Click();

    EXPECT_FALSE(game.ScenarioFlag3);
    if (c.message) {
      EXPECT_EQ(ui.messages(), std::vector<std::string>{c.message});
      EXPECT_FALSE(rules.form13key);
    } else {
      EXPECT_TRUE(ui.messages().empty());
      EXPECT_TRUE(rules.form13key);
    }
    // A start press, passing or failing, is never recorded as a cancel.
    EXPECT_FALSE(rules.form13cancel);
  }
}

// Regime 4 is human and has an address, but RegimeCount is 3. Only regime 1 is counted, so the
// one-human message is expected.
TEST_F(StartGameRulesTest, OnlyRegimesInPlayAreCounted) {
  // A fourth regime left over past RegimeCount must not make a second human.
  game.PlayByEmail = 1;
  game.RegimeAI[1] = 0;
  game.RegimeEmail[1] = "me@x";
  game.RegimeAI[2] = game.RegimeAI[3] = 1;
  game.RegimeAI[4] = 0;
  game.RegimeEmail[4] = "you@y";
  rules.Command1_Click();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"No PBEM possible with only 1 human player."});
}

// Turning Check6 on also turns Check1 and FogOfWar on. Turning Check1 off also turns Check6 and
// FogOfExploration off. Turning Check6 off leaves FogOfWar as it was.
TEST_F(StartGameRulesTest, FogBoxesKeepEachOtherConsistent) {
  rules.Check6_Click(true);
  EXPECT_EQ(game.FogOfExploration, 1);
  EXPECT_EQ(game.FogOfWar, 1);
  EXPECT_TRUE(rules.Check1);
  EXPECT_TRUE(rules.Check6);

  rules.Check1_Click(false);
  EXPECT_EQ(game.FogOfWar, 0);
  EXPECT_EQ(game.FogOfExploration, 0);
  EXPECT_FALSE(rules.Check1);
  EXPECT_FALSE(rules.Check6);

  rules.Check1_Click(true);
  EXPECT_EQ(game.FogOfWar, 1);
  EXPECT_EQ(game.FogOfExploration, 0);
  rules.Check6_Click(true);
  rules.Check6_Click(false);
  EXPECT_EQ(game.FogOfExploration, 0);
  EXPECT_EQ(game.FogOfWar, 1);
}

// Each handler is paired with the GameState field it writes, through member pointers. A box writes
// 1 when checked and 0 when cleared.
TEST_F(StartGameRulesTest, OptionBoxesWriteTheirValues) {
  struct Box {
    void (StartGameRules::*click)(bool);
    int32_t GameState::*value;
  };
  const Box boxes[] = {{&StartGameRules::Check2_Click, &GameState::PlayByEmail},
                       {&StartGameRules::Check3_Click, &GameState::UsePasswords},
                       {&StartGameRules::Check4_Click, &GameState::AIProductionBonus}};
  for (const Box& b : boxes) {
    (rules.*b.click)(true);
    EXPECT_EQ(game.*b.value, 1);
    (rules.*b.click)(false);
    EXPECT_EQ(game.*b.value, 0);
  }
}

// c1_Click takes a zero-based row, so row 1 writes RegimeAI[2]. Unchecked means 1 and checked
// means 0.
TEST_F(StartGameRulesTest, HumanBoxSetsTheRegimeUnlessTheComputerIsForbidden) {
  rules.c1_Click(1, false);
  EXPECT_EQ(game.RegimeAI[2], 1);
  rules.c1_Click(1, true);
  EXPECT_EQ(game.RegimeAI[2], 0);
  EXPECT_TRUE(ui.messages().empty());

  // From here on, both presses leave regime 3 at 0 and the row's box checked. Each press shows the
  // message again, so two copies are expected.
  setEngineVar(Ev::AiForbidden, 2);
  game.RegimeAI[3] = 1;
  for (bool checked : {false, true}) {
    rules.c1_Click(2, checked);
    EXPECT_EQ(game.RegimeAI[3], 0);
    EXPECT_TRUE(rules.rows[2].c1);
  }
  EXPECT_EQ(ui.messages(), (std::vector<std::string>(2, "The AI is not allowed to play in this scenario.")));
}

// The address is typed one character at a time. Prefixes of up to 39 characters are stored, and
// from 40 on they are refused, so the 39-character prefix remains.
TEST_F(StartGameRulesTest, AddressesOfFortyCharactersOrUnsafeOnesAreNotStored) {
  const std::string address(45, 'a');
  for (std::size_t n = 1; n <= address.size(); ++n) rules.t1_Change(0, address.substr(0, n));
  EXPECT_EQ(game.RegimeEmail[1], address.substr(0, 39));

  game.RegimeEmail[2] = "old@x";
  // A 45-character value given at once is refused whole and leaves the stored address as it was.
  rules.t1_Change(1, address);
  EXPECT_EQ(game.RegimeEmail[2], "old@x");

  for (const char* unsafe : {"a,b@x", "a\"b@x", "a\nb@x", "a\rb@x"}) {
    rules.t1_Change(1, unsafe);
    EXPECT_EQ(game.RegimeEmail[2], "old@x") << unsafe;
  }
  // The empty string is accepted and clears the stored address.
  rules.t1_Change(1, "");
  EXPECT_EQ(game.RegimeEmail[2], "");
}

TEST_F(StartGameRulesTest, FillShowsTheGameAndWritesNothing) {
  game.ScenarioStory = "Hold the bridges.";
  game.FogOfWar = 1;
  game.FogOfExploration = 0;
  game.PlayByEmail = 1;
  game.UsePasswords = 1;
  game.AIProductionBonus = 1;
  game.RegimeAI[2] = 1;
  game.RegimeEmail[1] = "n@x";
  rules.Check4 = false;
  const auto before = std::make_unique<GameState>(game);  // too large for the stack

  // fill copies the game into the rules' own fields and must leave every game field compared below
  // unchanged.
  rules.fill();

  EXPECT_EQ(rules.Text1, "Hold the bridges.");
  EXPECT_TRUE(rules.Check1);
  EXPECT_FALSE(rules.Check6);
  EXPECT_TRUE(rules.Check2);
  EXPECT_TRUE(rules.Check3);
  EXPECT_FALSE(rules.Check4);  // the box keeps its own state
  EXPECT_EQ(rules.rows[0].l1, "North");
  EXPECT_TRUE(rules.rows[0].c1);
  EXPECT_EQ(rules.rows[0].t1, "n@x");
  EXPECT_FALSE(rules.rows[1].c1);
  // Only the first RegimeCount rows, here 3, are visible.
  for (int i = 0; i < kMaxRegimes; ++i) EXPECT_EQ(rules.rows[static_cast<std::size_t>(i)].visible, i < 3) << i;
  EXPECT_EQ(game.RegimeAI, before->RegimeAI);
  EXPECT_EQ(game.RegimeEmail, before->RegimeEmail);
  EXPECT_EQ(game.FogOfWar, before->FogOfWar);
  EXPECT_EQ(game.AIProductionBonus, before->AIProductionBonus);

  game.RegimeCount = 0;
  // With no regimes, no row is visible.
  rules.fill();
  for (const StartGameRow& row : rules.rows) EXPECT_FALSE(row.visible);
}

// Command2_Click ends the wait with both flags set. The PlayByEmail value that Check2 already
// wrote stays; a cancel does not undo it.
TEST_F(StartGameRulesTest, CancelEndsTheWaitAsCancelled) {
  rules.Check2_Click(true);
  rules.Command2_Click();
  EXPECT_TRUE(rules.form13key);
  EXPECT_TRUE(rules.form13cancel);
  EXPECT_EQ(game.PlayByEmail, 1);
}

}  // namespace
