#pragma once
// The Types window: the unit type shown with its fields, pictures, theater and
// class, research field, attributes and people flags. It shows the fields that
// typeEditor() holds and passes every click and typing to those rules.
// Modeless: the main window stays disabled until OK.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/qt/cut_to_place.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Form12 : public QWidget {
  Q_OBJECT

public:
  explicit Form12(QWidget* parent = nullptr);

  // Shows the window over the main window on type 1; returns at once.
  void dotypes();
  // Fills the widgets from the rules' fields.
  void doshowtype();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;
  // Set by the main window: the picture of a sprite slot, nullptr for none.
  static std::function<const QImage*(int32_t)> spritePicture;

  QLabel* Label1;
  QListWidget* List6;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command13;
  std::array<QLabel*, 8> l1{};
  std::array<NameLabel*, 8> l2{};
  std::array<QLineEdit*, 8> t1{};
  std::array<QPushButton*, 8> u1{};
  QGroupBox* Frame3;
  QListWidget* List5;
  QGroupBox* Frame1;
  std::array<QRadioButton*, 3> theaterOption{};  // Option1..Option3
  QGroupBox* Frame2;
  std::array<QRadioButton*, 4> classOption{};    // Option4..Option7
  QLabel* Picture1;
  QLabel* Picture2;
  QListWidget* List1;
  QListWidget* List4;
  QLineEdit* Text2;
  QPushButton* Command5;
  QListWidget* List2;
  QLineEdit* Text3;
  QPushButton* Command7;
  QPushButton* Command8;
  QPushButton* Command11;
  QListWidget* List3;
  QLineEdit* Text4;
  QPushButton* Command9;
  QPushButton* Command10;
  QPushButton* Command12;
  QPushButton* Command6;

private:
  void Command6_Click();
  // Runs a rule, then shows what it left.
  void act(const std::function<void()>& rule);
  void showPicture(QLabel* box, int32_t slot);
};

// The one Types window of the program, made on first use.
Form12& form12();
