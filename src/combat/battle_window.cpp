#include "combat/battle_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "combat/air_operations.h"
#include "combat/battle.h"
#include "platform/frontend.h"
#include "platform/qt/game_text.h"
#include "platform/qt/modal_wait.h"
#include "platform/qt/window_showing.h"
#include "state/game_state.h"

namespace {

bool everyRegimeComputer() {
  int32_t computers = 0;
  for (int32_t r = 1; r <= game.RegimeCount && r <= kMaxRegimeIndex; ++r)
    if (game.RegimeAI[r] == 1) ++computers;
  return computers == game.RegimeCount;
}

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("Attack Hex");
  setFixedSize(960, 451);
  List1 = new QListWidget(this);
  List1->setGeometry(146, 30, 663, 334);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(9);
  List1->setFont(fixed);
  Label1 = new QLabel(this);
  Label1->setGeometry(212, 367, 532, 22);
  Label1->setTextFormat(Qt::PlainText);
  Command1 = new QPushButton("OK", this);
  Command1->setGeometry(395, 392, 143, 37);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // Key preview: the space key reaches the window whichever control has focus.
  List1->installEventFilter(this);
  Command1->installEventFilter(this);
}

void Form2::doAttack() { ::doAttack(*this); }
void Form2::doInterdict() { ::doInterdict(*this); }

void Form2::open(bool shown) {
  showing = shown;
  form2key = false;
  // A fight nobody sees leaves the main window as it is: greying it would
  // only repaint it twice for nothing. Its few pauses start nothing, as the
  // fight's rules hold the busy flag.
  if (!shown) return;
  hiddenLines_.clear();
  List1->clear();
  Label1->setText("");
  showOver(*this, form1_);
  Command1->setEnabled(false);
  // The windowing system puts a new window on the screen only through its
  // events; until then no line could be painted and the player would see the
  // report only when it is finished. The main window is already disabled, so
  // its timer starts nothing here.
  QCoreApplication::processEvents();
}

void Form2::addtolist(const std::string& text, int ms) {
  if (!showing) {
    hiddenLines_.append(fromGameText(text));
    if (ms > 0) frontend().pause(ms);
    return;
  }
  if (!isVisible()) {
    // The player closed the window: the fight goes on to its end at once,
    // unseen.
    hiddenLines_.append(fromGameText(text));
    return;
  }
  if (static_cast<std::size_t>(List1->count()) >= kMaxReportLines) delete List1->takeItem(0);
  List1->addItem(fromGameText(text));
  List1->setCurrentRow(List1->count() - 1);
  // The pause paints the line first. A quit ends the pause before it begins,
  // so nothing more is painted for a program that is ending. The frontend
  // makes the pause, so tests never wait.
  if (ms > 0) frontend().pause(ms);
}

void Form2::takeHiddenLines() {
  if (hiddenLines_.isEmpty()) return;
  // The list keeps the newest lines, as if they had come one by one.
  const auto limit = static_cast<qsizetype>(kMaxReportLines);
  if (hiddenLines_.size() > limit) hiddenLines_.remove(0, hiddenLines_.size() - limit);
  const qsizetype over = List1->count() + hiddenLines_.size() - limit;
  if (over > 0) List1->model()->removeRows(0, static_cast<int>(over));
  List1->addItems(hiddenLines_);
  List1->setCurrentRow(List1->count() - 1);
  hiddenLines_.clear();
}

void Form2::playSound(Sound sound) {
  frontend().playSound(std::filesystem::path(soundFile(sound)));
}

void Form2::close(bool shown, bool reshowMainWindow) {
  Label1->setText("Finished.");
  if (!shown) {
    takeHiddenLines();
    // The main window was never disabled: nothing to give back.
    form2key = false;
    showing = false;
    return;
  }
  takeHiddenLines();
  Command1->setEnabled(true);
  QCoreApplication::processEvents();
  // Nobody reads the report of a game the computer plays alone; left
  // without an answer, the window ends as after OK.
  waitForAnswer(*this, [this] { return form2key || everyRegimeComputer(); });
  form2key = false;
  showing = false;
  leave(*this, reshowMainWindow ? GreyedAfter::Shown : GreyedAfter::AsItWas);
  if (reshowMainWindow) QCoreApplication::processEvents();
}

void Form2::Command1_Click() { form2key = true; }

void Form2::Form_KeyPress(int code) {
  if (code == 32) form2key = true;
}

void Form2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    Form_KeyPress(32);
    return;
  }
  QWidget::keyPressEvent(event);
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    Form_KeyPress(32);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form2::closeEvent(QCloseEvent* event) {
  // Closing the window is taken as the player's OK, so the wait always ends.
  form2key = true;
  QWidget::closeEvent(event);
}
