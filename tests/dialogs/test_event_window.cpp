/*
 * Checks the event window. showEventWindow opens the window for one event and waits, while
 * onceShown hands the window, once it is on the screen, to a callback. That callback looks at the
 * window and ends the wait with a click or a close. What the pressed answer changed in the game, a
 * BookVar or CampaignNextFile, is checked only after showEventWindow returns. Flags set inside the
 * callbacks prove that they ran at all.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/dialog_driver.h"
#include "dialogs/event_window.h"
#include "state/game_state.h"
#include "support/cut_names.h"
#include "support/new_game_fixture.h"
#include "support/window_fit.h"
#include "turn/scenario_events.h"

namespace {

// Every test plays event 1, whose story the window shows in its text box.
class EventWindowTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    game.EventCount = 1;
    game.EventStory[1] = "The harvest failed.";
  }
  // The hook may capture a test's locals, so it is cleared before they are gone.
  void TearDown() override { Form19::spritePicture = nullptr; }
};

TEST_F(EventWindowTest, AChoiceEventOffersItsAnswersAndAppliesThePressedOne) {
  game.EventType[1] = kEventChoice;
  game.EventString[1][1] = "Buy grain";
  game.EventString[1][2] = "x";
  // Answer 2's text "x" gets no button, as the checks below show.
  game.EventString[1][3] = "Ration";
  game.EventData[1][3] = 17;  // answer 3: BookVar 17 += 5
  game.EventData[1][8] = 5;
  game.EventData[1][1] = 16;  // answer 1: BookVar 16 += 1
  game.EventData[1][6] = 1;
  bool checked = false;
  onceShown<Form19>([&](Form19* w) {
    EXPECT_EQ(w->windowTitle(), "Event!");
    EXPECT_EQ(w->Text1->toPlainText(), "The harvest failed.");
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_TRUE(w->choiceButtons[1]->isVisible());
    EXPECT_FALSE(w->choiceButtons[2]->isVisible());
    EXPECT_TRUE(w->choiceButtons[3]->isVisible());
    EXPECT_FALSE(w->choiceButtons[4]->isVisible());
    EXPECT_EQ(w->choiceButtons[3]->text(), "Ration");
    // (6795 - 435) / 15 = 424 pixels for a window of choices, against (4125 - 435) / 15 = 246 for
    // one with OK.
    EXPECT_EQ(w->height(), (6795 - 435) / 15);
    EXPECT_TRUE(w->Picture1->pixmap().isNull());
    checked = true;
    w->choiceButtons[3]->click();
  });
  showEventWindow(1);
  EXPECT_TRUE(checked);
  // Only the pressed answer is applied: BookVar 17 gets its 5, and answer 1's BookVar 16 stays 0.
  EXPECT_EQ(game.BookVar[17], 5);
  EXPECT_EQ(game.BookVar[16], 0);
}

TEST_F(EventWindowTest, ALoadFileEventNamesTheNextScenarioWhenClosedWithOk) {
  game.EventType[1] = kEventLoadFile;
  game.EventString[1][1] = "end";
  onceShown<Form19>([](Form19* w) {
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_EQ(w->height(), (4125 - 435) / 15);
    // The next scenario is named only by OK, not while the window is merely shown.
    EXPECT_EQ(game.CampaignNextFile, "");
    w->Command1->click();
  });
  showEventWindow(1);
  EXPECT_EQ(game.CampaignNextFile, "end");
}

TEST_F(EventWindowTest, AChoiceEventWithoutAnswerTextsStillHasOk) {
  game.EventType[1] = kEventChoice;
  game.EventString[1][1] = "a";
  onceShown<Form19>([](Form19* w) {
    // With no answer buttons OK remains, so the window can still be left.
    EXPECT_TRUE(w->Command1->isVisible());
    for (int c = 1; c <= 5; ++c) EXPECT_FALSE(w->choiceButtons[c]->isVisible());
    w->Command1->click();
  });
  showEventWindow(1);
}

TEST_F(EventWindowTest, TheWindowsOwnCloseEndsTheWaitWithoutAnAnswer) {
  game.EventType[1] = kEventChoice;
  game.EventString[1][1] = "Buy grain";
  game.EventData[1][1] = 16;
  game.EventData[1][6] = 1;
  // The window's own close ends the wait as no answer: answer 1's BookVar 16 stays 0.
  onceShown<Form19>([](Form19* w) { w->close(); });
  showEventWindow(1);
  EXPECT_EQ(game.BookVar[16], 0);
}

TEST_F(EventWindowTest, ThePictureIsDrawnFromItsSpriteSlot) {
  QImage sprite(300, 300, QImage::Format_RGB32);
  sprite.fill(qRgb(200, 10, 10));
  int asked = 0;
  Form19::spritePicture = [&](int32_t slot) -> const QImage* {
    asked = slot;
    return &sprite;
  };
  game.EventSprite[1] = 7;
  bool drawn = false;
  onceShown<Form19>([&](Form19* w) {
    const QImage shown = w->Picture1->pixmap().toImage();
    // A 300 by 300 sprite is drawn at 200 by 200, and its colour is read at the centre.
    drawn = shown.size() == QSize(200, 200) && shown.pixel(100, 100) == qRgb(200, 10, 10);
    w->Command1->click();
  });
  showEventWindow(1);
  EXPECT_EQ(asked, 7);
  EXPECT_TRUE(drawn);

  // A slot beyond the sprite table is never asked for.
  asked = 0;
  game.EventSprite[1] = 2101;
  onceShown<Form19>([](Form19* w) { w->Command1->click(); });
  showEventWindow(1);
  EXPECT_EQ(asked, 0);
}

// An answer as long as a file holds it is cut in the middle of its button
// with "…", its start and its end in sight and the whole answer in its tip;
// the window keeps the size a short answer gives it, on the screen. A short
// answer is shown whole, its "&" too.
TEST_F(EventWindowTest, ALongAnswerIsCutToItsButton) {
  game.EventType[1] = kEventChoice;
  game.EventString[1][2] = "Salt & Bread";
  // A short answer first, then one of many words and one of 255 letters; answer 2 keeps "Salt &
  // Bread" throughout.
  const std::string answers[] = {"Buy grain", longNameOfWords(), std::string(255, 'W')};
  QSize firstSize;
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer);
    game.EventString[1][1] = answer;
    onceShown<Form19>([&](Form19* w) {
      expectFitsTheScreen(*w);
      // The first answer sets the size that the long ones must keep.
      if (firstSize.isEmpty()) firstSize = w->size();
      EXPECT_EQ(w->size(), firstSize);
      EXPECT_EQ(w->choiceButtons[2]->shownText(), "Salt & Bread");
      const CaptionButton* button = w->choiceButtons[1];
      const QString whole = QString::fromStdString(answer);
      EXPECT_EQ(button->text(), whole);
      const QString shown = button->shownText();
      // Answers under 10 characters are shown whole with no tip. Longer ones show their start
      // before "…" and their end after it, fit the button's width, and keep the whole text in the
      // tip.
      if (answer.size() < 10) {
        EXPECT_EQ(shown, whole);
        EXPECT_EQ(button->tip(), "");
      } else {
        const qsizetype mark = shown.indexOf(u'…');
        ASSERT_GT(mark, 0) << shown.toStdString();
        EXPECT_TRUE(whole.startsWith(shown.left(mark))) << shown.toStdString();
        EXPECT_TRUE(whole.endsWith(shown.mid(mark + 1))) << shown.toStdString();
        EXPECT_LE(button->fontMetrics().horizontalAdvance(shown), button->width());
        expectWholeInTip(button->tip(), whole, *button);
      }
      w->close();
    });
    showEventWindow(1);
  }
}

}  // namespace
