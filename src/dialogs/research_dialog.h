#pragma once
// The Research window: the fields the current regime owns, those it may buy,
// the details of the selected one and the purchase. It shows the fields that
// researchDialog() holds and passes every click to those rules. Modeless: the
// main window stays disabled while it is open.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/qt/cut_to_place.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Form16 : public QWidget {
  Q_OBJECT

public:
  explicit Form16(QWidget* parent = nullptr);

  // Fills the window and shows it over the main window; returns at once.
  void doRes();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;
  // Set by the main window: shows the political points in its panel.
  static std::function<void(const std::string&)> showPoliticalPoints;

  QLabel* Label1;
  QListWidget* List1;
  QLabel* Label2;
  QListWidget* List2;
  QLabel* Label7;
  NameLabel* Label3;
  NameLabel* Label4;
  NameLabel* Label5;
  QLabel* Label6;
  QPlainTextEdit* Text1;
  QPushButton* Command2;  // Buy
  QPushButton* Command1;  // OK
  QPushButton* Command3;  // the editing buttons
  QPushButton* Command5;
  QPushButton* Command4;
  QPushButton* Command6;
  QPushButton* Command7;

private:
  void showRules();
  void Command1_Click();
  bool filling_ = false;
};

// The one Research window of the program, made on first use.
Form16& form16();
void showResearchWindow();
bool researchWindowShown();
