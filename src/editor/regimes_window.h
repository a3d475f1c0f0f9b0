#pragma once
// The Regimes window: the regime shown with its fields, and the peoples with
// their names, town pictures and pools of officer names. It shows the fields
// that regimesEditor() holds and passes every click and typing to those rules.
// Modeless: the main window stays disabled until OK.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/qt/cut_to_place.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Form11 : public QWidget {
  Q_OBJECT

public:
  explicit Form11(QWidget* parent = nullptr);

  // Shows the window over the main window on regime 1; returns at once.
  void doregimes();
  // Fills the widgets from the rules' fields.
  void doshowregime();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;
  // Set by the main window: the picture of a sprite slot, nullptr for none.
  static std::function<const QImage*(int32_t)> spritePicture;
  // Set by the main window: run once OK has given it back. A regime 1 with a
  // name makes a scenario that can be started, so its menus change.
  static std::function<void()> mainWindowBack;

  // The regime rows 0..8 (rows 1 and 4 have no controls).
  std::array<QLabel*, 9> l1{};
  std::array<NameLabel*, 9> l2{};
  std::array<QLineEdit*, 9> t1{};
  std::array<QPushButton*, 9> u1{};
  QPushButton* tx1;
  QLabel* Label1;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
  QLabel* Picture1;
  QLabel* Picture2;
  QLabel* Label6;
  QPlainTextEdit* Text5;
  QLabel* Label2;
  QListWidget* List1;
  // The headings over the people boxes Text1, Text2 and Text4.
  std::array<QLabel*, 3> Label3{};
  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* Text4;
  QPushButton* Command6;
  QPushButton* Command10;
  QLineEdit* Text3;
  QPushButton* Command7;
  QPushButton* Command8;
  QPushButton* Command9;
  QPushButton* Command11;
  QLabel* Label4;
  QListWidget* List2;
  QLabel* Label5;
  QListWidget* List3;
  QPushButton* Command5;

private:
  void Command5_Click();
  // Runs a rule, then shows what it left.
  void act(const std::function<void()>& rule);
  void showPicture(QLabel* box, int32_t slot);
};

// The one Regimes window of the program, made on first use.
Form11& form11();
