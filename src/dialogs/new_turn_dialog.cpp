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

#include "platform/qt/game_text.h"
#include "platform/qt/modal_wait.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form6::mainWindow;

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
  QLabel* label = plainLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

void fillList(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& row : rows) list->addItem(fromGameText(row));
}

}  // namespace

Form6::Form6(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("New Turn");
  Label7 = wrappedLabel("Label7", this);
  QFont title = Label7->font();
  title.setBold(true);
  title.setPointSize(title.pointSize() + 4);
  Label7->setFont(title);
  Label3 = wrappedLabel("Label3", this);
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
  Command3 = new QPushButton("PBEM", this);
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
  grid->addWidget(Command1, 7, 0, 1, 3);
  grid->addWidget(Command3, 8, 0, 1, 2);
  grid->addWidget(Command4, 8, 2);
  // The title and the briefing carry the regime's name, the PBEM button its address.
  for (QWidget* named : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Command3)})
    cutToPlace(named);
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
  Command3->setText(buttonCaption(rules.Command3Caption));
  Command3->setVisible(rules.Command3Visible);
}

void Form6::doNewTurnForm() {
  rules = NewTurnRules();
  rules.doNewTurnForm();
  Text1->clear();
  showRules();
  showOverMainWindow(*this, mainWindow);
  if (rules.passwordVisible) Text1->setFocus();

  // Left without an answer, the program is ending: the player leaves the
  // game, unasked.
  if (!waitForAnswer(*this, [this] { return rules.form6key; })) rules.leaveGame();
  rules.form6key = false;
  leaveToMainWindow(*this, mainWindow);
  QApplication::processEvents();
  rules.afterClose();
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
}

void Form6::Command3_Click() { rules.Command3_Click(); }

void Form6::Command4_Click() { rules.Command4_Click(); }

void Form6::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible() && !rules.form6key) rules.Command4_Click();
}

Form6& form6() { return gameWindow<Form6>(); }

void showNewTurnWindow() { form6().doNewTurnForm(); }
