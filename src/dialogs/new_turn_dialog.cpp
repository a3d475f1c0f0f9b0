#include "dialogs/new_turn_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/game_text.h"
#include "platform/qt/modal_wait.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form6::mainWindow;

namespace {

// The longest address the play-by-e-mail button shows whole, and how wide
// the button may make its window for it: the window stays on a screen 1,024
// pixels wide.
constexpr std::size_t kWholeAddress = 64;
constexpr int kWidestMailButton = 940;

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
  QLabel* label = plainLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// The title and the briefing carry the regime's name, which may be as long
// as a file holds: they take a few lines at most, so the buttons below stay
// on the screen, and keep the turn and the figures that end them in sight.
NameLabel* wrappedName(const QString& text, int mostLines, QWidget* parent) {
  auto* label = new NameLabel(text, parent);
  label->setWordWrap(true);
  label->setMostLines(mostLines);
  cutToWindowWidth(label);
  return label;
}

void fillList(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& row : rows) list->addItem(fromGameText(row));
}

}  // namespace

Form6::Form6(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("New Turn");
  Label7 = wrappedName("Label7", 1, this);
  QFont title = Label7->font();
  title.setBold(true);
  title.setPointSize(title.pointSize() + 4);
  Label7->setFont(title);
  Label3 = wrappedName("Label3", 3, this);
  Label6 = wrappedLabel("Start briefing:", this);
  Text2 = new QPlainTextEdit("Text2", this);
  Text2->setReadOnly(true);
  Label2 = wrappedLabel("FORMATION LOSSES + NEWS:", this);
  List1 = new QListWidget(this);
  Label4 = wrappedLabel("LOSSES:", this);
  List2 = new QListWidget(this);
  Label5 = wrappedLabel("CASUALTIES INFLICTED:", this);
  List3 = new QListWidget(this);
  Label1 = wrappedLabel("Password:", this);
  Text1 = new QLineEdit(this);
  // Another player may be looking at the same screen.
  Text1->setEchoMode(QLineEdit::Password);
  Command2 = new QPushButton("Validate it is you!", this);
  Command1 = new QPushButton("Start Turn", this);
  Command3 = new CaptionButton(this);
  Command3->setCaption("PBEM");
  Command4 = new QPushButton("Exit Game", this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label7, 0, 0, 1, 3);
  grid->addWidget(Label3, 1, 0, 1, 3);
  grid->addWidget(Label6, 2, 0, 1, 3);
  grid->addWidget(Text2, 3, 0, 1, 3);
  grid->addWidget(Label2, 4, 0);
  grid->addWidget(Label4, 4, 1);
  grid->addWidget(Label5, 4, 2);
  grid->addWidget(List1, 5, 0);
  grid->addWidget(List2, 5, 1);
  grid->addWidget(List3, 5, 2);
  grid->addWidget(Label1, 6, 0);
  grid->addWidget(Text1, 6, 1);
  grid->addWidget(Command2, 6, 2);
  grid->addWidget(Command1, 7, 0, 1, 2);
  grid->addWidget(Command4, 7, 2);
  // The play-by-e-mail button has the whole row for the address to mail to.
  grid->addWidget(Command3, 8, 0, 1, 3);
  resize(640, 520);

  connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form6::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form6::Command4_Click);
  connect(Text1, &QLineEdit::returnPressed, this, &Form6::Command2_Click);
}

void Form6::showRules() {
  setWindowTitle(fromGameText(rules.caption));
  Label7->setText(fromGameText(rules.Label7));
  Label3->setText(fromGameText(rules.Label3));
  Text2->setPlainText(fromGameText(rules.Text2));
  fillList(List1, rules.List1);
  fillList(List2, rules.List2);
  fillList(List3, rules.List3);
  for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(List1), static_cast<QWidget*>(Label4),
                     static_cast<QWidget*>(List2), static_cast<QWidget*>(Label5), static_cast<QWidget*>(List3),
                     static_cast<QWidget*>(Label6), static_cast<QWidget*>(Text2)})
    w->setVisible(rules.briefingVisible);
  Label1->setVisible(rules.passwordVisible);
  Text1->setVisible(rules.passwordVisible);
  Command2->setVisible(rules.passwordVisible);
  Command2->setText(buttonCaption(rules.Command2Caption));
  Command1->setText(buttonCaption(rules.Command1Caption));
  Command1->setVisible(rules.Command1Visible);
  showMailButton();
  Command3->setVisible(rules.Command3Visible);
}

void Form6::showMailButton() {
  // The reminder with the address goes on a line of its own.
  QString caption = fromGameText(rules.Command3Caption);
  if (const qsizetype reminder = caption.indexOf(u'('); reminder > 0) caption.insert(reminder, u'\n');
  Command3->setCaption(caption);
  // The window widens for an address read whole; a longer one is cut to
  // the window's width.
  const bool whole = rules.Command3Address.size() <= kWholeAddress;
  Command3->setMinimumWidth(whole ? std::min(Command3->wholeWidth(), kWidestMailButton) : 0);
}

void Form6::doNewTurnForm() {
  rules = NewTurnRules();
  rules.doNewTurnForm();
  Text1->clear();
  showRules();
  answerControl()->setFocus();
  showOver(*this, mainWindow);

  // Left without an answer, the program is ending: the player leaves the
  // game, unasked.
  if (!waitForAnswer(*this, [this] { return rules.form6key; })) rules.leaveGame();
  rules.form6key = false;
  leave(*this);
  QApplication::processEvents();
  rules.afterClose();
}

QWidget* Form6::answerControl() const {
  // The password while the window is locked, then Start turn; never the
  // read-only briefing, nor Exit Game, where a Space would ask to quit.
  if (rules.passwordVisible) return Text1;
  return Command1;
}

void Form6::Command1_Click() {
  rules.Text1 = toGameText(Text1->text());
  rules.Command1_Click();
}

void Form6::Command2_Click() {
  if (!Command2->isVisible()) return;
  rules.Text1 = toGameText(Text1->text());
  rules.Command2_Click();
  showRules();
  // Refused, the password stays as typed, selected, so the next try replaces it.
  if (rules.passwordVisible) Text1->selectAll();
  // Logged in, the password field is gone: the keyboard goes on to Start turn.
  answerControl()->setFocus();
}

void Form6::Command3_Click() { rules.Command3_Click(); }

void Form6::Command4_Click() { rules.Command4_Click(); }

void Form6::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible() && !rules.form6key) rules.Command4_Click();
}

Form6& form6() { return gameWindow<Form6>(); }

void showNewTurnWindow() { form6().doNewTurnForm(); }
