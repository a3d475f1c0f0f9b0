#pragma once

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QString>
#include <QTest>

// A Tab typed in a text box the player writes into moves the keyboard on and
// leaves the text as it was: a tab character in a story would be saved.
inline void expectTabMovesOn(QPlainTextEdit* box) {
  box->setFocus();
  box->setPlainText("Once upon a time");
  box->moveCursor(QTextCursor::End);
  ASSERT_EQ(box->window()->focusWidget(), box);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(box->toPlainText(), "Once upon a time");
  EXPECT_NE(box->window()->focusWidget(), box) << "Tab stayed in the box";
}
