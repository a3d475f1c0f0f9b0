#pragma once
// The Urban Production window: what the selected town produces and which
// strategic headquarters receives it, with the types the town may produce
// and an estimate of how fast. It shows the fields that
// urbanProductionDialog() holds and passes every click to those rules.
// Modeless: the main window stays disabled while it is open.

#include <QPointer>
#include <QWidget>

#include "platform/qt/cut_to_place.h"

class QLabel;
class QListWidget;
class QPushButton;

class Form4 : public QWidget {
  Q_OBJECT

public:
  explicit Form4(QWidget* parent = nullptr);

  // Fills the window for the selected hex and shows it over the main window;
  // returns at once.
  void UrbanProduction();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;

  QLabel* l1;
  NameLabel* l1b;
  QLabel* l2;
  NameLabel* l2b;
  QLabel* l3;
  NameLabel* l3b;
  QLabel* Label3;
  QListWidget* List1;
  QLabel* l4;
  NameLabel* l4b;
  QLabel* l5;
  QLabel* l5b;
  QPushButton* Command1;
  QPushButton* Command5;
  QPushButton* Command6;
  QPushButton* Command4;
  QLabel* Label4;
  QListWidget* List2;
  QLabel* l6;
  NameLabel* l6b;
  QPushButton* Command2;
  QPushButton* Command3;

private:
  void showRules();
  void Command3_Click();
  void Command4_Click();
};

// The one Urban Production window of the program, made on first use.
Form4& form4();
void showUrbanProductionWindow();
bool urbanProductionWindowShown();
