#include <gtest/gtest.h>

#include <string>

#include "editor/edit_panel_rules.h"
#include "state/game_state.h"
#include "support/turn_fixtures.h"

namespace {

// A row's index is the code the editor paints with it; towns are placed by
// their own command, so their code has no row to pick.
TEST(EditPanelRules, LandscapeRowsStandAtTheirCodes) {
  const auto rows = landscapeListRows();
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(std::string(rows[0]), "Landscape:");
  struct Case {
    int32_t code;
    const char* row;
  } cases[] = {
      {kGrass, "Grass"}, {kForest, "Forest"}, {kUrban, "-"}, {kSea, "Sea"},
      {kSwamp, "Swamp/Marsh"}, {kMountains, "Mountain"}, {11, "River /-"}, {16, "River |-"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(rows[c.code]), c.row) << c.code;
}

TEST(EditPanelRules, AScenarioIsPresentOnceItsFirstRegimeHasAName) {
  resetTurnTestGame(8, 4);
  struct Case {
    const char* name;
    bool present;
  } cases[] = {{"", false}, {"N", false}, {"No", true}, {"North", true}};
  for (const Case& c : cases) {
    game.RegimeName[1] = c.name;
    EXPECT_EQ(scenarioPresent(), c.present) << '"' << c.name << '"';
  }
}

}  // namespace
