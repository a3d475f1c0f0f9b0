#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>
#include <string>

// A text that fits its label is shown whole, with no tip.
inline void expectShownWhole(const QLabel* label, const std::string& whole) {
  EXPECT_EQ(label->text().toStdString(), whole);
  EXPECT_EQ(label->toolTip(), "") << whole;
}

// A text too long for its label shows its start up to "…", within the label,
// and the whole text is the label's tip.
inline void expectShownCut(const QLabel* label, const std::string& whole) {
  const QString shown = label->text();
  const QString wholeText = QString::fromStdString(whole);
  ASSERT_GT(shown.size(), 1) << "the label shows more than the mark: " << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
  EXPECT_TRUE(wholeText.startsWith(shown.chopped(1))) << shown.toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
  EXPECT_EQ(label->toolTip(), wholeText);
}
