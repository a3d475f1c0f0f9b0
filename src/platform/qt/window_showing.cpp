#include "platform/qt/window_showing.h"

#include <QWidget>

void showOverMainWindow(QWidget& window, QWidget* mainWindow) {
  if (mainWindow) mainWindow->setEnabled(false);
  window.show();
  window.setEnabled(true);
  window.raise();
  window.activateWindow();
}
