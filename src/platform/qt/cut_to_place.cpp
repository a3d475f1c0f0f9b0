#include "platform/qt/cut_to_place.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QSizePolicy>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>
#include <algorithm>

namespace {

void spanTheWindow(QWidget* control) {
  QSizePolicy policy = control->sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Ignored);
  control->setSizePolicy(policy);
}

// The lines of one paragraph as Qt breaks them within `room` pixels.
QStringList linesWithin(const QString& paragraph, const QFont& font, int room) {
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // The blank a line ends with stays on it, and within the room too.
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(room);
    lines << paragraph.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines;
}

}  // namespace

QString plainTip(const QString& lines) {
  // Escaped lines set out as they are: neither markup nor Qt's own wrapping.
  return QStringLiteral("<p style='white-space:pre'>") +
         lines.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>");
}

QString wrappedForTip(const QString& text, const QWidget* control) {
  const QScreen* screen = control->screen();
  if (screen == nullptr) return text;
  // The tip's window sets its text in by its frame and two pixels on each side.
  const int frame = control->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
  const int room = screen->availableGeometry().width() - 2 * (frame + 2);
  QStringList lines;
  for (const QString& paragraph : text.split(u'\n')) lines << linesWithin(paragraph, QToolTip::font(), room);
  return lines.join(u'\n');
}

bool showTip(QEvent* event, const QString& tip, QWidget* control) {
  if (tip.isEmpty()) return false;
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainTip(tip), control);
  return true;
}

NameLabel::NameLabel(const QString& text, QWidget* parent) : CutToPlace<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
}

QRect NameLabel::textRect() const {
  const int m = margin();
  QRect rect = contentsRect().adjusted(m, m, -m, -m);
  int inset = indent();
  // As QLabel does: with no indent given, a framed label sets its text in by
  // half an "x".
  if (inset < 0 && frameWidth() > 0) inset = fontMetrics().horizontalAdvance(u'x') / 2 - m;
  if (inset > 0) {
    const Qt::Alignment align = QStyle::visualAlignment(direction(), alignment());
    if (align & Qt::AlignLeft) rect.setLeft(rect.left() + inset);
    if (align & Qt::AlignRight) rect.setRight(rect.right() - inset);
    if (align & Qt::AlignTop) rect.setTop(rect.top() + inset);
    if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - inset);
  }
  return rect;
}

Qt::LayoutDirection NameLabel::direction() const {
  return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

QString NameLabel::cut(int room) const {
  const QString whole = text();
  const QFontMetrics metrics = fontMetrics();
  if (!wordWrap()) return metrics.elidedText(whole, Qt::ElideRight, room);
  QStringList words = whole.split(u' ');
  for (QString& word : words)
    if (metrics.horizontalAdvance(word) > room) word = metrics.elidedText(word, Qt::ElideRight, room);
  const QString wordsCut = words.join(u' ');
  if (mostLines_ <= 0) return wordsCut;
  const auto fits = [&](const QString& shown) {
    const QSize drawn = metrics.boundingRect(QRect(0, 0, room, 0), Qt::TextWordWrap, shown).size();
    return drawn.width() <= room && drawn.height() <= mostLines_ * metrics.lineSpacing();
  };
  if (fits(wordsCut)) return wordsCut;
  const auto keeping = [&](qsizetype kept) { return whole.left(kept - kept / 2) + u'…' + whole.right(kept / 2); };
  // The most characters kept around the mark that still fit the lines.
  qsizetype fitting = 0;
  qsizetype tooMany = whole.size();
  while (tooMany - fitting > 1) {
    const qsizetype kept = (fitting + tooMany) / 2;
    if (fits(keeping(kept)))
      fitting = kept;
    else
      tooMany = kept;
  }
  return keeping(fitting);
}

void NameLabel::setMostLines(int lines) {
  mostLines_ = lines;
  updateGeometry();
  update();
}

QString NameLabel::shownText() const { return cut(textRect().width()); }

QSize NameLabel::sizeAt(int width) const {
  const QSize around = size() - textRect().size();
  const int room = std::max(width - around.width(), 0);
  const QString shown = cut(room);
  const QFontMetrics metrics = fontMetrics();
  const QSize drawn = wordWrap() ? metrics.boundingRect(QRect(0, 0, room, 0), Qt::TextWordWrap, shown).size()
                                 : metrics.size(0, shown);
  return drawn + around;
}

QSize NameLabel::sizeHint() const { return sizeAt(width()); }

QSize NameLabel::minimumSizeHint() const { return sizeHint(); }

int NameLabel::heightForWidth(int width) const { return sizeAt(width).height(); }

void NameLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrame(&painter);
  QStyleOption option;
  option.initFrom(this);
  const Qt::LayoutDirection textDirection = direction();
  int flags = int(QStyle::visualAlignment(textDirection, alignment()));
  if (wordWrap()) flags |= Qt::TextWordWrap;
  flags |= textDirection == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
  style()->drawItemText(&painter, textRect(), flags, option.palette, isEnabled(), shownText(), foregroundRole());
}

void cutToWidth(NameLabel* label, int width) { label->setFixedWidth(width); }

void cutToWindowWidth(NameLabel* label) { spanTheWindow(label); }

CaptionButton::CaptionButton(QWidget* parent) : CutToPlace<QPushButton>(parent) { spanTheWindow(this); }

void CaptionButton::setCaption(const QString& caption) { setText(caption); }

bool CaptionButton::event(QEvent* event) {
  // QAbstractButton makes the key after an "&" of each new text the button's
  // shortcut, and says so to no one. A caption's "&" marks none: the shortcut
  // goes before the button handles anything, its own shortcut event included.
  if (!shortcut().isEmpty()) setShortcut(QKeySequence());
  return CutToPlace<QPushButton>::event(event);
}

int CaptionButton::captionRoom() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
}

int CaptionButton::wholeWidth() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QSize caption = fontMetrics().size(0, text());
  const int asked = style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this).width();
  // The style's own sum, and no less than what the room it draws in leaves.
  return std::max(asked, caption.width() + width() - captionRoom());
}

QString CaptionButton::shownText() const {
  const int room = captionRoom();
  const QFontMetrics metrics = fontMetrics();
  QStringList lines = text().split(u'\n');
  for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideMiddle, room);
  return lines.join(u'\n');
}

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style draws "&&" as one "&".
  option.text = shownText().replace(u'&', QStringLiteral("&&"));
  painter.drawControl(QStyle::CE_PushButton, option);
}
