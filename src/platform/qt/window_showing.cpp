#include "platform/qt/window_showing.h"

#include <QWidget>

#include <utility>

namespace {

std::function<void(QWidget&)>& placer() {
  static std::function<void(QWidget&)> set;
  return set;
}

}  // namespace

void windowMade(QWidget& window) {
  if (placer()) placer()(window);
}

void setWindowPlacer(std::function<void(QWidget&)> placer_) { placer() = std::move(placer_); }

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
