#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main_window/game_menu_rules.h"
#include "platform/errors.h"
#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/fixtures.h"
#include "support/scenario_fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "state/move_unit.h"
#include "turn/range_overlay.h"
#include "turn/supply_range.h"

namespace {

class SupplyFiguresTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(12, 8);
    initEngineVars();
    addTestRegime(1);
    addTestRegime(2);
    game.CurrentRegime = 1;
    for (int x = 1; x <= 12; ++x)
      for (int y = 1; y <= 8; ++y) game.HexOwner[x][y] = 1;
    shq = addTestUnit(1, 0, 2, 2);
    game.UnitSHQSlot[shq] = 1;
    idle = addTestUnit(1, 0, 10, 7);
    game.UnitSHQSlot[idle] = 2;
    game.UnitSupplyPoints[idle] = 77;
  }

  void town(int x, int y, int32_t population, int16_t damage, int32_t owner = 1) {
    game.HexLandscape[x][y] = 3;
    game.HexPopulation[x][y] = population;
    game.HexDamage[x][y] = damage;
    game.HexOwner[x][y] = owner;
    game.HexSupplySHQ[x][y] = shq;
  }

  // The supply cost from the SHQ to a hex, as the supply fill works it out.
  int costTo(int x, int y) {
    game.OrderHexX = 2;
    game.OrderHexY = 2;
    game.OrderHexSlot = 1;
    calcSupplyRange(true);
    return game.HexRangeCost[x][y];
  }

  ScriptedFrontend ui;
  int32_t shq = 0;
  int32_t idle = 0;
};

TEST_F(SupplyFiguresTest, TownsInReachOfTheirOwnShqCountByPopulationAndDamage) {
  town(4, 2, 250, 0);       // Int(2.5 x 100 / 10) = 25
  town(4, 4, 333, 50);      // Int(3.33 x 50 / 10) = 16
  town(5, 3, 900, 100);     // ruined: 0
  town(3, 5, 500, 0, 2);    // assigned, but another regime's town
  setEngineVar(Ev::PopulationDivider, 10);
  calcSupplyFigures();
  EXPECT_EQ(game.UnitSupplyPoints[shq], 25 + 16);
  EXPECT_EQ(game.UnitSupplyPoints[idle], 0) << "an SHQ with no towns";
}

TEST_F(SupplyFiguresTest, ATownAtExactlyTheShqRangeIsNotCounted) {
  town(8, 2, 250, 0);
  const int cost = costTo(8, 2);
  ASSERT_GT(cost, 0);
  ASSERT_LT(cost, 999);
  for (const int range : {cost, cost + 1}) {
    setEngineVar(Ev::ShqRange, range);
    calcSupplyFigures();
    EXPECT_EQ(game.UnitSupplyPoints[shq], range == cost ? 0 : 25) << range;
  }
}

TEST_F(SupplyFiguresTest, APendingOrderKeepsItsHexSelectionAndReach) {
  town(4, 2, 250, 0);
  game.SelX = 6;
  game.SelY = 5;
  game.SelSlot = 2;
  game.OrderHexX = 7;
  game.OrderHexY = 3;
  game.OrderHexSlot = 3;
  game.OrderMove = 5;
  game.HexRangeCost[4][2] = 12;
  game.HexRangeCost[9][9] = 3;
  calcSupplyFigures();
  EXPECT_EQ(game.UnitSupplyPoints[shq], 25);
  EXPECT_EQ(game.SelX, 6);
  EXPECT_EQ(game.SelY, 5);
  EXPECT_EQ(game.SelSlot, 2);
  EXPECT_EQ(game.OrderHexX, 7);
  EXPECT_EQ(game.OrderHexY, 3);
  EXPECT_EQ(game.OrderHexSlot, 3);
  EXPECT_EQ(game.HexRangeCost[4][2], 12);
  EXPECT_EQ(game.HexRangeCost[9][9], 3);
}

// Every movement fill starts from empty routes. The supply view
// puts back the route table of the pending move after its own supply fills;
// the next move must not walk an entry left over from that table.
TEST_F(SupplyFiguresTest, TheNextMoveAfterTheSupplyViewTakesOnlyTheHexesItCrossed) {
  for (int x = 1; x <= 12; ++x)
    for (int y = 1; y <= 8; ++y) {
      game.HexLandscape[x][y] = 1;
      game.HexVisible[x][y] = 1;
    }
  const int32_t first = addTestUnit(1, 0, 4, 5);
  game.UnitMP[first] = 3;
  game.OrderMove = first;
  game.OrderHexX = game.SelX = 4;
  game.OrderHexY = game.SelY = 5;
  game.OrderHexSlot = 1;
  calcMoveRange(true);
  ASSERT_EQ(game.HexRangeStep[7][5], 4);
  const HexXY crossed = game.HexRangePath[7][5][2];  // a hex the first unit's route to (7, 5) passes
  ASSERT_NE(crossed, (HexXY{0, 0}));

  calcSupplyFigures();  // while the move is pending
  ASSERT_EQ(game.HexRangePath[7][5][2], crossed) << "the pending move keeps its routes";
  clearRange(true);
  game.OrderMove = 0;

  // Meanwhile the hex the first route crossed changed hands.
  game.HexOwner[crossed.x][crossed.y] = 2;
  const int32_t second = addTestUnit(1, 0, 6, 5);
  game.UnitMP[second] = 1;
  game.OrderMove = second;
  game.OrderHexX = game.SelX = 6;
  game.OrderHexY = game.SelY = 5;
  game.OrderHexSlot = 1;
  calcMoveRange(true);
  ASSERT_EQ(game.HexRangeStep[7][5], 2);
  // Past its route (all of it for a hex out of reach) every entry is empty.
  int leftOver = 0;
  for (int x = 1; x <= 12; ++x)
    for (int y = 1; y <= 8; ++y) {
      const int32_t step = game.HexRangeStep[x][y];
      for (int k = std::max(step < 999 ? step : 0, 1); k <= kMaxRoutePath; ++k)
        if (game.HexRangePath[x][y][k] != HexXY{0, 0}) ++leftOver;
    }
  EXPECT_EQ(leftOver, 0);

  game.SelX = 7;
  game.SelY = 5;
  ASSERT_EQ(doMoveUnit(false), kMoveDone);
  EXPECT_EQ(game.HexOwner[7][5], 1);
  EXPECT_EQ(game.HexOwner[crossed.x][crossed.y], 2) << "a hex the move never crossed";
}

TEST_F(SupplyFiguresTest, NoPopulationDividerProducesNothing) {
  town(4, 2, 250, 0);
  setEngineVar(Ev::PopulationDivider, 0);
  calcSupplyFigures();
  EXPECT_EQ(game.UnitSupplyPoints[shq], 0);
}

// The Load command reads the file straight into the cleared game and keeps
// one copy of the game from before: whatever the file does, a load that is
// not taken leaves every table as it was, also those the clear had emptied
// and those the read had already filled.
TEST(LoadStaged, AFileNotTakenLeavesTheWholeGameAsItWasAndAWholeOneLoads) {
  ScriptedFrontend ui;
  TempProgramFolder folder;
  buildScenario(ScenarioSize{12, 10, 3, 2, 4, 6, 4, 3, 200, 5});
  const std::string text = writeScenario(game);
  const auto wholeFile = folder.addFile("whole.vh1", text);

  buildScenario(ScenarioSize{20, 16, 2, 1, 3, 5, 3, 2, 200, 4});
  game.Turn = 4;
  game.HexRangeCost[3][3] = 7;  // beside the file's tables too
  const auto before = std::make_unique<GameState>(game);

  const std::string newer = "112" + text.substr(text.find("\r\n"));
  const struct {
    const char* what;
    std::string bytes;
    bool throws;
  } cases[] = {
      {"cut half-way, after the map", text.substr(0, text.size() / 2), true},
      {"a bad last value", text.substr(0, text.rfind("\r\n", text.size() - 3) + 2) + "x\r\n", true},
      {"a newer version", newer, false},
  };
  for (const auto& c : cases) {
    const auto file = folder.addFile("refused.vh1", c.bytes);
    if (c.throws) {
      EXPECT_THROW(loadStaged(file), PlatformError) << c.what;
    } else {
      EXPECT_FALSE(loadStaged(file)) << c.what;
    }
    EXPECT_TRUE(game == *before) << c.what;
  }

  ASSERT_TRUE(loadStaged(wholeFile));
  EXPECT_EQ(writeScenario(game), text);
}

TEST(MainTimerRules, AComputerTurnEndsOnlyInAGameUnderWayWhileNothingRuns) {
  struct Case {
    bool busy;
    int32_t editMode;
    int32_t turn;
    int32_t ai;
    bool due;
  };
  for (const Case c : {Case{false, 0, 3, 1, true}, Case{true, 0, 3, 1, false}, Case{false, 1, 3, 1, false},
                       Case{false, 0, 0, 1, false}, Case{false, 0, 3, 0, false}}) {
    game.EditMode = c.editMode;
    game.Turn = c.turn;
    game.CurrentRegime = 2;
    game.RegimeAI[2] = c.ai;
    EXPECT_EQ(computerTurnDue(c.busy), c.due) << c.busy << c.editMode << c.turn << c.ai;
  }
  game.CurrentRegime = 99;  // a damaged file's regime
  game.EditMode = 0;
  game.Turn = 3;
  EXPECT_FALSE(computerTurnDue(false));
}

TEST(MainTimerRules, CampaignStepByTheNamedFile) {
  struct Case {
    const char* name;
    CampaignStep step;
  };
  for (const Case c : {Case{"", CampaignStep::None}, Case{"x", CampaignStep::None}, Case{"end", CampaignStep::End},
                       Case{"EnD", CampaignStep::End}, Case{"part2.vh1", CampaignStep::Load},
                       Case{"en", CampaignStep::Load}}) {
    game.CampaignNextFile = c.name;
    EXPECT_EQ(campaignStep(), c.step) << c.name;
  }
  game.CampaignNextFile.clear();
}

TEST(MainTimerRules, TheNextCampaignFileStaysInsideTheScenariosFolder) {
  TempProgramFolder folder;
  folder.addFile("scenarios/Part2.vh1", "1");
  ScriptedFrontend ui;
  EXPECT_EQ(campaignFile("Part2.vh1"), folder.path() / "scenarios" / "Part2.vh1");
  EXPECT_EQ(campaignFile("part2.VH1"), folder.path() / "scenarios" / "Part2.vh1") << "case ignored as a fallback";
  EXPECT_TRUE(ui.shown().empty());
  // A missing file is named, with why it cannot be loaded.
  ui.clearShown();
  EXPECT_EQ(campaignFile("later.vh1"), std::nullopt);
  EXPECT_EQ(ui.messages(),
            std::vector<std::string>{"The next scenario of this campaign is not in the scenarios folder: later.vh1"});
  // A folder of that name is the load's to refuse, as the Load command's
  // choice of one is.
  folder.addFile("scenarios/folder.vh1/inside", "1");
  ui.clearShown();
  EXPECT_EQ(campaignFile("folder.vh1"), folder.path() / "scenarios" / "folder.vh1");
  EXPECT_TRUE(ui.shown().empty());
  for (const char* name : {"../secret.vh1", "/etc/passwd", "sub/part.vh1", "..\\x.vh1", "C:part.vh1"}) {
    ui.clearShown();
    EXPECT_EQ(campaignFile(name), std::nullopt) << name;
    EXPECT_EQ(ui.messages().size(), 1u) << name;
  }
  // A long name from a file is quoted by its start only.
  ui.clearShown();
  EXPECT_EQ(campaignFile("sub/" + std::string(200, 'p') + "\nmore"), std::nullopt);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_LT(ui.messages()[0].size(), 200u) << ui.messages()[0];
  EXPECT_EQ(ui.messages()[0].find("more"), std::string::npos) << ui.messages()[0];
}

}  // namespace
