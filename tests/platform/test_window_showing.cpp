// The windows shown over a main window: the topmost of them keeps the
// keyboard while the main window or a window below it is activated, and a
// window left gives the keyboard to the one it returns to.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/qt/window_showing.h"
#include "support/patience.h"

namespace {

bool activeComesTo(const QWidget& window) {
  return comesTrue([&window] { return QApplication::activeWindow() == &window; });
}

// Activates `clicked` as a click on it would, and tells whether the keyboard
// then comes back to `top`: looked at only once `clicked` has had it.
bool keyboardComesBack(QWidget& clicked, const QWidget& top) {
  QSignalSpy focus(qGuiApp, &QGuiApplication::focusWindowChanged);
  clicked.activateWindow();
  const bool hadIt = comesTrue([&] {
    return std::any_of(focus.begin(), focus.end(), [&clicked](const QList<QVariant>& changed) {
      return changed.at(0).value<QWindow*>() == clicked.windowHandle();
    });
  });
  return hadIt && activeComesTo(top);
}

class WindowShowingTest : public ::testing::Test {
protected:
  void SetUp() override {
    main.show();
    main.activateWindow();
    ASSERT_TRUE(activeComesTo(main));
  }

  // A control of the main window that has the keyboard, and is not the
  // first control there, which would get it anyway.
  QLineEdit* aFieldWithTheKeyboard() {
    (new QLineEdit(&main))->show();
    auto* field = new QLineEdit(&main);
    field->show();
    field->setFocus();
    return field;
  }

  QWidget main;
  // Made as the game makes its windows: owned, as dialogs.
  QWidget production{&main, Qt::Dialog};
  QWidget info{&production, Qt::Dialog};
};

TEST_F(WindowShowingTest, TheTopmostWindowTakesTheKeyboardBackFromTheWindowsBelow) {
  showOver(production, &main);
  ASSERT_TRUE(activeComesTo(production));
  showOver(info, &production);
  ASSERT_TRUE(activeComesTo(info));
  EXPECT_FALSE(main.isEnabled());
  EXPECT_FALSE(production.isEnabled());
  for (QWidget* below : {&main, &production})
    EXPECT_TRUE(keyboardComesBack(*below, info)) << (below == &main ? "main window" : "Production");

  leave(info);
  EXPECT_TRUE(production.isEnabled());
  EXPECT_TRUE(activeComesTo(production));
  EXPECT_TRUE(keyboardComesBack(main, production));

  leave(production);
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(activeComesTo(main));
}

// A window opens with the keyboard on the control it chose, the one the
// player answers it with (a question's No), though greying the window it
// belongs to takes the keyboard from every control inside.
TEST_F(WindowShowingTest, AWindowOpensWithTheKeyboardOnTheControlItChose) {
  new QPushButton(QStringLiteral("Yes"), &production);
  auto* no = new QPushButton(QStringLiteral("No"), &production);
  no->setFocus();
  showOver(production, &main);
  ASSERT_TRUE(activeComesTo(production));
  EXPECT_EQ(QApplication::focusWidget(), no);
  leave(production);
}

// Start-up's splash greys nothing, yet a click on the frame it stands over
// must not take its keyboard.
TEST_F(WindowShowingTest, AWindowOverNothingGreyedTakesTheKeyboardBackFromItsOwner) {
  QWidget splash{&main, Qt::Dialog};
  showOver(splash, nullptr);
  ASSERT_TRUE(activeComesTo(splash));
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(keyboardComesBack(main, splash));
  leave(splash);
  main.activateWindow();
  EXPECT_TRUE(activeComesTo(main));
}

// The main window is given back without being shown again when the caller
// asks so; it still gets the keyboard when it stands on the screen.
TEST_F(WindowShowingTest, LeavingWithoutShowingTheMainWindowLeavesAHiddenOneHidden) {
  showOver(production, &main);
  main.hide();
  leave(production, GreyedAfter::AsItWas);
  EXPECT_TRUE(main.isEnabled());
  EXPECT_FALSE(main.isVisible());
  showOver(production, &main);
  leave(production);
  EXPECT_TRUE(main.isVisible());
}

// Two windows that grey the same window: it stays greyed until both are
// left, whichever goes first, and then the player goes on in the control
// they left there.
TEST_F(WindowShowingTest, AWindowGreyedTwiceIsGivenBackWhenBothAreLeft) {
  QLineEdit* field = aFieldWithTheKeyboard();
  ASSERT_TRUE(comesTrue([field] { return field->hasFocus(); }));
  QWidget research{&main, Qt::Dialog};
  for (const bool topFirst : {true, false}) {
    SCOPED_TRACE(topFirst ? "the top one left first" : "the lower one left first");
    showOver(production, &main);
    showOver(research, &main);
    ASSERT_TRUE(activeComesTo(research));
    leave(topFirst ? research : production);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(activeComesTo(topFirst ? production : research));
    leave(topFirst ? production : research);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(activeComesTo(main));
    EXPECT_TRUE(comesTrue([field] { return field->hasFocus(); }));
  }
}

// A window that hides itself (its own close) still waits until it is left,
// whatever the keyboard did meanwhile, and its leave gives the control back.
TEST_F(WindowShowingTest, AWindowThatClosedItselfGivesTheControlBackWhenLeft) {
  QLineEdit* field = aFieldWithTheKeyboard();
  ASSERT_TRUE(comesTrue([field] { return field->hasFocus(); }));
  showOver(production, &main);
  ASSERT_TRUE(activeComesTo(production));
  production.hide();
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(activeComesTo(elsewhere));
  QCoreApplication::processEvents();
  leave(production);
  EXPECT_TRUE(main.isEnabled());
  main.activateWindow();
  ASSERT_TRUE(activeComesTo(main));
  EXPECT_TRUE(comesTrue([field] { return field->hasFocus(); }));
}

// A waiting window that dies (its owner took it along) greys nothing more.
TEST_F(WindowShowingTest, AWaitingWindowDestroyedGivesItsGreyedWindowBack) {
  auto* dying = new QWidget(&main, Qt::Dialog);
  showOver(*dying, &main);
  ASSERT_FALSE(main.isEnabled());
  delete dying;
  EXPECT_TRUE(comesTrue([this] { return main.isEnabled(); }));
}

// A waiting window that dies gives back what a leave gives: the greyed
// window enabled, active, with the keyboard on the control the player left.
TEST_F(WindowShowingTest, ADestroyedWaitingWindowGivesBackWhatALeaveGives) {
  QLineEdit* field = aFieldWithTheKeyboard();
  ASSERT_TRUE(comesTrue([field] { return field->hasFocus(); }));
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "left");
    auto* waiting = new QWidget(&main, Qt::Dialog);
    showOver(*waiting, &main);
    ASSERT_TRUE(activeComesTo(*waiting));
    ASSERT_FALSE(field->hasFocus());
    if (destroyed) {
      delete waiting;
    } else {
      leave(*waiting);
      delete waiting;
    }
    EXPECT_TRUE(comesTrue([this] { return main.isEnabled(); }));
    EXPECT_TRUE(activeComesTo(main));
    EXPECT_TRUE(comesTrue([field] { return field->hasFocus(); }));
  }
}

// Two windows waiting over one: the lower one is greyed too while the upper
// one waits, so that no click there answers it behind the player's keys, and
// it has its control back once the upper one is left.
TEST_F(WindowShowingTest, AWindowWaitingBelowAnotherOverTheSameWindowIsGreyed) {
  auto* list = new QLineEdit(&production);
  new QLineEdit(&production);
  list->setFocus();
  QWidget research{&main, Qt::Dialog};
  showOver(production, &main);
  ASSERT_TRUE(activeComesTo(production));
  ASSERT_TRUE(comesTrue([list] { return list->hasFocus(); }));
  showOver(research, &main);
  ASSERT_TRUE(activeComesTo(research));
  EXPECT_FALSE(production.isEnabled());
  EXPECT_TRUE(research.isEnabled());
  leave(research);
  EXPECT_TRUE(production.isEnabled());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_TRUE(activeComesTo(production));
  EXPECT_TRUE(comesTrue([list] { return list->hasFocus(); }));
  leave(production);
  EXPECT_TRUE(main.isEnabled());
}

// A lower waiting window shown again comes to the top: the one that stood
// over it is greyed in its place, and each is given back as the one above it
// is left, whichever order they are left in.
TEST_F(WindowShowingTest, AWaitingWindowShownAgainGreysTheOneThatStoodOverIt) {
  QWidget research{&main, Qt::Dialog};
  for (const bool topFirst : {true, false}) {
    SCOPED_TRACE(topFirst ? "the top left first" : "the lower left first");
    showOver(production, &main);
    showOver(research, &main);
    ASSERT_FALSE(production.isEnabled());
    showOver(production, &main);
    EXPECT_TRUE(production.isEnabled());
    EXPECT_FALSE(research.isEnabled());
    EXPECT_TRUE(activeComesTo(production));
    leave(topFirst ? production : research);
    EXPECT_TRUE((topFirst ? research : production).isEnabled());
    EXPECT_FALSE(main.isEnabled());
    leave(topFirst ? research : production);
    EXPECT_TRUE(main.isEnabled());
  }
}

// A window shown over another while it still waits gives the first one back.
TEST_F(WindowShowingTest, AWindowShownOverAnotherGivesTheFirstBack) {
  QWidget first;
  first.show();
  showOver(production, &first);
  ASSERT_FALSE(first.isEnabled());
  showOver(production, &main);
  EXPECT_TRUE(first.isEnabled());
  EXPECT_FALSE(main.isEnabled());
  leave(production);
  EXPECT_TRUE(main.isEnabled());
}

// A window that puts the keyboard on one of its controls as it shows (a file
// dialog on its name field) finds it there once shown over its own parent,
// which it greys.
TEST_F(WindowShowingTest, AWindowShownOverItsParentKeepsTheFocusItSetsAsItShows) {
  QFileDialog files(&main);
  files.setOption(QFileDialog::DontUseNativeDialog);
  showOver(files, &main);
  EXPECT_FALSE(main.isEnabled());
  ASSERT_NE(files.focusWidget(), nullptr);
  EXPECT_EQ(files.focusWidget()->objectName(), "fileNameEdit");
  leave(files);
  EXPECT_TRUE(main.isEnabled());
}

// However the greyed window came by the keyboard, a key that reaches it
// answers the topmost waiting window, on the control it opened with.
TEST_F(WindowShowingTest, AKeyThatReachesTheGreyedWindowAnswersTheTopmost) {
  auto* ok = new QPushButton("OK", &production);
  ok->setFocus();
  QSignalSpy pressed(ok, &QPushButton::clicked);
  showOver(production, &main);
  ASSERT_TRUE(activeComesTo(production));
  QTest::keyClick(main.windowHandle(), Qt::Key_Space);
  EXPECT_EQ(pressed.count(), 1);
  EXPECT_TRUE(activeComesTo(production));
  leave(production);
  // Nothing waits any more: the main window's keys are its own.
  QTest::keyClick(main.windowHandle(), Qt::Key_Space);
  EXPECT_EQ(pressed.count(), 1);
}

}  // namespace
