#pragma once
// The New Unit window: one button per kind of unit with its price, and
// CANCEL. It shows the fields that newUnitDialog() holds and passes every
// click to those rules. Modeless: the main window stays disabled while it is
// open.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

class Form3 : public QWidget {
  Q_OBJECT

public:
  explicit Form3(QWidget* parent = nullptr);

  // Fills the buttons for the selected hex and shows the window over the main
  // window; returns at once. Editing a neutral hex shows nothing.
  void NewCommand();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;

  QLabel* Label1;
  QPushButton* Command1;  // land formation
  QPushButton* Command5;  // fleet
  QPushButton* Command6;  // air wing
  QPushButton* Command2;  // THQ
  QPushButton* Command3;  // SHQ
  QPushButton* Command4;  // CANCEL

private:
  void showRules();
  void Command3_Click();
  void Command4_Click();
};

// The one New Unit window of the program, made on first use.
Form3& form3();
void showNewUnitWindow();
bool newUnitWindowShown();
