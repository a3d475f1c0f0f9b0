#include "dialogs/unit_type_info_dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/unit_type_info_rules.h"
#include "platform/frontend.h"
#include "platform/qt/game_text.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form14::mainWindow;

namespace {

constexpr int kTwipsPerPixel = 15;

QRect twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

}  // namespace

Form14::Form14(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so its opener always comes back.
  closeLeavesBy(*this, [this] { Command1_Click(); });
  setWindowTitle("Info");
  Text1 = new QLineEdit("Text1", this);
  Text1->setGeometry(twips(75, 75, 4155, 285));
  List1 = new QListWidget(this);
  List1->setGeometry(twips(90, 450, 4125, 3765));
  Command1 = new QPushButton("OK", this);
  Command1->setGeometry(twips(742, 4305, 2820, 555));
  connect(Command1, &QPushButton::clicked, this, &Form14::Command1_Click);
  setFixedSize(4305 / kTwipsPerPixel, 4980 / kTwipsPerPixel);
}

void Form14::showRules() {
  const UnitTypeInfoRules& rules = unitTypeInfoDialog();
  setWindowTitle(fromGameText(rules.Caption));
  Text1->setText(fromGameText(rules.Text1));
  List1->clear();
  for (const std::string& row : rules.List1) List1->addItem(fromGameText(row));
}

void Form14::doinfo(int32_t type) {
  if (unitTypeInfoDialog().doinfo(type)) showFilledOver(mainWindow);
}

void Form14::doinfo2(int32_t type) {
  if (unitTypeInfoDialog().doinfo2(type)) showFilledOver(parentWidget());
}

void Form14::showFilledOver(QWidget* greyed) {
  showRules();
  showOver(*this, greyed);
  // The player reads Info and answers it with OK; the name box is no answer.
  // Only now: until it is shown, the window is disabled (by its last OK, or
  // with Urban Production, which it belongs to), and a disabled window keeps
  // no control for the keyboard.
  Command1->setFocus();
}

void Form14::Command1_Click() {
  setEnabled(false);
  // The window Info was opened over comes back as it was left, Urban
  // Production with its selection and all.
  leave(*this);
  frontend().processEvents();
  unitTypeInfoDialog().Command1_Click();
}

Form14& form14() { return gameWindow<Form14>(); }

// From the map, Info belongs to the frame again.
void showUnitTypeInfoWindow(int32_t type) { gameWindow<Form14>(windowOwner()).doinfo(type); }

bool unitTypeInfoWindowShown() { return gameWindowShown<Form14>(); }
