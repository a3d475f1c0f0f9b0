#pragma once

#include <QListWidget>
#include <QStringList>

// The texts of a list's rows, top to bottom, as the player reads them.
inline QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}
