#pragma once
// The "Clear / New Game" window: asks the size of a new map and resets the game.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Form7 : public QWidget {
  Q_OBJECT

public:
  explicit Form7(QWidget* parent = nullptr);

  // "Make it so": the reset with the sizes typed.
  void Command1_Click();

  QLabel* Label1;
  QLineEdit* Text1;
  QLabel* Label2;
  QLineEdit* Text2;
  QLabel* Label3;
  QPushButton* Command1;

protected:
  // The window has no cancel: closing it makes it so, and so ends the wait.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// The one window, made on first use and kept hidden between uses.
Form7& form7Window();

// Shows the window over the disabled main window and returns once the reset
// has run; full also resets the rule set.
void doclear(bool full);
