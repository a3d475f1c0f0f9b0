#pragma once
// The battle window "Attack Hex": the report of every fight, one line at a
// time at the fight's pace, then "Finished." and, when the fight is shown, a
// wait for OK or the space key.

#include <QStringList>
#include <QWidget>

#include "combat/battle_report.h"

class QLabel;
class QListWidget;
class QPushButton;

class Form2 : public QWidget, public BattleReport {
  Q_OBJECT

public:
  explicit Form2(QWidget* parent = nullptr);

  // The main window, disabled while a shown fight runs; may be null.
  void setMainWindow(QWidget* mainWindow) { form1_ = mainWindow; }

  // The land and sea battle over the attackers list (see combat/battle.h).
  void doAttack();
  // One air wing's mission against the selected hex (see combat/air_operations.h).
  void doInterdict();

  void open(bool shown) override;
  void addtolist(const std::string& text, int ms) override;
  void playSound(Sound sound) override;
  void close(bool shown, bool reshowMainWindow) override;

  QListWidget* List1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
  bool form2key = false;
  // True while the fight being written is shown, also once the player has
  // closed its window; a hidden one pauses only through the frontend.
  bool showing = false;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void Command1_Click();
  void Form_KeyPress(int code);
  void takeHiddenLines();

  // The lines of a hidden fight, or of a shown one after its window was
  // closed, put into the list in one go when it ends: line by line, each
  // would shift a full list and select its row for nobody.
  QStringList hiddenLines_;

  QWidget* form1_ = nullptr;
};
