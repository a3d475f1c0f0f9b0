#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <set>
#include <vector>

#include "combat/battle_window.h"
#include "dialogs/diplomacy_dialog.h"
#include "dialogs/event_window.h"
#include "dialogs/new_turn_dialog.h"
#include "dialogs/transfer_dialog.h"
#include "dialogs/new_unit_dialog.h"
#include "dialogs/officer_pool_dialog.h"
#include "dialogs/research_dialog.h"
#include "dialogs/status_dialog.h"
#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_dialog.h"
#include "editor/general_page_window.h"
#include "editor/regimes_editor_rules.h"
#include "editor/regimes_window.h"
#include "editor/types_window.h"
#include "editor/unit_editor_window.h"
#include "main_window/form7_window.h"
#include "main_window/frame_window.h"
#include "main_window/main_window.h"
#include "main_window/splash_window.h"
#include "state/game_state.h"
#include "support/once_shown.h"
#include "support/patience.h"
#include "support/scripted_frontend.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "setup/random_scenario_dialog.h"
#include "setup/start_game_dialog.h"

namespace {

// Start-up waits for the splash; these tests press "Allright" for the player.
void startUp(MDIForm1& frame) {
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  onceShown<Form10>([](Form10* splash) { splash->Command1->click(); });
  frame.MDIForm_Load();
}

}  // namespace

TEST(FrameWindow, CaptionSizeAndNoCloseButton) {
  MDIForm1 frame;
  startUp(frame);
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("Varnholt"));
  EXPECT_EQ(frame.size(), QSize(1024, 768));
  EXPECT_FALSE(frame.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(frame.windowFlags().testFlag(Qt::WindowTitleHint));
  EXPECT_EQ(&frontend(), static_cast<Frontend*>(&frame.windowFrontend()));
}

TEST(FrameWindow, ACloseFromOutsideEndsTheEventLoop) {
  MDIForm1 frame;
  startUp(frame);
  bool closed = false;
  QTimer::singleShot(0, &frame, [&frame, &closed] { closed = frame.close(); });
  // Should the close not end the loop, this ends it with another code.
  QTimer::singleShot(kPatienceMs, &frame, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(closed);
}

TEST(FrameWindow, QuitEndsTheEventLoop) {
  MDIForm1 frame;
  startUp(frame);
  QTimer::singleShot(0, &frame, [&frame] { frame.quitAction()->trigger(); });
  // Should Quit not end the loop, this ends it with another code.
  QTimer::singleShot(kPatienceMs, &frame, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QApplication::exec(), 0);
}

// The Transfer window knows no order; the frame hands it the end of one.
TEST(FrameWindow, LeavingTheTransferWindowEndsTheTransferOrder) {
  MDIForm1 frame;
  startUp(frame);
  game.OrderTransfer = 1;
  game.OrderHexX = 2;
  game.OrderHexY = 3;
  game.OrderHexSlot = 1;
  game.SelX = 4;
  game.SelY = 3;
  showTransferWindow();
  ASSERT_TRUE(transferWindowShown());
  form5().Command3->click();
  EXPECT_FALSE(transferWindowShown());
  EXPECT_EQ(game.OrderTransfer, 0);
  EXPECT_EQ(game.SelX, 2);
  EXPECT_EQ(game.SelY, 3);
}

// Every window of the game stands clear of the menu, the header and the order
// buttons: the panels at (520, 660) twips, the others centred on the frame 500
// twips above its middle. The table is the design's, window by window, so a
// window the start-up leaves without its place fails here, and so does any
// window of the game the table does not know.
TEST(FrameWindow, StartUpPlacesEveryWindowOfTheGame) {
  MDIForm1 frame;
  startUp(frame);
  enum Place { kPanel, kCentred };
  struct Row {
    QString caption;
    QWidget* window;
    Place place;
  };
  const Row table[] = {
      {"Attack Hex", &battleWindow(), kPanel},      {"New Unit", &form3(), kCentred},
      {"Urban Production", &form4(), kPanel},       {"TRANSFER", &form5(), kPanel},
      {"New Turn", &form6(), kPanel},               {"Clear / New Game", &form7Window(), kCentred},
      {"General", &form8(), kCentred},              {"Current Unit", &form9(), kCentred},
      {"", frame.splash(), kCentred},               {"Regimes", &form11(), kCentred},
      {"Types", &form12(), kCentred},               {"Start Game", &form13(), kPanel},
      {"Info", &form14(), kCentred},                {"Officerpool", &form15(), kPanel},
      {"Research", &form16(), kPanel},              {"Status", &form17(), kPanel},
      {"Random Scenario", &form18(), kPanel},       {"Event!", &form19(), kCentred},
      {"Diplomatics", &form20(), kPanel},
  };
  // Placed before the frame shows, when the windows know only their own sizes.
  const QSize f = frame.size();
  std::set<const QWidget*> known;
  for (const Row& row : table) {
    SCOPED_TRACE(row.caption.toStdString());
    known.insert(row.window);
    EXPECT_EQ(row.window->windowTitle(), row.caption);
    const QSize d = row.window->size();
    const QPoint expected = row.place == kPanel
                                ? QPoint(520 / 15, 660 / 15)
                                : QPoint((f.width() - d.width()) / 2, (f.height() - d.height()) / 2 - 500 / 15);
    EXPECT_EQ(row.window->pos(), expected);
    // Within the frame on a screen 1024 pixels wide.
    EXPECT_GE(row.window->x(), 0);
    EXPECT_LE(row.window->x() + d.width(), 1024);
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const QString name = QString::fromLatin1(window->metaObject()->className());
    if (name.startsWith("Form")) EXPECT_TRUE(known.count(window) == 1) << name.toStdString() << " has no place";
  }
}

// The game's windows, by class, that stand now.
std::set<QString> gameWindows() {
  std::set<QString> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const QString name = QString::fromLatin1(window->metaObject()->className());
    if (name.startsWith("Form") && name != "Form1") windows.insert(name);
  }
  return windows;
}

// Windows that tests made with no frame standing have no owner and outlive
// it; start-up would find them made.
void dropWindowsOfEarlierTests() {
  std::vector<QPointer<QWidget>> earlier;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (QString::fromLatin1(window->metaObject()->className()).startsWith("Form")) earlier.emplace_back(window);
  // A window owned by another one goes with its owner, before its own turn.
  for (const QPointer<QWidget>& window : earlier) delete window.data();
}

// Start-up shows the splash and then the main window before it makes the
// windows it does not show; they are made once the main window has been
// painted, each in its place.
TEST(FrameWindow, TheWindowsStartUpDoesNotShowAreMadeAfterTheMainWindowIsPainted) {
  dropWindowsOfEarlierTests();
  MDIForm1 frame;
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  std::set<QString> atTheSplash;
  onceShown<Form10>([&atTheSplash](Form10* splash) {
    atTheSplash = gameWindows();
    splash->Command1->click();
  });
  frame.MDIForm_Load();
  EXPECT_EQ(atTheSplash, std::set<QString>{"Form10"});
  EXPECT_EQ(gameWindows(), std::set<QString>{"Form10"});

  ASSERT_TRUE(comesTrue([] { return gameWindows().size() == 19; }));
  std::set<QString> expected;
  for (int n = 2; n <= 20; ++n) expected.insert(QStringLiteral("Form%1").arg(n));
  EXPECT_EQ(gameWindows(), expected);
  // Made by start-up, not now, and placed as they were made.
  const QSize f = frame.size();
  const QSize d = form19().size();
  EXPECT_EQ(form19().pos(), QPoint((f.width() - d.width()) / 2, (f.height() - d.height()) / 2 - 500 / 15));
  EXPECT_EQ(form13().pos(), QPoint(520 / 15, 660 / 15));
  EXPECT_EQ(gameWindows(), expected);
}

// A window manager keeps a window above the frame, also after a message box
// or a click on the frame, only when the window is transient for the frame
// and of a kind Qt names that owner to the window manager for (a dialog):
// every window of the frame's table belongs to the frame. What the window
// manager then reads is tested on an X server (test_window_owners_x11).
TEST(FrameWindow, EveryWindowOfTheGameBelongsToTheFrame) {
  dropWindowsOfEarlierTests();
  MDIForm1 frame;
  QSignalSpy made(&frame, &MDIForm1::gameWindowsMade);
  startUp(frame);
  ASSERT_TRUE(comesTrue([&made] { return made.count() > 0; }));
  const QWindow* frameHandle = frame.windowHandle();
  ASSERT_NE(frameHandle, nullptr);
  const std::vector<QWidget*> table = frame.gameWindows();
  std::set<QWidget*> standing;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const QString name = QString::fromLatin1(window->metaObject()->className());
    if (name.startsWith("Form") && name != "Form1") standing.insert(window);
  }
  EXPECT_EQ(standing, std::set<QWidget*>(table.begin(), table.end()));
  for (QWidget* window : table) {
    SCOPED_TRACE(window->metaObject()->className());
    EXPECT_EQ(window->parentWidget(), &frame);
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    // The window system learns the owner when the window is made native.
    window->winId();
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), frameHandle);
  }
}

// The order buttons and the troop pictures reach these windows through the
// frame's frontend; each holds the main window until it is left.
TEST(FrameWindow, ProductionAndTypeInfoOpenOverTheMainWindow) {
  MDIForm1 frame;
  startUp(frame);
  game.TypeName[1] = "Rifles";
  game.TypeCost[1] = 3;
  frontend().showUnitTypeInfo(1);
  ASSERT_TRUE(unitTypeInfoWindowShown());
  EXPECT_EQ(form14().windowTitle(), "Rifles (3)");
  EXPECT_FALSE(form1->isEnabled());
  form14().Command1->click();
  EXPECT_TRUE(form1->isEnabled());

  frontend().showUrbanProduction();
  ASSERT_TRUE(urbanProductionWindowShown());
  EXPECT_FALSE(form1->isEnabled());
  form4().Command3->click();
  EXPECT_FALSE(urbanProductionWindowShown());
  EXPECT_TRUE(form1->isEnabled());
}

TEST(FrameWindow, AMaximisedFrameMovesNoDialog) {
  QWidget frame;
  frame.resize(1024, 768);
  QWidget dialog(nullptr, Qt::Dialog);
  dialog.resize(200, 100);
  dialog.move(7, 9);
  frame.setWindowState(Qt::WindowMaximized);
  placeDialog(&frame, &dialog);
  centerFrame(&frame, &dialog);
  EXPECT_EQ(dialog.pos(), QPoint(7, 9));
  frame.setWindowState(Qt::WindowNoState);
  placeDialog(&frame, &dialog);
  EXPECT_EQ(dialog.pos(), QPoint(34, 44));
  centerFrame(&frame, &dialog);
  const QSize f = frame.frameGeometry().size();
  const QSize d = dialog.frameGeometry().size();
  EXPECT_EQ(dialog.pos(), QPoint((f.width() - d.width()) / 2, (f.height() - d.height()) / 2 - 33));
}

// The bottom of the frame's menu bar on the screen.
int menuBarBottom(MDIForm1& frame) {
  const QMenuBar* bar = frame.menuBar();
  return bar->mapToGlobal(QPoint(0, bar->height())).y();
}

// A new empty map in the designer's view, as an author starts a scenario.
Form1& newScenario(MDIForm1& frame) {
  startUp(frame);
  Form1& main = *frame.mainWindow();
  main.mshowedit->trigger();
  onceShown<Form7>([](Form7* dialog) {
    dialog->Text1->setText(QStringLiteral("20"));
    dialog->Text2->setText(QStringLiteral("20"));
    dialog->Command1->click();
  });
  main.mclear->trigger();
  return main;
}

// "Start game" follows regime 1's name as soon as the Regimes window is left:
// the window's ADD names a new regime, and a name of two characters or more
// makes a scenario to start.
TEST(FrameWindow, LeavingTheRegimesWindowOffersStartGameForANamedRegimeOne) {
  struct Case {
    const char* typedName;  // nullptr: the name ADD gives
    bool startable;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"X", false}, Case{"Ab", true}}) {
    SCOPED_TRACE(c.typedName ? c.typedName : "(named by ADD)");
    MDIForm1 frame;
    regimesEditor() = RegimesEditorRules{};
    Form1& main = newScenario(frame);
    ASSERT_FALSE(main.mstart->isEnabled());
    main.mregimes->trigger();
    Form11& regimes = form11();
    ASSERT_TRUE(regimes.isVisible());
    if (c.typedName) {
      regimes.t1[0]->selectAll();
      QTest::keyClicks(regimes.t1[0], QString::fromLatin1(c.typedName));
      regimes.u1[0]->click();
      ASSERT_EQ(game.RegimeName[1], c.typedName);
    }
    regimes.Command5->click();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.mstart->isEnabled(), c.startable);
  }
}

// The editor's windows open with their top edge below the frame's menu bar:
// one that the table centres over the menu titles moves down, keeping its
// left; one that the table puts lower keeps its place.
TEST(FrameWindow, NoWindowOpensOverTheMenuBar) {
  MDIForm1 frame;
  Form1& main = newScenario(frame);
  const int below = menuBarBottom(frame);
  struct Case {
    const char* caption;
    QAction* entry;
    QWidget* window;
    QPushButton* ok;
  };
  const Case cases[] = {
      {"General", main.mgeneral, &form8(), form8().Command1},
      {"Regimes", main.mregimes, &form11(), form11().Command5},
      {"Types", main.mtypes, &form12(), form12().Command6},
  };
  ASSERT_LT(form8().y(), below) << "the table centres the General window over the menu titles";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const QPoint placed = c.window->pos();
    c.entry->trigger();
    ASSERT_TRUE(c.window->isVisible());
    EXPECT_GE(c.window->y(), below);
    EXPECT_EQ(c.window->x(), placed.x());
    if (placed.y() >= below) EXPECT_EQ(c.window->pos(), placed);
    c.ok->click();
  }
  // A message box still centres itself over the frame.
  QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Please fill in a valid number."), QMessageBox::Ok,
                  &frame);
  box.show();
  EXPECT_LE((box.frameGeometry().center() - frame.frameGeometry().center()).manhattanLength(), 2);
  box.hide();
}

// Until the window manager has framed a window, a move places its inside and
// the caption it gets, as tall as the frame's, comes above: a window shown
// for the first time moves down by that caption, so it stands where the table
// or the menu bar puts its outer corner, as it does when shown again, framed.
// A window without a frame stands for one not framed yet.
TEST(FrameWindow, AWindowNotFramedYetStandsWhereItWillStandFramed) {
  MDIForm1 frame;
  startUp(frame);
  const int below = menuBarBottom(frame);
  const QPoint caption = frame.geometry().topLeft() - frame.pos();
  ASSERT_GT(caption.y(), 0);
  struct Case {
    int top;       // where the table puts its outer corner
    int outerTop;  // where its outer corner comes to stand
  };
  for (const Case c : {Case{below + 5, below + 5}, Case{below - 10, below}}) {
    SCOPED_TRACE(c.top - below);
    QWidget window(&frame, Qt::Dialog | Qt::FramelessWindowHint);
    window.resize(300, 200);
    window.move(40, c.top);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(40, c.outerTop) + caption);
  }
}

// A window is moved below the menu bar, and by the caption it is about to
// get, as it is first shown; shown again, it stands where it stood, also
// when no window manager frames it (offscreen, no window ever is).
TEST(FrameWindow, AWindowShownAgainStandsWhereItStoodTheFirstTime) {
  MDIForm1 frame;
  startUp(frame);
  for (QWidget* window : frame.gameWindows()) {
    SCOPED_TRACE(window->metaObject()->className());
    window->show();
    const QPoint first = window->pos();
    window->hide();
    for (int again = 1; again <= 3; ++again) {
      window->show();
      EXPECT_EQ(window->pos(), first) << "shown again " << again << " times";
      window->hide();
    }
  }
}

TEST(FrameWindow, LeavesNoDanglingFrontend) {
  {
    MDIForm1 frame;
  }
  EXPECT_FALSE(frontend().askYesNo("Still there?"));
}

TEST(FrameWindow, StartsInThePlayersViewOfTheEditingState) {
  MDIForm1 frame;
  startUp(frame);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_FALSE(frame.splash()->isVisible());
  EXPECT_EQ(game.EditMode, 1);
  EXPECT_TRUE(game.HideEditing);
  ASSERT_NE(frame.mainWindow(), nullptr);
  EXPECT_FALSE(frame.mainWindow()->mediting->menuAction()->isVisible());
}

struct SplashCase {
  int32_t soundOff;
  size_t sounds;
};

TEST(Splash, PlaysTheIntroUnlessSoundIsOffAndWaitsForAllright) {
  for (const SplashCase c : {SplashCase{0, 1}, SplashCase{1, 0}}) {
    ScriptedFrontend fake;
    setFrontend(&fake);
    game.SoundOff = c.soundOff;
    game.SoundFile[2] = "intro.wav";
    Form10 splash;
    bool pressed = false;
    onceShown<Form10>([&pressed](Form10* shown) {
      pressed = true;
      shown->Command1->click();
    });
    splash.doform10();
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(splash.isVisible());
    ASSERT_EQ(fake.sounds().size(), c.sounds);
    if (c.sounds > 0) EXPECT_EQ(fake.sounds()[0], std::filesystem::path("intro.wav"));
    setFrontend(nullptr);
  }
  game.SoundOff = 0;
}
