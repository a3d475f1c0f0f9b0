// The real window's redraws change nothing in the game: rules that run while
// the window draws what they did go as they go without a screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/organisation_steps.h"
#include "dialogs/officer_pool_rules.h"
#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/main_window_frontend.h"
#include "main_window/quiet_window_frontend.h"
#include "platform/frontend.h"
#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/unit_slots.h"
#include "support/ai_map_builder.h"
#include "support/unit_fixtures.h"

namespace {

// The frame with the main window shown, its frontend in use.
class RealWindow {
public:
  RealWindow() {
    frontend_.setParentWidget(&frame_);
    setFrontend(&frontend_);
    frame_.mainWindow()->Timer1->stop();
    frame_.mainWindow()->setup();
    frame_.show();
    frame_.mainWindow()->show();
    QApplication::processEvents();
  }
  ~RealWindow() { setFrontend(nullptr); }

private:
  MDIForm1 frame_;
  QuietWindowFrontend frontend_;
};

int32_t officersInPool(int32_t regime) {
  int32_t n = 0;
  for (int32_t o = 1; o <= kMaxOfficers; ++o)
    if (game.OfficerRegime[o] == regime && game.OfficerInPool[o] == 1) ++n;
  return n;
}

// In the editor the Officer pool works for the regime of the selected unit;
// the map's redraw after a swap must not take that regime away.
TEST(WindowRedraws, TheOfficerPoolKeepsItsRegimeAfterASwapInTheEditor) {
  resetUnitTestGame(10, 10);
  addTestRegime(1);
  addTestRegime(2);
  for (int i = 1; i <= kMaxPortraits; ++i) game.PortraitSet[i] = 1;
  game.RegimePortraitSet[2] = 1;
  ownTestHex(4, 4, 1, 2);
  const int32_t u = addTestUnit(2, 0, 4, 4);
  updateUnitStats(u);  // a counter on the map, as every unit has
  game.EditMode = 1;
  game.CurrentRegime = 0;
  game.SelX = 4;
  game.SelY = 4;
  game.SelSlot = 1;
  RealWindow window;

  OfficerPoolRules& pool = officerPoolDialog();
  pool.doPool();
  ASSERT_EQ(game.CurrentRegime, 2);
  pool.Command3_Click();  // ADD OFFICER
  pool.Command3_Click();
  ASSERT_EQ(officersInPool(2), 2);
  pool.List1Index = 0;
  pool.List1_Click();
  pool.Command2_Click();  // the swap, which redraws the map
  EXPECT_GT(game.UnitOfficer[u], 0);
  EXPECT_EQ(game.CurrentRegime, 2) << "the redraw took the pool's regime away";
  pool.Command3_Click();
  EXPECT_EQ(officersInPool(2), 2) << "one went to the unit, one came";
  EXPECT_EQ(pool.List1.size(), 2u);
  pool.Command1_Click();  // OK
  EXPECT_EQ(game.CurrentRegime, 0) << "the editor runs as no regime again";
}

// Regime 1's land, 10 x 6, with an SHQ whose pools hold rifles, trucks and
// tanks, and formations on the fronts of both areas, some beyond the SHQ's hex.
void buildReinforcements() {
  buildAiMap(std::vector<std::string>(6, std::string(10, '1')));
  const StockTypes types = addStockTypes();
  clearAIMaps();
  ai.AreaCount = 2;
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 6; ++y) game.HexArea[x][y] = int16_t(x <= 5 ? 1 : 2);
  for (int a = 1; a <= 2; ++a) {
    ai.AreaSide.at(a) = 1;
    ai.AreaImportance.at(a) = 1;
    for (int b = 1; b <= 2; ++b) ai.AreaDistLand.set(a, b, int16_t(a == b ? 2 : 1));
  }
  for (int own = 1; own <= 2; ++own) {
    const int32_t f = ++ai.FrontCount;
    ai.FrontOwnArea.at(f) = own;
    ai.FrontEnemyArea.at(f) = 9;
    ai.FrontPosture.at(f) = 2;
    ai.FrontNeed.at(f) = 500;
  }
  placeAiSHQ(1, 3, 3, 1);
  ai.AiBestType[kLand][1] = aiRifles();
  ai.AiBestType[kLand][2] = types.trucks;
  ai.AiBestType[kLand][3] = types.artillery;
  ai.AiBestType[kLand][4] = types.tanks;
  for (const auto& [x, y] : {std::pair{3, 3}, {4, 2}, {5, 4}, {7, 3}, {8, 5}}) {
    const int32_t u = placeAiFormation(1, x, y, 10);
    game.UnitSupply[u] = 10;
  }
  game.SHQPoolMobCap[1][1] = 100000;
  setAiPool(1, 1, aiRifles(), 400);
  setAiPool(1, 2, types.trucks, 60);
  setAiPool(1, 3, types.tanks, 80);
  setAiPool(1, 4, types.artillery, 30);
  game.ShowAIMoves = true;
}

std::string reinforced() {
  reinforceInfSlot();
  reinforceArtSlot();
  reinforceMobSlot();
  reinforceArmSlot();
  return writeScenario(game);
}

// Each transfer of the reinforcement phases is drawn when the moves are
// shown; the next transfer still finds the reach of its SHQ.
TEST(WindowRedraws, ReinforcementsShownInTheWindowGoAsWithoutAScreen) {
  NullFrontend nothing;
  setFrontend(&nothing);
  buildReinforcements();
  const int32_t poolBefore = game.SHQPoolQty[1][1][1];
  const std::string withoutScreen = reinforced();
  ASSERT_LT(game.SHQPoolQty[1][1][1], poolBefore) << "infantry was sent";
  ASSERT_GT(game.SHQPoolMobCap[1][1], 0) << "no transfer inside reach was charged as impossible";
  setFrontend(nullptr);

  std::string inTheWindow;
  {
    buildReinforcements();
    RealWindow window;
    inTheWindow = reinforced();
  }
  EXPECT_TRUE(inTheWindow == withoutScreen);
}

}  // namespace
