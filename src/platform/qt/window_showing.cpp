#include "platform/qt/window_showing.h"

#include <QWidget>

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
