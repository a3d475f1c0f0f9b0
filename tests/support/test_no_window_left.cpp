// The check after each test notices an exit asked outside the event loop,
// which would end every wait of the tests after it at once, before it runs
// the loop that clears it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "support/asked_exit.h"
#include "support/no_window_left.h"

TEST(AfterEachTest, AnExitAskedOutsideTheApplicationsLoopIsNoticed) {
  EXPECT_FALSE(exitLeftAsked());

  // Asked with no loop running, as a start-up fault once did.
  QCoreApplication::exit(0);
  EXPECT_TRUE(exitLeftAsked());
  EXPECT_TRUE(exitLeftAsked()) << "looking cleared it";
  forgetAskedExit();
  EXPECT_FALSE(exitLeftAsked());

  // Asked while a window waited in a loop of its own.
  QEventLoop wait;
  QTimer::singleShot(0, &wait, [] { QCoreApplication::exit(0); });
  wait.exec();
  EXPECT_TRUE(exitLeftAsked());
  forgetAskedExit();

  // Asked inside the application's loop, which clears it as it ends.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  EXPECT_FALSE(exitLeftAsked());
}

// Qt posts a quit of its own as the last window closes inside the
// application's loop; delivered after that loop ended, it leaves the exit
// asked, but not by the test.
TEST(AfterEachTest, QtsOwnQuitAsTheLastWindowClosesIsNotTheTests) {
  QWidget last;
  last.show();
  QTimer::singleShot(0, &last, [&last] {
    last.close();
    QCoreApplication::exit(0);
  });
  QCoreApplication::exec();
  QCoreApplication::processEvents();
  ASSERT_TRUE(loopsEndAtOnce()) << "Qt's quit never came";
  EXPECT_FALSE(exitLeftAsked());
  forgetAskedExit();
}
