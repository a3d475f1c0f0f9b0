#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// The name of the timers that look for a window; one still looking when its
// test ends waited for a window that never came, and must not act on a
// window of the next test.
inline constexpr char kLookingForAWindow[] = "looking for a window";

// Acts on the first visible top-level window of type T as soon as it shows
// up: the way a test answers a window that a call below opens and waits for.
template <class T>
void onceShown(std::function<void(T*)> act, int timeoutMs = 5000) {
  auto* timer = new QTimer(qApp);
  timer->setObjectName(kLookingForAWindow);
  auto elapsed = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, elapsed, timeoutMs] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(window);
        return;
      }
    }
    if ((*elapsed += 10) > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "window never shown";
    }
  });
  timer->start(10);
}
