#pragma once
// The Status window: one of three plain-text reports of the regime whose turn
// it is, as statusDialog() writes them. Modeless: the main window stays
// disabled while it is open.

#include <QPointer>
#include <QWidget>

class QListWidget;
class QPushButton;

class Form17 : public QWidget {
  Q_OBJECT

public:
  explicit Form17(QWidget* parent = nullptr);

  // Shows the window over the main window with the report last chosen;
  // returns at once.
  void DoStatus();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;

  QListWidget* List1;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;

private:
  void showReport();
  void Command4_Click();
};

// The one Status window of the program, made on first use.
Form17& form17();
void showStatusWindow();
bool statusWindowShown();
