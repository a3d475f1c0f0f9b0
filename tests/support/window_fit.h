#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

// A window fits a screen 1024 pixels wide, and every control it shows lies
// inside it: none pushed off its right or bottom edge by a long text. Looked
// at once the window has laid out what it was last given to show.
inline void expectFitsTheScreen(const QWidget& window) {
  QApplication::processEvents();
  EXPECT_LE(window.frameGeometry().width(), 1024) << window.windowTitle().toStdString();
  const QRect inside(QPoint(0, 0), window.size());
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisibleTo(&window)) continue;
    const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
    EXPECT_TRUE(inside.contains(place)) << window.windowTitle().toStdString() << ": "
                                        << control->metaObject()->className() << " "
                                        << control->objectName().toStdString() << " at " << place.x() << ","
                                        << place.y() << " " << place.width() << "x" << place.height();
  }
}
