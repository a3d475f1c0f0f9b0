/*
 * Runs the Random Scenario window as a modal step, with StartGameRules-based rules holding every
 * choice. The window builds the shared option boxes and regime rows, then adds map fields, AI
 * options and a radio column with one button per regime. Start copies the fields, boxes and chosen
 * button into the rules before their handler runs. dostartgame opens, fills, shows and waits in a
 * fixed order, then destroys the window's screen resources.
 */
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
#include "platform/qt/modal_wait.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"
#include "setup/game_option_boxes.h"
#include "state/unit_slots.h"

// QPointer becomes null if the widget it points to is destroyed.
QPointer<QWidget> Form18::mainWindow;

namespace {

const char* const kFirstRowLabels[kMaxRegimes] = {"Alpha", "Beta", "Charlie", "Delta", "etc..", "", "", "", "", ""};

}  // namespace

Form18::Form18(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("Random Scenario");
  const GameOptionBoxes boxes = makeGameOptionBoxes(this, rules.options, [this] { showRules(); });
  Label1 = boxes.Label1;
  Label4 = boxes.Label4;
  Check1 = boxes.Check1;
  Check6 = boxes.Check6;
  Check2 = boxes.Check2;
  Check3 = boxes.Check3;
  Check4 = boxes.Check4;
  Label3 = plainLabel("MAPSIZE:", this);
  Text1 = new QLineEdit(QString::fromStdString(rules.Text1), this);
  Label5 = plainLabel("Approx LAND %:", this);
  Text2 = new QLineEdit(QString::fromStdString(rules.Text2), this);
  Label7 = plainLabel("Random Override:", this);
  Text3 = new QLineEdit(this);
  Label6 = heading("AI OPTIONS", this);
  Check5 = new QCheckBox("All AI's are allied", this);
  Check7 = new QCheckBox("But real random for start towns", this);
  Command1 = new QPushButton("Start Random Game", this);
  Command2 = new QPushButton("Cancel", this);
  // Buttons get ids 1 to kMaxRegimes, so the id matches the 1-based rules.option.
  Options = new QButtonGroup(this);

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
  const RegimeHeadings shared = makeRegimeHeadings(this, regimes);
  // The first three headings come from the shared builder, and the fourth is this window's own.
  Label2 = {shared[0], shared[1], shared[2], heading("JOIN UNTILL", this)};
  // The buttons are narrower than their heading: each stands centred under it.
  regimes->addWidget(Label2[3], 0, 3, Qt::AlignHCenter);
  for (int i = 0; i < kMaxRegimes; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const RegimeRowBoxes row =
        makeRegimeRow(this, regimes, i, kFirstRowLabels[i], rules.options, [this] { showRules(); });
    l1[k] = row.l1;
    c1[k] = row.c1;
    t1[k] = row.t1;
    // Too small to show its caption, as the column heading names them all.
    Option[k] = new QRadioButton(this);
    Option[k]->setAccessibleName(QStringLiteral("Option%1").arg(i + 1));
    Options->addButton(Option[k], i + 1);
    regimes->addWidget(Option[k], i + 1, 3, Qt::AlignHCenter);
  }
  // rules.option must lie in 1 to kMaxRegimes. For example, 3 checks Option[2].
  Option[static_cast<std::size_t>(rules.option - 1)]->setChecked(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes.grid);
  layout->addLayout(map);
  layout->addLayout(regimes);
  layout->addLayout(buttons);
  layout->addStretch();
  resize(700, 620);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // Cancel copies nothing from the widgets into the rules.
  connect(Command2, &QPushButton::clicked, this, [this] { rules.Command2_Click(); });
}

void Form18::showRules() {
  // The grid is not read by showGameOptions, so nullptr stands in its place.
  showGameOptions({Label1, Label4, Check1, Check6, Check2, Check3, Check4, nullptr}, rules.options);
  for (std::size_t k = 0; k < l1.size(); ++k) showRegimeRow({l1[k], c1[k], t1[k]}, rules.options.rows[k]);
}

// The regime boxes and addresses already reached the rules through their own handlers. The
// remaining fields are copied here, so the rules' handler sees the screen as it stands.
void Form18::Command1_Click() {
  rules.Text1 = toGameText(Text1->text());
  rules.Text2 = toGameText(Text2->text());
  rules.Text3 = toGameText(Text3->text());
  rules.Check5 = Check5->isChecked();
  rules.Check7 = Check7->isChecked();
  // checkedId gives the 1-based id set when the buttons were added.
  rules.option = Options->checkedId();
  rules.Command1_Click();
}

// False both when the rules refuse to open and when the player cancels.
bool Form18::dostartgame() {
  if (!rules.open()) return false;
  rules.fill();
  for (std::size_t k = 0; k < l1.size(); ++k) fillRegimeRow({l1[k], c1[k], t1[k]}, rules.options.rows[k]);
  showRules();
  // The keyboard opens on Start Random Game: a Space on the first option
  // would turn fog of war over.
  Command1->setFocus();
  showOver(*this, mainWindow);
  // The flags are cleared before the wait, so an answer left from an earlier opening cannot end it
  // at once.
  rules.form18key = false;
  rules.form18cancel = false;

  // Left without an answer, the window cancels, as on its own close.
  if (!waitForAnswer(*this, [this] { return rules.form18key; })) rules.Command2_Click();
  // Cleared again so the next opening starts without an answer.
  rules.form18key = false;
  leave(*this);
  // A large window opened now and then: its screen memory goes back to the
  // window system until the next opening makes the window again.
  destroy();
  // The info panel is redrawn for the selected hex after the window goes.
  showInfoPanel(game.SelX, game.SelY);
  return !rules.form18cancel;
}

void Form18::closeEvent(QCloseEvent* event) {
  // The window system never closes it. A close counts as Cancel, but only while the window is
  // shown and no answer has come.
  event->ignore();
  if (isVisible() && !rules.form18key) rules.Command2_Click();
}

Form18& form18() { return gameWindow<Form18>(); }
