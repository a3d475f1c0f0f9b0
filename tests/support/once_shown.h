#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <string>
#include <type_traits>

#include "support/patience.h"

// The name of the timers that look for a window; one still looking when its
// test ends waited for a window that never came, and must not act on a
// window of the next test.
inline constexpr char kLookingForAWindow[] = "looking for a window";

// A window answered leaves the screen as its wait ends. One still there after
// the patience never took its answer (a test that failed before it pressed,
// a press the window did not take): the test fails and its waits are ended,
// instead of the call below waiting for ever. The patience runs from the
// answer, and again from its end once it is given.
class AnswerMustTake : public QObject {
public:
  explicit AnswerMustTake(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
    timer_.start(kPatienceMs, this);
  }

  void answerGiven() {
    if (timer_.isActive()) timer_.start(kPatienceMs, this);
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      timer_.stop();
      deleteLater();
    }
    return false;
  }

  void timerEvent(QTimerEvent*) override {
    timer_.stop();
    const auto* window = static_cast<const QWidget*>(parent());
    if (window->isVisible())
      endTheWaits(std::string(window->metaObject()->className()) + " was still waiting " +
                  std::to_string(kPatienceMs / 1000) + " s after it was answered");
    deleteLater();
  }

private:
  QBasicTimer timer_;
};

// Acts on the first visible top-level window of type T as soon as it shows
// up: the way a test answers a window that a call below opens and waits for.
// An act that returns whether its answer took (a press on a button that may
// still be greyed) is made again each time the window is looked at, until it
// took.
template <class T, class Act>
void onceShown(Act act, int timeoutMs = kPatienceMs) {
  using Answer = std::invoke_result_t<Act&, T*>;
  static_assert(std::is_void_v<Answer> || std::is_same_v<Answer, bool>);
  auto* timer = new QTimer(qApp);
  timer->setObjectName(kLookingForAWindow);
  QElapsedTimer looking;
  looking.start();
  QObject::connect(timer, &QTimer::timeout, [timer, act, looking, timeoutMs, answering = false]() mutable {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) {
        const QPointer<AnswerMustTake> mustTake = answering ? nullptr : new AnswerMustTake(*window);
        answering = true;
        if constexpr (std::is_same_v<Answer, bool>) {
          const bool took = act(window);
          if (mustTake) mustTake->answerGiven();
          if (!took) return;
          timer->stop();
          timer->deleteLater();
        } else {
          timer->stop();
          timer->deleteLater();
          act(window);
          if (mustTake) mustTake->answerGiven();
        }
        return;
      }
    }
    if (!answering && looking.elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "window never shown";
    }
  });
  timer->start(10);
}
