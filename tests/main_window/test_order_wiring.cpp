// The main window's buttons, map clicks and panel mouse reach the order
// rules, and are refused while the window is busy or a computer regime plays.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "combat/battle_window.h"
#include "dialogs/transfer_dialog.h"
#include "main_window/frame_window.h"
#include "main_window/key_rules.h"
#include "main_window/main_window.h"
#include "main_window/main_window_frontend.h"
#include "map_view/graphics_set.h"
#include "map_view/info_panel.h"
#include "map_view/map_picture.h"
#include "map_view/sprites.h"
#include "platform/program_folder.h"
#include "platform/qt/window_showing.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/unit_slots.h"
#include "support/cut_names.h"
#include "support/patience.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "support/window_fit.h"

namespace {

// The window's own frontend, with the boxes answered and recorded instead of shown.
class WindowFrontend : public MainWindowFrontend {
public:
  std::vector<std::string> asked;
  std::vector<int> typeInfos;
  int sounds = 0;

  void message(const std::string& text, const std::string& = {}) override { asked.push_back(text); }
  bool askYesNo(const std::string& text, const std::string& = {}) override {
    asked.push_back(text);
    return false;
  }
  bool askYesNoDefaultNo(const std::string& text, const std::string& title = {}) override {
    return askYesNo(text, title);
  }
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& = {},
                                      const std::string& = {}) override {
    asked.push_back(prompt);
    return std::nullopt;
  }
  std::optional<std::string> itemTextBox(const std::string& prompt, const std::string& = {},
                                         const std::string& = {}) override {
    asked.push_back(prompt);
    return std::nullopt;
  }
  void playSound(const std::filesystem::path&) override { ++sounds; }
  void pause(int) override {}
  void showUnitTypeInfo(int type) override { typeInfos.push_back(type); }
};

void click(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF global = widget->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// The centre of hex (x, y) on the unscrolled map picture.
QPointF hexCentre(int x, int y) { return QPointF(42 * x + (y % 2 == 1 ? 21 : 0), 30 * y); }

class OrderWiringTest : public ::testing::Test {
protected:
  void SetUp() override {
    setFrontend(&ui);
    resetTurnTestGame(10, 10);
    initEngineVars();
    game.RegimeName[1] = "North";
    for (int i = 1; i <= 20; ++i) game.SoundFile[i] = "sound" + std::to_string(i) + ".wav";
    types = addStockTypes();
    // The timer would end a computer regime's turn while a case waits on the window.
    window.Timer1->stop();
    window.setup();
    window.show();
    window.picmap->show();
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) game.HexOwner[x][y] = x <= 4 ? 1 : 2;
    own = infantry(1, 4, 5);
    enemy = infantry(2, 5, 5);
  }
  void TearDown() override {
    window.hide();
    setFrontend(nullptr);
  }

  int32_t infantry(int32_t regime, int x, int y) {
    const int32_t u = addTestUnit(regime, 0, x, y);
    setTestTroops(u, 1, types.infantry, 10);
    game.UnitMP[u] = 10;
    game.UnitReadiness[u] = 100;
    game.UnitName[u] = "Unit" + std::to_string(u);
    return u;
  }

  void clickHex(int x, int y) { click(window.picmap, hexCentre(x, y)); }

  std::set<int> shownButtons() const {
    std::set<int> s;
    for (int n = 1; n <= 23; ++n)
      if (n != 8 && n != 22 && window.Command[n] && !window.Command[n]->isHidden()) s.insert(n);
    return s;
  }

  WindowFrontend ui;
  Form1 window;
  StockTypes types{};
  int32_t own = 0;
  int32_t enemy = 0;
};

TEST_F(OrderWiringTest, TheMoveButtonArmsAndTheCancelButtonBringsThePanelBack) {
  clickHex(4, 5);
  ASSERT_EQ(game.SelX, 4);
  EXPECT_EQ(window.LabHelp->text(), "North, please give your orders. Press Next Turn Button if you are finished.");
  ASSERT_FALSE(window.Command[2]->isHidden());

  window.Command[2]->click();
  EXPECT_EQ(game.OrderMove, own);
  EXPECT_FALSE(window.Command8->isHidden());
  EXPECT_EQ(window.Command8->text(), "DON'T MOVE");
  EXPECT_TRUE(shownButtons().empty());
  EXPECT_FALSE(window.ButHelp->isHidden());
  EXPECT_FALSE(window.labOrder->isHidden());
  EXPECT_EQ(window.LabHelp->text(), "You are moving a formation. Click on a highlighted hex to move it there.");
  EXPECT_FALSE(window.busy());

  // The cost of the hex under the pointer, as it moves over the map.
  QMouseEvent move(QEvent::MouseMove, hexCentre(4, 4), window.picmap->mapToGlobal(hexCentre(4, 4)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window.picmap, &move);
  EXPECT_EQ(window.labOrder->text().toStdString(), "Move Cost = " + std::to_string(game.HexRangeCost[4][4]));

  clickHex(7, 7);  // the selection wanders off; the cancel brings it back
  window.ButHelp->click();
  EXPECT_EQ(game.OrderMove, 0);
  EXPECT_EQ(game.SelX, 4);
  EXPECT_EQ(game.SelY, 5);
  EXPECT_TRUE(window.Command8->isHidden());
  EXPECT_TRUE(window.ButHelp->isHidden());
  EXPECT_TRUE(window.labOrder->isHidden());
  EXPECT_FALSE(window.Command[2]->isHidden());
  EXPECT_EQ(game.HexUnit[4][5][1], own);
}

TEST_F(OrderWiringTest, AMoveIsCarriedOutByTheMapClickAndEndedByTheExecuteButton) {
  clickHex(4, 5);
  window.Command[2]->click();
  ASSERT_EQ(game.OrderMove, own);
  ASSERT_LT(game.HexRangeCost[4][4], 999);
  clickHex(4, 4);
  EXPECT_EQ(game.HexUnit[4][4][1], own);
  EXPECT_EQ(game.HexUnit[4][5][1], 0);
  EXPECT_LT(game.UnitMP[own], 10);
  EXPECT_EQ(game.OrderMove, 0);
  EXPECT_TRUE(window.Command8->isHidden());
  EXPECT_FALSE(window.Command[2]->isHidden());

  window.Command[2]->click();
  ASSERT_EQ(game.OrderMove, own);
  window.Command8->click();
  EXPECT_EQ(game.OrderMove, 0);
  EXPECT_EQ(game.HexUnit[4][4][1], own);
  EXPECT_TRUE(window.Command8->isHidden());
  EXPECT_TRUE(window.ButHelp->isHidden());
  EXPECT_FALSE(window.Command[2]->isHidden());
  EXPECT_FALSE(window.busy());
}

// The execute and cancel buttons would stand above the Transfer window; only
// its own buttons end a person's transfer.
TEST_F(OrderWiringTest, TheTransferWindowTakesTheExecuteAndCancelButtonsWhileItIsOpen) {
  clickHex(4, 5);
  window.Command[7]->click();
  ASSERT_EQ(game.OrderTransfer, 1);
  EXPECT_EQ(window.Command8->text(), "DO TRANSFER FROM UNIT" + QString::number(own));
  EXPECT_FALSE(window.Command8->isHidden());
  EXPECT_FALSE(window.ButHelp->isHidden());

  ui.showTransferDialog();
  ASSERT_TRUE(transferWindowShown());
  EXPECT_TRUE(window.Command8->isHidden());
  EXPECT_TRUE(window.ButHelp->isHidden());
  ui.orderControlsChanged();
  EXPECT_TRUE(window.Command8->isHidden());
  EXPECT_TRUE(window.ButHelp->isHidden());

  leave(form5());
  ui.orderControlsChanged();
  EXPECT_FALSE(window.Command8->isHidden()) << "the order is still pending";
  EXPECT_FALSE(window.ButHelp->isHidden());
}

TEST_F(OrderWiringTest, AnAttackJoinedOnThePanelIsFoughtWhileTheWindowIsBusy) {
  clickHex(5, 5);
  window.Command[3]->click();
  ASSERT_EQ(game.OrderAttack, 1);
  EXPECT_EQ(window.Command8->text(), "DO ATTACK");
  clickHex(4, 5);
  click(window.infoPanel()->Picture2, QPointF(20, 20));
  ASSERT_EQ(game.AttackerCount, 1);
  EXPECT_EQ(window.labOrder->text(), "Attackers: 1 units.");

  // While the battle report waits for OK, the execute and cancel buttons are
  // pressed again, which must not start a second battle; then OK. A timer is
  // not run again while its own slot runs, so OK has a timer of its own.
  Form2& battle = battleWindow();
  const auto waiting = [&battle] { return battle.isVisible() && battle.Command1->isEnabled(); };
  bool pressedAgain = false;
  bool busyInBattle = false;
  int soundsBeforeSecondPress = -1;
  int soundsAfterSecondPress = -2;
  QTimer pressAgain;
  QTimer answer;
  QObject::connect(&pressAgain, &QTimer::timeout, [&] {
    if (pressedAgain || !waiting()) return;
    pressedAgain = true;
    busyInBattle = window.busy();
    soundsBeforeSecondPress = ui.sounds;
    window.Command8_Click();
    window.ButHelp_Click();
    soundsAfterSecondPress = ui.sounds;
  });
  QObject::connect(&answer, &QTimer::timeout, [&] {
    // A second battle would hide the shared window under the first one's wait.
    if (pressedAgain && battle.Command1->isEnabled()) battle.Command1->click();
  });
  pressAgain.start(10);
  answer.start(10);
  const WaitRescue rescue("the battle window was never answered");
  window.Command8->click();
  ASSERT_TRUE(pressedAgain);
  EXPECT_TRUE(busyInBattle);
  EXPECT_EQ(soundsAfterSecondPress, soundsBeforeSecondPress);
  EXPECT_FALSE(window.busy());
  EXPECT_EQ(game.OrderAttack, 0);
  EXPECT_TRUE(window.Command8->isHidden());
  EXPECT_TRUE(window.labOrder->isHidden());
}

TEST_F(OrderWiringTest, SpaceWithNoAttackerEndsTheAttackAndTheStatusLineSaysWhy) {
  clickHex(5, 5);
  window.Command[3]->click();
  ASSERT_EQ(game.OrderAttack, 1);
  window.Form_KeyDown(vk::Space, 0);
  EXPECT_EQ(game.OrderAttack, 0);
  EXPECT_FALSE(battleWindow().isVisible());
  EXPECT_TRUE(window.Command8->isHidden());
  EXPECT_EQ(window.LabHelp->text().toStdString(), "No attackers selected.");
  clickHex(4, 5);  // the next selection writes the turn's line again
  EXPECT_EQ(window.LabHelp->text().toStdString(),
            "North, please give your orders. Press Next Turn Button if you are finished.");
}

// The frame with its own boxes, without the battle report's pace.
class UnpacedWindowFrontend : public MainWindowFrontend {
public:
  void pause(int) override {}
  void playSound(const std::filesystem::path&) override {}
};

// One formation has joined; a click on a tired one raises the movement-points
// box, and a Space pressed at once answers that box, not the order: the
// attack waits on, the status line keeps the reason, and the next Space
// fights.
TEST(AttackKeys, ASpaceThatAnswersARefusedJoinLeavesTheAttackWaitingWithTheReasonShown) {
  MDIForm1 frame;
  UnpacedWindowFrontend boxes;
  boxes.setParentWidget(&frame);
  setFrontend(&boxes);
  Form1& window = *frame.mainWindow();
  resetTurnTestGame(10, 10);
  initEngineVars();
  const StockTypes types = addStockTypes();
  window.Timer1->stop();
  window.setup();
  frame.show();
  window.show();
  window.picmap->show();
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) game.HexOwner[x][y] = x <= 4 ? 1 : 2;
  const auto infantry = [&types](int32_t regime, int x, int y, int32_t mp) {
    const int32_t u = addTestUnit(regime, 0, x, y);
    setTestTroops(u, 1, types.infantry, 10);
    game.UnitMP[u] = mp;
    game.UnitReadiness[u] = 100;
    return u;
  };
  infantry(1, 4, 5, 10);
  infantry(1, 4, 5, 1);  // slot 2: hatched, it cannot join
  infantry(2, 5, 5, 10);
  click(window.picmap, hexCentre(5, 5));
  window.Command[3]->click();
  click(window.picmap, hexCentre(4, 5));
  click(window.infoPanel()->Picture2, QPointF(20, 20));
  ASSERT_EQ(game.AttackerCount, 1);

  std::vector<std::string> answered;
  bool fought = false;
  QTimer player;
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow()); box && box->isVisible()) {
      answered.push_back(box->text().toStdString());
      QTest::keyClick(box->button(QMessageBox::Ok), Qt::Key_Space);
    }
    Form2& battle = battleWindow();
    if (battle.isVisible() && battle.Command1->isEnabled()) {
      fought = true;
      battle.Command1->click();
    }
  });
  player.start(10);
  const WaitRescue rescue("a box or the battle window was never answered");
  const QPointF slot2(70, 50);
  click(window.infoPanel()->Picture9, slot2);  // selects it
  click(window.infoPanel()->Picture9, slot2);  // asks it to join
  const std::string why = "Unit does not have 2 MP left. This is needed to do an attack.";
  EXPECT_EQ(answered, std::vector<std::string>{why});
  EXPECT_EQ(game.OrderAttack, 1);
  EXPECT_EQ(game.AttackerCount, 1);
  EXPECT_EQ(window.LabHelp->text().toStdString(), why);

  QTest::keyClick(&frame, Qt::Key_Space);
  EXPECT_TRUE(fought);
  EXPECT_EQ(game.OrderAttack, 0);
  setFrontend(nullptr);
}

enum class Condition { None, Busy, Computer };

void PrintTo(Condition c, std::ostream* os) {
  *os << (c == Condition::None ? "free" : c == Condition::Busy ? "busy" : "computer");
}
constexpr int kRefusableActions = 9;

class OrderRefusal : public OrderWiringTest, public ::testing::WithParamInterface<std::tuple<Condition, int>> {};

TEST_P(OrderRefusal, OrdersAreRefusedWhileBusyOrWhileAComputerRegimePlays) {
  struct Action {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> act;
    std::function<bool()> happened;
  };
  auto armMove = [this] {
    clickHex(4, 5);
    window.Command[2]->click();
  };
  auto armAttack = [this] {
    clickHex(5, 5);
    window.Command[3]->click();
    clickHex(4, 5);
  };
  const Action actions[] = {
      {"move button", [this] { clickHex(4, 5); }, [this] { window.Command[2]->click(); },
       [] { return game.OrderMove > 0; }},
      {"attack button", [this] { clickHex(5, 5); }, [this] { window.Command[3]->click(); },
       [] { return game.OrderAttack > 0; }},
      {"entrench button", [this] { clickHex(4, 5); }, [this] { window.Command[23]->click(); },
       [] { return game.OrderEntrench > 0; }},
      {"execute button", armMove, [this] { window.Command8->click(); }, [] { return game.OrderMove == 0; }},
      {"cancel button", armMove, [this] { window.ButHelp->click(); }, [] { return game.OrderMove == 0; }},
      {"map click of a move", armMove, [this] { clickHex(4, 4); }, [this] { return game.HexUnit[4][4][1] == own; }},
      {"selected counter", armAttack, [this] { click(window.infoPanel()->Picture2, QPointF(20, 20)); },
       [] { return game.AttackerCount == 1; }},
      {"stack panel", armAttack, [this] { click(window.infoPanel()->Picture9, QPointF(20, 50)); },
       [] { return game.AttackerCount == 1; }},
      {"name label", [this] { clickHex(4, 5); }, [this] { click(window.infoPanel()->labelc[6], QPointF(5, 5)); },
       [this] { return !ui.asked.empty(); }},
  };
  ASSERT_EQ(std::size(actions), size_t(kRefusableActions));
  const auto [condition, index] = GetParam();
  const Action& a = actions[index];
  SCOPED_TRACE(std::string(a.name) + (condition == Condition::None   ? " (free)"
                                      : condition == Condition::Busy ? " (busy)"
                                                                     : " (computer)"));
  a.arrange();
  ui.asked.clear();
  if (condition == Condition::Busy) window.setBusy(true);
  if (condition == Condition::Computer) game.RegimeAI[1] = 1;
  a.act();
  window.setBusy(false);
  game.RegimeAI[1] = 0;
  EXPECT_EQ(a.happened(), condition == Condition::None);
}

INSTANTIATE_TEST_SUITE_P(OrderWiringTest, OrderRefusal,
                         ::testing::Combine(::testing::Values(Condition::None, Condition::Busy, Condition::Computer),
                                            ::testing::Range(0, kRefusableActions)));

TEST_F(OrderWiringTest, TroopPicturesAndTheUnitPanelTipReachTheRules) {
  clickHex(4, 5);
  InfoPanel& panel = *window.infoPanel();
  click(panel.Picture5, QPointF(10, 10));
  EXPECT_EQ(ui.typeInfos, std::vector<int>{types.infantry});
  click(panel.Picture6, QPointF(10, 10));  // no troops there, no window
  EXPECT_EQ(ui.typeInfos.size(), 1u);

  for (auto [at, tip] : {std::pair{QPoint(20, 50), "Readiness"}, std::pair{QPoint(300, 5), "Formation Info Screen"}})
    EXPECT_EQ(tipShownAt(panel.PicUnit, at).text, tip);
  // The pointer on a figure is over its label first; the panel still names the figure.
  for (auto [label, tip] : {std::pair{panel.labelc[8], "Experience"},
                            std::pair{panel.labelc[10], "Movement Points (you need at least 2pts to attack)"}})
    EXPECT_EQ(tipShownAt(label, QPoint(6, 8)).text, tip);
}

// The status line names the regime whose turn it is: with a name as long as a
// file holds, the line is cut with "…" and shown whole in its tip.
TEST_F(OrderWiringTest, TheStatusLineIsCutWithAMarkAndWholeInItsTip) {
  game.RegimeName[1] = longNameOfWords();
  clickHex(4, 5);
  const std::string whole =
      game.RegimeName[1] + ", please give your orders. Press Next Turn Button if you are finished.";
  const auto* line = dynamic_cast<const NameLabel*>(window.LabHelp);
  ASSERT_NE(line, nullptr) << "the status line is cut as no other name is";
  expectShownCut(line, whole);
  EXPECT_EQ(tipShownAt(window.LabHelp, QPoint(4, 4)).text.toStdString(),
            wrappedForTip(QString::fromStdString(whole), window.LabHelp).toStdString());
}

TEST_F(OrderWiringTest, ThePanelShowsTheButtonsOfTheSelection) {
  const int32_t fleet = addTestUnit(1, 1, 3, 3);
  game.UnitCargo[fleet] = infantry(1, 0, 0);
  struct Case {
    const char* what;
    int x, y;
    bool editing;
    std::set<int> buttons;
  } cases[] = {
      {"own formation", 4, 5, false, {1, 2, 5, 6, 7, 16, 17, 20, 21, 23}},
      {"enemy hex at war", 5, 5, false, {1, 3}},
      {"own fleet with cargo", 3, 3, false, {1, 2, 5, 6, 7, 12, 13, 16, 17, 20, 21}},
      {"editing", 4, 5, true, {1, 2, 5, 6, 9, 10, 11, 16, 17, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.EditMode = c.editing ? 1 : 0;
    game.SelX = c.x;
    game.SelY = c.y;
    game.SelSlot = 1;
    window.ButHelp->show();
    window.hideOrderButtons();
    EXPECT_TRUE(shownButtons().empty());
    window.setOrderButtons();
    EXPECT_EQ(shownButtons(), c.buttons);
    EXPECT_EQ(window.ButHelp->isHidden(), !c.editing);
    EXPECT_EQ(window.List2->isHidden(), !c.editing);
    EXPECT_EQ(window.tp->isHidden(), !c.editing);
    EXPECT_EQ(window.Command[1]->text(), "Next turn");
  }

  game.EditMode = 0;
  game.RegimeAI[1] = 1;
  game.AnalysisMode = true;
  game.AIPhase = 2;
  game.AIPhaseCount = 7;
  window.hideOrderButtons();
  window.setOrderButtons();
  EXPECT_EQ(shownButtons(), std::set<int>{1});
  EXPECT_EQ(window.Command[1]->text(), "AI PHASE 3/7");
}

// The hex a formation moves into passes to its regime before anything is
// drawn, and the window draws it so at once, also while it stays selected.
// (In our graphics set the selection mark keeps to the rim, so that the
// owner's colour shows beside the counter: DefaultGraphicsSet tests.)
TEST_F(OrderWiringTest, AHexMovedIntoIsDrawnInItsNewOwnersColourWhileItStaysSelected) {
  const QRgb neutral = qRgb(140, 170, 90);
  const QRgb north = qRgb(100, 140, 140);
  const auto solid = [](QRgb colour) {
    QImage hex(43, 41, QImage::Format_RGB32);
    hex.fill(colour);
    return hex;
  };
  // Plain hexes of one colour each and nothing else, so that the centre of a
  // hex tells which owner it was drawn for.
  SpritePic.set(1, solid(neutral));
  SpritePic.set(20 + game.RegimeBaseHexSprite[1], solid(north));
  SpritePic.set(1000 + 20 + game.RegimeBaseHexSprite[1], solid(north));
  SpritePic.set(1001, solid(neutral));
  game.HexOwner[4][4] = 0;
  setEngineVar(Ev::MinSoftAttackToOccupy, 0);  // any formation may take land
  const auto centre = [this](int x, int y) { return window.picmap->buffer().pixel(hexCentre(x, y).toPoint()); };
  clickHex(4, 5);
  window.Command[2]->click();
  ASSERT_LT(game.HexRangeCost[4][4], 999);
  ASSERT_EQ(centre(4, 4), neutral);

  clickHex(4, 4);
  ASSERT_EQ(game.HexUnit[4][4][1], own);
  EXPECT_EQ(game.HexOwner[4][4], 1);
  EXPECT_EQ(game.SelX, 4);
  EXPECT_EQ(game.SelY, 4);
  EXPECT_EQ(centre(4, 4), north);
  window.DoDrawhex();
  EXPECT_EQ(centre(4, 4), north);
  for (int n : {1, 1001, 20 + game.RegimeBaseHexSprite[1], 1020 + game.RegimeBaseHexSprite[1]}) SpritePic.clear(n);
}

// The selected hex is the one the player looks at: drawn with the game's own
// pictures, a formation that has just taken an enemy hex must stand in a hex
// of its regime's colour with the whole selection mark round it, although the
// redraws after the move paint the enemy's neighbouring hexes later, and each
// hex's picture overlaps its neighbours' rims.
TEST_F(OrderWiringTest, AHexTakenFromTheEnemyShowsItsNewOwnerAndTheWholeMarkWhileSelected) {
  const std::filesystem::path previous = programFolder();
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  game.CustomDirs = 0;
  const bool loaded = LoadSprites();
  setProgramFolder(previous);
  ASSERT_TRUE(loaded);
  setEngineVar(Ev::MinSoftAttackToOccupy, 0);  // any formation may take land
  updateAllUnitStats();  // the counters a loaded game has

  const int x = 5, y = 4;  // enemy land beside the formation at 4,5
  ASSERT_EQ(game.HexOwner[x][y], 2);
  clickHex(4, 5);
  window.Command[2]->click();
  ASSERT_LT(game.HexRangeCost[x][y], 999);
  clickHex(x, y);
  ASSERT_EQ(game.HexUnit[x][y][1], own);
  ASSERT_EQ(game.HexOwner[x][y], 1);
  ASSERT_EQ(game.SelX, x);
  ASSERT_EQ(game.SelY, y);

  const QImage& picture = window.picmap->buffer();
  const QImage& mark = SpritePic[801];
  const QImage& ownFill = SpritePic[20 + game.RegimeBaseHexSprite[1]];
  const QImage& counter = SpritePic[game.UnitSprite[own]];
  const QPoint corner = (hexCentre(x, y) - QPointF(21, 20)).toPoint();
  const auto shows = [](const QImage& sprite, int px, int py) { return (sprite.pixel(px, py) & 0xFFFFFF) != 0; };
  int markPixels = 0, fillPixels = 0;
  for (int py = 0; py < 41; ++py) {
    for (int px = 0; px < 43; ++px) {
      // The counter covers the middle of the hex; its figures print on it.
      if (shows(counter, px, py) || !shows(ownFill, px, py)) continue;
      const QRgb seen = picture.pixel(corner.x() + px, corner.y() + py) | 0xFF000000u;
      if (shows(mark, px, py)) {
        ++markPixels;
        EXPECT_EQ(seen, mark.pixel(px, py) | 0xFF000000u) << "mark pixel " << px << "," << py;
      } else {
        ++fillPixels;
        EXPECT_EQ(seen, ownFill.pixel(px, py) | 0xFF000000u) << "fill pixel " << px << "," << py;
      }
    }
  }
  EXPECT_GT(markPixels, 60);
  EXPECT_GT(fillPixels, 60);
  for (int n = 0; n <= kMaxSprites; ++n) SpritePic.clear(n);
}

}  // namespace
