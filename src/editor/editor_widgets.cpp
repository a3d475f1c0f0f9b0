/*
 * Builds the editor's widgets at fixed places under a parent, which owns them as Qt children.
 * Refreshes line edits, lists and picture labels from game text with their signals blocked, so a
 * refresh never reaches handlers wired to the author's edits. Text or rows that come out unchanged
 * are left alone, which keeps the cursor and the clicked row.
 */
#include "editor/editor_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/qt/blit.h"
#include "platform/qt/cut_to_place.h"
#include "platform/qt/game_text.h"

QLabel* editorLabel(const QString& text, QWidget* parent, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  return label;
}

NameLabel* editorValue(QWidget* parent, const QRect& place) {
  auto* label = new NameLabel(QString(), parent);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setGeometry(place);
  return label;
}

QLineEdit* editorBox(QWidget* parent, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(place);
  return box;
}

QPushButton* editorButton(const QString& caption, QWidget* parent, const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(place);
  return button;
}

QListWidget* editorList(QWidget* parent, const QRect& place) {
  auto* list = new QListWidget(parent);
  list->setGeometry(place);
  return list;
}

void showText(QLineEdit* box, const std::string& text) {
  const QString shown = fromGameText(text);
  // Returning before setText matters: setText would put the cursor at the end even when the text
  // is the same.
  if (box->text() == shown) return;
  const QSignalBlocker quiet(box);
  box->setText(shown);
}

QString multiLineText(const std::string& bytes) {
  QString text = fromGameText(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

void showRows(QListWidget* list, const std::vector<std::string>& rows, int row) {
  const QSignalBlocker quiet(list);
  // Counts are compared first, so 3 items against 4 rows skips the loop and rebuilds; equal counts
  // are then compared row by row through fromGameText.
  bool same = list->count() == static_cast<int>(rows.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == fromGameText(rows[i]);
  if (!same) {
    list->clear();
    for (const std::string& text : rows) list->addItem(fromGameText(text));
  }
  if (row == kKeepRow) return;
  // A row outside the list, such as 5 in a 3-row list, leaves no row current (-1) rather than
  // being clamped.
  list->setCurrentRow(row >= 0 && row < list->count() ? row : -1);
}

void showPicture(QLabel* box, const QImage* picture, QRgb key) {
  // A fresh image the size of the box, filled with its window colour, so no pixels of the previous
  // picture remain where the new one is smaller or absent.
  QImage image(box->size(), QImage::Format_RGB32);
  image.fill(box->palette().color(QPalette::Window));
  if (picture && !picture->isNull()) transBlt(image, 0, 0, *picture, key);
  box->setPixmap(QPixmap::fromImage(image));
}
