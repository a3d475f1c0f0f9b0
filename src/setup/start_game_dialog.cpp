/*
 * Builds the Start Game window from the shared option boxes and ten regime rows, all bound to one
 * StartGameRules that writes each click into the game. dostartgame has the rules read the game,
 * copies the scenario story and the visible rows into the widgets, and shows the window over the
 * main window. It then waits until Start or Cancel sets form13key, and returns whether the player
 * did not cancel. Closing the window is turned into Cancel, so the wait ends either way.
 */
#include "setup/start_game_dialog.h"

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
#include "platform/qt/modal_wait.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"
#include "setup/game_option_boxes.h"
#include "state/unit_slots.h"

QPointer<QWidget> Form13::mainWindow;

Form13::Form13(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("Start Game");
  Label3 = heading("SCENARIO DESCRIPTION:", this);
  Text1 = new QPlainTextEdit("Text1", this);
  Text1->setReadOnly(true);
  // Each box and row gets showRules as a callback, so the widgets are redrawn from the rules after
  // a click.
  const GameOptionBoxes boxes = makeGameOptionBoxes(this, rules, [this] { showRules(); });
  Label1 = boxes.Label1;
  Label4 = boxes.Label4;
  Check1 = boxes.Check1;
  Check6 = boxes.Check6;
  Check2 = boxes.Check2;
  Check3 = boxes.Check3;
  Check4 = boxes.Check4;
  Command1 = new QPushButton("Start Game", this);
  Command2 = new QPushButton("Cancel", this);

  auto* regimes = new QGridLayout;
  Label2 = makeRegimeHeadings(this, regimes);
  for (int i = 0; i < kMaxRegimes; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const RegimeRowBoxes row = makeRegimeRow(this, regimes, i, QString(), rules, [this] { showRules(); });
    l1[k] = row.l1;
    c1[k] = row.c1;
    t1[k] = row.t1;
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label3);
  layout->addWidget(Text1);
  layout->addLayout(boxes.grid);
  layout->addLayout(regimes);
  layout->addLayout(buttons);
  resize(592, 640);

  Check1->setChecked(rules.Check1);
  connect(Command1, &QPushButton::clicked, this, [this] { rules.Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { rules.Command2_Click(); });
}

void Form13::showRules() {
  showGameOptions({Label1, Label4, Check1, Check6, Check2, Check3, Check4, nullptr}, rules);
  for (std::size_t k = 0; k < l1.size(); ++k) showRegimeRow({l1[k], c1[k], t1[k]}, rules.rows[k]);
}

bool Form13::dostartgame() {
  rules.fill();
  Text1->setPlainText(fromGameText(rules.Text1));
  // Rows past the game's regime count are not refilled. showRules still applies each row's rules,
  // including whether it is visible.
  for (std::size_t k = 0; k < l1.size(); ++k)
    if (rules.rows[k].visible) fillRegimeRow({l1[k], c1[k], t1[k]}, rules.rows[k]);
  showRules();
  // The keyboard opens on Start Game, not in the read-only description.
  Command1->setFocus();
  showOver(*this, mainWindow);
  // Both flags are cleared before the wait, so an answer from an earlier opening cannot end this
  // one at once.
  rules.form13key = false;
  rules.form13cancel = false;

  // Left without an answer, the window cancels, as on its own close.
  if (!waitForAnswer(*this, [this] { return rules.form13key; })) rules.Command2_Click();
  rules.form13key = false;
  leave(*this);
  // Once the window has left, the info panel is redrawn for the selected hex.
  showInfoPanel(game.SelX, game.SelY);
  return !rules.form13cancel;
}

void Form13::closeEvent(QCloseEvent* event) {
  // The close itself is always ignored. While the window is visible and unanswered, the close
  // becomes Cancel, which sets the flags the wait watches.
  event->ignore();
  if (isVisible() && !rules.form13key) rules.Command2_Click();
}

// Every caller gets the same window.
Form13& form13() { return gameWindow<Form13>(); }
