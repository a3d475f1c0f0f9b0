#pragma once
// Drives a waiting window from inside its own wait: polls for the first
// visible top-level window of type T and acts on it once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

template <class T>
void onceShown(std::function<void(T*)> act, int timeoutMs = 5000) {
  auto* timer = new QTimer;
  auto elapsed = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, elapsed, timeoutMs] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(t);
        return;
      }
    if ((*elapsed += 10) > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "window never shown";
    }
  });
  timer->start(10);
}
