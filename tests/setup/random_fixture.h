#pragma once
// A cleared game whose rules are fit for random games (built in code: stock
// unit types, five peoples with names and portraits) with the ten template
// regimes, as the Random Scenario window opens on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/random_scenario_rules.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

inline void setUpRandomRules() {
  onlyclear();
  game.PortraitSet = {};
  addStockTypes();
  for (int p = 1; p <= 5; ++p) {
    game.PeopleName[p] = "People " + std::to_string(p);
    setTestPeople(p, {"Anton", "Berend", "Claes", "Dirk", "Evert"}, {"Vos", "Hals", "Steen", "Wit", "Bol"});
    setTestPortraits(p, 40 * (p - 1) + 1, 40);
  }
  dotempregs(game);
}

struct Press {
  std::string size = "30";
  std::string land = "60";
  std::string seed = "7";
  int regimes = 2;
  std::vector<int> computers;  // regimes played by the computer
  bool allied = false;
  bool realRandomStartTowns = false;
};

inline RandomOutcome pressStart(RandomScenarioRules& rules, const Press& p) {
  for (int r : p.computers) rules.options.c1_Click(r - 1, false);
  rules.Text1 = p.size;
  rules.Text2 = p.land;
  rules.Text3 = p.seed;
  rules.option = p.regimes;
  rules.Check5 = p.allied;
  rules.Check7 = p.realRandomStartTowns;
  return rules.Command1_Click();
}

class RandomScenarioTest : public ::testing::Test {
protected:
  void SetUp() override { setUpRandomRules(); }

  // A fresh opening and one press; fails the test on any message.
  void generate(const Press& p) {
    setUpRandomRules();
    RandomScenarioRules rules;
    ASSERT_EQ(pressStart(rules, p), RandomOutcome::Generated) << (ui.messages().empty() ? "" : ui.messages().back());
    ASSERT_TRUE(ui.messages().empty()) << ui.messages().front();
  }

  ScriptedFrontend ui;
};
