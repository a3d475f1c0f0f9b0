#pragma once
// The Start Game window: the story of the scenario that is loaded, the game
// options and who plays each regime, before the first turn.

#include <QPointer>
#include <QWidget>
#include <array>

#include "platform/qt/cut_to_place.h"
#include "setup/game_option_boxes.h"
#include "setup/start_game_rules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Form13 : public QWidget {
  Q_OBJECT

public:
  explicit Form13(QWidget* parent = nullptr);

  // Fills the window from the game and waits until the player starts the
  // game (true) or cancels (false). Every option is in the game state as soon
  // as its box is clicked, so a cancel keeps what was changed.
  bool dostartgame();

  // The main window, disabled while this window waits; set by the main window.
  static QPointer<QWidget> mainWindow;

  QLabel* Label3;
  QPlainTextEdit* Text1;
  QLabel* Label1;
  QLabel* Label4;
  QCheckBox* Check1;
  QCheckBox* Check6;
  QCheckBox* Check2;
  QCheckBox* Check3;
  QCheckBox* Check4;
  RegimeHeadings Label2{};
  std::array<NameLabel*, kMaxRegimes> l1{};
  std::array<QCheckBox*, kMaxRegimes> c1{};
  std::array<QLineEdit*, kMaxRegimes> t1{};
  QPushButton* Command1;
  QPushButton* Command2;

  StartGameRules rules;

protected:
  // Closing the window is a cancel, so that the wait always ends.
  void closeEvent(QCloseEvent* event) override;

private:
  void showRules();
};

// The one Start Game window of the program, made on first use.
Form13& form13();
