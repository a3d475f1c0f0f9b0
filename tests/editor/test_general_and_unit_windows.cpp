// The editor's windows show their rules' fields and hand their clicks to them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "editor/general_page_rules.h"
#include "editor/general_page_window.h"
#include "editor/map_painting.h"
#include "editor/unit_editor_window.h"
#include "main_window/main_window.h"
#include "platform/qt/window_showing.h"
#include "state/graphics_set_tables.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/cut_names.h"
#include "support/scripted_frontend.h"
#include "support/tab_moves_on.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

// Each test starts from a 10 x 10 unit-test game in edit mode with regime 1 and the stock troop
// types, and hangs the General (Form8) and Current Unit (Form9) windows over a plain widget. Their
// main-window and reload hooks are static, so TearDown must clear them for the next test.
class GeneralAndUnitWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame(10, 10);
    initEngineVars();
    fillGraphicsSetTables();
    addTestRegime(1);
    types = addStockTypes();
    game.EditMode = 1;
    Form8::mainWindow = &main;
    Form9::mainWindow = &main;
    // Closing the General page calls this hook, so counting the calls lets a test check that the
    // close asks for exactly one graphics reload.
    Form8::reloadGraphics = [this] { ++reloads; };
    main.show();
  }
  void TearDown() override {
    // A failed ASSERT returns before the test's own close click; closing any window still shown
    // here keeps it from carrying into the next test.
    if (generalPageShown()) leave(form8());
    if (unitEditorShown()) leave(form9());
    Form8::mainWindow = nullptr;
    Form9::mainWindow = nullptr;
    Form8::reloadGraphics = nullptr;
  }
  ScriptedFrontend ui;
  QWidget main;
  // Type numbers start at 1 and list rows at 0, so a test picks a type's row as its number minus
  // one.
  StockTypes types{};
  int reloads = 0;
};

// Opening the page disables the main window, and the victory row shows the game's end population,
// 9000, as set just before.
TEST_F(GeneralAndUnitWindowTest, TheGeneralPageEditsTheScenarioAndGivesTheMainWindowBack) {
  game.GameEndPop = 9000;
  Form8& w = form8();
  w.doGeneral();
  EXPECT_TRUE(generalPageShown());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "General");
  ASSERT_EQ(w.SSTab1->count(), 4);
  EXPECT_EQ(w.SSTab1->tabText(1), "Egine Variables");
  EXPECT_EQ(w.l2[kVictoryRow]->text(), "9000");
  EXPECT_GT(w.List1->count(), 15);

  // A story edit is written at once, with "\n" stored as "\r\n".
  w.Text1->setPlainText("A\nB");
  EXPECT_EQ(game.ScenarioStory, "A\r\nB");

  // Event number 0 is refused with the box's message; event 4 is then stored with type 5 from box
  // 15 and the story from Text16.
  w.Text[2]->setText("0");
  w.Command3->click();
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"Please fill in a valid number."});
  w.Text[2]->setText("4");
  w.Text[15]->setText("5");
  w.Text16->setPlainText("Next map");
  w.Command4->click();
  EXPECT_EQ(game.EventType[4], 5);
  EXPECT_EQ(game.EventStory[4], "Next map");
  // Showing event 4 again labels its first text by type 5, here "FILE TO LOAD".
  w.Command3->click();
  EXPECT_EQ(w.List3->item(0)->text(), " 1) FILE TO LOAD = ");
  // Commas and quotes are dropped as they are typed, so "a,b\"c" reads back as "abc".
  w.Text[24]->setText("a,b\"c");
  EXPECT_EQ(w.Text[24]->text(), "abc") << "an event text is an item text";

  // The folder "winter" is stored as the path "\winter\map" once its set button is pressed.
  w.t1[kMapDirRow]->setText("winter");
  w.u1[kMapDirRow]->click();
  EXPECT_EQ(w.l2[kMapDirRow]->text(), "\\winter\\map");
  // Closing re-enables the main window and asks for one reload.
  w.Command1->click();
  EXPECT_FALSE(generalPageShown());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(reloads, 1);
}

// Tab must move focus rather than type a tab, so each story keeps the text the fixture game
// started with.
TEST_F(GeneralAndUnitWindowTest, TabMovesOnFromTheStoriesAndKeepsTheirText) {
  Form8& w = form8();
  w.doGeneral();
  w.SSTab1->setCurrentIndex(0);
  expectTabMovesOn(w.Text1);
  EXPECT_EQ(game.ScenarioStory, "Once upon a time");
  // Text16 lies on another tab, so that tab is made current before the key is tried.
  w.SSTab1->setCurrentWidget(w.Text16->parentWidget());
  expectTabMovesOn(w.Text16);
  w.Command1->click();
}

// With no unit in slot 1 of hex 4,4, the window stays closed.
TEST_F(GeneralAndUnitWindowTest, TheCurrentUnitWindowOpensOnlyOnAUnit) {
  game.SelX = 4;
  game.SelY = 4;
  game.SelSlot = 1;
  form9().docurrent();
  EXPECT_FALSE(unitEditorShown());

  const int32_t u = addTestUnit(1, kLand, 4, 4);
  Form9& w = form9();
  w.docurrent();
  EXPECT_TRUE(unitEditorShown());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w.windowTitle(), "Current Unit");
  EXPECT_EQ(w.Label5->text(), QString("Unit # =  %1").arg(u));
  // A quantity typed for the infantry row is set with Command2 and shows at once in the row's
  // label.
  w.List2->setCurrentRow(types.infantry - 1);
  w.Text2->setText("33");
  w.Command2->click();
  EXPECT_EQ(game.UnitInfQty[u], 33);
  EXPECT_EQ(w.l2[5]->text(), "33");
  // After its set button, experience 99 reaches the unit and the entry box is emptied.
  w.t1[kXPRow]->setText("99");
  w.u1[kXPRow]->click();
  EXPECT_EQ(game.UnitXP[u], 99);
  EXPECT_EQ(w.t1[kXPRow]->text(), "");
  // Command3 clears the unit from its hex slot and closes the window.
  w.Command3->click();
  EXPECT_EQ(game.HexUnit[4][4][1], 0);
  EXPECT_FALSE(unitEditorShown());
  EXPECT_TRUE(main.isEnabled());
}

// "Copy" refreshes the window from the unit: an experience or readiness typed
// but not yet set stays in its box.
TEST_F(GeneralAndUnitWindowTest, CopyKeepsWhatWasTypedButNotYetSet) {
  // Copy asks for a source unit by number and takes its 12 infantry, yet the experience and
  // readiness typed but not set stay in their boxes; setting experience afterwards stores 120.
  const int32_t from = addTestUnit(1, kLand, 5, 5);
  setTestTroops(from, 1, types.infantry, 12);
  const int32_t u = addTestUnit(1, kLand, 4, 4);
  game.SelX = 4;
  game.SelY = 4;
  game.SelSlot = 1;
  Form9& w = form9();
  w.docurrent();
  w.t1[kXPRow]->setText("120");
  w.t1[kReadinessRow]->setText("55");
  ui.inputAnswers = {std::to_string(from)};
  w.Command4->click();
  EXPECT_EQ(game.UnitInfQty[u], 12);
  EXPECT_EQ(w.t1[kXPRow]->text(), "120");
  EXPECT_EQ(w.t1[kReadinessRow]->text(), "55");
  w.u1[kXPRow]->click();
  EXPECT_EQ(game.UnitXP[u], 120);
  w.Command1->click();
}

// A box that refuses a number beyond 32 bits says so, and what it would have
// set keeps its value; a number that fits is taken without a word.
TEST_F(GeneralAndUnitWindowTest, ABoxRefusingANumberBeyond32BitsSaysSo) {
  // Each box's enter routine opens its window, types the text, presses the box's button and closes
  // the window; its value routine reads the game field that box sets.
  const int32_t u = addTestUnit(1, kLand, 4, 4);
  game.SelX = 4;
  game.SelY = 4;
  game.SelSlot = 1;
  game.GameEndPop = 500;
  setTestTroops(u, 1, types.infantry, 7);
  struct Box {
    const char* name;
    std::function<void(const QString&)> enter;
    std::function<int64_t()> value;
  };
  const Box boxes[] = {
      {"victory population",
       [](const QString& typed) {
         form8().doGeneral();
         form8().t1[kVictoryRow]->setText(typed);
         form8().u1[kVictoryRow]->click();
         form8().Command1->click();
       },
       [] { return int64_t{game.GameEndPop}; }},
      {"engine variable",
       [this](const QString& typed) {
         form8().doGeneral();
         form8().List1->setCurrentRow(1);
         ui.inputAnswers = {typed.toStdString()};
         form8().Command2->click();
         form8().Command1->click();
       },
       [] {
         const GeneralPage& page = generalPage();
         // The engine-variable map is read one past the list row, so list row 1 reads
         // rowMap.at(2).
         return int64_t{engineVarByNumber(game, page.rowMap.at(2))};
       }},
      {"troop quantity",
       [this](const QString& typed) {
         form9().docurrent();
         form9().List2->setCurrentRow(types.infantry - 1);
         form9().Text2->setText(typed);
         form9().Command2->click();
         form9().Command1->click();
       },
       [u] { return int64_t{game.UnitInfQty[u]}; }},
  };
  // Each box first takes 12 quietly; then 2147483648 (one past the largest 32-bit int),
  // -2147483649 (one below the smallest) and an eleven-digit number must each leave 12 and give
  // the message.
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.name);
    box.enter(QStringLiteral("12"));
    ASSERT_EQ(box.value(), 12);
    EXPECT_TRUE(ui.messages().empty());
    for (const char* beyond : {"2147483648", "-2147483649", "99999999999"}) {
      ui.clearShown();
      box.enter(QString::fromLatin1(beyond));
      EXPECT_EQ(box.value(), 12) << beyond;
      EXPECT_EQ(ui.messages(), std::vector<std::string>{"Please fill in a valid number."}) << beyond;
    }
    ui.clearShown();
  }
}

// The Editing menu's two entries open the two windows over the main window.
TEST_F(GeneralAndUnitWindowTest, TheEditingMenuOpensBothWindows) {
  // The real main window; its timer is stopped so it cannot run during the test.
  Form1 window;
  window.Timer1->stop();
  Form8::mainWindow = &window;
  Form9::mainWindow = &window;
  window.show();
  addTestUnit(1, kLand, 3, 3);
  game.SelX = 3;
  game.SelY = 3;
  game.SelSlot = 1;
  window.mgeneral->trigger();
  EXPECT_TRUE(generalPageShown());
  EXPECT_FALSE(window.isEnabled());
  // While the General page holds the main window, the unit entry opens nothing; once it closes,
  // the same entry opens the unit window.
  window.mcurrent->trigger();
  EXPECT_FALSE(unitEditorShown()) << "one editor window at a time holds the main window";
  form8().Command1->click();
  EXPECT_TRUE(window.isEnabled());

  window.mcurrent->trigger();
  EXPECT_TRUE(unitEditorShown());
  form9().Command1->click();
  EXPECT_FALSE(unitEditorShown());
  EXPECT_TRUE(window.isEnabled());
}

// The map editor's panel on the main window hands its box, list and buttons
// to the painting rules, and the execute button ends a painting mode.
TEST(MapEditorPanel, TheBoxTheListAndTheButtonsReachThePaintRules) {
  ScriptedFrontend ui;
  resetUnitTestGame(10, 10);
  addTestRegime(1);
  addTestRegime(2, {.colour = 2, .portraitSet = 2});
  game.EditMode = 1;
  game.HideEditing = false;
  game.SoundOff = 1;
  Form1 window;
  window.Timer1->stop();
  window.setup();
  window.show();
  // The edit panel is built and shown before its label and controls are checked.
  window.setEditPanel();
  window.PicEdit->show();
  ASSERT_NE(window.Label1, nullptr);
  EXPECT_EQ(window.Label1->text(), "Landscape list:");
  EXPECT_TRUE(window.Label1->isVisible());

  // Typing in the regime box sets the paint regime, and clicking a landscape row sets that row's
  // index as the paint landscape.
  window.tp->setText("2");
  EXPECT_EQ(game.PaintRegime, 2);
  emit window.List2->itemClicked(window.List2->item(kRoadRow));
  EXPECT_EQ(game.PaintLandscape, kRoadRow);

  // The regime-paint button turns regime painting on, 2 here; refreshOrderControls must run before
  // the visibility checks, turning Command8 into the end button and hiding the start button, the
  // box and the label.
  window.Command[9]->click();
  EXPECT_EQ(game.PaintRegimeOn, 2);
  window.refreshOrderControls();
  EXPECT_TRUE(window.Command8->isVisible());
  EXPECT_EQ(window.Command8->text(), "END REGIME PAINTING");
  EXPECT_FALSE(window.Command[9]->isVisible());
  EXPECT_FALSE(window.tp->isVisible());
  EXPECT_FALSE(window.Label1->isVisible()) << "the label goes with its list";

  // Pressing the end button sets the mode back to 0 and brings the start button back.
  window.Command8->click();
  EXPECT_EQ(game.PaintRegimeOn, 0);
  window.refreshOrderControls();
  EXPECT_FALSE(window.Command8->isVisible());
  EXPECT_TRUE(window.Command[9]->isVisible());

  // Placing a town asks for a name, a population and one more answer, then makes hex 4,4 urban
  // under that name.
  game.SelX = 4;
  game.SelY = 4;
  ui.inputAnswers = {"Avon", "1000", "1"};
  window.Command[11]->click();
  EXPECT_EQ(game.HexLandscape[4][4], kUrban);
  EXPECT_EQ(game.HexName[4][4], "Avon");
}

// A troop row's type name is cut in its place with "…" and whole in its tip:
// the window keeps its buttons on the screen, the row keeps its width, and a
// long name leaves no wider window behind for the next unit.
TEST_F(GeneralAndUnitWindowTest, ALongTypeNameWidensNeitherThisWindowNorTheNext) {
  // Three passes, short name, 255-character name, short name again: the first pass records the
  // window width and the troop row's place, and later passes must match both, so the third shows
  // no widening left by the second.
  const int32_t u = addTestUnit(1, kLand, 4, 4);
  setTestTroops(u, 1, types.infantry, 12);
  setTestTroops(u, 2, types.tanks, 3);
  game.SelX = 4;
  game.SelY = 4;
  game.SelSlot = 1;
  const std::string names[] = {"Rifles", std::string(255, 'W'), "Rifles"};
  int firstWidth = 0;
  QRect firstPlace;
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    game.TypeName[types.infantry] = name;
    game.TypeName[types.tanks] = name;
    Form9& w = form9();
    w.docurrent();
    ASSERT_TRUE(unitEditorShown());
    expectFitsTheScreen(w);
    // A name under ten characters is shown whole; the long one is cut.
    if (name.size() < 10)
      expectShownWhole(w.l2[kFirstTroopRow], name);
    else
      expectShownCut(w.l2[kFirstTroopRow], name);
    if (firstWidth == 0) {
      firstWidth = w.width();
      firstPlace = w.l2[kFirstTroopRow]->geometry();
    }
    EXPECT_EQ(w.width(), firstWidth);
    EXPECT_EQ(w.l2[kFirstTroopRow]->geometry(), firstPlace);
    w.Command1->click();
    EXPECT_FALSE(unitEditorShown());
  }
}

}  // namespace
