/*
 * Qt face of the Status window over the report lines that statusDialog() keeps. Each report button
 * has the rules rebuild their line list, then copies every line into the list widget, so the
 * widget holds only what the rules last wrote. DoStatus rebuilds the chosen report before the
 * window is shown, and exit runs the window's own leave before the rules' exit step.
 */
#include "dialogs/status_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/status_rules.h"
#include "platform/qt/game_text.h"
#include "platform/qt/window_showing.h"

// Empty until the main window sets it; showOver receives it as it stands.
QPointer<QWidget> Form17::mainWindow;

Form17::Form17(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window leaves it as "Exit Status Window" does.
  closeLeavesBy(*this, [this] { Command4_Click(); });
  setWindowTitle("Status");
  List1 = new QListWidget(this);
  // The reports line figures up with runs of full stops.
  List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Command1 = new QPushButton("Selected Hex", this);
  Command2 = new QPushButton("OOB", this);
  Command3 = new QPushButton("Supply&&Prod", this);
  Command4 = new QPushButton("Exit Status Window", this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(List1, 0, 0, 1, 4);
  grid->addWidget(Command1, 1, 0);
  grid->addWidget(Command2, 1, 1);
  grid->addWidget(Command3, 1, 2);
  grid->addWidget(Command4, 1, 3);
  resize(900, 560);

  connect(Command1, &QPushButton::clicked, this, [this] {
    statusDialog().Command1_Click();
    showReport();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    statusDialog().Command2_Click();
    showReport();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    statusDialog().Command3_Click();
    showReport();
  });
  connect(Command4, &QPushButton::clicked, this, &Form17::Command4_Click);
}

void Form17::showReport() {
  // Cleared first so that a shorter report leaves none of the previous lines behind.
  List1->clear();
  for (const std::string& line : statusDialog().List1) List1->addItem(fromGameText(line));
}

void Form17::DoStatus() {
  statusDialog().DoStatus();
  showReport();
  showOver(*this, mainWindow);
}

void Form17::Command4_Click() {
  leave(*this);
  statusDialog().Command4_Click();
}

Form17& form17() { return gameWindow<Form17>(); }

void showStatusWindow() { form17().DoStatus(); }

bool statusWindowShown() { return gameWindowShown<Form17>(); }
