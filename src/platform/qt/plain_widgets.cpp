/*
 * Builders for labels that show their text as plain characters, a bold heading made from one, and
 * a check box set while its signals are blocked.
 */
#include "platform/qt/plain_widgets.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QSignalBlocker>

QLabel* plainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* heading(const QString& text, QWidget* parent) {
  QLabel* label = plainLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

void setBox(QCheckBox* box, bool checked) {
  const QSignalBlocker quiet(box);
  box->setChecked(checked);
}
