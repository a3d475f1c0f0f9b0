/*
 * Builds the Urban Production window and mirrors urbanProductionDialog() into it. Each row change
 * and button click goes to the rules object first, and showRules then copies every label, button
 * state and list back from it. The widgets keep no state of their own beyond the lists' current
 * rows, which showRules keeps matched to the rules' indexes. UrbanProduction must run before the
 * window is of use: it shows the window, fills the rules for the selected hex and rebuilds both
 * lists. Closing the window and OK both end in Command3_Click.
 */
#include "dialogs/urban_production_dialog.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_rules.h"
#include "platform/frontend.h"
#include "platform/qt/game_text.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

// Null until the main window sets it; being a QPointer, it also turns null again if that window is
// destroyed.
QPointer<QWidget> Form4::mainWindow;

namespace {

constexpr int kTwipsPerPixel = 15;

QLabel* placedLabel(const QString& text, QWidget* parent, const QRect& place) {
  QLabel* label = plainLabel(text, parent);
  label->setGeometry(place);
  return label;
}

// A name in its fixed place, cut to it.
NameLabel* placedName(const QString& text, QWidget* parent, const QRect& place) {
  auto* label = new NameLabel(text, parent);
  label->setGeometry(place);
  return label;
}

QPushButton* button(const QString& text, QWidget* parent, const QRect& place) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(place);
  return b;
}

void fillList(QListWidget* list, const std::vector<std::string>& rows, int current) {
  // Blocks currentRowChanged while the list is rebuilt, so clear() and setCurrentRow do not run
  // List1_Click or List2_Click, which would overwrite the index being restored, and do not call
  // showRules from inside showRules.
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& row : rows) list->addItem(fromGameText(row));
  list->setCurrentRow(current);
  // With -1 no row is current; clearing the selection as well leaves no row highlighted.
  if (current < 0) list->clearSelection();
}

}  // namespace

Form4::Form4(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command3_Click(); });
  setWindowTitle("Urban Production");

  // The town and what it does now.
  l1 = placedLabel("TOWN:", this, QRect(20, 14, 60, 20));
  l1b = placedName("Townname", this, QRect(85, 14, 500, 20));
  l2 = placedLabel("PROD:", this, QRect(20, 36, 60, 20));
  l2b = placedName("Current Production", this, QRect(85, 36, 500, 20));
  l3 = placedLabel("SHQ:", this, QRect(20, 58, 60, 20));
  l3b = placedName("Current Production", this, QRect(85, 58, 500, 20));

  // Production on the left.
  Command1 = button("Change Production to selection", this, QRect(20, 90, 230, 30));
  Command5 = button("Produce PP instead", this, QRect(258, 90, 160, 30));
  Command6 = button("Produce Supply", this, QRect(426, 90, 150, 30));
  Label3 = placedLabel("Production options:", this, QRect(20, 128, 300, 20));
  List1 = new QListWidget(this);
  // Rows line the costs up under each other.
  List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  List1->setGeometry(20, 150, 5535 / kTwipsPerPixel, 2760 / kTwipsPerPixel);
  Command4 = button("Show Info on selected unit type", this, QRect(20, 342, 260, 30));
  l4 = placedLabel("Selected:", this, QRect(400, 150, 190, 20));
  l4b = placedName("", this, QRect(400, 172, 190, 20));
  l5 = placedLabel("Estimated production:", this, QRect(400, 210, 190, 20));
  l5b = placedLabel("", this, QRect(400, 232, 190, 20));

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(605, 14, 4, 360);

  // Delivery on the right.
  Command2 = button("Change delivery to selected SHQ", this, QRect(625, 90, 260, 30));
  Label4 = placedLabel("Strategic HQ: options:", this, QRect(625, 128, 300, 20));
  List2 = new QListWidget(this);
  List2->setGeometry(625, 150, 3315 / kTwipsPerPixel, 2790 / kTwipsPerPixel);
  l6 = placedLabel("Selected:", this, QRect(625, 342, 70, 20));
  l6b = placedName("", this, QRect(700, 342, 230, 20));
  Command3 = button("OK", this, QRect(820, 395, 120, 36));

  setFixedSize(14400 / kTwipsPerPixel, 6765 / kTwipsPerPixel);

  // Rules first, then showRules, so the labels and buttons reflect the click. After a click on a
  // row, the rules' index equals the list's current row, so the list is not rebuilt under the
  // user.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    urbanProductionDialog().List1_Click(row);
    showRules();
  });
  connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
    urbanProductionDialog().List2_Click(row);
    showRules();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    urbanProductionDialog().Command1_Click();
    showRules();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    urbanProductionDialog().Command2_Click();
    showRules();
  });
  connect(Command5, &QPushButton::clicked, this, [this] {
    urbanProductionDialog().Command5_Click();
    showRules();
  });
  connect(Command6, &QPushButton::clicked, this, [this] {
    urbanProductionDialog().Command6_Click();
    showRules();
  });
  connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
  connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
}

void Form4::showRules() {
  const UrbanProductionRules& rules = urbanProductionDialog();
  l1b->setText(fromGameText(rules.l1b));
  l2b->setText(fromGameText(rules.l2b));
  l3b->setText(fromGameText(rules.l3b));
  l4b->setText(fromGameText(rules.l4b));
  l5b->setText(fromGameText(rules.l5b));
  l6b->setText(fromGameText(rules.l6b));
  Command1->setEnabled(rules.Command1Enabled);
  Command2->setEnabled(rules.Command2Enabled);
  // A list is refilled only when its length or current row differs from the rules, as after
  // Produce PP or Produce Supply set List1Index to -1. Rows that change while the length stays the
  // same are not caught here, which is why UrbanProduction refills both lists every time.
  if (List1->count() != static_cast<int>(rules.List1.size()) || List1->currentRow() != rules.List1Index)
    fillList(List1, rules.List1, rules.List1Index);
  if (List2->count() != static_cast<int>(rules.List2.size()) || List2->currentRow() != rules.List2Index)
    fillList(List2, rules.List2, rules.List2Index);
}

void Form4::UrbanProduction() {
  showOver(*this, mainWindow);
  urbanProductionDialog().UrbanProduction();
  // The rows are new even when their count is not.
  fillList(List1, urbanProductionDialog().List1, urbanProductionDialog().List1Index);
  fillList(List2, urbanProductionDialog().List2, urbanProductionDialog().List2Index);
  showRules();
  // A stray key at the opening changes nothing: on the type list a Space
  // keeps the row it finds, where "Change Production to selection" would
  // change what the town produces.
  List1->setFocus();
}

void Form4::Command4_Click() {
  const int32_t type = urbanProductionDialog().Command4_Click();
  // 0 means no row is selected, and then no Info window opens. This window is handed to gameWindow
  // because doinfo2 greys the Info window's parentWidget(), so Urban Production stays disabled
  // until Info's OK.
  if (type > 0) gameWindow<Form14>(this).doinfo2(type);
}

void Form4::Command3_Click() {
  leave(*this);
  // Lets the hiding take effect before the rules redraw the hex and the info panel.
  frontend().processEvents();
  urbanProductionDialog().Command3_Click();
}

Form4& form4() { return gameWindow<Form4>(); }

void showUrbanProductionWindow() { form4().UrbanProduction(); }

bool urbanProductionWindowShown() { return gameWindowShown<Form4>(); }
