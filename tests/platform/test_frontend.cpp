#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QColorDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/errors.h"
#include "platform/frontend.h"
#include "platform/qt/qt_dialogs.h"
#include "support/once_shown.h"
#include "support/scripted_frontend.h"

TEST(Frontend, WithoutAnyWindowTheRulesGetNoAndCancel) {
  setFrontend(nullptr);
  Frontend& none = frontend();
  none.message("Saved", "File I/O");
  EXPECT_FALSE(none.askYesNo("Are you sure you want to end your turn?", "End Turn"));
  EXPECT_FALSE(none.inputBox("Give a name to the new Tactical HQ.").has_value());
  EXPECT_THROW(none.openFileDialog("Varnholt (.vh1) files|*.vh1", {}, {}), PlatformError);
  EXPECT_THROW(none.saveFileDialog("Varnholt (.vh1) files|*.vh1", {}, "savefile"), PlatformError);
  EXPECT_THROW(none.pickColour(0), PlatformError);
  none.pause(100000);  // returns at once
}

TEST(ScriptedFrontend, InstallsItselfAndRestoresThePrevious) {
  Frontend* before = &frontend();
  {
    ScriptedFrontend outer;
    EXPECT_EQ(&frontend(), &outer);
    {
      ScriptedFrontend inner;
      EXPECT_EQ(&frontend(), &inner);
    }
    EXPECT_EQ(&frontend(), &outer);
  }
  EXPECT_EQ(&frontend(), before);
}

TEST(ScriptedFrontend, AnUnexpectedQuestionOrAnUnusedAnswerFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedFrontend script;
        EXPECT_FALSE(frontend().askYesNo("Do you want to disband X?"));
      },
      "Unexpected question: Do you want to disband X?");
  EXPECT_NONFATAL_FAILURE({ ScriptedFrontend script; script.yesNoAnswers = {true}; }, "never asked for");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedFrontend script;
        EXPECT_THROW(frontend().openFileDialog("x|*.vh1", {}, {}), PlatformError);
      },
      "Unexpected file dialog");
}

TEST(QtDialogs, GameFiltersBecomeQtNameFilters) {
  EXPECT_EQ(nameFiltersFromGameFilter("Varnholt (.vh1) files|*.vh1"), QStringList{"Varnholt (.vh1) files (*.vh1)"});
  EXPECT_EQ(nameFiltersFromGameFilter("Varnholt (.vh1) files|*.vh1|Hidden Campaign Files|*.vh2"),
            (QStringList{"Varnholt (.vh1) files (*.vh1)", "Hidden Campaign Files (*.vh2)"}));
  EXPECT_EQ(nameFiltersFromGameFilter("Varnholt (.vh1) files|*.vh1;*.ico"),
            QStringList{"Varnholt (.vh1) files (*.vh1 *.ico)"});
  EXPECT_TRUE(nameFiltersFromGameFilter("").isEmpty());
}

// Game texts may hold "<" and 1252 bytes; a box must show them as they are.
TEST(QtDialogs, MessageTextsArePlainAndDecodedFrom1252) {
  QtDialogs qt;
  QString shownText;
  Qt::TextFormat format = Qt::RichText;
  QString title;
  onceShown<QMessageBox>([&](QMessageBox* box) {
    shownText = box->text();
    format = box->textFormat();
    title = box->windowTitle();
    box->button(QMessageBox::Ok)->click();
  });
  qt.message("<b>Caf\xE9</b> \x80 5", "File I/O");
  EXPECT_EQ(shownText, QString::fromUtf8("<b>Caf\u00E9</b> \u20AC 5"));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(title, QStringLiteral("File I/O"));

  onceShown<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    box->button(QMessageBox::Ok)->click();
  });
  qt.message("Saved");
  EXPECT_EQ(title, defaultBoxTitle());
}

TEST(QtDialogs, QuestionsAnswerYesOrNo) {
  QtDialogs qt;
  for (const bool yes : {true, false}) {
    onceShown<QMessageBox>([yes](QMessageBox* box) {
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(qt.askYesNo("Are you sure you want to end your turn?", "End Turn"), yes);
  }
  onceShown<QMessageBox>([](QMessageBox* box) { box->close(); });
  EXPECT_FALSE(qt.askYesNo("Unit still has Movement Points. Are you sure?", "WARNING"));
}

TEST(QtDialogs, InputBoxesGiveTheTextOrACancel) {
  QtDialogs qt;
  Qt::TextFormat labelFormat = Qt::RichText;
  QString defaultShown;
  onceShown<QInputDialog>([&](QInputDialog* dialog) {
    defaultShown = dialog->textValue();
    labelFormat = dialog->findChild<QLabel*>()->textFormat();
    dialog->setTextValue(QString::fromUtf8("Jos\u00E9 \u03A9"));
    dialog->accept();
  });
  EXPECT_EQ(qt.inputBox("Give new name for unit", "Rename", "Old <i>name</i>"), "Jos\xE9 ?");
  EXPECT_EQ(defaultShown, QStringLiteral("Old <i>name</i>"));
  EXPECT_EQ(labelFormat, Qt::PlainText);

  onceShown<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
  EXPECT_FALSE(qt.inputBox("Give a name to the new Tactical HQ.").has_value());
}

// A name goes into the file as one item text: its field takes no comma, quote
// or line break, whether typed, pasted or already in the default.
TEST(QtDialogs, ItemTextBoxesRefuseCommasQuotesAndLineBreaks) {
  QtDialogs qt;
  QString defaultShown;
  onceShown<QInputDialog>([&](QInputDialog* dialog) {
    defaultShown = dialog->textValue();
    auto* field = dialog->findChild<QLineEdit*>();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("A,b\"c"));
    field->insert(QStringLiteral("d\r\ne,f"));
    dialog->accept();
  });
  EXPECT_EQ(qt.itemTextBox("Give new name for unit", "Rename", "Old, \"name\""), "Abcdef");
  EXPECT_EQ(defaultShown, QStringLiteral("Old name"));

  // Other boxes take numbers and such as typed.
  onceShown<QInputDialog>([](QInputDialog* dialog) {
    QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("1,5"));
    dialog->accept();
  });
  EXPECT_EQ(qt.inputBox("Set turn"), "1,5");
}

TEST(QtDialogs, ColoursComeBackRedInTheLowestByte) {
  QtDialogs qt;
  onceShown<QColorDialog>([](QColorDialog* dialog) {
    dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
    dialog->accept();
  });
  EXPECT_EQ(qt.pickColour(0xFFFFFF), 0x563412u);
  onceShown<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
  EXPECT_THROW(qt.pickColour(0), PlatformError);
}

TEST(QtDialogs, PauseWaitsAtLeastItsTime) {
  QtDialogs qt;
  QElapsedTimer clock;
  clock.start();
  qt.pause(60);
  EXPECT_GE(clock.elapsed(), 59);
}
