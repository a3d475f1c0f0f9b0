/*
 * Checks the main frame window once it is loaded: its caption, its 1024 x 768 size, and a title
 * bar without a close button. It checks that the window's own Qt frontend becomes the program's
 * frontend, that a close from outside is refused while the Quit action ends the event loop, and
 * that a destroyed frame leaves a frontend that still answers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include "main_window/frame_window.h"
#include "platform/frontend.h"

TEST(FrameWindow, CaptionSizeAndNoCloseButton) {
  MDIForm1 frame;
  frame.MDIForm_Load();
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("Varnholt"));
  EXPECT_EQ(frame.size(), QSize(1024, 768));
  EXPECT_FALSE(frame.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(frame.windowFlags().testFlag(Qt::WindowTitleHint));
  EXPECT_EQ(&frontend(), static_cast<Frontend*>(&frame.qtFrontend()));
}

TEST(FrameWindow, RefusesToCloseFromOutside) {
  MDIForm1 frame;
  frame.MDIForm_Load();
  EXPECT_FALSE(frame.close());
  EXPECT_TRUE(frame.isVisible());
}

TEST(FrameWindow, QuitEndsTheEventLoop) {
  MDIForm1 frame;
  frame.MDIForm_Load();
  QTimer::singleShot(0, &frame, [&frame] { frame.quitAction()->trigger(); });
  // Should Quit not end the loop, this ends it with another code.
  QTimer::singleShot(5000, &frame, [] { QCoreApplication::exit(99); });
  // Quit is triggered from inside the running loop, so exec returns 0 only if the action itself
  // asked the application to end.
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(FrameWindow, LeavesNoDanglingFrontend) {
  {
    MDIForm1 frame;
  }
  // The frame is gone by now, so this call reaches whatever frontend is left behind; it must
  // return, and answer no, without touching the destroyed window.
  EXPECT_FALSE(frontend().askYesNo("Still there?"));
}
