#pragma once
// The Transfer window ("TRANSFER"): a person chooses how many troops of each
// class, and supply points between two strategic headquarters, go from the
// giving unit to the receiving one. It shows the fields that transferDialog()
// holds and passes every click to those rules. Modeless: the main window stays
// disabled while it is open.

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/qt/cut_to_place.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

class Form5 : public QWidget {
  Q_OBJECT

public:
  explicit Form5(QWidget* parent = nullptr);

  // Shows the rows that dotransfer prepared and returns at once.
  void open();

  // Set by the main window: the window disabled while this one is open.
  static QPointer<QWidget> mainWindow;
  // Set by the main window: ends the transfer order once this window is left
  // with OK or Cancel.
  static std::function<void()> transferEnded;

  std::array<NameLabel*, 6> t{};
  std::array<QLabel*, 6> a{};
  std::array<QLabel*, 6> c{};
  std::array<QScrollBar*, 6> HScroll{};
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label22;
  QLabel* Label23;
  QLabel* Label24;
  QLabel* Label25;
  QListWidget* List1;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;

private:
  void showRules();
  void scrolled(int row, int value);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void endTransfer();
};

// The one Transfer window of the program, made on first use.
Form5& form5();
// Shows it over the rules' present rows.
void showTransferWindow();
// Whether it is open now.
bool transferWindowShown();
