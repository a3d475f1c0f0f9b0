// What a window manager reads of the game's windows: the owner each one names
// in WM_TRANSIENT_FOR on the X server. A window manager keeps a window above
// that owner and with it; a window naming none may drop behind the frame.
// These tests need an X server and the xcb platform; ctest runs them under
// Xvfb.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_dialog.h"
#include "main_window/frame_window.h"
#include "main_window/splash_window.h"
#include "platform/frontend.h"
#include "platform/program_folder.h"
#include "state/game_state.h"
#include "support/once_shown.h"
#include "support/unit_fixtures.h"

namespace {

xcb_connection_t* xServer() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t xWindow(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

// The window that the window's WM_TRANSIENT_FOR names, as the server holds
// it; 0 when it names none.
xcb_window_t ownerOnTheServer(QWidget& window) {
  xcb_connection_t* x = xServer();
  const xcb_get_property_cookie_t asked =
      xcb_get_property(x, 0, xWindow(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
  const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(xcb_get_property_reply(x, asked, nullptr),
                                                                          std::free);
  if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t)) return 0;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

class WindowOwnersOnX : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(xServer(), nullptr) << "run on an X server with QT_QPA_PLATFORM=xcb";
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    // Start-up waits for the splash: "Allright" is pressed for the player,
    // once the owner the splash names has been read.
    onceShown<Form10>([this](Form10* splash) {
      splashOwner = ownerOnTheServer(*splash);
      splash->Command1->click();
    });
    frame.MDIForm_Load();
    ASSERT_TRUE(QTest::qWaitFor([this] { return made.count() > 0; }));
  }

  MDIForm1 frame;
  QSignalSpy made{&frame, &MDIForm1::gameWindowsMade};
  xcb_window_t splashOwner = 0;
};

TEST_F(WindowOwnersOnX, EveryWindowOfTheFramesTableNamesTheFrame) {
  const xcb_window_t owner = xWindow(frame);
  EXPECT_EQ(splashOwner, owner) << "the splash, as start-up shows it";
  for (QWidget* window : frame.gameWindows()) {
    SCOPED_TRACE(window->metaObject()->className());
    window->show();
    EXPECT_EQ(ownerOnTheServer(*window), owner);
    window->hide();
  }
}

// Info opened from Urban Production belongs to Production, which has the
// focus again when Info is left; opened from the map, it belongs to the frame.
TEST_F(WindowOwnersOnX, InfoBelongsToTheWindowItIsOpenedFrom) {
  resetUnitTestGame(10, 10);
  addTestRegime(1);
  game.CurrentRegime = 1;
  ownTestHex(5, 5, kUrban, 1);
  game.HexPeople[5][5] = 1;
  game.HexPopulation[5][5] = 100;
  game.SelX = 5;
  game.SelY = 5;
  const int32_t rifles = addTestType({.theater = 0, .typeClass = 1, .weight = 0, .movementCap = 0, .cost = 40});
  game.TypeName[rifles] = "Rifles";
  game.TypePeopleLiving[rifles][1] = 1;
  game.TypePeopleOwning[rifles][1] = 1;

  frontend().showUrbanProduction();
  Form4& production = form4();
  ASSERT_TRUE(production.isVisible());
  ASSERT_GT(production.List1->count(), 0);
  production.List1->setCurrentRow(0);
  production.Command4->click();
  Form14& info = form14();
  ASSERT_TRUE(info.isVisible());
  EXPECT_EQ(ownerOnTheServer(info), xWindow(production));
  info.Command1->click();
  EXPECT_TRUE(QTest::qWaitFor([&production] { return QApplication::activeWindow() == &production; }));
  production.Command3->click();

  frontend().showUnitTypeInfo(rifles);
  ASSERT_TRUE(info.isVisible());
  EXPECT_EQ(ownerOnTheServer(info), xWindow(frame));
  info.Command1->click();
}

}  // namespace
