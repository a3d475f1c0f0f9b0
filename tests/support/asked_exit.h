#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

// Whether an exit still stands asked: an event loop begun now ends before it
// begins, with -1.
inline bool loopsEndAtOnce() {
  QEventLoop probe;
  QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
  return probe.exec() == -1;
}

// QCoreApplication::exit asked outside the application's own event loop
// stays asked: every event loop begun afterwards ends at once. Running the
// application's loop for a moment clears it for the next test.
inline void forgetAskedExit() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}
