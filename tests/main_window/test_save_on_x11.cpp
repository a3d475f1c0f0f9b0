// Save as a player meets it on an X server: a name typed into the game's
// own Save dialog and Return pressed where the keyboard is, the questions
// that follow, and a close of the frame from outside while one waits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/new_turn_dialog.h"
#include "platform/frontend.h"
#include "scenario_file/save_game.h"
#include "state/game_state.h"
#include "support/asked_exit.h"
#include "support/once_shown.h"
#include "support/patience.h"

#include "frame_on_x.h"

namespace {

// What the player met in one save.
struct SaveSeen {
  std::vector<std::string> boxes;  // the texts of the boxes, in order
  xcb_window_t questionOwner = 0;
  bool questionGreyedItsOwner = false;
};

class SaveOnX : public FrameOnX {
protected:
  void SetUp() override {
    FrameOnX::SetUp();
    ASSERT_TRUE(folder.isValid());
    aTownThatBuilds({});
  }

  // A file of the name in the folder, with bytes no save writes.
  QString oldFile(const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kOldBytes);
    return path;
  }

  // The player types the name into the Save dialog, once it has the
  // keyboard, and presses Return; then `atTheQuestion` is done at the
  // question, should one come, and any other box is answered with OK.
  void typeIntoSave(const char* typed, QWidget& questionOwner, SaveSeen& seen,
                    std::function<void(QMessageBox&)> atTheQuestion) {
    onceShown<QFileDialog>(
        [=, this, &questionOwner, &seen](QFileDialog* dialog) {
          dialog->setDirectory(folder.path());
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(name, nullptr);
          ASSERT_TRUE(comesTrue([&] { return player.keyboard() == xWindow(*dialog) && name->hasFocus(); }));
          name->clear();
          player.type(typed);
          ASSERT_TRUE(comesTrue([&] { return name->text() == QLatin1String(typed); }));
          onceShown<QMessageBox>([=, &questionOwner, &seen](QMessageBox* box) {
            seen.boxes.push_back(box->text().toStdString());
            if (!box->button(QMessageBox::Yes)) {
              box->done(QMessageBox::Ok);
              return;
            }
            seen.questionOwner = ownerOnTheServer(*box);
            seen.questionGreyedItsOwner = !questionOwner.isEnabled();
            atTheQuestion(*box);
          });
          player.press(kReturn);
        });
  }

  // The box that follows the question ("Saved", "Save canceled", or another
  // question) is noted and answered with OK.
  static void answerTheBoxAfter(const QMessageBox& question, SaveSeen& seen) {
    // Looked at until the question has gone from the screen.
    onceShown<QMessageBox>([asked = QPointer<const QMessageBox>(&question), &seen](QMessageBox* next) {
      if (next == asked.data()) return false;
      seen.boxes.push_back(next->text().toStdString());
      next->done(QMessageBox::Ok);
      return true;
    });
  }

  // Presses Return once the keyboard is on the question: its default answer.
  void pressReturnAt(QMessageBox& question) {
    ASSERT_TRUE(comesTrue([&] { return player.keyboard() == xWindow(question); }));
    player.press(kReturn);
  }

  QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
  }

  static inline const QByteArray kOldBytes = "the old game";
  QTemporaryDir folder;
};

// A Return at the question whether to replace a file keeps the file: the
// second Return of a reflex is No, in the game's own Save and in "Save PBEM &
// Exit", which then keeps the player in the game.
TEST_F(SaveOnX, ReturnAtTheReplaceQuestionKeepsTheFile) {
  const QString kept = oldFile("ed1.vh1");
  for (const bool playByEmail : {false, true}) {
    SCOPED_TRACE(playByEmail ? "Save PBEM & Exit" : "Save");
    WaitRescue rescue("the save was still waiting", 2 * kPatienceMs);
    SaveSeen seen;
    bool stayed = false;
    const auto returnAtTheQuestion = [this, &seen](QMessageBox& question) {
      answerTheBoxAfter(question, seen);
      pressReturnAt(question);
    };
    QWidget* asker = &frame;
    if (playByEmail) {
      game.PlayByEmail = 1;
      asker = &form6();
      onceShown<Form6>([&](Form6* turn) {
        typeIntoSave("ed1", *turn, seen, returnAtTheQuestion);
        turn->Command3->click();
        stayed = turn->isVisible() && !game.ExitGameRequested;
        turn->Command1->click();
      });
      frontend().showNewTurnForm();
    } else {
      typeIntoSave("ed1", frame, seen, returnAtTheQuestion);
      EXPECT_FALSE(saveGame());
    }
    EXPECT_FALSE(rescue.rescued());
    EXPECT_EQ(seen.boxes, (std::vector<std::string>{"ed1.vh1 already exists.\nDo you want to replace it?",
                                                    "Save canceled"}));
    EXPECT_EQ(seen.questionOwner, xWindow(*asker)) << "the question belongs to the window it greys";
    EXPECT_TRUE(seen.questionGreyedItsOwner);
    EXPECT_EQ(bytesOf(kept), kOldBytes);
    if (playByEmail) EXPECT_TRUE(stayed) << "the player left a game that is not on disk";
  }
}

// A name that a folder has is refused as a folder's: nothing is asked, and
// the folder stays as it was.
TEST_F(SaveOnX, AFoldersNameAsksNothingAndChangesNothing) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("adir.vh1")));
  WaitRescue rescue("the save was still waiting", 2 * kPatienceMs);
  SaveSeen seen;
  typeIntoSave("adir", frame, seen, [&seen](QMessageBox& question) {
    answerTheBoxAfter(question, seen);
    question.done(QMessageBox::Yes);
  });
  EXPECT_FALSE(saveGame());
  EXPECT_FALSE(rescue.rescued());
  EXPECT_EQ(seen.boxes, std::vector<std::string>{"Save canceled\nadir.vh1 is a folder"});
  EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("adir.vh1"))).isEmpty());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{QStringLiteral("adir.vh1")});
}

// Save asks its own question before it replaces a file, and only that one,
// whether the name is typed with its extension or without: the dialog asks
// nothing of its own. The question belongs to the frame it greys and waits
// through the game's wait, so a close of the frame while it waits ends the
// program, and the file stays.
class SaveOnXClosed : public SaveOnX, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveOnXClosed, AClosedFrameEndsTheProgramWhileSaveAsksToReplaceAFile) {
  const QString kept = oldFile("ed1.vh1");
  // The frame's window on the server goes with its close.
  const xcb_window_t frameOnTheServer = xWindow(frame);
  SaveSeen seen;
  typeIntoSave(GetParam(), frame, seen, [this](QMessageBox&) { player.closeFromOutside(frame); });
  QTimer::singleShot(0, &frame, [] { saveGame(); });
  // A lost close would leave the question waiting: the program then ends
  // with another code.
  QTimer::singleShot(kPatienceMs, &frame, [] { QCoreApplication::exit(kRescuedExitCode); });
  EXPECT_EQ(QApplication::exec(), 0) << "the close was lost";
  ASSERT_FALSE(seen.boxes.empty());
  EXPECT_EQ(seen.boxes.front(), "ed1.vh1 already exists.\nDo you want to replace it?");
  EXPECT_EQ(seen.boxes.size(), 1u) << "another box came after the question";
  EXPECT_EQ(seen.questionOwner, frameOnTheServer) << "the dialog asked a question of its own";
  EXPECT_TRUE(seen.questionGreyedItsOwner);
  EXPECT_EQ(bytesOf(kept), kOldBytes);
  // Qt's own quit on the frame's close is still to come, and must not end
  // the next test's waits.
  forgetAskedExit();
}

INSTANTIATE_TEST_SUITE_P(TypedWithAndWithoutItsExtension, SaveOnXClosed, ::testing::Values("ed1", "ed1.vh1"));

}  // namespace
