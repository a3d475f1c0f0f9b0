#pragma once
// The "General" window: victory population, graphics folders and story, the
// engine variables, the scenario events and the picture browser, on four
// tabs. It shows the fields that generalPage() keeps and passes every click
// to those rules. Modeless: the main window stays disabled while it is open.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "editor/event_editor_rules.h"
#include "editor/general_page_rules.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class Form8 : public QWidget {
  Q_OBJECT

public:
  explicit Form8(QWidget* parent = nullptr);

  // Fills the window from the game and shows it over the main window; returns at once.
  void doGeneral();
  void doshowgeneral();
  void doshowABS();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;
  // Set by the main window: the picture of a sprite slot, nullptr for none.
  static std::function<const QImage*(int32_t)> spritePicture;
  // Set by the main window: loads the graphics set again from the folders.
  static std::function<void()> reloadGraphics;

  QTabWidget* SSTab1;
  // Tab 0.
  std::array<QLabel*, kGeneralRows> l1{};
  std::array<QLabel*, kGeneralRows> l2{};
  std::array<QLineEdit*, kGeneralRows> t1{};
  std::array<QPushButton*, kGeneralRows> u1{};
  QPlainTextEdit* Text1;
  // Tab 1.
  QListWidget* List1;
  QPushButton* Command2;
  // Tab 2: Text[2..28] by control number (Text16 is the story box).
  std::array<QLineEdit*, kEventBoxes> Text{};
  QPlainTextEdit* Text16;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command5;
  QPushButton* Command6;
  QPushButton* Command7;
  QListWidget* List2;
  QListWidget* List3;
  // Tab 3.
  QLineEdit* Text29;
  QPushButton* Command8;
  QPushButton* Command9;
  QPushButton* Command10;
  QLabel* Picture1;
  QLabel* Label36;
  QPushButton* Command1;

private:
  void buildGeneralTab();
  void buildEngineVarTab();
  void buildEventsTab();
  void buildSpritesTab();
  // The event boxes into the rules before a button, and back after it.
  void takeEventBoxes();
  void showEventBoxes();
  void showPicture();
  void Command1_Click();
};

// The one General window of the program, made on first use.
Form8& form8();
bool generalPageShown();
