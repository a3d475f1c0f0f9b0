#pragma once
// How long a test waits for what the program must do (a window shown, the
// keyboard come, an answer taken) before it counts it lost: a bound against
// a hang, long enough for a machine busy with other work. Whether the
// program is quick is for bench/ to tell, never for a test.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <string>
#include <utility>

inline constexpr int kPatienceMs = 15000;

// The code a program ends with when a test had to end its waits for it.
inline constexpr int kRescuedExitCode = 99;

// Whether `holds` comes true within the patience, events running meanwhile.
template <class Condition>
bool comesTrue(Condition holds) {
  return QTest::qWaitFor(holds, kPatienceMs);
}

// Presses the button as the player would, if it takes a press now: on the
// screen and not greyed. A click on a greyed button does nothing (the battle
// window's OK stays greyed until its report is written), so an answer counts
// only once this says it took.
inline bool pressIfItTakes(QAbstractButton& button) {
  if (!button.isVisible() || !button.isEnabled()) return false;
  button.click();
  return true;
}

// Fails the test, saying what never came, and ends every wait, as the
// program's end does (also the waits begun afterwards, until the test is
// over), so that the test goes on to its end instead of hanging.
inline void endTheWaits(const std::string& why) {
  ADD_FAILURE() << why;
  QCoreApplication::exit(kRescuedExitCode);
}

// Made before a call that waits for what the test does meanwhile, kept until
// it returns: should the call still wait after the patience (or twice that,
// behind a rescue of the test's own that answers the window), the waits are
// ended and the test fails.
class WaitRescue {
public:
  explicit WaitRescue(std::string why, int afterMs = kPatienceMs) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this, why = std::move(why)] {
      rescued_ = true;
      endTheWaits(why);
    });
    timer_.start(afterMs);
  }

  bool rescued() const { return rescued_; }

private:
  QTimer timer_;
  bool rescued_ = false;
};
