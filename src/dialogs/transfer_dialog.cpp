/*
 * Qt window for one transfer order: five rows of type name, available amount, slider and chosen
 * amount, the capacity and cost labels, and the pool list with its Transfer button. Every slider
 * move and click goes to transferDialog() first. showRules then copies the rules' text fields and
 * slider ranges back into the widgets. OK ends the order only when the rules accept it, and Cancel
 * always does; ending hides the window, lets events run and calls transferEnded.
 */
#include "dialogs/transfer_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "dialogs/transfer_rules.h"
#include "platform/qt/game_text.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form5::mainWindow;
// May be left empty; endTransfer calls it only when it is set.
std::function<void()> Form5::transferEnded;

namespace {

// Type names are cut to this width so that a long name cannot widen the first column.
constexpr int kTypeNameWidth = 160;

// A number label as wide as the widest text it can show, so that its column,
// and with it the sliders, the pool list and the buttons, stays where it is
// while the number changes.
void holdWidest(QLabel* label, const QStringList& widest) {
  int width = 0;
  // Measured with the label's own font for each candidate text, keeping the widest.
  for (const QString& text : widest) width = std::max(width, label->fontMetrics().horizontalAdvance(text));
  label->setMinimumWidth(width);
}

}  // namespace

Form5::Form5(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is "Cancel", so that the order always ends.
  closeLeavesBy(*this, [this] { Command3_Click(); });
  setWindowTitle("TRANSFER");
  Label1 = plainLabel("Transfer", this);
  Label2 = plainLabel("Avb", this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Label2, 0, 1);
  // Rows run 1 to 5, so element 0 of each array stays unused; row 5 is the supply row.
  for (int k = 1; k <= 5; ++k) {
    t[k] = new NameLabel("", this);
    cutToWidth(t[k], kTypeNameWidth);
    a[k] = plainLabel("0", this);
    c[k] = plainLabel("0", this);
    HScroll[k] = new QScrollBar(Qt::Horizontal, this);
    HScroll[k]->setMinimumWidth(160);
    grid->addWidget(t[k], k, 0);
    grid->addWidget(a[k], k, 1);
    grid->addWidget(HScroll[k], k, 2);
    grid->addWidget(c[k], k, 3);
    connect(HScroll[k], &QScrollBar::valueChanged, this, [this, k](int value) { scrolled(k, value); });
  }
  Label12 = plainLabel("MobCap", this);
  Label13 = plainLabel("0", this);
  Label14 = plainLabel("MobCost", this);
  Label15 = plainLabel("0", this);
  Label22 = plainLabel("CargoCap", this);
  Label23 = plainLabel("0", this);
  Label24 = plainLabel("CargoCost", this);
  Label25 = plainLabel("0", this);
  grid->addWidget(Label12, 6, 0);
  grid->addWidget(Label13, 6, 1);
  grid->addWidget(Label14, 6, 2);
  grid->addWidget(Label15, 6, 3);
  grid->addWidget(Label22, 7, 0);
  grid->addWidget(Label23, 7, 1);
  grid->addWidget(Label24, 7, 2);
  grid->addWidget(Label25, 7, 3);
  // Amounts stop at what a slider offers, costs turn to "N/A" where they
  // cannot be paid, capacities are any 32-bit number.
  const QString amount = QString::number(kTransferScrollLimit);
  for (int k = 1; k <= 5; ++k) {
    // The rules cap available amounts at kTransferScrollLimit, so neither number in a row can
    // outgrow it.
    holdWidest(a[k], {amount});
    holdWidest(c[k], {amount});
  }
  // The lowest 32-bit value has the longest decimal text, minus sign included.
  const QString capacity = QString::number(std::numeric_limits<int32_t>::min());
  for (QLabel* label : {Label13, Label23}) holdWidest(label, {capacity});
  // dolabels shows N/A from kTransferNotAvailable on, so the widest number a cost label shows is
  // one below it.
  for (QLabel* cost : {Label15, Label25}) holdWidest(cost, {QString::number(kTransferNotAvailable - 1), "N/A"});
  Label3 = plainLabel("", this);
  Label3->setWordWrap(true);
  grid->addWidget(Label3, 8, 0, 1, 4);
  List1 = new QListWidget(this);
  Command2 = new QPushButton("Transfer", this);
  grid->addWidget(List1, 0, 4, 8, 1);
  grid->addWidget(Command2, 8, 4);
  Command1 = new QPushButton("OK", this);
  Command3 = new QPushButton("Cancel", this);
  grid->addWidget(Command1, 9, 0, 1, 2);
  grid->addWidget(Command3, 9, 2, 1, 2);

  connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
}

// Widgets follow the rules' fields; no handler runs while they are set.
void Form5::showRules() {
  const TransferRules& rules = transferDialog();
  for (int k = 1; k <= 5; ++k) {
    t[k]->setText(fromGameText(rules.t[k]));
    a[k]->setText(fromGameText(rules.a[k]));
    c[k]->setText(fromGameText(rules.c[k]));
    // Without the blocker, setRange or setValue would emit valueChanged and run scrolled, which
    // calls the rules and showRules again.
    const QSignalBlocker block(HScroll[k]);
    // A negative maximum becomes 0 so that the range stays valid.
    HScroll[k]->setRange(0, std::max(0, rules.HScrollMax[k]));
    HScroll[k]->setValue(rules.HScrollValue[k]);
  }
  // Row 5 stays in the layout, but its slider is disabled and its numbers are hidden when the
  // order is not between two SHQs.
  HScroll[5]->setEnabled(rules.supplyRowOn);
  a[5]->setVisible(rules.supplyRowOn);
  c[5]->setVisible(rules.supplyRowOn);
  Label13->setText(fromGameText(rules.Label13));
  Label15->setText(fromGameText(rules.Label15));
  Label23->setText(fromGameText(rules.Label23));
  Label25->setText(fromGameText(rules.Label25));
  Label3->setText(fromGameText(rules.Label3));
  List1->setVisible(rules.poolListVisible);
  Command2->setVisible(rules.poolListVisible);
}

void Form5::open() {
  const TransferRules& rules = transferDialog();
  List1->clear();
  for (const TransferPoolRow& row : rules.List1) {
    auto* item = new QListWidgetItem(fromGameText(row.text), List1);
    // Each item keeps its pool slot, so Transfer passes the slot rather than the item's position
    // in the list.
    item->setData(Qt::UserRole, row.poolSlot);
  }
  showRules();
  showOver(*this, mainWindow);
}

void Form5::scrolled(int row, int value) {
  TransferRules& rules = transferDialog();
  switch (row) {
    case 1: rules.HScroll1_Change(value); break;
    case 2: rules.HScroll2_Change(value); break;
    case 3: rules.HScroll3_Change(value); break;
    case 4: rules.HScroll4_Change(value); break;
    default: rules.HScroll5_Change(value); break;
  }
  showRules();
}

void Form5::Command1_Click() {
  // False leaves the window open with the rules' message in Label3, such as too much selected or a
  // full pool.
  if (transferDialog().Command1_Click())
    endTransfer();
  else
    showRules();
}

void Form5::Command2_Click() {
  const QListWidgetItem* item = List1->currentItem();
  // Without a selected item the slot is 0, which the rules ignore.
  transferDialog().Command2_Click(item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0);
  showRules();
}

void Form5::Command3_Click() {
  transferDialog().Command3_Click();
  endTransfer();
}

void Form5::endTransfer() {
  // The window is hidden and pending events are processed before the callback runs.
  leave(*this);
  QApplication::processEvents();
  if (transferEnded) transferEnded();
}

Form5& form5() { return gameWindow<Form5>(); }

void showTransferWindow() { form5().open(); }

bool transferWindowShown() { return gameWindowShown<Form5>(); }
