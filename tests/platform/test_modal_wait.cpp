#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "platform/qt/modal_wait.h"
#include "support/asked_exit.h"
#include "support/patience.h"

namespace {

enum class End { Answer, Close, ExitWhileWaiting, ExitBefore };

struct WaitCase {
  const char* name;
  End end;
  bool answered;
};

TEST(ModalWait, EndsOnTheAnswerTheWindowsCloseAndTheApplicationsExit) {
  const WaitCase cases[] = {
      {"the answer", End::Answer, true},
      {"the window's close", End::Close, false},
      {"an exit while waiting", End::ExitWhileWaiting, false},
      {"an exit asked before the wait", End::ExitBefore, false},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.show();
    bool answer = false;
    if (c.end == End::ExitBefore) QCoreApplication::exit(0);
    bool rescued = false;
    QTimer::singleShot(20, &window, [&] {
      if (c.end == End::Answer) answer = true;
      if (c.end == End::Close) window.close();
      if (c.end == End::ExitWhileWaiting) QCoreApplication::exit(0);
      // A wait that misses its end is answered a while after it, so the
      // test fails instead of hanging.
      QTimer::singleShot(kPatienceMs, &window, [&] {
        rescued = true;
        answer = true;
      });
    });
    EXPECT_EQ(waitForAnswer(window, [&] { return answer; }), c.answered);
    EXPECT_FALSE(rescued);
    forgetAskedExit();
  }
}

// The answer is looked at once the events that came are handled, also when it
// comes with no further event behind it.
TEST(ModalWait, AnAnswerAlreadyGivenOrGivenByTheLastEventEndsTheWait) {
  QWidget window;
  window.show();
  EXPECT_TRUE(waitForAnswer(window, [] { return true; }));
  bool answer = false;
  bool rescued = false;
  QTimer::singleShot(0, &window, [&] {
    answer = true;
    QTimer::singleShot(kPatienceMs, &window, [&] { rescued = answer = true; });
  });
  EXPECT_TRUE(waitForAnswer(window, [&] { return answer; }));
  EXPECT_FALSE(rescued);
}

// Nothing could answer a window that is not on the screen.
TEST(ModalWait, AHiddenWindowIsNotWaitedFor) {
  QWidget window;
  EXPECT_FALSE(waitForAnswer(window, [] { return false; }));
}

}  // namespace
