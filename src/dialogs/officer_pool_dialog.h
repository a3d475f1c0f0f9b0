#pragma once
// The Officerpool window: the current regime's pool of officers, the selected
// pool officer and the officer of the unit selected on the map, each with his
// portrait. It shows the fields that officerPoolDialog() holds and passes
// every click to those rules. Modeless: the main window stays disabled while
// it is open.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QImage;
class QLabel;
class QListWidget;
class QPushButton;

class Form15 : public QWidget {
  Q_OBJECT

public:
  explicit Form15(QWidget* parent = nullptr);

  // Fills the window and shows it over the main window; returns at once.
  void doPool();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;
  // Set by the main window: the picture of a sprite slot, nullptr for none.
  static std::function<const QImage*(int32_t)> spritePicture;
  // Set by the main window: shows the political points in its panel.
  static std::function<void(const std::string&)> showPoliticalPoints;

  QLabel* Label1;
  QListWidget* List1;
  QLabel* Label4;
  QLabel* Label2;
  QLabel* Picture3;
  QListWidget* List2;
  QLabel* Label3;
  QLabel* Picture1;
  QListWidget* List3;
  QPushButton* Command2;  // Swap officer
  QPushButton* Command7;  // Buy
  QPushButton* Command8;  // Fire
  QPushButton* Command1;  // OK
  QPushButton* Command3;  // the editing buttons
  QPushButton* Command4;
  QPushButton* Command5;
  QPushButton* Command6;
  QPushButton* Command9;

private:
  void showRules();
  void showPortrait(QLabel* box, int32_t portrait);
  void Command1_Click();
  bool filling_ = false;
};

// The one Officerpool window of the program, made on first use.
Form15& form15();
void showOfficerPoolWindow();
bool officerPoolWindowShown();
