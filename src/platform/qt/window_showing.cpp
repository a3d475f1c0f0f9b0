#include "platform/qt/window_showing.h"

#include <utility>

namespace {

struct Owner {
  QPointer<QWidget> frame;
  std::function<void(QWidget&)> placer;
};

Owner& currentOwner() {
  static Owner owner;
  return owner;
}

}  // namespace

void setWindowOwner(QWidget* frame, std::function<void(QWidget&)> placer) {
  currentOwner() = Owner{frame, std::move(placer)};
}

QWidget* windowOwner() { return currentOwner().frame; }

void windowMade(QWidget& window) {
  if (currentOwner().placer) currentOwner().placer(window);
}

void giveOwner(QWidget& window, QWidget* owner) {
  if (owner && window.parentWidget() != owner) window.setParent(owner, window.windowFlags());
}

void showOverMainWindow(QWidget& window, QWidget* mainWindow) {
  if (mainWindow) mainWindow->setEnabled(false);
  window.show();
  window.setEnabled(true);
  window.raise();
  window.activateWindow();
}

void leaveToMainWindow(QWidget& window, QWidget* mainWindow) {
  window.hide();
  if (mainWindow) {
    mainWindow->setEnabled(true);
    mainWindow->show();
    mainWindow->activateWindow();
  }
}
