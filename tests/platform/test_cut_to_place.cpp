#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/cut_to_place.h"

namespace {

const QString kLong = QString(200, u'W');

// A window with one control across it, at a given width.
class Across {
public:
  explicit Across(QWidget* control) {
    auto* layout = new QVBoxLayout(&window);
    control->setParent(&window);
    layout->addWidget(control);
    window.show();
  }
  void widen(int width) {
    window.resize(width, window.height());
    QApplication::processEvents();
  }
  QWidget window;
};

TEST(NameLabel, ACutNameEndsWithAnEllipsisAndFollowsEveryNewText) {
  QWidget window;
  auto* label = new NameLabel("North", &window);
  cutToWidth(label, 120);
  window.show();
  EXPECT_EQ(label->text(), "North");
  EXPECT_EQ(label->toolTip(), "");
  label->setText(kLong);
  EXPECT_TRUE(label->text().startsWith("WW"));
  EXPECT_TRUE(label->text().endsWith(u'…'));
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), 120);
  EXPECT_EQ(label->toolTip(), kLong);
  EXPECT_EQ(label->wholeText(), kLong);
  label->setText("South");
  EXPECT_EQ(label->text(), "South");
  EXPECT_EQ(label->toolTip(), "");
}

TEST(NameLabel, AcrossItsWindowTheCutFollowsTheWidthItIsGiven) {
  auto* label = new NameLabel(QString(40, u'W'), nullptr);
  cutToWindowWidth(label);
  Across across(label);
  across.widen(150);
  EXPECT_TRUE(label->text().endsWith(u'…'));
  EXPECT_LE(label->width(), 150) << "the name does not widen its window";
  across.widen(1000);
  EXPECT_EQ(label->text(), QString(40, u'W'));
  EXPECT_EQ(label->toolTip(), "");
}

// A label that wraps keeps its words; only a word wider than the whole label
// is cut.
TEST(NameLabel, AWrappedTextCutsOnlyAWordTooWideForTheLabel) {
  auto* label = new NameLabel(kLong + " you are ready to start turn 4", nullptr);
  label->setWordWrap(true);
  cutToWindowWidth(label);
  Across across(label);
  across.widen(300);
  EXPECT_TRUE(label->text().startsWith("WW"));
  EXPECT_TRUE(label->text().endsWith(u"… you are ready to start turn 4")) << label->text().toStdString();
  EXPECT_EQ(label->toolTip(), kLong + " you are ready to start turn 4");
}

TEST(CaptionButton, ALineTooLongIsCutInItsMiddleAndTheWholeWidthShowsItWhole) {
  auto* button = new CaptionButton(nullptr);
  const QString caption = "Save & go\n(mail it to " + QString(100, u'v') + "@example.org)";
  button->setCaption(caption);
  Across across(button);
  across.widen(300);
  QStringList lines = button->text().split(u'\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], "Save && go") << "an \"&\" shows as itself";
  EXPECT_TRUE(lines[1].startsWith("(mail it to v"));
  EXPECT_TRUE(lines[1].contains(u'…'));
  EXPECT_TRUE(lines[1].endsWith("@example.org)"));
  EXPECT_EQ(button->toolTip(), caption);

  button->setMinimumWidth(button->wholeWidth());
  QApplication::processEvents();
  EXPECT_EQ(button->text(), QString(caption).replace(u'&', QStringLiteral("&&")));
  EXPECT_EQ(button->toolTip(), "");
}

}  // namespace
