#pragma once
// The Random Scenario window: the options of a new random game, who plays
// each of the ten ready-made regimes, and the size, land and seed of the map
// that "Start Random Game" builds.

#include <QPointer>
#include <QWidget>
#include <array>

#include "platform/qt/cut_to_place.h"
#include "setup/random_scenario_rules.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Form18 : public QWidget {
  Q_OBJECT

public:
  explicit Form18(QWidget* parent = nullptr);

  // Opens on the base scenario's rules and the template regimes, read beside
  // the game, and waits until a scenario has been generated (true) or the
  // player cancels (false; the game was never touched).
  bool dostartgame();

  // The main window, disabled while this window waits.
  static QPointer<QWidget> mainWindow;

  QLabel* Label1;
  QLabel* Label4;
  QCheckBox* Check1;
  QCheckBox* Check6;
  QCheckBox* Check2;
  QCheckBox* Check3;
  QCheckBox* Check4;
  QLabel* Label3;
  QLineEdit* Text1;
  QLabel* Label5;
  QLineEdit* Text2;
  QLabel* Label7;
  QLineEdit* Text3;
  QLabel* Label6;
  QCheckBox* Check5;
  QCheckBox* Check7;
  std::array<QLabel*, 4> Label2{};  // the regime headings and "JOIN UNTILL"
  std::array<NameLabel*, kMaxRegimes> l1{};
  std::array<QCheckBox*, kMaxRegimes> c1{};
  std::array<QLineEdit*, kMaxRegimes> t1{};
  std::array<QRadioButton*, kMaxRegimes> Option{};  // Option1..Option10
  QButtonGroup* Options;
  QPushButton* Command1;
  QPushButton* Command2;

  RandomScenarioRules rules;

protected:
  // Closing the window is a cancel, so that the wait always ends.
  void closeEvent(QCloseEvent* event) override;

private:
  void showRules();
  void Command1_Click();
};

// The one Random Scenario window of the program, made on first use.
Form18& form18();
