/*
 * Builds the officer pool window at fixed positions and keeps it in step with the shared
 * OfficerPoolRules from officerPoolDialog(). Each list selection and button press is passed to the
 * rules and followed by showRules, which copies the rule fields back into the lists, portraits,
 * label and button visibility. Portraits and the political-points display come through static
 * hooks set from outside, and either may be empty. OK, or closing the window, hides it and then
 * lets the rules finish.
 */
#include "dialogs/officer_pool_dialog.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "dialogs/officer_pool_rules.h"
#include "platform/qt/blit.h"
#include "platform/qt/game_text.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form15::mainWindow;
// Returns the image for a sprite number, or null; showPortrait handles both an unset hook and a
// null image.
std::function<const QImage*(int32_t)> Form15::spritePicture;
std::function<void(const std::string&)> Form15::showPoliticalPoints;

namespace {

constexpr int kPortraitWidth = 40;
constexpr int kPortraitHeight = 50;
// Portrait numbers are offset by this before the sprite lookup: portrait 3 asks for sprite 1803.
constexpr int kPortraitSprites = 1800;

void fill(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& row : rows) list->addItem(fromGameText(row));
}

}  // namespace

Form15::Form15(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command1_Click(); });
  setWindowTitle("Officerpool");
  // The pool on the left, the two officers in the middle, Fire and Swap on
  // the right, the editing buttons along the bottom.
  Label1 = plainLabel("OFFICERPOOL:", this);
  Label1->setGeometry(12, 10, 250, 20);
  List1 = new QListWidget(this);
  List1->setGeometry(12, 32, 250, 250);
  Label4 = plainLabel("Label4", this);
  Label4->setGeometry(12, 288, 250, 20);
  Command7 = new QPushButton("Buy new officer in to pool   [1pp]", this);
  Command7->setGeometry(12, 312, 250, 30);

  Label2 = plainLabel("SELECTED OFFICER:", this);
  Label2->setGeometry(282, 10, 330, 20);
  Picture3 = new QLabel(this);
  Picture3->setGeometry(282, 32, kPortraitWidth, kPortraitHeight);
  List2 = new QListWidget(this);
  List2->setGeometry(332, 32, 280, 124);
  Label3 = plainLabel("OFFICER SELECTED ON MAP:", this);
  Label3->setGeometry(282, 166, 330, 20);
  Picture1 = new QLabel(this);
  Picture1->setGeometry(282, 188, kPortraitWidth, kPortraitHeight);
  List3 = new QListWidget(this);
  List3->setGeometry(332, 188, 280, 124);

  Command8 = new QPushButton("Fire selected officer from pool", this);
  Command8->setGeometry(632, 32, 310, 30);
  Command2 = new QPushButton("Swap officer", this);
  Command2->setGeometry(632, 188, 310, 30);

  Command3 = new QPushButton("  ADD   OFFICER", this);
  Command3->setGeometry(12, 362, 150, 30);
  Command4 = new QPushButton("Change Sprite", this);
  Command4->setGeometry(172, 362, 140, 30);
  Command5 = new QPushButton("Change Stats", this);
  Command5->setGeometry(322, 362, 140, 30);
  Command6 = new QPushButton("Delete", this);
  Command6->setGeometry(472, 362, 100, 30);
  Command9 = new QPushButton("Set map officer Avg.", this);
  Command9->setGeometry(582, 362, 180, 30);
  Command1 = new QPushButton("OK", this);
  Command1->setGeometry(832, 404, 110, 32);

  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    // Refilling List1 in showRules changes its current row; without this guard that change would
    // be fed back into the rules as a selection.
    if (filling_) return;
    officerPoolDialog().List1Index = row;
    officerPoolDialog().List1_Click();
    showRules();
  });
  // Each of these buttons runs its rule method on the shared rules and then redraws the whole
  // window from them.
  const std::pair<QPushButton*, void (OfficerPoolRules::*)()> buttons[] = {
      {Command2, &OfficerPoolRules::Command2_Click}, {Command3, &OfficerPoolRules::Command3_Click},
      {Command4, &OfficerPoolRules::Command4_Click}, {Command5, &OfficerPoolRules::Command5_Click},
      {Command6, &OfficerPoolRules::Command6_Click}, {Command7, &OfficerPoolRules::Command7_Click},
      {Command8, &OfficerPoolRules::Command8_Click}, {Command9, &OfficerPoolRules::Command9_Click}};
  for (const auto& [button, click] : buttons) {
    connect(button, &QPushButton::clicked, this, [this, click] {
      (officerPoolDialog().*click)();
      showRules();
    });
  }
  connect(Command1, &QPushButton::clicked, this, &Form15::Command1_Click);
  // Integer division gives a fixed window of 960 by 451 pixels.
  setFixedSize(14400 / 15, 6765 / 15);
}

void Form15::showPortrait(QLabel* box, int32_t portrait) {
  box->clear();
  // A portrait of 0 or below, a missing hook or a missing image leaves the box blank after the
  // clear.
  if (portrait <= 0 || !spritePicture) return;
  const QImage* source = spritePicture(kPortraitSprites + portrait);
  if (!source || source->isNull()) return;
  QImage picture(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
  // The box is first filled with the window colour, and only the top-left 40 by 50 pixels of the
  // sprite are drawn over it, with black passed to transBlt as the key colour.
  picture.fill(box->palette().color(QPalette::Window));
  transBlt(picture, 0, 0, source->copy(0, 0, kPortraitWidth, kPortraitHeight), qRgb(0, 0, 0));
  box->setPixmap(QPixmap::fromImage(picture));
}

// Widgets follow the rules' fields.
void Form15::showRules() {
  const OfficerPoolRules& rules = officerPoolDialog();
  filling_ = true;
  fill(List1, rules.List1);
  // The selection is restored from List1Index while filling_ still blocks the change signal.
  List1->setCurrentRow(rules.List1Index);
  fill(List2, rules.List2);
  fill(List3, rules.List3);
  filling_ = false;
  Label4->setText(fromGameText(rules.Label4));
  showPortrait(Picture3, rules.Picture3);
  showPortrait(Picture1, rules.Picture1);
  // Add, Change Sprite, Change Stats, Delete and Set map officer Avg. all follow one visibility
  // flag from the rules.
  for (QPushButton* button : {Command3, Command4, Command5, Command6, Command9})
    button->setVisible(rules.editingButtonsShown);
  if (showPoliticalPoints) showPoliticalPoints(rules.politicalPoints);
}

void Form15::doPool() {
  officerPoolDialog().doPool();
  showOver(*this, mainWindow);
  showRules();
}

void Form15::Command1_Click() {
  leave(*this);
  officerPoolDialog().Command1_Click();
}

Form15& form15() { return gameWindow<Form15>(); }

void showOfficerPoolWindow() { form15().doPool(); }

bool officerPoolWindowShown() { return gameWindowShown<Form15>(); }
