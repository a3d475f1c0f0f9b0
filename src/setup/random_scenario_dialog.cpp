#include "setup/random_scenario_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/frontend.h"
#include "platform/qt/game_text.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form18::mainWindow;

namespace {

const char* const kFirstRowLabels[kMaxRegimes] = {"Alpha", "Beta", "Charlie", "Delta", "etc..", "", "", "", "", ""};

}  // namespace

Form18::Form18(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("Random Scenario");
  Label1 = heading("GAME OPTIONS", this);
  Label4 = heading("FOG OF WAR OPTIONS", this);
  Check1 = new QCheckBox("Fog of War", this);
  Check6 = new QCheckBox("Fog of Exploration", this);
  Check2 = new QCheckBox("Play By Email", this);
  Check3 = new QCheckBox("Use Passwords", this);
  Check4 = new QCheckBox("AI gets production bonus", this);
  Label3 = plainLabel("MAPSIZE:", this);
  Text1 = new QLineEdit(QString::fromStdString(rules.Text1), this);
  Label5 = plainLabel("Approx LAND %:", this);
  Text2 = new QLineEdit(QString::fromStdString(rules.Text2), this);
  Label7 = plainLabel("Random Override:", this);
  Text3 = new QLineEdit(this);
  Label6 = heading("AI OPTIONS", this);
  Check5 = new QCheckBox("All AI's are allied", this);
  Check7 = new QCheckBox("But real random for start towns", this);
  Label2 = heading("REGIME                   AI OR HUMAN?       EMAIL                  JOIN UNTILL", this);
  Command1 = new QPushButton("Start Random Game", this);
  Command2 = new QPushButton("Cancel", this);
  Options = new QButtonGroup(this);

  auto* options = new QGridLayout;
  options->addWidget(Label1, 0, 0);
  options->addWidget(Label4, 0, 1);
  options->addWidget(Check2, 1, 0);
  options->addWidget(Check1, 1, 1);
  options->addWidget(Check3, 2, 0);
  options->addWidget(Check6, 2, 1);
  options->addWidget(Check4, 3, 0);

  auto* map = new QGridLayout;
  map->addWidget(Label3, 0, 0);
  map->addWidget(Text1, 0, 1);
  map->addWidget(Label6, 0, 2);
  map->addWidget(Label5, 1, 0);
  map->addWidget(Text2, 1, 1);
  map->addWidget(Check5, 1, 2);
  map->addWidget(Label7, 2, 0);
  map->addWidget(Text3, 2, 1);
  map->addWidget(Check7, 2, 2);

  auto* regimes = new QGridLayout;
  regimes->addWidget(Label2, 0, 0, 1, 4);
  // A file keeps an address between commas and quotes on one line.
  const QRegularExpression allowed(QStringLiteral("[^,\"\\r\\n]*"));
  for (int i = 0; i < kMaxRegimes; ++i) {
    const auto k = static_cast<std::size_t>(i);
    l1[k] = plainLabel(kFirstRowLabels[i], this);
    c1[k] = new QCheckBox("Human", this);
    t1[k] = new QLineEdit(this);
    t1[k]->setMaxLength(StartGameRules::kEmailMaxLength);
    t1[k]->setValidator(new QRegularExpressionValidator(allowed, t1[k]));
    // Too small to show its caption, as the column heading names them all.
    Option[k] = new QRadioButton(this);
    Option[k]->setAccessibleName(QStringLiteral("Option%1").arg(i + 1));
    Options->addButton(Option[k], i + 1);
    regimes->addWidget(l1[k], i + 1, 0);
    regimes->addWidget(c1[k], i + 1, 1);
    regimes->addWidget(t1[k], i + 1, 2);
    regimes->addWidget(Option[k], i + 1, 3);
    connect(c1[k], &QCheckBox::clicked, this, [this, i](bool checked) {
      rules.options.c1_Click(i, checked);
      showRules();
    });
    connect(t1[k], &QLineEdit::textEdited, this,
            [this, i](const QString& text) { rules.options.t1_Change(i, toGameText(text)); });
  }
  Option[static_cast<std::size_t>(rules.option - 1)]->setChecked(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(options);
  layout->addLayout(map);
  layout->addLayout(regimes);
  layout->addLayout(buttons);
  layout->addStretch();
  resize(600, 620);

  auto handle = [this](QCheckBox* box, void (StartGameRules::*handler)(bool)) {
    connect(box, &QCheckBox::clicked, this, [this, handler](bool checked) {
      (rules.options.*handler)(checked);
      showRules();
    });
  };
  handle(Check1, &StartGameRules::Check1_Click);
  handle(Check6, &StartGameRules::Check6_Click);
  handle(Check2, &StartGameRules::Check2_Click);
  handle(Check3, &StartGameRules::Check3_Click);
  handle(Check4, &StartGameRules::Check4_Click);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { rules.Command2_Click(); });
}

void Form18::dotempregs() { ::dotempregs(); }

void Form18::showRules() {
  setBox(Check1, rules.options.Check1);
  setBox(Check6, rules.options.Check6);
  setBox(Check2, rules.options.Check2);
  setBox(Check3, rules.options.Check3);
  setBox(Check4, rules.options.Check4);
  for (std::size_t k = 0; k < l1.size(); ++k) {
    const StartGameRow& row = rules.options.rows[k];
    setBox(c1[k], row.c1);
    l1[k]->setVisible(row.visible);
    c1[k]->setVisible(row.visible);
    t1[k]->setVisible(row.visible);
  }
}

void Form18::Command1_Click() {
  rules.Text1 = toGameText(Text1->text());
  rules.Text2 = toGameText(Text2->text());
  rules.Text3 = toGameText(Text3->text());
  rules.Check5 = Check5->isChecked();
  rules.Check7 = Check7->isChecked();
  rules.option = Options->checkedId();
  rules.Command1_Click();
}

bool Form18::dostartgame() {
  if (!openRandomScenario()) {
    cancelRandomScenario();
    return false;
  }
  rules.options.fill();
  for (std::size_t k = 0; k < l1.size(); ++k) {
    l1[k]->setText(fromGameText(rules.options.rows[k].l1));
    const QSignalBlocker quiet(t1[k]);
    t1[k]->setText(fromGameText(rules.options.rows[k].t1));
  }
  showRules();
  showOverMainWindow(*this, mainWindow);
  rules.form18key = false;
  rules.form18cancel = false;

  while (!rules.form18key) QApplication::processEvents(QEventLoop::WaitForMoreEvents);

  rules.form18key = false;
  leaveToMainWindow(*this, mainWindow);
  frontend().redrawInfoPanel(game.SelX, game.SelY);
  if (rules.form18cancel) {
    cancelRandomScenario();
    return false;
  }
  return true;
}

void Form18::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible() && !rules.form18key) rules.Command2_Click();
}

Form18& form18() {
  static QPointer<Form18> window;
  if (!window) window = new Form18(Form18::mainWindow);
  return *window;
}
