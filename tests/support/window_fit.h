#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QWidget>
#include <vector>

// Whether the layout, or one nested in it, places the control.
inline bool laysOut(const QLayout* layout, const QWidget* control) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == control) return true;
    if (item->layout() && laysOut(item->layout(), control)) return true;
  }
  return false;
}

// A window fits a screen 1024 pixels wide, and every control it shows lies
// inside it: none pushed off its right or bottom edge by a long text, and no
// two that its layout places lie over each other. Looked at once the window
// has laid out what it was last given to show.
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
  if (!window.layout()) return;
  std::vector<const QWidget*> placed;
  for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control->isVisibleTo(&window) && laysOut(window.layout(), control)) placed.push_back(control);
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
          << window.windowTitle().toStdString() << ": " << placed[i]->metaObject()->className() << " over "
          << placed[j]->metaObject()->className();
}
