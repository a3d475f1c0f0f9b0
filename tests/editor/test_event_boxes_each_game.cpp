// The event boxes of the General window belong to one game: after a load they
// start as a new game finds them, whatever the last scenario left in them.

#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "editor/event_editor_rules.h"
#include "editor/general_page_window.h"
#include "main_window/form7_window.h"
#include "main_window/game_menu_rules.h"
#include "platform/qt/window_showing.h"
#include "scenario_file/save_game.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/new_game_reset.h"
#include "support/fixtures.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

class EventBoxesEachGameTest : public ::testing::Test {
protected:
  void SetUp() override {
    Form8::mainWindow = &main;
    Form8::reloadGraphics = [] {};
    main.show();
  }
  void TearDown() override {
    if (generalPageShown()) leave(form8());
    Form8::mainWindow = nullptr;
    Form8::reloadGraphics = nullptr;
  }

  // A scenario in the editor with event 3 and no other, saved as `name`.
  std::filesystem::path scenario(const std::string& name, int32_t fromTurn, const std::string& story) {
    resetUnitTestGame(12, 10);
    initEngineVars();
    fillGraphicsSetTables();
    addTestRegime(1);
    game.Turn = 0;
    game.EditMode = 1;
    game.EventCount = 3;
    game.EventType[3] = 2;
    game.EventFromTurn[3] = fromTurn;
    game.EventStory[3] = story;
    game.EventData[3][1] = 1;
    const std::filesystem::path file = folder.path() / name;
    EXPECT_TRUE(saveGameTo(file));
    return file;
  }

  ScriptedFrontend ui;
  TempProgramFolder folder;
  QWidget main;
};

TEST_F(EventBoxesEachGameTest, AfterALoadTheBoxesStartFreshAndUpdateWritesOnlyWhatWasTyped) {
  const auto first = scenario("first.vh1", 4, "The old story");
  const auto second = scenario("second.vh1", 0, "");
  ASSERT_TRUE(loadStaged(first));

  // The designer looks at event 3 of the first scenario and types on.
  Form8& w = form8();
  w.doGeneral();
  w.Text[2]->setText("3");
  w.Command3->click();
  ASSERT_EQ(w.Text[3]->text(), " 4");
  w.Text[21]->setText("2");
  w.Text16->setPlainText("The old story and more");
  w.Command1->click();

  ASSERT_TRUE(loadStaged(second));
  w.doGeneral();
  EXPECT_EQ(w.Text[2]->text(), "");
  EXPECT_EQ(w.Text[3]->text(), "0");
  EXPECT_EQ(w.Text[21]->text(), "");
  EXPECT_EQ(w.Text16->toPlainText(), "");
  EXPECT_EQ(w.List2->count(), 0);

  // UPDATE of a new event stores what is typed now, nothing of the last scenario.
  w.Text[2]->setText("1");
  w.Text16->setPlainText("A new story");
  w.Command4->click();
  EXPECT_EQ(game.EventStory[1], "A new story");
  EXPECT_EQ(game.EventFromTurn[1], 0);
  EXPECT_EQ(game.EventType[1], 0);

  // Within one game the boxes keep what was typed from one opening to the next.
  w.Text[21]->setText("5");
  w.Command1->click();
  w.doGeneral();
  EXPECT_EQ(w.Text[21]->text(), "5");
  EXPECT_EQ(w.Text16->toPlainText(), "A new story");
}

// The entry boxes of the first tab too: what was typed for one scenario is
// not there for the next, after a load or New Scenario, so that one press of
// Update cannot write the last scenario's folder into the new one.
TEST_F(EventBoxesEachGameTest, TheFirstTabsEntriesStartFreshAfterALoadAndANewScenario) {
  const auto first = scenario("first.vh1", 4, "");
  const auto second = scenario("second.vh1", 0, "");
  struct Case {
    const char* start;
    std::function<void()> begin;
  };
  const Case cases[] = {
      {"load", [&] { ASSERT_TRUE(loadStaged(second)); }},
      {"New Scenario",
       [] {
         form7.only = false;
         form7Window().Command1_Click();
       }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(loadStaged(first));
    Form8& w = form8();
    w.doGeneral();
    w.t1[kVictoryRow]->setText("5000");
    w.t1[kOfficerDirRow]->setText("northern");
    w.Command1->click();
    // Within one game they keep what was typed.
    w.doGeneral();
    ASSERT_EQ(w.t1[kOfficerDirRow]->text(), "northern");
    w.Command1->click();

    c.begin();
    w.doGeneral();
    for (int i : kGeneralRowOrder) EXPECT_EQ(w.t1[i]->text(), "") << c.start << " row " << i;
    w.u1[kOfficerDirRow]->click();
    w.u1[kVictoryRow]->click();
    w.Command1->click();
    EXPECT_EQ(game.OfficerDir, "\\default\\officer") << c.start;
    EXPECT_EQ(game.GameEndPop, 0) << c.start;
  }
}

}  // namespace
