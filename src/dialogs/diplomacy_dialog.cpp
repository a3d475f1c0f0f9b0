/*
 * Builds the Diplomatics window and copies into it the fields that diplomacyDialog() holds. doDip
 * refreshes those rules, fills every row through showRules and shows the window over the main
 * window. Each row button passes its index to the rules and then redraws. OK and the window's own
 * close both hide the window first, then run the rules' OK. Positions are given in twips and
 * divided down to pixels.
 */
#include "dialogs/diplomacy_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/qt/blit.h"
#include "platform/qt/game_text.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form20::mainWindow;
std::function<const QImage*(int32_t)> Form20::spritePicture;
std::function<void(const std::string&)> Form20::showPoliticalPoints;

namespace {

constexpr int kTwipsPerPixel = 15;

QRect twips(int left, int top, int width, int height) {
  // Integer division truncates, so 10350 twips becomes 690 pixels.
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

// Rows run from the first button at 255 twips to the tenth at 5865.
int rowTop(int k) { return 255 + k * (5865 - 255) / (kDiplomacyRows - 1); }

}  // namespace

Form20::Form20(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command1_Click(); });
  setWindowTitle("Diplomatics");
  Label1 = new NameLabel("Make War and Peace", this);
  Label1->setGeometry(twips(10350, 255, 3800, 420));
  for (int k = 0; k < kDiplomacyRows; ++k) {
    Picture1[k] = new QLabel(this);
    Picture1[k]->setGeometry(twips(405, rowTop(k) - 100, 645, 615));
    Label2[k] = new NameLabel("Label2", this);
    Label2[k]->setGeometry(twips(1200, rowTop(k), 4400, 420));
    Command2[k] = new QPushButton("Command2", this);
    Command2[k]->setGeometry(twips(5745, rowTop(k), 4215, 420));
    // k is captured by value, so each button reports its own row; the rows are redrawn because the
    // click refills them.
    connect(Command2[k], &QPushButton::clicked, this, [this, k] {
      diplomacyDialog().Command2_Click(k);
      showRules();
    });
  }
  Command1 = new QPushButton("OK", this);
  Command1->setGeometry(twips(10350, 5865, 3800, 420));
  connect(Command1, &QPushButton::clicked, this, &Form20::Command1_Click);
  setFixedSize(14400 / kTwipsPerPixel, 6765 / kTwipsPerPixel);
}

// Widgets follow the rules' fields.
void Form20::showRules() {
  const DiplomacyRules& rules = diplomacyDialog();
  Label1->setText(fromGameText(rules.Label1));
  // The points are passed on only when the main window has set the hook.
  if (showPoliticalPoints) showPoliticalPoints(rules.politicalPoints);
  for (int k = 0; k < kDiplomacyRows; ++k) {
    const DiplomacyRow& row = rules.rows[k];
    Picture1[k]->clear();
    if (row.pictureShown && spritePicture) {
      if (const QImage* source = spritePicture(row.sprite)) {
        // The top-left 43 by 41 corner of the sprite is drawn on a field of the label's background
        // colour.
        QImage picture(43, 41, QImage::Format_RGB32);
        picture.fill(Picture1[k]->palette().color(QPalette::Window));
        transBlt(picture, 0, 0, source->copy(0, 0, 43, 41), qRgb(0, 0, 0));
        Picture1[k]->setPixmap(QPixmap::fromImage(picture));
      }
    }
    Picture1[k]->setVisible(row.pictureShown);
    Label2[k]->setText(fromGameText(row.label));
    Label2[k]->setVisible(row.labelShown);
    Command2[k]->setText(buttonCaption(row.caption));
    Command2[k]->setVisible(row.buttonShown);
    // A row can be shown yet disabled, as when its price cannot be paid.
    Command2[k]->setEnabled(row.buttonEnabled);
  }
}

void Form20::doDip() {
  diplomacyDialog().doDipUpdate();
  showRules();
  // The keyboard opens on OK: a Space on a row's button would spend points.
  Command1->setFocus();
  showOver(*this, mainWindow);
}

void Form20::Command1_Click() {
  // The window hides before the rules' OK refreshes the main window's info panel.
  leave(*this);
  diplomacyDialog().Command1_Click();
}

Form20& form20() { return gameWindow<Form20>(); }

void showDiplomacyWindow() { form20().doDip(); }

bool diplomacyWindowShown() { return gameWindowShown<Form20>(); }
