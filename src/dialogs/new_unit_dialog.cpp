/*
 * Builds the New Unit window's widgets and passes each click to the shared NewUnitRules from
 * newUnitDialog(), which holds the captions and enabled states. NewCommand asks the rules to fill
 * themselves, copies them onto the buttons in showRules and shows the window over mainWindow.
 * Every way out ends in Command4_Click, which hides the window and lets the rules redraw the
 * selected hex.
 */
#include "dialogs/new_unit_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "dialogs/new_unit_rules.h"
#include "platform/frontend.h"
#include "platform/qt/game_text.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form3::mainWindow;

Form3::Form3(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is CANCEL, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command4_Click(); });
  setWindowTitle("New Unit");
  Label1 = new QLabel("Create what kind of unit?", this);
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignCenter);
  Command1 = new QPushButton("Ground Formation (1pp)", this);
  Command5 = new QPushButton("Fleet (1pp)", this);
  Command6 = new QPushButton("Air Wing (1pp)", this);
  Command2 = new QPushButton("Tactical HQ (3pp)", this);
  Command3 = new QPushButton("Strategic HQ (5pp)", this);
  Command4 = new QPushButton("CANCEL", this);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 16, 24, 16);
  column->setSpacing(8);
  column->addWidget(Label1);
  // The buttons are laid out in NewUnitKind order (land, fleet, air, THQ, SHQ), not in the order
  // of their member numbers.
  for (QPushButton* button : {Command1, Command5, Command6, Command2, Command3}) {
    button->setMinimumHeight(30);
    column->addWidget(button);
  }
  column->addSpacing(8);
  Command4->setMinimumHeight(30);
  column->addWidget(Command4);
  setFixedSize(300, 330);

  // Each button that makes a unit closes the window as CANCEL does.
  connect(Command1, &QPushButton::clicked, this, [this] {
    newUnitDialog().Command1_Click();
    Command4_Click();
  });
  connect(Command5, &QPushButton::clicked, this, [this] {
    newUnitDialog().Command5_Click();
    Command4_Click();
  });
  connect(Command6, &QPushButton::clicked, this, [this] {
    newUnitDialog().Command6_Click();
    Command4_Click();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    newUnitDialog().Command2_Click();
    Command4_Click();
  });
  // The SHQ button closes the window only when the rules return true, so a full unit or SHQ table
  // leaves it open.
  connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
}

void Form3::showRules() {
  const NewUnitRules& rules = newUnitDialog();
  Label1->setText(fromGameText(rules.Label1));
  // This array must follow NewUnitKind's order, because rules.buttons is indexed by kind.
  const std::array<QPushButton*, kNewUnitKinds> buttons = {Command1, Command5, Command6, Command2, Command3};
  for (int k = 0; k < kNewUnitKinds; ++k) {
    buttons[k]->setText(buttonCaption(rules.buttons[k].caption));
    buttons[k]->setEnabled(rules.buttons[k].enabled);
  }
}

void Form3::NewCommand() {
  // When the rules have nothing to show, such as when a neutral hex is being edited, the window is
  // not opened.
  if (!newUnitDialog().NewCommand()) return;
  showRules();
  showOver(*this, mainWindow);
}

void Form3::Command3_Click() {
  if (newUnitDialog().Command3_Click()) Command4_Click();
}

void Form3::Command4_Click() {
  leave(*this);
  // Pending events are processed between hiding the window and the redraw that the rules carry
  // out.
  frontend().processEvents();
  newUnitDialog().Command4_Click();
}

Form3& form3() { return gameWindow<Form3>(); }

void showNewUnitWindow() { form3().NewCommand(); }

bool newUnitWindowShown() { return gameWindowShown<Form3>(); }
