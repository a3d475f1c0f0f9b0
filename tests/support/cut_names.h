#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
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

// A tip on the screen: the text the player reads in it, and its size.
struct ShownTip {
  QString text;
  QSize size;
};

// The pointer rests at `at` on `control`: the tip that shows, hidden again
// once read.
inline ShownTip tipShownAt(QWidget* control, QPoint at) {
  QHelpEvent ask(QEvent::ToolTip, at, control->mapToGlobal(at));
  QApplication::sendEvent(control, &ask);
  ShownTip shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const auto* label = qobject_cast<const QLabel*>(window);
    if (label == nullptr || label->objectName() != "qtooltip_label" || !label->isVisible()) continue;
    // A tip taken for rich text is set out in a document; a plain one is the label's text.
    const auto* document = label->findChild<const QTextDocument*>();
    shown = {document != nullptr ? document->toPlainText() : label->text(), label->size()};
  }
  QToolTip::hideText();
  return shown;
}

// A picture on the disk, as tall as no tip of a few lines is, that a name
// from a file may point at.
class PictureOnDisk {
public:
  static constexpr int kSide = 240;
  PictureOnDisk() {
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_TRUE(picture.save(path()));
  }
  QString path() const { return folder_.filePath("flag.png"); }

private:
  QTemporaryDir folder_;
};

// Names from a file that look like markup, each too long for its place and
// for one line of a tip: in bold tags, and naming `picture`.
inline QStringList namesLikeMarkup(const PictureOnDisk& picture) {
  const QString rest = QString(" Valdorian League of the Northern Marches and Islands").repeated(4);
  return {"<b>Tag</b>" + rest, "<img src=\"" + picture.path() + "\">" + rest};
}

// A tip shows `lines` character for character, markup and all, and has
// loaded no picture a text names.
inline void expectShownAsWritten(const ShownTip& shown, const QString& lines) {
  EXPECT_GT(lines.count(u'\n'), 0) << "the text takes more than one line";
  EXPECT_EQ(shown.text, lines);
  EXPECT_LT(shown.size.height(), PictureOnDisk::kSide) << "the tip shows the picture its text names";
}
