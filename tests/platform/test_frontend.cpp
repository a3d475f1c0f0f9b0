#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/frontend.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/window_showing.h"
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

namespace {

// The first box of the kind on the screen.
template <class T>
T* shownBox() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<T*>(window); box && box->isVisible()) return box;
  return nullptr;
}

// What a box stood over while it waited.
struct BoxStoodOver {
  QWidget* owner = nullptr;
  bool underGreyed = false;
  bool frameGreyed = false;
};

}  // namespace

// Each kind of box stands over the topmost waiting window, belongs to it and
// greys it; the frame, which that window already waits over, is left as it
// was. With nothing waiting, the box greys the frame. Answered, the box gives
// back what it greyed.
TEST(QtDialogs, ABoxGreysTheWindowItStandsOver) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::filesystem::path saves = folder.path().toStdString();
  QWidget frame;
  QWidget production(&frame, Qt::Dialog);
  frame.show();
  QtDialogs qt;
  qt.setParentWidget(&frame);
  BoxStoodOver seen;
  // Each kind: asked and answered while the caller waits.
  const auto over = [&seen, &frame](QWidget* under) {
    return [&seen, &frame, under](QWidget& box) {
      seen = {box.parentWidget(), !under->isEnabled(), !frame.isEnabled()};
    };
  };
  struct Kind {
    const char* name;
    std::function<void(QWidget* under)> askAndAnswer;
  };
  const Kind kinds[] = {
      {"message",
       [&](QWidget* under) {
         onceShown<QMessageBox>([&](QMessageBox* box) {
           over(under)(*box);
           return pressIfItTakes(*box->button(QMessageBox::Ok));
         });
         qt.message("You gained a research field");
       }},
      {"question",
       [&](QWidget* under) {
         onceShown<QMessageBox>([&](QMessageBox* box) {
           over(under)(*box);
           return pressIfItTakes(*box->button(QMessageBox::Yes));
         });
         EXPECT_TRUE(qt.askYesNo("Are you sure you want to end your turn?", "End Turn"));
       }},
      {"input box",
       [&](QWidget* under) {
         onceShown<QInputDialog>([&](QInputDialog* box) {
           over(under)(*box);
           box->accept();
         });
         EXPECT_EQ(qt.inputBox("Set turn", "", "7"), "7");
       }},
      {"item text box",
       [&](QWidget* under) {
         onceShown<QInputDialog>([&](QInputDialog* box) {
           over(under)(*box);
           box->accept();
         });
         EXPECT_EQ(qt.itemTextBox("Give a name to the new Tactical HQ.", "", "North"), "North");
       }},
      {"Load",
       [&](QWidget* under) {
         onceShown<QFileDialog>([&](QFileDialog* box) {
           over(under)(*box);
           box->reject();
         });
         EXPECT_THROW(qt.openFileDialog("Varnholt (.vh1) files|*.vh1", saves, ""), PlatformError);
       }},
      {"Save",
       [&](QWidget* under) {
         onceShown<QFileDialog>([&](QFileDialog* box) {
           over(under)(*box);
           box->reject();
         });
         EXPECT_THROW(qt.saveFileDialog("Varnholt (.vh1) files|*.vh1", saves, "savefile"), PlatformError);
       }},
      {"colour",
       [&](QWidget* under) {
         onceShown<QColorDialog>([&](QColorDialog* box) {
           over(under)(*box);
           box->setCurrentColor(QColor(0x12, 0x34, 0x56));
           box->accept();
         });
         EXPECT_EQ(qt.pickColour(0xFFFFFF), 0x563412u);
       }},
  };
  for (const Kind& kind : kinds) {
    for (const bool overProduction : {true, false}) {
      SCOPED_TRACE(std::string(kind.name) + (overProduction ? " over a waiting window" : " over the frame"));
      if (overProduction) showOver(production, nullptr);
      QWidget* const under = overProduction ? &production : &frame;
      seen = {};
      kind.askAndAnswer(under);
      EXPECT_EQ(seen.owner, under);
      EXPECT_TRUE(seen.underGreyed);
      EXPECT_EQ(seen.frameGreyed, !overProduction);
      EXPECT_TRUE(under->isEnabled());
      EXPECT_TRUE(frame.isEnabled());
      if (overProduction) leave(production);
    }
  }
}

// Choosing a name is all the file dialog is for: no file of the folder is
// deleted or renamed there and no folder made, by its list's menu, its New
// Folder button or the Delete key, and no box of the toolkit's own asks
// about it (whose modal loop would keep a close of the frame from ending the
// program).
TEST(QtDialogs, TheFileDialogOffersNoDeleteRenameOrNewFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString kept = folder.filePath(QStringLiteral("ed1.vh1"));
  QFile there(kept);
  ASSERT_TRUE(there.open(QIODevice::WriteOnly));
  there.close();
  QtDialogs qt;
  QStringList offered;
  bool fileListed = false;
  bool menuShown = false;
  bool newFolderButton = false;
  bool boxShown = false;
  // A box of the toolkit's own, should one come, is noted and answered by its
  // No (a box closed without a button goes on as a Yes), so the test goes on.
  QTimer boxWatch;
  QObject::connect(&boxWatch, &QTimer::timeout, [&boxShown] {
    if (auto* box = shownBox<QMessageBox>()) {
      boxShown = true;
      if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
    }
  });
  boxWatch.start(10);
  const auto look = [&](QFileDialog& dialog) {
    QAbstractItemView* view = nullptr;
    for (auto* shown : dialog.findChildren<QAbstractItemView*>())
      if (shown->isVisible() && (shown->objectName() == "listView" || shown->objectName() == "treeView"))
        view = shown;
    ASSERT_NE(view, nullptr);
    // The folder is read in the background.
    QModelIndex file;
    fileListed = QTest::qWaitFor(
        [&] {
          const QAbstractItemModel* model = view->model();
          for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (index.data().toString() == QStringLiteral("ed1.vh1")) file = index;
          }
          return file.isValid();
        },
        kPatienceMs);
    ASSERT_TRUE(fileListed);

    // The menu of the file under the pointer, as a right click opens it.
    QTimer menuWatch;
    QObject::connect(&menuWatch, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      menuShown = true;
      for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
          offered << action->objectName() + QLatin1Char(' ') + action->text();
      menu->close();
    });
    menuWatch.start(10);
    emit view->customContextMenuRequested(view->visualRect(file).center());
    EXPECT_TRUE(comesTrue([&] { return menuShown && !QApplication::activePopupWidget(); }));
    menuWatch.stop();

    const auto* button = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
    newFolderButton = button && button->isVisible() && button->isEnabled();

    dialog.activateWindow();
    EXPECT_TRUE(comesTrue([&dialog] { return QApplication::activeWindow() == &dialog; }));
    view->setFocus();
    view->setCurrentIndex(file);
    QTest::keyClick(view, Qt::Key_Delete);
  };
  onceShown<QFileDialog>([&look](QFileDialog* dialog) {
    look(*dialog);
    dialog->reject();
  });
  EXPECT_THROW(qt.saveFileDialog("Varnholt (.vh1) files|*.vh1", folder.path().toStdString(), "savefile"),
               PlatformError);
  EXPECT_TRUE(fileListed);
  EXPECT_TRUE(menuShown);
  for (const char* action : {"qt_delete_action", "qt_rename_action", "qt_new_folder_action"})
    EXPECT_FALSE(offered.join(QLatin1Char('\n')).contains(QLatin1String(action)))
        << "offered: " << offered.join(QStringLiteral(", ")).toStdString();
  EXPECT_FALSE(newFolderButton);
  EXPECT_FALSE(boxShown);
  EXPECT_TRUE(QFile::exists(kept));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ed1.vh1"});
}

// A name typed in Load that is not there is refused in the dialog itself,
// selected for the next try, with no box of the toolkit's own (whose modal
// loop would keep a close of the frame from ending the program).
TEST(QtDialogs, LoadRefusesANameThatIsNotThereWithoutABox) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile there(folder.filePath(QStringLiteral("ed1.vh1")));
  ASSERT_TRUE(there.open(QIODevice::WriteOnly));
  there.close();
  QtDialogs qt;
  bool stayed = false;
  bool boxShown = false;
  QString selected;
  onceShown<QFileDialog>([&](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("ed2.vh1"));
    // A box, should one come, is noted and closed, so the test goes on.
    QTimer::singleShot(50, dialog, [&boxShown] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
          boxShown = true;
          box->done(0);
        }
    });
    static_cast<QDialog*>(dialog)->accept();
    QTest::qWait(100);
    stayed = dialog->isVisible();
    selected = name->selectedText();
    name->setText(QStringLiteral("ed1.vh1"));
    static_cast<QDialog*>(dialog)->accept();
  });
  const std::filesystem::path chosen =
      qt.openFileDialog("Varnholt (.vh1) files|*.vh1", folder.path().toStdString(), "");
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(boxShown);
  EXPECT_EQ(selected, QStringLiteral("ed2.vh1"));
  EXPECT_EQ(chosen.filename(), "ed1.vh1");
}
