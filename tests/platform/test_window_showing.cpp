// The windows shown over a main window: the topmost of them keeps the
// keyboard while the main window or a window below it is activated, and a
// window left gives the keyboard to the one it returns to.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/qt/window_showing.h"

namespace {

bool activeComesTo(const QWidget& window) {
  return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 2000);
}

// Activates `clicked` as a click on it would, and tells whether the keyboard
// then comes back to `top`: looked at only once `clicked` has had it.
bool keyboardComesBack(QWidget& clicked, const QWidget& top) {
  QSignalSpy focus(qGuiApp, &QGuiApplication::focusWindowChanged);
  clicked.activateWindow();
  const bool hadIt = QTest::qWaitFor(
      [&] {
        return std::any_of(focus.begin(), focus.end(), [&clicked](const QList<QVariant>& changed) {
          return changed.at(0).value<QWindow*>() == clicked.windowHandle();
        });
      },
      2000);
  return hadIt && activeComesTo(top);
}

class WindowShowingTest : public ::testing::Test {
protected:
  void SetUp() override {
    main.show();
    main.activateWindow();
    ASSERT_TRUE(activeComesTo(main));
  }

  QWidget main;
  // Made as the game makes its windows: owned, as dialogs.
  QWidget production{&main, Qt::Dialog};
  QWidget info{&production, Qt::Dialog};
};

TEST_F(WindowShowingTest, TheTopmostWindowTakesTheKeyboardBackFromTheWindowsBelow) {
  showOverMainWindow(production, &main);
  ASSERT_TRUE(activeComesTo(production));
  showOverMainWindow(info, &production);
  ASSERT_TRUE(activeComesTo(info));
  EXPECT_FALSE(main.isEnabled());
  EXPECT_FALSE(production.isEnabled());
  for (QWidget* below : {&main, &production})
    EXPECT_TRUE(keyboardComesBack(*below, info)) << (below == &main ? "main window" : "Production");

  leaveToMainWindow(info, &production);
  EXPECT_TRUE(production.isEnabled());
  EXPECT_TRUE(activeComesTo(production));
  EXPECT_TRUE(keyboardComesBack(main, production));

  leaveToMainWindow(production, &main);
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(activeComesTo(main));
}

// Start-up's splash greys nothing, yet a click on the frame it stands over
// must not take its keyboard.
TEST_F(WindowShowingTest, AWindowOverNothingGreyedTakesTheKeyboardBackFromItsOwner) {
  QWidget splash{&main, Qt::Dialog};
  showOverMainWindow(splash, nullptr);
  ASSERT_TRUE(activeComesTo(splash));
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(keyboardComesBack(main, splash));
  leaveToMainWindow(splash, nullptr);
  main.activateWindow();
  EXPECT_TRUE(activeComesTo(main));
}

// The main window is given back without being shown again when the caller
// asks so; it still gets the keyboard when it stands on the screen.
TEST_F(WindowShowingTest, LeavingWithoutShowingTheMainWindowLeavesAHiddenOneHidden) {
  showOverMainWindow(production, &main);
  main.hide();
  leaveToMainWindow(production, &main, false);
  EXPECT_TRUE(main.isEnabled());
  EXPECT_FALSE(main.isVisible());
  showOverMainWindow(production, &main);
  leaveToMainWindow(production, &main);
  EXPECT_TRUE(main.isVisible());
}

}  // namespace
