#pragma once
// The option boxes and regime rows that the Start Game and Random Scenario
// windows share: each box hands its click to the start rules, then the window
// shows the rules again.

#include <QString>
#include <array>
#include <functional>

#include "platform/qt/cut_to_place.h"
#include "setup/start_game_rules.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

struct GameOptionBoxes {
  QLabel* Label1;
  QLabel* Label4;
  QCheckBox* Check1;
  QCheckBox* Check6;
  QCheckBox* Check2;
  QCheckBox* Check3;
  QCheckBox* Check4;
  QGridLayout* grid;
};

GameOptionBoxes makeGameOptionBoxes(QWidget* parent, StartGameRules& rules, const std::function<void()>& showRules);

struct RegimeRowBoxes {
  NameLabel* l1;
  QCheckBox* c1;
  QLineEdit* t1;
};

// The headings of the regime list's columns (name, Human box, address), in
// row 0 of the grid: each stands over its own column, whatever the font.
using RegimeHeadings = std::array<QLabel*, 3>;
RegimeHeadings makeRegimeHeadings(QWidget* parent, QGridLayout* grid);

// Row i (from 0) of the regime list, in row i + 1 of the grid.
RegimeRowBoxes makeRegimeRow(QWidget* parent, QGridLayout* grid, int i, const QString& label, StartGameRules& rules,
                             const std::function<void()>& showRules);

// The boxes and rows as the rules hold them, without counting as clicks.
void showGameOptions(const GameOptionBoxes& boxes, const StartGameRules& rules);
void showRegimeRow(const RegimeRowBoxes& row, const StartGameRow& rules);
// The row's name and text as the rules filled them; setting the text does not
// count as the player's typing.
void fillRegimeRow(const RegimeRowBoxes& row, const StartGameRow& rules);
