#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QToolTip>
#include <QWidget>
#include <string>

#include "platform/qt/cut_to_place.h"

// A tip shows the whole text in lines that each fit the screen `control` is
// on, measured in the tip's font; the lines joined give the text back (a line
// break of the text itself only starts a line of the tip).
inline void expectWholeInTip(const QString& tip, const QString& whole, const QWidget& control) {
  const QFontMetrics metrics(QToolTip::font());
  const int screen = control.screen()->availableGeometry().width();
  const QStringList lines = tip.split(u'\n');
  for (const QString& line : lines)
    EXPECT_LE(metrics.horizontalAdvance(line), screen) << "a tip's line wider than the screen: " << line.toStdString();
  EXPECT_EQ(lines.join(QString()), QString(whole).remove(u'\n'));
}

// A text that fits its label is shown whole, with no tip.
inline void expectShownWhole(const NameLabel* label, const std::string& whole) {
  EXPECT_EQ(label->text().toStdString(), whole);
  EXPECT_EQ(label->shownText().toStdString(), whole);
  EXPECT_EQ(label->tip(), "") << whole;
}

// A text too long for its label shows its start up to "…", within the label;
// the label's text is the whole text, and so is its tip.
inline void expectShownCut(const NameLabel* label, const std::string& whole) {
  const QString shown = label->shownText();
  const QString wholeText = QString::fromStdString(whole);
  ASSERT_GT(shown.size(), 1) << "the label shows more than the mark: " << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
  EXPECT_TRUE(wholeText.startsWith(shown.chopped(1))) << shown.toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
  EXPECT_EQ(label->text(), wholeText);
  expectWholeInTip(label->tip(), wholeText, *label);
}
