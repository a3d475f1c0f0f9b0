#pragma once
// The "Current Unit" window: the troops, experience and readiness of the
// formation in the selected stack slot, an SHQ's pool and stock, copying and
// removing. It shows the fields that unitEditor() keeps and passes every
// click to those rules. Modeless: the main window stays disabled while it is open.

#include <QPointer>
#include <QWidget>
#include <array>

#include "editor/unit_editor_rules.h"
#include "platform/qt/cut_to_place.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Form9 : public QWidget {
  Q_OBJECT

public:
  explicit Form9(QWidget* parent = nullptr);

  // Opens the window for the unit in the selected stack slot; nothing opens
  // for an empty slot.
  void docurrent();
  void doshowcurrent();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;

  std::array<QLabel*, kUnitEditorRows> l1{};
  std::array<NameLabel*, kUnitEditorRows> l2{};
  std::array<QLineEdit*, kUnitEditorRows> t1{};
  std::array<QPushButton*, kUnitEditorRows> u1{};
  QLabel* Label5;
  QListWidget* List1;
  QListWidget* List2;
  QLineEdit* Text2;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command5;

private:
  void takeBoxes();
  void Command1_Click();
};

// The one Current Unit window of the program, made on first use.
Form9& form9();
bool unitEditorShown();
