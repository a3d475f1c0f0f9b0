// A window the player leaves by a button of its own is left by that same
// button when it is closed from outside (its caption's button, the window
// manager): it is gone from the screen, its wait is over and the main window
// it greyed takes the player back. Hidden without that, the window would
// leave the main window greyed for good.

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/diplomacy_dialog.h"
#include "dialogs/new_unit_dialog.h"
#include "dialogs/officer_pool_dialog.h"
#include "dialogs/research_dialog.h"
#include "dialogs/status_dialog.h"
#include "dialogs/transfer_dialog.h"
#include "dialogs/transfer_rules.h"
#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_dialog.h"
#include "editor/general_page_window.h"
#include "editor/regimes_window.h"
#include "editor/types_window.h"
#include "editor/unit_editor_window.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

struct LeftWindow {
  const char* name;
  // Sets up what the window needs, opens it as the game does and returns it.
  std::function<QWidget*()> open;
  // What its leaving button does beyond the leave, where a hook shows it.
  int transfersEnded = 0;
  int editPanelsBack = 0;
};

void PrintTo(const LeftWindow& window, std::ostream* out) { *out << window.name; }

int32_t shqAt(int x, int y) {
  const int32_t u = addTestUnit(1, kLand, x, y);
  game.UnitName[u] = "Army";
  game.UnitSHQSlot[u] = 1;
  game.RegimeSHQ[1][1] = u;
  return u;
}

void selectHex(int x, int y, int slot = 1) {
  game.SelX = x;
  game.SelY = y;
  game.SelSlot = slot;
}

const std::vector<LeftWindow>& leftWindows() {
  static const std::vector<LeftWindow> windows = {
      {"CurrentUnit",
       [] {
         game.EditMode = 1;
         addTestUnit(1, kLand, 4, 4);
         selectHex(4, 4);
         form9().docurrent();
         return static_cast<QWidget*>(&form9());
       }},
      {"General",
       [] {
         game.EditMode = 1;
         form8().doGeneral();
         return static_cast<QWidget*>(&form8());
       }},
      {"Types",
       [] {
         game.EditMode = 1;
         form12().dotypes();
         return static_cast<QWidget*>(&form12());
       }},
      {"Regimes",
       [] {
         game.EditMode = 1;
         form11().doregimes();
         return static_cast<QWidget*>(&form11());
       },
       0, 1},
      {"Diplomacy",
       [] {
         addTestRegime(2, {.colour = 2});
         showDiplomacyWindow();
         return static_cast<QWidget*>(&form20());
       }},
      {"NewUnit",
       [] {
         ownTestHex(4, 4, kGrass, 1);
         selectHex(4, 4);
         game.RegimePP[1] = 4;
         showNewUnitWindow();
         return static_cast<QWidget*>(&form3());
       }},
      {"UnitTypeInfo",
       [] {
         showUnitTypeInfoWindow(1);
         return static_cast<QWidget*>(&form14());
       }},
      {"Research",
       [] {
         game.ResearchName[1] = "Engines";
         game.ResearchCost[1] = 5;
         showResearchWindow();
         return static_cast<QWidget*>(&form16());
       }},
      {"UrbanProduction",
       [] {
         ownTestHex(5, 5, kUrban, 1);
         game.HexName[5][5] = "Midford";
         game.HexPeople[5][5] = 1;
         game.HexPopulation[5][5] = 100;
         shqAt(0, 0);
         selectHex(5, 5);
         showUrbanProductionWindow();
         return static_cast<QWidget*>(&form4());
       }},
      {"Transfer",
       [] {
         const int32_t giver = shqAt(2, 2);
         game.SHQPoolType[1][1][1] = 1;
         game.SHQPoolQty[1][1][1] = 20;
         addTestUnit(1, kLand, 3, 2);
         game.OrderHexX = 2;
         game.OrderHexY = 2;
         game.OrderHexSlot = 1;
         selectHex(3, 2);
         transferDialog().dotransfer(false);
         EXPECT_EQ(transferDialog().TR_O, giver);
         showTransferWindow();
         return static_cast<QWidget*>(&form5());
       },
       1, 0},
      {"OfficerPool",
       [] {
         addTestUnit(1, kLand, 2, 2);
         selectHex(2, 2);
         game.OfficerRegime[1] = 1;
         game.OfficerInPool[1] = 1;
         game.OfficerName[1] = "Jan Vos";
         game.OfficerCount = 1;
         showOfficerPoolWindow();
         return static_cast<QWidget*>(&form15());
       }},
      {"Status",
       [] {
         shqAt(0, 0);
         showStatusWindow();
         return static_cast<QWidget*>(&form17());
       }},
  };
  return windows;
}

// Every window here is shown over the main window, which each game window
// is handed by the frame.
const std::vector<QPointer<QWidget>*>& mainWindowHooks() {
  static const std::vector<QPointer<QWidget>*> hooks = {
      &Form3::mainWindow,  &Form4::mainWindow,  &Form5::mainWindow,  &Form8::mainWindow,
      &Form9::mainWindow,  &Form11::mainWindow, &Form12::mainWindow, &Form14::mainWindow,
      &Form15::mainWindow, &Form16::mainWindow, &Form17::mainWindow, &Form20::mainWindow};
  return hooks;
}

// Regime 1 at play on a small map with the stock unit types.
class WindowClosesTest : public ::testing::TestWithParam<LeftWindow> {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    fillGraphicsSetTables();
    addTestRegime(1);
    addStockTypes();
    game.CurrentRegime = 1;
    for (QPointer<QWidget>* hook : mainWindowHooks()) *hook = &main;
    Form5::transferEnded = [this] { ++transfersEnded; };
    Form11::mainWindowBack = [this] { ++editPanelsBack; };
    main.show();
  }
  void TearDown() override {
    for (QPointer<QWidget>* hook : mainWindowHooks()) *hook = nullptr;
    Form5::transferEnded = nullptr;
    Form11::mainWindowBack = nullptr;
  }

  ScriptedFrontend fe;
  QWidget main;
  int transfersEnded = 0;
  int editPanelsBack = 0;
};

TEST_P(WindowClosesTest, AWindowClosedFromOutsideLeavesByItsOwnButton) {
  const LeftWindow& row = GetParam();
  QWidget* window = row.open();
  ASSERT_TRUE(window->isVisible());
  ASSERT_FALSE(main.isEnabled());
  ASSERT_EQ(windowsWaiting(), 1);
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(windowsWaiting(), 0) << "hidden, but still waiting";
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(transfersEnded, row.transfersEnded);
  EXPECT_EQ(editPanelsBack, row.editPanelsBack);
  // A window hidden without its leave is left here, so the next test starts
  // with nothing waiting.
  if (windowsWaiting() > 0) leave(*window);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, WindowClosesTest, ::testing::ValuesIn(leftWindows()),
                         [](const ::testing::TestParamInfo<LeftWindow>& info) { return std::string(info.param.name); });

}  // namespace
