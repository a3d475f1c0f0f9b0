/*
 * Builds the Research window's widgets and mirrors the ResearchRules state onto them. Each list
 * selection or button click first runs the matching ResearchRules method and then calls showRules,
 * which rebuilds both lists and every label from that state. The filling_ flag keeps the row
 * changes made during that rebuild from being taken as clicks. OK and closing the window both go
 * through Command1_Click, which leaves the window before the rules' OK runs.
 */
#include "dialogs/research_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/research_rules.h"
#include "platform/qt/game_text.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form16::mainWindow;
std::function<void(const std::string&)> Form16::showPoliticalPoints;

namespace {

// Row -1 leaves the list with no current row, the same value the rules use for no selection.
void fill(QListWidget* list, const std::vector<std::string>& rows, int current) {
  list->clear();
  for (const std::string& row : rows) list->addItem(fromGameText(row));
  list->setCurrentRow(current);
}

}  // namespace

Form16::Form16(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command1_Click(); });
  setWindowTitle("Research");
  // The knowledge on the left, the possible buys on the right, the details
  // and the Buy button between them, the editing buttons along the bottom.
  Label1 = plainLabel("Current Knowledge", this);
  Label1->setGeometry(12, 10, 330, 20);
  List1 = new QListWidget(this);
  List1->setGeometry(12, 32, 330, 290);
  Label2 = plainLabel("Possible new buys", this);
  Label2->setGeometry(618, 10, 330, 20);
  List2 = new QListWidget(this);
  List2->setGeometry(618, 32, 330, 290);

  Label7 = plainLabel("Label7", this);
  Label7->setGeometry(354, 10, 252, 20);
  Label3 = new NameLabel("Label3", this);
  Label3->setGeometry(354, 34, 252, 20);
  Label4 = new NameLabel("Label4", this);
  Label4->setGeometry(354, 56, 252, 20);
  Label5 = new NameLabel("Label4", this);
  Label5->setGeometry(354, 78, 252, 20);
  Label6 = plainLabel("Label4", this);
  Label6->setGeometry(354, 100, 252, 20);
  Text1 = new QPlainTextEdit("Text1", this);
  Text1->setReadOnly(true);
  Text1->setGeometry(354, 124, 252, 158);
  Command2 = new QPushButton("Buy this Research Field", this);
  Command2->setGeometry(354, 292, 252, 30);

  Command3 = new QPushButton("delete [editor only]", this);
  Command3->setGeometry(12, 362, 170, 30);
  Command5 = new QPushButton("Add researchfield [editor only]", this);
  Command5->setGeometry(192, 362, 250, 30);
  Command4 = new QPushButton("Change name", this);
  Command4->setGeometry(452, 362, 130, 30);
  Command6 = new QPushButton("Change need", this);
  Command6->setGeometry(592, 362, 130, 30);
  Command7 = new QPushButton("Delete", this);
  Command7->setGeometry(732, 362, 90, 30);
  Command1 = new QPushButton("OK", this);
  Command1->setGeometry(838, 404, 110, 32);

  // The rules take the row as List1Index; the -1 sent when the list is emptied selects no field.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    researchDialog().List1Index = row;
    researchDialog().List1_Click();
    showRules();
  });
  connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    researchDialog().List2Index = row;
    researchDialog().List2_Click();
    showRules();
  });
  // Member pointers let one loop connect the six rules buttons with the same click-then-show
  // steps; OK is connected on its own because it must also leave the window.
  const std::pair<QPushButton*, void (ResearchRules::*)()> buttons[] = {
      {Command2, &ResearchRules::Command2_Click}, {Command3, &ResearchRules::Command3_Click},
      {Command4, &ResearchRules::Command4_Click}, {Command5, &ResearchRules::Command5_Click},
      {Command6, &ResearchRules::Command6_Click}, {Command7, &ResearchRules::Command7_Click}};
  for (const auto& [button, click] : buttons) {
    connect(button, &QPushButton::clicked, this, [this, click] {
      (researchDialog().*click)();
      showRules();
    });
  }
  connect(Command1, &QPushButton::clicked, this, &Form16::Command1_Click);
  // The window cannot be resized, so the geometries set above stay as the layout.
  setFixedSize(14400 / 15, 6765 / 15);
}

// Widgets follow the rules' fields.
void Form16::showRules() {
  const ResearchRules& rules = researchDialog();
  // fill sets the current row and so fires currentRowChanged; with filling_ set the handlers
  // return at once, so the rules' indexes are not overwritten in the middle of the rebuild.
  filling_ = true;
  fill(List1, rules.List1, rules.List1Index);
  fill(List2, rules.List2, rules.List2Index);
  filling_ = false;
  Label7->setText(fromGameText(rules.Label7));
  Label3->setText(fromGameText(rules.Label3));
  Label4->setText(fromGameText(rules.Label4));
  Label5->setText(fromGameText(rules.Label5));
  Label6->setText(fromGameText(rules.Label6));
  Text1->setPlainText(fromGameText(rules.Text1));
  // The five editing buttons are hidden outside editing mode; the Buy button is always shown.
  for (QPushButton* button : {Command3, Command5, Command4, Command6, Command7})
    button->setVisible(rules.editingButtonsShown);
  // The main window's panel is updated only once the rules hold points to show: doRes empties them
  // and only a purchase sets them.
  if (showPoliticalPoints && !rules.politicalPoints.empty()) showPoliticalPoints(rules.politicalPoints);
}

void Form16::doRes() {
  researchDialog().doRes();
  // The rules are filled before the window is shown, and showRules then copies the fresh state
  // onto the widgets.
  showOver(*this, mainWindow);
  showRules();
}

void Form16::Command1_Click() {
  leave(*this);
  researchDialog().Command1_Click();
}

// gameWindow gives the one Research window, made on first use.
Form16& form16() { return gameWindow<Form16>(); }

void showResearchWindow() { form16().doRes(); }

bool researchWindowShown() { return gameWindowShown<Form16>(); }
