#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QWidget>
#include <string>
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

// A name as long as a file holds (255 characters), of many short words, so
// that a text that wraps by words grows by as many lines as it can.
inline std::string longNameOfWords(std::size_t length = 255) {
  static const char* const words[] = {"Grand", "Duchy", "of", "the", "Northern", "Marches", "and", "Isles"};
  std::string name;
  for (std::size_t i = 0; name.size() < length; ++i) {
    if (!name.empty()) name += ' ';
    name += words[i % std::size(words)];
  }
  name.resize(length);
  if (name.back() == ' ') name.back() = 'x';
  return name;
}

// A window fits a screen of 1024 x 768 pixels, and every control it shows lies
// inside it: none pushed off its right or bottom edge by a long text, and no
// two that its layout places lie over each other. Looked at once the window
// has laid out what it was last given to show.
inline void expectFitsTheScreen(const QWidget& window) {
  QApplication::processEvents();
  EXPECT_LE(window.frameGeometry().width(), 1024) << window.windowTitle().toStdString();
  EXPECT_LE(window.frameGeometry().height(), 768) << window.windowTitle().toStdString();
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
