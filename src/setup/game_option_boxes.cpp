/*
 * Builds the option boxes and regime rows that two setup windows share and wires each widget to
 * the start rules. Data flows one way on a click: the widget's signal calls a StartGameRules
 * handler, then the window's showRules callback, which calls showGameOptions and showRegimeRow to
 * set every box from the rules again. The rules are the only record of the choices, and the
 * widgets mirror them. fillRegimeRow puts the rules' name and address text into a row without the
 * change reaching the rules.
 */
#include "setup/game_option_boxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "platform/qt/game_text.h"
#include "platform/qt/plain_widgets.h"

// The grid has no parent widget, so it shows nothing until the caller adds it to a layout, as
// Form18 does with addLayout.
GameOptionBoxes makeGameOptionBoxes(QWidget* parent, StartGameRules& rules, const std::function<void()>& showRules) {
  GameOptionBoxes boxes{};
  boxes.Label1 = heading("GAME OPTIONS", parent);
  boxes.Label4 = heading("FOG OF WAR OPTIONS", parent);
  boxes.Check1 = new QCheckBox("Fog of War", parent);
  boxes.Check6 = new QCheckBox("Fog of Exploration", parent);
  boxes.Check2 = new QCheckBox("Play By Email", parent);
  boxes.Check3 = new QCheckBox("Use Passwords", parent);
  boxes.Check4 = new QCheckBox("AI gets production bonus", parent);

  boxes.grid = new QGridLayout;
  boxes.grid->addWidget(boxes.Label1, 0, 0);
  boxes.grid->addWidget(boxes.Label4, 0, 1);
  boxes.grid->addWidget(boxes.Check2, 1, 0);
  boxes.grid->addWidget(boxes.Check1, 1, 1);
  boxes.grid->addWidget(boxes.Check3, 2, 0);
  boxes.grid->addWidget(boxes.Check6, 2, 1);
  boxes.grid->addWidget(boxes.Check4, 3, 0);

  // showRules is copied into each connection because the std::function reference does not outlive
  // this call. rules is held by reference, so it must outlive the boxes. The handler runs before
  // the redraw, so the boxes then show whatever the handler left in the rules.
  auto handle = [&rules, showRules](QCheckBox* box, void (StartGameRules::*handler)(bool)) {
    QObject::connect(box, &QCheckBox::clicked, box, [&rules, showRules, handler](bool checked) {
      (rules.*handler)(checked);
      showRules();
    });
  };
  handle(boxes.Check1, &StartGameRules::Check1_Click);
  handle(boxes.Check6, &StartGameRules::Check6_Click);
  handle(boxes.Check2, &StartGameRules::Check2_Click);
  handle(boxes.Check3, &StartGameRules::Check3_Click);
  handle(boxes.Check4, &StartGameRules::Check4_Click);
  return boxes;
}

namespace {

// The width the Diplomatics rows give a regime's name.
constexpr int kNameWidth = 4400 / 15;

}  // namespace

RegimeHeadings makeRegimeHeadings(QWidget* parent, QGridLayout* grid) {
  const RegimeHeadings headings{heading("REGIME", parent), heading("AI OR HUMAN?", parent), heading("EMAIL", parent)};
  for (int column = 0; column < static_cast<int>(headings.size()); ++column)
    grid->addWidget(headings[static_cast<std::size_t>(column)], 0, column);
  return headings;
}

// The name label is cut to kNameWidth, which integer division makes 293.
RegimeRowBoxes makeRegimeRow(QWidget* parent, QGridLayout* grid, int i, const QString& label, StartGameRules& rules,
                             const std::function<void()>& showRules) {
  // A file keeps an address between commas and quotes on one line.
  static const QRegularExpression allowed(QStringLiteral("[^,\"\\r\\n]*"));
  RegimeRowBoxes row{};
  row.l1 = new NameLabel(label, parent);
  cutToWidth(row.l1, kNameWidth);
  row.c1 = new QCheckBox("Human", parent);
  row.t1 = new QLineEdit(parent);
  row.t1->setMaxLength(StartGameRules::kEmailMaxLength);
  row.t1->setValidator(new QRegularExpressionValidator(allowed, row.t1));
  grid->addWidget(row.l1, i + 1, 0);
  grid->addWidget(row.c1, i + 1, 1);
  grid->addWidget(row.t1, i + 1, 2);
  // i is captured by value, so each row's box reports its own index to the rules.
  QObject::connect(row.c1, &QCheckBox::clicked, row.c1, [&rules, showRules, i](bool checked) {
    rules.c1_Click(i, checked);
    showRules();
  });
  // textEdited fires only on the player's edits, and no redraw follows, since only the text
  // changes.
  QObject::connect(row.t1, &QLineEdit::textEdited, row.t1,
                   [&rules, i](const QString& text) { rules.t1_Change(i, toGameText(text)); });
  return row;
}

void showGameOptions(const GameOptionBoxes& boxes, const StartGameRules& rules) {
  setBox(boxes.Check1, rules.Check1);
  setBox(boxes.Check6, rules.Check6);
  setBox(boxes.Check2, rules.Check2);
  setBox(boxes.Check3, rules.Check3);
  setBox(boxes.Check4, rules.Check4);
}

// All three widgets of a row follow the rules' visible flag together.
void showRegimeRow(const RegimeRowBoxes& row, const StartGameRow& rules) {
  setBox(row.c1, rules.c1);
  row.l1->setVisible(rules.visible);
  row.c1->setVisible(rules.visible);
  row.t1->setVisible(rules.visible);
}

void fillRegimeRow(const RegimeRowBoxes& row, const StartGameRow& rules) {
  row.l1->setText(fromGameText(rules.l1));
  // The blocker stays until the function returns, covering the setText below.
  const QSignalBlocker quiet(row.t1);
  row.t1->setText(fromGameText(rules.t1));
}
