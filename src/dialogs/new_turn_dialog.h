#pragma once
// The New Turn window: stands between two regimes' turns when a person plays
// the regime whose turn begins.

#include <QPointer>
#include <QWidget>

#include "dialogs/new_turn_rules.h"
#include "platform/qt/cut_to_place.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Form6 : public QWidget {
  Q_OBJECT

public:
  explicit Form6(QWidget* parent = nullptr);

  // Fills the window for CurrentRegime and waits until the player starts the
  // turn or leaves (game.ExitGameRequested).
  void doNewTurnForm();

  // The main window, disabled while this window waits; set by the main window.
  static QPointer<QWidget> mainWindow;

  NameLabel* Label7;
  NameLabel* Label3;
  QLabel* Label6;
  QPlainTextEdit* Text2;
  QLabel* Label2;
  QListWidget* List1;
  QLabel* Label4;
  QListWidget* List2;
  QLabel* Label5;
  QListWidget* List3;
  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* Command2;
  QPushButton* Command1;
  CaptionButton* Command3;
  QPushButton* Command4;

  NewTurnRules rules;

protected:
  // Closing the window is leaving the game, after the same question.
  void closeEvent(QCloseEvent* event) override;

private:
  void showRules();
  void showMailButton();
  // The control the player answers the window with as it stands.
  QWidget* answerControl() const;
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
};

// The one New Turn window of the program, made on first use.
Form6& form6();
void showNewTurnWindow();
