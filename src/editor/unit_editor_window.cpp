/*
 * Builds the Current Unit window and ties it to unitEditor(): the window holds only widgets, and
 * the rules object holds every string. Before a click that reads typed text, takeBoxes copies the
 * boxes into the rules; after the click, doshowcurrent copies the rules' strings back into the
 * widgets. OK, and closing the window, both leave the window and then run the rules' OK.
 */
#include "editor/unit_editor_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editor/editor_widgets.h"
#include "platform/qt/game_text.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form9::mainWindow;

namespace {

// A value column as wide for a type's name as for a count.
NameLabel* valueLabel(QWidget* parent) {
  auto* label = new NameLabel(QString(), parent);
  // Cut to 160 pixels so that a long type name cannot widen the value column of the grid.
  cutToWidth(label, 160);
  return label;
}

}  // namespace

Form9::Form9(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command1_Click(); });
  setWindowTitle(QStringLiteral("Current Unit"));
  auto* grid = new QGridLayout(this);
  Label5 = plainLabel(QString(), this);
  grid->addWidget(Label5, 0, 0, 1, 2);
  grid->addWidget(plainLabel(QStringLiteral("Formations troops:"), this), 1, 0, 1, 2);
  int line = 2;
  // Only troop rows 4..11 and rows 15 and 16 get widgets. The other entries stay null, and
  // doshowcurrent and takeBoxes skip them.
  for (int row = kFirstTroopRow; row < kFirstTroopRow + 8; ++row) {
    l1[row] = plainLabel(QString(), this);
    l2[row] = valueLabel(this);
    grid->addWidget(l1[row], line, 0);
    grid->addWidget(l2[row], line++, 1);
  }
  for (const auto& [row, caption] : {std::pair{kXPRow, "Set new XP"}, std::pair{kReadinessRow, "Set new Readiness"}}) {
    l1[row] = plainLabel(QString(), this);
    l2[row] = valueLabel(this);
    t1[row] = new QLineEdit(this);
    t1[row]->setMinimumWidth(60);
    u1[row] = new QPushButton(QString::fromLatin1(caption), this);
    grid->addWidget(l1[row], line, 0);
    grid->addWidget(l2[row], line, 1);
    grid->addWidget(t1[row], line, 2);
    grid->addWidget(u1[row], line++, 3);
    // row is captured by value, so each button passes its own row to the rules.
    connect(u1[row], &QPushButton::clicked, this, [this, row] {
      takeBoxes();
      unitEditor().u1_Click(row);
      doshowcurrent();
    });
  }

  grid->addWidget(plainLabel(QStringLiteral("Type selection list:"), this), 0, 4);
  List2 = new QListWidget(this);
  grid->addWidget(List2, 1, 4, 9, 1);
  grid->addWidget(plainLabel(QStringLiteral("qty"), this), 10, 4);
  Text2 = new QLineEdit(this);
  grid->addWidget(Text2, 11, 4);
  Command2 = new QPushButton(QStringLiteral("SET"), this);
  grid->addWidget(Command2, 12, 4);
  grid->addWidget(plainLabel(QStringLiteral("Strategic HQ pool"), this), 0, 5);
  List1 = new QListWidget(this);
  grid->addWidget(List1, 1, 5, 9, 1);
  Command5 = new QPushButton(QStringLiteral("Set Supply"), this);
  grid->addWidget(Command5, 10, 5);
  Command4 = new QPushButton(QStringLiteral("Copy"), this);
  // line is the grid row just below the XP and readiness rows, which places Copy and Remove under
  // them.
  grid->addWidget(Command4, line, 0);
  Command3 = new QPushButton(QStringLiteral("Remove unit"), this);
  grid->addWidget(Command3, line, 1);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  grid->addWidget(Command1, 12, 5);

  connect(Command2, &QPushButton::clicked, this, [this] {
    takeBoxes();
    unitEditor().Command2_Click(List2->currentRow());
    doshowcurrent();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    // The rules already run OK after a removal, so the window only leaves.
    unitEditor().Command3_Click();
    leave(*this);
  });
  connect(Command4, &QPushButton::clicked, this, [this] {
    // The refresh after the copy shows the boxes as the rules hold them: what
    // was typed into them and not yet set must stay.
    takeBoxes();
    unitEditor().Command4_Click();
    doshowcurrent();
  });
  // Set Supply reads no box and shows nothing afterwards, so no copy or refresh surrounds it.
  connect(Command5, &QPushButton::clicked, this, [] { unitEditor().Command5_Click(); });
  connect(Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
  resize(720, 460);
}

void Form9::docurrent() {
  // Nothing opens for an empty slot. Otherwise the window is shown over the main window, then
  // filled.
  if (!unitEditor().docurrent()) return;
  showOver(*this, mainWindow);
  doshowcurrent();
}

void Form9::doshowcurrent() {
  const UnitEditor& rules = unitEditor();
  for (std::size_t row = 0; row < l1.size(); ++row) {
    if (l1[row]) l1[row]->setText(fromGameText(rules.l1[row]));
    if (l2[row]) l2[row]->setText(fromGameText(rules.l2[row]));
    if (t1[row]) t1[row]->setText(fromGameText(rules.t1[row]));
  }
  Label5->setText(fromGameText(rules.Label5));
  showRows(List1, rules.List1);
  // The slot row stays chosen when its troops change.
  showRows(List2, rules.List2, List2->currentRow());
}

void Form9::takeBoxes() {
  UnitEditor& rules = unitEditor();
  for (std::size_t row = 0; row < t1.size(); ++row)
    if (t1[row]) rules.t1[row] = toGameText(t1[row]->text());
  rules.Text2 = toGameText(Text2->text());
}

void Form9::Command1_Click() {
  leave(*this);
  unitEditor().Command1_Click();
}

// Gives the one shared window instance.
Form9& form9() { return gameWindow<Form9>(); }

bool unitEditorShown() { return gameWindowShown<Form9>(); }
