#pragma once
// The Info window on one unit type: its class and attributes, one per row, as
// unitTypeInfoDialog() keeps them. Modeless: the window it was opened from
// (the main window, or Urban Production) stays disabled until OK.

#include <QPointer>
#include <QWidget>
#include <cstdint>

class QLineEdit;
class QListWidget;
class QPushButton;

class Form14 : public QWidget {
  Q_OBJECT

public:
  explicit Form14(QWidget* parent = nullptr);

  // Fill the window for the type and show it over the main window (doinfo)
  // or over Urban Production (doinfo2); both return at once.
  void doinfo(int32_t type);
  void doinfo2(int32_t type);

  // Set by the main window: the window disabled while this one is open from
  // the map. Opened from Urban Production, the window disabled is its owner.
  static QPointer<QWidget> mainWindow;

  QLineEdit* Text1;
  QListWidget* List1;
  QPushButton* Command1;

private:
  void showRules();
  // Fills the window and shows it over the window it greys.
  void showFilledOver(QWidget* greyed);
  void Command1_Click();
};

// The one Info window of the program, made on first use.
Form14& form14();
void showUnitTypeInfoWindow(int32_t type);
bool unitTypeInfoWindowShown();
