/*
 * Tests the main window's handling of map clicks and its menu and panel layouts. A click selects a
 * hex, cycles a stack's slots, or goes to a pending order or painting handler, and it can play a
 * sound. A mouse-up turns a pixel into a hex, and a scroll made while the button is held redraws
 * on the timer. Each fixture installs a scripted frontend before its test and removes it
 * afterwards. It also resets the global game state before building the window, so no test sees
 * another's game.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <string>
#include <vector>

#include "main_window/form7_window.h"
#include "main_window/main_window.h"
#include "map_view/map_picture.h"
#include "platform/frontend.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "support/once_shown.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// Records which order or painting handler a map click handed on to.
class RecordingForm1 : public Form1 {
public:
  // Names of the handlers a click reached, in order; tests clear it or compare it whole.
  std::vector<std::string> calls;
  bool heldButton = false;
  // Clears the pending move as well as recording it, so that only one click is handed to the move.
  void Command2_Click() override {
    calls.push_back("move");
    game.OrderMove = 0;
  }
  void Command23_Click() override { calls.push_back("entrench"); }
  void Command9_Click() override { calls.push_back("regime"); }
  void Command10_Click() override { calls.push_back("landscape"); }
  // Lets the scroll test pretend the left button is down without a real mouse.
  bool leftButtonHeld() const override { return heldButton; }
};

struct ClickMapTest : ::testing::Test {
  // Regime 1 is current in edit mode, with three units stacked on hex (5,5) and one alone on
  // (8,8), so clicks can be tested on both a stack and a single unit.
  void SetUp() override {
    setFrontend(&fake);
    resetUnitTestGame(20, 20);
    addTestRegime(1);
    game.CurrentRegime = 1;
    game.EditMode = 1;
    window.setup();
    // The panel fills itself only for a map that is shown.
    window.show();
    window.picmap->show();
    for (int i = 0; i < 3; ++i) stack.push_back(addTestUnit(1, 0, 5, 5));
    single = addTestUnit(1, 0, 8, 8);
  }
  void TearDown() override { setFrontend(nullptr); }
  ScriptedFrontend fake;
  RecordingForm1 window;
  std::vector<int32_t> stack;
  int32_t single = 0;
};

TEST_F(ClickMapTest, ClickingTheSelectedHexAgainCyclesTheStackSlots) {
  window.ClickMap(5, 5, 1);
  EXPECT_EQ(game.SelX, 5);
  EXPECT_EQ(game.SelY, 5);
  EXPECT_EQ(game.SelHexUnits, 3);
  const int first = game.SelSlot;
  ASSERT_GE(first, 1);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    window.ClickMap(5, 5, 1);
    seen.push_back(game.SelSlot);
  }
  // Each further click on the selected hex moves the slot on by one and wraps after 3. If the
  // first slot is 2, the expected slots are {3, 1, 2}, so three clicks return to the start.
  const std::vector<int> expected = {first % 3 + 1, (first + 1) % 3 + 1, first};
  EXPECT_EQ(seen, expected);
}

TEST_F(ClickMapTest, SlotThreeWrapsToOneAndAnotherHexDoesNotCycle) {
  window.ClickMap(5, 5, 1);
  // Forces the last slot so that the next click must wrap to 1.
  game.SelSlot = 3;
  window.ClickMap(5, 5, 2);  // a right click cycles too
  EXPECT_EQ(game.SelSlot, 1);
  window.ClickMap(8, 8, 1);
  EXPECT_EQ(game.SelSlot, 1);  // the panel keeps the slot inside the one-unit stack
  EXPECT_EQ(game.PrevSelX, 8);
  EXPECT_EQ(game.PrevSelY, 8);
  window.ClickMap(8, 8, 1);  // one unit: nothing to cycle
  EXPECT_EQ(game.SelSlot, 1);
}

TEST_F(ClickMapTest, APendingMoveStopsCyclingAndTakesTheLeftClick) {
  window.ClickMap(5, 5, 1);
  const int slot = game.SelSlot;
  // With a move pending for a stacked unit, a left click on the same hex goes to the move handler
  // instead of cycling.
  game.OrderMove = stack[0];
  window.ClickMap(5, 5, 1);
  EXPECT_EQ(game.SelSlot, slot);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"move"}));
}

// A case names a GameState flag through a pointer to member, so one loop can raise each order or
// paint flag in turn.
struct DispatchCase {
  const char* name;
  int32_t GameState::*flag;
  int button;
  std::vector<std::string> calls;
};

TEST_F(ClickMapTest, LeftClicksGoToThePendingOrderOrPainting) {
  const DispatchCase cases[] = {
      {"entrench", &GameState::OrderEntrench, 1, {"entrench"}},
      {"regime", &GameState::PaintRegimeOn, 1, {"regime"}},
      {"landscape", &GameState::PaintLandscapeOn, 1, {"landscape"}},
      {"right click paints nothing", &GameState::PaintRegimeOn, 2, {}},
      {"right click entrenches nothing", &GameState::OrderEntrench, 2, {}},
  };
  for (const DispatchCase& c : cases) {
    window.calls.clear();
    // The flag is raised for this one click only and dropped after it, so no case carries into the
    // next. Either way the click still selects hex (3,4).
    game.*c.flag = 1;
    window.ClickMap(3, 4, c.button);
    game.*c.flag = 0;
    EXPECT_EQ(window.calls, c.calls) << c.name;
    EXPECT_EQ(game.SelX, 3);
  }
}

TEST_F(ClickMapTest, AClickBesideTheMapOnlySounds) {
  // Gives the click a sound file so that the fake frontend records a sound.
  game.SoundFile[1] = "click.wav";
  window.ClickMap(5, 5, 1);
  const size_t sounds = fake.sounds().size();
  game.PaintRegimeOn = 1;
  // Column 0 lies off the map: the click adds one sound, but it keeps the old selection and calls
  // no paint handler, even though painting is on.
  window.ClickMap(0, 7, 1);
  EXPECT_EQ(fake.sounds().size(), sounds + 1);
  EXPECT_EQ(game.SelX, 5);
  EXPECT_EQ(game.SelY, 5);
  EXPECT_TRUE(window.calls.empty());
  game.PaintRegimeOn = 0;
  // With sound off, a click adds nothing to the recorded sounds.
  game.SoundOff = 1;
  window.ClickMap(6, 6, 1);
  game.SoundOff = 0;
  EXPECT_EQ(fake.sounds().size(), sounds + 1);
}

TEST_F(ClickMapTest, MouseUpConvertsThePixelAndIsIgnoredWhileBusy) {
  // 63.4 and 29.6 round to pixel (63, 30), the centre of hex (1,1). While the window is busy, a
  // mouse-up changes nothing.
  window.picmap_MouseUp(1, 63.4, 29.6);
  EXPECT_EQ(game.SelX, 1);
  EXPECT_EQ(game.SelY, 1);
  window.setBusy(true);
  window.picmap_MouseUp(1, 84, 45);
  window.setBusy(false);
  EXPECT_EQ(game.SelX, 1);
  window.picmap_MouseUp(1, 84, 45);
  EXPECT_EQ(game.SelX, 2);
  EXPECT_EQ(game.SelY, 2);
}

// Pixel 62 lies in hex (1, 2) and pixel 63 in hex (2, 2): a half between them
// goes to the even pixel, as the move cost under the pointer does.
TEST_F(ClickMapTest, AClickOnAHalfPixelRoundsToTheEvenPixel) {
  struct Case {
    double x;
    int32_t selX;
  } const cases[] = {{62.5, 1}, {61.5, 1}, {63.5, 2}, {62.4, 1}, {62.6, 2}};
  for (const Case& c : cases) {
    game.SelX = 9;
    game.SelY = 9;
    window.picmap_MouseUp(1, c.x, 60.0);
    EXPECT_EQ(game.SelX, c.selX) << c.x;
    EXPECT_EQ(game.SelY, 2) << c.x;
  }
}

TEST_F(ClickMapTest, AScrollWithTheButtonHeldWaitsForTheTimer) {
  // A 100 by 100 map gives the scroll bar a range, and the red fill shows whether a redraw
  // happened. While the button is held the redraw stays pending across timer ticks. Only the first
  // tick after release draws the map.
  game.MapWidth = 100;
  game.MapHeight = 100;
  window.setup();
  window.picmap->buffer().fill(Qt::red);
  window.heldButton = true;
  window.HScroll1->setValue(300);
  EXPECT_TRUE(window.ScrollRedrawPending);
  EXPECT_EQ(window.picmap->buffer().pixel(400, 200), QColor(Qt::red).rgb());
  window.Timer1_Timer();
  EXPECT_TRUE(window.ScrollRedrawPending);
  window.heldButton = false;
  window.Timer1_Timer();
  EXPECT_FALSE(window.ScrollRedrawPending);
  EXPECT_NE(window.picmap->buffer().pixel(400, 200), QColor(Qt::red).rgb());
}

// ---- layouts -----------------------------------------------------------------

struct LayoutTest : ::testing::Test {
  // Form_Load runs on a map of size 0 whose regime 1 has no name, so the tests see the layout
  // before any map exists.
  void SetUp() override {
    setFrontend(&fake);
    resetUnitTestGame(20, 20);
    game.MapWidth = 0;
    game.MapHeight = 0;
    game.RegimeName[1].clear();
    ASSERT_TRUE(window.Form_Load());
  }
  void TearDown() override { setFrontend(nullptr); }
  // Reads the visibility of the menu's own action, which is what hiding a menu in a menu bar
  // changes.
  bool editingMenuShown() const { return window.mediting->menuAction()->isVisible(); }
  ScriptedFrontend fake;
  Form1 window;
};

TEST_F(LayoutTest, StartUpIsThePlayersViewOfTheEditingState) {
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_TRUE(game.HideEditing);
  EXPECT_FALSE(editingMenuShown());
  EXPECT_FALSE(window.mstart->isEnabled());
  EXPECT_FALSE(window.msave->isEnabled());
  EXPECT_FALSE(window.mgrid->isEnabled());
  EXPECT_TRUE(window.mstart2->isEnabled());
  EXPECT_TRUE(window.mload->isEnabled());
  EXPECT_TRUE(window.picmap->isHidden());
  EXPECT_TRUE(window.LabHelp->isHidden());
  EXPECT_TRUE(window.PicEdit->isHidden());
  EXPECT_TRUE(window.HScroll1->isHidden());
  EXPECT_EQ(window.List2->count(), 17);
  EXPECT_EQ(window.List2->item(13)->text(), QStringLiteral("River -|"));
}

TEST_F(LayoutTest, ShowEditingMenuTogglesTheDesignersView) {
  window.mshowedit_Click();
  EXPECT_TRUE(editingMenuShown());
  EXPECT_TRUE(window.mshowedit->isChecked());
  EXPECT_TRUE(window.PicEdit->isHidden());  // no map yet
  EXPECT_FALSE(window.mgrid->isEnabled());
  window.mshowedit_Click();
  EXPECT_FALSE(editingMenuShown());
  EXPECT_FALSE(window.mshowedit->isChecked());
}

TEST_F(LayoutTest, NewScenarioMakesAnEmptyMapOfTheTypedSize) {
  window.mshowedit_Click();
  // Answers the next size dialog that is shown with width 30 and height 12.5. The test then
  // expects a height of 12.
  onceShown<Form7>([](Form7* dialog) {
    dialog->Text1->setText(QStringLiteral("30"));
    dialog->Text2->setText(QStringLiteral("12.5"));
    dialog->Command1->click();
  });
  window.mclear->trigger();
  EXPECT_EQ(game.MapWidth, 30);
  EXPECT_EQ(game.MapHeight, 12);
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_FALSE(window.picmap->isHidden());
  EXPECT_FALSE(window.HScroll1->isHidden());
  // 30 columns * 42 pixels + 70 = 1330 pixels of map, less a 958-pixel view, leaves 372.
  EXPECT_EQ(window.HScroll1->maximum(), 30 * 42 + 70 - 958);
  EXPECT_TRUE(window.mgrid->isEnabled());
  EXPECT_FALSE(window.mstart->isEnabled());  // no regime 1 with a name yet
  EXPECT_TRUE(window.PicEdit->isHidden());   // only "Show/Hide Map Editor" shows it
  window.mrefresh_Click();
  EXPECT_FALSE(window.PicEdit->isHidden());
  window.mrefresh_Click();
  EXPECT_TRUE(window.PicEdit->isHidden());
}

TEST_F(LayoutTest, ClosingTheClearWindowStillResets) {
  // The dialog is closed without being confirmed, with both fields at 0. The reset still makes a
  // 10 by 10 map.
  form7.Text1 = "0";
  form7.Text2 = "0";
  onceShown<Form7>([](Form7* dialog) { dialog->close(); });
  doclear(false);
  EXPECT_EQ(game.MapWidth, 10);
  EXPECT_EQ(game.MapHeight, 10);
}

TEST_F(LayoutTest, AGameShowsTheGameMenusAndHidesTheEditor) {
  game.EditMode = 0;
  // A play-by-email game: the game menus are enabled and the loading and editing entries are
  // disabled. The editor panel stays hidden until the AI log is asked for.
  game.PlayByEmail = 1;
  window.setEditPanel();
  EXPECT_FALSE(editingMenuShown());
  EXPECT_TRUE(window.mend->isEnabled());
  EXPECT_FALSE(window.msave->isEnabled());
  EXPECT_FALSE(window.mload->isEnabled());
  EXPECT_FALSE(window.mshowedit->isEnabled());
  EXPECT_TRUE(window.msupply->isEnabled());
  EXPECT_TRUE(window.PicEdit->isHidden());
  game.ShowAILog = 1;
  window.setEditPanel();
  EXPECT_FALSE(window.PicEdit->isHidden());
  EXPECT_FALSE(window.List3->isHidden());
}

}  // namespace

namespace {

// Collects the list's item texts in row order for whole-list comparisons.
QStringList rows(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// The computer writes its log while the list is hidden; the player who shows
// it sees every line in order, and a cleared log shows none of the old ones.
TEST_F(LayoutTest, TheComputersLogShowsEveryLineWrittenWhileItWasHidden) {
  game.EditMode = 0;
  game.ShowAILog = 1;
  // The window is shown first so that isVisible reflects the list itself, not an unshown parent.
  window.show();
  window.setEditPanel();
  ASSERT_TRUE(window.List3->isVisible());
  window.addComputerLog("seen at once");
  EXPECT_EQ(rows(window.List3), QStringList{"seen at once"});
  // Hiding the panel hides the list, so the next two lines are written while the player cannot see
  // them. setEditPanel must show them afterwards in order.
  window.PicEdit->hide();
  window.addComputerLog("AI: North");
  window.addComputerLog("front 1");
  window.setEditPanel();
  EXPECT_EQ(rows(window.List3), (QStringList{"seen at once", "AI: North", "front 1"}));
  window.PicEdit->hide();
  window.addComputerLog("dropped");
  window.clearComputerLog();
  window.addComputerLog("after the clear");
  window.setEditPanel();
  EXPECT_EQ(rows(window.List3), QStringList{"after the clear"});
}

}  // namespace
