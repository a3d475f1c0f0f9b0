#include "platform/qt/cut_to_place.h"

#include <QFontMetrics>
#include <QSizePolicy>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

void spanTheWindow(QWidget* control) {
  QSizePolicy policy = control->sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Ignored);
  control->setSizePolicy(policy);
}

}  // namespace

NameLabel::NameLabel(const QString& text, QWidget* parent) : CutToPlace<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
}

QString NameLabel::cut(const QString& whole) const {
  const int room = contentsRect().width() - 2 * margin();
  const QFontMetrics metrics = fontMetrics();
  if (!wordWrap()) return metrics.elidedText(whole, Qt::ElideRight, room);
  QStringList words = whole.split(u' ');
  for (QString& word : words)
    if (metrics.horizontalAdvance(word) > room) word = metrics.elidedText(word, Qt::ElideRight, room);
  return words.join(u' ');
}

void NameLabel::showCut(const QString& shown) {
  if (shown != text()) QLabel::setText(shown);
}

void cutToWidth(NameLabel* label, int width) { label->setFixedWidth(width); }

void cutToWindowWidth(NameLabel* label) { spanTheWindow(label); }

CaptionButton::CaptionButton(QWidget* parent) : CutToPlace<QPushButton>(parent) { spanTheWindow(this); }

int CaptionButton::captionRoom() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
}

int CaptionButton::wholeWidth() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QSize caption = fontMetrics().size(0, wholeText());
  const int asked = style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this).width();
  // The style's own sum, and no less than what the room it draws in leaves.
  return std::max(asked, caption.width() + width() - captionRoom());
}

QString CaptionButton::cut(const QString& whole) const {
  const int room = captionRoom();
  const QFontMetrics metrics = fontMetrics();
  QStringList lines = whole.split(u'\n');
  for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideMiddle, room);
  return lines.join(u'\n');
}

void CaptionButton::showCut(const QString& shown) {
  const QString caption = QString(shown).replace(u'&', QStringLiteral("&&"));
  if (caption != text()) setText(caption);
}
