#include "setup/start_game_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/frontend.h"
#include "platform/qt/game_text.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form13::mainWindow;

Form13::Form13(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("Start Game");
  Label3 = heading("SCENARIO DESCRIPTION:", this);
  Text1 = new QPlainTextEdit("Text1", this);
  Text1->setReadOnly(true);
  Label1 = heading("GAME OPTIONS", this);
  Label4 = heading("FOG OF WAR OPTIONS", this);
  Check1 = new QCheckBox("Fog of War", this);
  Check6 = new QCheckBox("Fog of Exploration", this);
  Check2 = new QCheckBox("Play By Email", this);
  Check3 = new QCheckBox("Use Passwords", this);
  Check4 = new QCheckBox("AI gets production bonus", this);
  Label2 = heading("REGIME                   AI OR HUMAN?       EMAIL", this);
  Command1 = new QPushButton("Start Game", this);
  Command2 = new QPushButton("Cancel", this);

  auto* options = new QGridLayout;
  options->addWidget(Label1, 0, 0);
  options->addWidget(Label4, 0, 1);
  options->addWidget(Check2, 1, 0);
  options->addWidget(Check1, 1, 1);
  options->addWidget(Check3, 2, 0);
  options->addWidget(Check6, 2, 1);
  options->addWidget(Check4, 3, 0);

  auto* regimes = new QGridLayout;
  regimes->addWidget(Label2, 0, 0, 1, 3);
  // A file keeps an address between commas and quotes on one line.
  const QRegularExpression allowed(QStringLiteral("[^,\"\\r\\n]*"));
  for (int i = 0; i < kMaxRegimes; ++i) {
    const auto k = static_cast<std::size_t>(i);
    l1[k] = plainLabel(QString(), this);
    c1[k] = new QCheckBox("Human", this);
    t1[k] = new QLineEdit(this);
    t1[k]->setMaxLength(StartGameRules::kEmailMaxLength);
    t1[k]->setValidator(new QRegularExpressionValidator(allowed, t1[k]));
    regimes->addWidget(l1[k], i + 1, 0);
    regimes->addWidget(c1[k], i + 1, 1);
    regimes->addWidget(t1[k], i + 1, 2);
    connect(c1[k], &QCheckBox::clicked, this, [this, i](bool checked) {
      rules.c1_Click(i, checked);
      showRules();
    });
    connect(t1[k], &QLineEdit::textEdited, this,
            [this, i](const QString& text) { rules.t1_Change(i, toGameText(text)); });
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label3);
  layout->addWidget(Text1);
  layout->addLayout(options);
  layout->addLayout(regimes);
  layout->addLayout(buttons);
  resize(560, 640);

  Check1->setChecked(rules.Check1);
  auto handle = [this](QCheckBox* box, void (StartGameRules::*handler)(bool)) {
    connect(box, &QCheckBox::clicked, this, [this, handler](bool checked) {
      (rules.*handler)(checked);
      showRules();
    });
  };
  handle(Check1, &StartGameRules::Check1_Click);
  handle(Check6, &StartGameRules::Check6_Click);
  handle(Check2, &StartGameRules::Check2_Click);
  handle(Check3, &StartGameRules::Check3_Click);
  handle(Check4, &StartGameRules::Check4_Click);
  connect(Command1, &QPushButton::clicked, this, [this] { rules.Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { rules.Command2_Click(); });
}

void Form13::showRules() {
  setBox(Check1, rules.Check1);
  setBox(Check6, rules.Check6);
  setBox(Check2, rules.Check2);
  setBox(Check3, rules.Check3);
  setBox(Check4, rules.Check4);
  for (std::size_t k = 0; k < l1.size(); ++k) {
    const StartGameRow& row = rules.rows[k];
    setBox(c1[k], row.c1);
    l1[k]->setVisible(row.visible);
    c1[k]->setVisible(row.visible);
    t1[k]->setVisible(row.visible);
  }
}

bool Form13::dostartgame() {
  if (mainWindow) mainWindow->setEnabled(false);
  rules.fill();
  Text1->setPlainText(fromGameText(rules.Text1));
  for (std::size_t k = 0; k < l1.size(); ++k) {
    if (!rules.rows[k].visible) continue;
    l1[k]->setText(fromGameText(rules.rows[k].l1));
    const QSignalBlocker quiet(t1[k]);
    t1[k]->setText(fromGameText(rules.rows[k].t1));
  }
  showRules();
  showOverMainWindow(*this, mainWindow);
  rules.form13key = false;
  rules.form13cancel = false;

  while (!rules.form13key) QApplication::processEvents(QEventLoop::WaitForMoreEvents);

  rules.form13key = false;
  hide();
  if (mainWindow) mainWindow->setEnabled(true);
  frontend().redrawInfoPanel(game.SelX, game.SelY);
  return !rules.form13cancel;
}

void Form13::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible() && !rules.form13key) rules.Command2_Click();
}

Form13& form13() {
  static QPointer<Form13> window;
  if (!window) window = new Form13(Form13::mainWindow);
  return *window;
}
