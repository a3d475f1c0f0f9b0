#include "dialogs/event_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/blit.h"
#include "platform/qt/game_text.h"
#include "platform/qt/modal_wait.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form19::mainWindow;
std::function<const QImage*(int32_t)> Form19::spritePicture;

namespace {

constexpr int kTwipsPerPixel = 15;
// The window's design height less its client area: its frame and title.
constexpr int kFrameTwips = 435;

QRect twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

}  // namespace

Form19::Form19(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("Event!");
  Picture1 = new QLabel(this);
  Picture1->setGeometry(twips(225, 75, 3000, 3000));
  Text1 = new QPlainTextEdit("Text1", this);
  Text1->setReadOnly(true);
  Text1->setFont(QFont("Arial"));
  Text1->setGeometry(twips(3405, 120, 4890, 2925));
  Command1 = new QPushButton("OK", this);
  Command1->setGeometry(twips(225, 3150, 8205, 510));
  const int lefts[] = {0, 210, 210, 225, 225, 225};
  const int tops[] = {0, 3735, 4245, 4770, 5280, 5790};
  for (int c = 1; c <= kEventChoiceButtons; ++c) {
    choiceButtons[c] = new CaptionButton(this);
    choiceButtons[c]->setCaption("Command2");
    choiceButtons[c]->setGeometry(twips(lefts[c], tops[c], 8205, 450));
    connect(choiceButtons[c], &QPushButton::clicked, this, [this, c] {
      rules.choiceClick(c);
      close();
    });
  }
  connect(Command1, &QPushButton::clicked, this, [this] { rules.Command1_Click(); });
  setFixedSize(8685 / kTwipsPerPixel, 6360 / kTwipsPerPixel);
}

void Form19::DoShowEvent(int32_t e) {
  rules.DoShowEvent(e);
  Command1->setVisible(rules.Command1Visible);
  for (int c = 1; c <= kEventChoiceButtons; ++c) {
    choiceButtons[c]->setCaption(fromGameText(rules.choiceCaption[c]));
    choiceButtons[c]->setVisible(rules.choiceVisible[c]);
  }
  setFixedSize(8685 / kTwipsPerPixel, (rules.heightTwips - kFrameTwips) / kTwipsPerPixel);

  // A Space answers at once: the keyboard opens on OK, or on the first
  // answer of a choice that hides OK, whatever had it at the last showing.
  QPushButton* answer = Command1;
  if (!rules.Command1Visible) {
    const auto first = std::find_if(choiceButtons.begin() + 1, choiceButtons.end(),
                                    [this](const QPushButton* b) { return b->isVisibleTo(this); });
    if (first != choiceButtons.end()) answer = *first;
  }
  answer->setFocus();
  showOver(*this, mainWindow);
  rules.form19key = false;

  Picture1->clear();
  if (rules.sprite > 0 && spritePicture) {
    if (const QImage* source = spritePicture(rules.sprite)) {
      picture_ = QImage(200, 200, QImage::Format_RGB32);
      picture_.fill(Picture1->palette().color(QPalette::Window));
      transBlt(picture_, 0, 0, source->copy(0, 0, 200, 200), qRgb(0, 0, 0));
      Picture1->setPixmap(QPixmap::fromImage(picture_));
    }
  }
  Text1->setPlainText(fromGameText(rules.story));

  // Left without an answer, the window ends as its own close does.
  waitForAnswer(*this, [this] { return rules.form19key; });

  rules.finish();
  leave(*this);
  QApplication::processEvents();
}

void Form19::closeEvent(QCloseEvent* event) {
  // The window's own close ends the wait; a choice event then keeps its
  // book variables as they are.
  event->ignore();
  rules.form19key = true;
}

Form19& form19() { return gameWindow<Form19>(); }

void showEventWindow(int32_t e) { form19().DoShowEvent(e); }
