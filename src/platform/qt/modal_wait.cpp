#include "platform/qt/modal_wait.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QWidget>

bool waitForAnswer(const QWidget& window, const std::function<bool()>& answered) {
  const auto over = [&] { return answered() || !window.isVisible(); };
  if (over()) return answered();
  // A click or a key answers through the rules, which know no event loop:
  // the answer is looked for each time the program is about to sleep.
  // QCoreApplication::exit ends every running event loop, and one begun after
  // it at once, so a quit never waits for the player.
  QEventLoop wait;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &wait, [&] {
    if (over()) wait.quit();
  });
  wait.exec();
  return answered();
}
