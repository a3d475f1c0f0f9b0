// The Info window on a unit type keeps its size on the screen whatever the
// names a file gives the type and its attributes.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QSize>
#include <QWidget>
#include <string>

#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/unit_type_info_rules.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

class InfoWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    rifles = addTestType({.theater = 0, .typeClass = 1, .weight = 0, .movementCap = 0, .cost = 40});
    for (int a = 1; a <= 3; ++a) game.TypeData[rifles][a] = 5;
    Form14::mainWindow = &main;
    unitTypeInfoDialog() = UnitTypeInfoRules{};
    main.show();
  }
  void TearDown() override {
    if (unitTypeInfoWindowShown()) leave(form14());
    Form14::mainWindow = nullptr;
  }

  ScriptedFrontend fe;
  QWidget main;
  int32_t rifles = 0;
};

// A long name is in the caption and the rows, never in the window's size: a
// type with short names shows the window as large as it was at first.
TEST_F(InfoWindowTest, LongNamesKeepTheWindowOnTheScreen) {
  const std::string names[] = {"Rifles", std::string(255, 'W'), longNameOfWords(), "Rifles"};
  QSize first;
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    game.TypeName[rifles] = name;
    for (int a = 1; a <= 3; ++a) game.TypeDataName[a] = name;
    showUnitTypeInfoWindow(rifles);
    Form14& info = form14();
    ASSERT_TRUE(unitTypeInfoWindowShown());
    EXPECT_EQ(info.windowTitle().toStdString(), name + " (40)");
    ASSERT_EQ(info.List1->count(), 4);
    EXPECT_EQ(info.List1->item(1)->text().toStdString(), name + " = 5");
    if (first.isEmpty()) first = info.size();
    EXPECT_EQ(info.size(), first);
    expectFitsTheScreen(info);
    info.Command1->click();
  }
}

}  // namespace
