// New Scenario after a load: what the game took from the loaded scenario's
// graphics folders follows the default folders the reset puts back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/form7_window.h"
#include "main_window/game_menu_rules.h"
#include "scenario_file/save_game.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/officers.h"
#include "support/fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

TEST(NewScenario, OfficersTakeTheDefaultPortraitsAfterALoadWithOtherFolders) {
  ScriptedFrontend ui;
  TempProgramFolder folder;
  for (const char* portrait : {"a1.bmp", "a2.bmp", "b3.bmp"}) folder.addFile(std::string("default/officer/") + portrait);
  folder.addFile("northern/officer/c1.bmp");
  folder.addFile("northern/officer/c2.bmp");

  // A scenario whose officers come from its own folder of portraits of set 3.
  resetUnitTestGame(12, 10);
  addTestRegime(1, {.portraitSet = 3});
  game.CustomDirs = 1;
  game.OfficerDir = "\\northern\\officer";
  game.Turn = 0;
  game.EditMode = 1;
  ASSERT_TRUE(saveGameTo(folder.path() / "northern.vh1"));
  onlyclear();
  ASSERT_TRUE(loadStaged(folder.path() / "northern.vh1"));
  ASSERT_EQ(game.PortraitSet[1], 3);

  // "New Scenario", then a regime of portrait set 1 gets an officer.
  form7.only = false;
  form7Window().Command1_Click();
  EXPECT_EQ(game.OfficerDir, "\\default\\officer");
  EXPECT_EQ(game.PortraitSet[1], 1);
  EXPECT_EQ(game.PortraitSet[2], 1);
  game.RegimeCount = 1;
  game.RegimePortraitSet[1] = 1;
  game.RegimePeople[1] = 1;
  setTestPeople(1, {"Anna"}, {"Berg"});
  game.CurrentRegime = 1;
  ui.clearShown();
  const int32_t officer = makeOfficer(0);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{});
  ASSERT_GT(officer, 0);
  EXPECT_EQ(game.OfficerPortrait[officer], 1);
}

}  // namespace
