#pragma once
// Where a heading's words are drawn across a window, from the label's font
// metrics and alignment, and whether each stands over the control it heads.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <vector>

// A stretch of the window's x, from `left` up to, not including, `right`.
struct Span {
  int left;
  int right;
};

inline int overlap(Span a, Span b) { return std::max(0, std::min(a.right, b.right) - std::max(a.left, b.left)); }

inline Span spanIn(const QWidget& window, const QWidget& control) {
  const int left = control.mapTo(&window, QPoint(0, 0)).x();
  return {left, left + control.width()};
}

// Where `words` start in `line` as whole words, or -1.
inline qsizetype wordsAt(const QString& line, const QString& words) {
  return (u' ' + line + u' ').indexOf(u' ' + words + u' ');
}

// The one visible label that shows the words, on one of its lines.
inline const QLabel* labelWith(const QWidget& window, const QString& words) {
  const QLabel* found = nullptr;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    const QStringList lines = label->text().split(u'\n');
    if (std::none_of(lines.begin(), lines.end(), [&](const QString& line) { return wordsAt(line, words) >= 0; }))
      continue;
    EXPECT_EQ(found, nullptr) << "two labels show " << words.toStdString();
    found = label;
  }
  return found;
}

// Where the words are drawn in their label: each line of the label is placed
// in its contents by the label's alignment, and the words within their line.
inline Span drawnSpan(const QWidget& window, const QLabel& label, const QString& words) {
  EXPECT_FALSE(label.wordWrap()) << "the lines of a wrapped label depend on its width";
  const QFontMetrics metrics = label.fontMetrics();
  const int margin = label.margin();
  const QRect inside = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  for (const QString& line : label.text().split(u'\n')) {
    const qsizetype at = wordsAt(line, words);
    if (at < 0) continue;
    const QRect drawn = QStyle::alignedRect(label.layoutDirection(), label.alignment() & Qt::AlignHorizontal_Mask,
                                            QSize(metrics.horizontalAdvance(line), metrics.height()), inside);
    const int left = label.mapTo(&window, drawn.topLeft()).x() + metrics.horizontalAdvance(line.left(at));
    return {left, left + metrics.horizontalAdvance(words)};
  }
  ADD_FAILURE() << label.text().toStdString() << " does not show " << words.toStdString();
  return {0, 0};
}

// Each heading is drawn over its own control more than over any other of the
// controls; two headings may share a control.
inline void expectHeadingsOverTheirColumns(const QWidget& window, const QStringList& headings,
                                           const std::vector<const QWidget*>& controls) {
  QApplication::processEvents();
  ASSERT_EQ(static_cast<std::size_t>(headings.size()), controls.size());
  for (std::size_t column = 0; column < controls.size(); ++column) {
    const QString& words = headings[static_cast<qsizetype>(column)];
    SCOPED_TRACE(words.toStdString());
    const QLabel* label = labelWith(window, words);
    ASSERT_NE(label, nullptr);
    const Span heading = drawnSpan(window, *label, words);
    const Span itsControl = spanIn(window, *controls[column]);
    for (const QWidget* other : controls) {
      if (other == controls[column]) continue;
      const Span control = spanIn(window, *other);
      EXPECT_GT(overlap(heading, itsControl), overlap(heading, control))
          << "drawn at " << heading.left << "-" << heading.right << "; its control at " << itsControl.left << "-"
          << itsControl.right << ", another at " << control.left << "-" << control.right;
    }
  }
}
