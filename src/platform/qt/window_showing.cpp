#include "platform/qt/window_showing.h"

#include <QWidget>

#include <utility>

namespace {

std::function<void(QWidget&)>& currentPlacer() {
  static std::function<void(QWidget&)> placer;
  return placer;
}

}  // namespace

void windowMade(QWidget& window) {
  if (currentPlacer()) currentPlacer()(window);
}

void setWindowPlacer(std::function<void(QWidget&)> placer) { currentPlacer() = std::move(placer); }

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
  }
}
