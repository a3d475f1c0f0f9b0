#pragma once

#include <QCoreApplication>
#include <QTimer>

// QCoreApplication::exit asked outside the application's own event loop
// stays asked: every event loop begun afterwards ends at once. Running the
// application's loop for a moment clears it for the next test.
inline void forgetAskedExit() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}
