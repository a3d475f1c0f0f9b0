/*
 * Lays out the General window as four tabs (victory and folders, engine variables, events,
 * sprites) and moves text between its Qt widgets and the shared GeneralPage from generalPage().
 * Each button copies its boxes into the page, runs the page's rule, then repaints the widgets from
 * the page, so the page and not the widgets holds the values between openings. OK and closing both
 * copy the entry and event boxes back, leave the window, and reload graphics when the page reports
 * new folders. Picture drawing and the graphics reload go through the static hooks, and each is
 * skipped while its hook is unset.
 */
#include "editor/general_page_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/editor_widgets.h"
#include "platform/qt/game_text.h"
#include "platform/qt/item_text_field.h"
#include "platform/qt/plain_widgets.h"
#include "platform/qt/window_showing.h"

// The window doGeneral shows this one over; being a QPointer, it reads null once that window is
// destroyed.
QPointer<QWidget> Form8::mainWindow;
// Gives the picture of a sprite slot, or null; while unset the Sprites tab draws an empty box.
std::function<const QImage*(int32_t)> Form8::spritePicture;
// Run after OK only when the page reports changed folders; while unset, OK just leaves.
std::function<void()> Form8::reloadGraphics;

namespace {

// A caption for an event field box, keyed by the same box number EventEditor uses in its Text
// array.
struct EventFieldLabel {
  int box;
  const char* caption;
};

// This order is the grid order: each pair of entries fills the left then the right column of one
// row.
constexpr EventFieldLabel kEventFieldLabels[] = {
    {3, "=> TURN"},       {4, "<= TURN"},       {5, "X"},           {6, "Y"},
    {7, "X,Y=OWNER"},     {8, "GAMEWINNER"},    {9, "NOT GAMEWINNER"}, {10, "RANDOM100"},
    {11, "ONLY ONCE?"},   {12, "BOOKVAR #"},    {13, "BOOKVAR => #"}, {14, "BOOKVAR <= #"},
    {15, "THEN EVENT TYP:"}, {17, "SHOW SPRITE #:"}, {18, "SHOWALL"}, {19, "SHOWREG1"},
    {20, "SHOWREG2"},     {25, "IFAIREGIME"},   {26, "IFPEACEWITH"}, {27, "IFWARWITH"},
    {28, "DIPLASTTURN"},
};

// Side in pixels of the square sprite label; showPicture builds its image at the label's size, so
// this is also the whole drawing area.
constexpr int kPictureBox = 320;

}  // namespace

Form8::Form8(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command1_Click(); });
  setWindowTitle(QStringLiteral("General"));
  auto* layout = new QVBoxLayout(this);
  SSTab1 = new QTabWidget(this);
  layout->addWidget(SSTab1);
  // The build order fixes the tab indices the page's fields are named for: 0 folders, 1 engine
  // variables, 2 events, 3 sprites.
  buildGeneralTab();
  buildEngineVarTab();
  buildEventsTab();
  buildSpritesTab();
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  layout->addWidget(Command1, 0, Qt::AlignRight);
  connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
  resize(900, 680);
}

void Form8::buildGeneralTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  int line = 0;
  // The click copies the typed entry into page.t1[i] before u1_Click, because that rule reads only
  // the page; the labels are then repainted from the page.
  auto addRow = [&](int i, const char* button) {
    l1[i] = plainLabel(QString(), tab);
    l2[i] = plainLabel(QString(), tab);
    l2[i]->setMinimumWidth(200);
    t1[i] = new QLineEdit(tab);
    u1[i] = new QPushButton(QString::fromLatin1(button), tab);
    grid->addWidget(l1[i], line, 0);
    grid->addWidget(l2[i], line, 1);
    grid->addWidget(t1[i], line, 2);
    grid->addWidget(u1[i], line, 3);
    ++line;
    // i is captured by value, so each button keeps its own row.
    connect(u1[i], &QPushButton::clicked, this, [this, i] {
      GeneralPage& page = generalPage();
      page.t1[i] = toGameText(t1[i]->text());
      page.u1_Click(i);
      doshowgeneral();
    });
  };
  // Rows are made only for the indices in kGeneralRowOrder, so every loop over l1, l2, t1 and u1
  // goes through that order and no other index.
  addRow(kVictoryRow, "Set Victory Condition");
  grid->addWidget(plainLabel(QStringLiteral("File locations of graphics:"), tab), line++, 0, 1, 2);
  for (int i : {kOfficerDirRow, kTypeDirRow, kMapDirRow, kColorCodeDirRow, kSoundDirRow}) addRow(i, "Update");
  grid->addWidget(plainLabel(QStringLiteral("* = also used for location of landscape directory."), tab), line++, 0, 1,
                  4);
  grid->addWidget(plainLabel(QStringLiteral("( only enter dir name. for example: default )"), tab), line++, 0, 1, 4);
  grid->addWidget(
      plainLabel(QStringLiteral("General Scenario info shown to the player in the start game window:"), tab), line++,
      0, 1, 4);
  // This starting text is set before the connect below, so it never reaches the game's story;
  // doshowgeneral replaces it on opening.
  Text1 = new QPlainTextEdit(QStringLiteral("Scenario Story"), tab);
  // A tab typed into a story would be saved in the file; Tab moves on, as in every other box.
  Text1->setTabChangesFocus(true);
  grid->addWidget(Text1, line++, 0, 1, 4);
  // Every keystroke writes the whole story into the game at once, which is why doshowgeneral
  // blocks this signal while it fills the box.
  connect(Text1, &QPlainTextEdit::textChanged, this,
          [this] { generalPage().Text1_Change(toGameText(Text1->toPlainText())); });
  SSTab1->addTab(tab, QStringLiteral("Victory, Filelocations"));
}

void Form8::buildEngineVarTab() {
  auto* tab = new QWidget;
  auto* box = new QVBoxLayout(tab);
  box->addWidget(plainLabel(QStringLiteral("Engine Variables:"), tab));
  box->addWidget(plainLabel(QStringLiteral("( only touch if you really know what you are doing )"), tab));
  List1 = new QListWidget(tab);
  // The page pads each value with blanks before its name, and those names line up only in a
  // monospaced font.
  QFont fixed(QStringLiteral("DejaVu Sans Mono"));
  fixed.setPixelSize(12);
  List1->setFont(fixed);
  box->addWidget(List1);
  Command2 = new QPushButton(QStringLiteral("Change value of selected engine variable"), tab);
  box->addWidget(Command2, 0, Qt::AlignLeft);
  // The current row goes in as is (-1 for none); the changed value makes the rows differ, so the
  // list is rebuilt and the clicked row is selected again through List1Selected.
  connect(Command2, &QPushButton::clicked, this, [this] {
    GeneralPage& page = generalPage();
    page.Command2_Click(List1->currentRow());
    showRows(List1, page.List1, page.List1Selected);
  });
  SSTab1->addTab(tab, QStringLiteral("Egine Variables"));
}

void Form8::buildEventsTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  grid->addWidget(plainLabel(QStringLiteral("Events:"), tab), 0, 0);
  grid->addWidget(plainLabel(QStringLiteral("( still rather complicated, please wait for better documentration before "
                                            "using )"),
                             tab),
                  0, 1, 1, 5);
  // Only the boxes made in this tab exist; the event box loops skip the Text entries left unset,
  // and the story lives in Text16 instead.
  Text[2] = new QLineEdit(tab);
  Command3 = new QPushButton(QStringLiteral("Show this event #"), tab);
  Command4 = new QPushButton(QStringLiteral("UPDATE"), tab);
  Command7 = new QPushButton(QStringLiteral("COPY"), tab);
  grid->addWidget(Text[2], 1, 0);
  grid->addWidget(Command3, 1, 1);
  grid->addWidget(Command4, 1, 2);
  grid->addWidget(Command7, 1, 3);

  // The field boxes in two columns of label and box.
  int row = 2;
  int column = 0;
  // Column toggles between 0 and 2, so the 21 fields fill ten full rows, 2 to 11, and the left
  // half of row 12.
  for (const EventFieldLabel& f : kEventFieldLabels) {
    Text[f.box] = new QLineEdit(QStringLiteral("0"), tab);
    grid->addWidget(plainLabel(QString::fromLatin1(f.caption), tab), row, column);
    grid->addWidget(Text[f.box], row, column + 1);
    if (column == 0) {
      column = 2;
    } else {
      column = 0;
      ++row;
    }
  }
  // A half-filled last row is skipped, so with 21 fields the story goes on row 13 and row ends at
  // 14.
  if (column != 0) ++row;
  grid->addWidget(plainLabel(QStringLiteral("SHOW STORY:"), tab), row, 0);
  Text16 = new QPlainTextEdit(tab);
  Text16->setTabChangesFocus(true);
  Text16->setMaximumHeight(70);
  grid->addWidget(Text16, row++, 1, 1, 3);

  // The number list and the text list beside the fields.
  auto* lists = new QVBoxLayout;
  lists->addWidget(plainLabel(QStringLiteral("DATA 30x"), tab));
  auto* dataRow = new QHBoxLayout;
  Text[21] = new QLineEdit(tab);
  Text[22] = new QLineEdit(tab);
  Command5 = new QPushButton(QStringLiteral("OK"), tab);
  dataRow->addWidget(plainLabel(QStringLiteral("Dat#"), tab));
  dataRow->addWidget(Text[21]);
  dataRow->addWidget(plainLabel(QStringLiteral("Val#"), tab));
  dataRow->addWidget(Text[22]);
  dataRow->addWidget(Command5);
  lists->addLayout(dataRow);
  List2 = new QListWidget(tab);
  // Stretch 3 against the text list's 1 gives the 30 numbers most of the spare height.
  lists->addWidget(List2, 3);
  lists->addWidget(plainLabel(QStringLiteral("DATASTRING 5x"), tab));
  auto* textRow = new QHBoxLayout;
  Text[23] = new QLineEdit(tab);
  Text[24] = new QLineEdit(tab);
  // The file keeps an event's texts as item texts.
  makeItemTextField(*Text[24]);
  Command6 = new QPushButton(QStringLiteral("OK"), tab);
  textRow->addWidget(plainLabel(QStringLiteral("Dat#"), tab));
  textRow->addWidget(Text[23]);
  textRow->addWidget(plainLabel(QStringLiteral("Str"), tab));
  textRow->addWidget(Text[24]);
  textRow->addWidget(Command6);
  lists->addLayout(textRow);
  List3 = new QListWidget(tab);
  lists->addWidget(List3, 1);
  // With row at 14 the lists span grid rows 2 to 13 in columns 4 and 5, beside the fields and the
  // story.
  grid->addLayout(lists, 2, 4, row - 2, 2);
  grid->setColumnStretch(4, 1);
  // The rows keep to the top; the space below goes to nothing.
  grid->setRowStretch(row, 1);

  // Every event button takes the same round: all boxes into the editor, the handler, then all
  // boxes and both lists back. A refused click therefore repaints exactly what was taken.
  auto run = [this](void (EventEditor::*handler)()) {
    takeEventBoxes();
    (generalPage().events.*handler)();
    showEventBoxes();
  };
  connect(Command3, &QPushButton::clicked, this, [run] { run(&EventEditor::Command3_Click); });
  connect(Command4, &QPushButton::clicked, this, [run] { run(&EventEditor::Command4_Click); });
  connect(Command5, &QPushButton::clicked, this, [run] { run(&EventEditor::Command5_Click); });
  connect(Command6, &QPushButton::clicked, this, [run] { run(&EventEditor::Command6_Click); });
  connect(Command7, &QPushButton::clicked, this, [run] { run(&EventEditor::Command7_Click); });
  SSTab1->addTab(tab, QStringLiteral("Events"));
}

void Form8::buildSpritesTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  Text29 = new QLineEdit(tab);
  Command8 = new QPushButton(QStringLiteral(">>Show #"), tab);
  Command9 = new QPushButton(QStringLiteral("<"), tab);
  Command10 = new QPushButton(QStringLiteral(">"), tab);
  Label36 = plainLabel(QStringLiteral("0"), tab);
  Picture1 = new QLabel(tab);
  Picture1->setFixedSize(kPictureBox, kPictureBox);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(Text29, 0, 0);
  grid->addWidget(Command8, 0, 1);
  grid->addWidget(Command9, 0, 2);
  grid->addWidget(Command10, 0, 3);
  grid->addWidget(Label36, 0, 4);
  grid->addWidget(Picture1, 1, 0, 1, 5, Qt::AlignLeft | Qt::AlignTop);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(5, 1);
  // The typed number goes into the page before Command8_Click reads it; typing 0, for example, is
  // clamped to 1, so slot 1 is drawn and the label shows 1.
  connect(Command8, &QPushButton::clicked, this, [this] {
    generalPage().Text29 = toGameText(Text29->text());
    generalPage().Command8_Click();
    showPicture();
  });
  // "<" and ">" step from temp8var, not from the box, and write the result into the box; from the
  // starting 0, both ">" and "<" give slot 1.
  connect(Command9, &QPushButton::clicked, this, [this] {
    generalPage().Command9_Click();
    showPicture();
  });
  connect(Command10, &QPushButton::clicked, this, [this] {
    generalPage().Command10_Click();
    showPicture();
  });
  SSTab1->addTab(tab, QStringLiteral("Sprites"));
}

// The window is shown first, then the page is reset (folder flag, browser label, slot 0) and the
// first two tabs are filled from it.
void Form8::doGeneral() {
  showOver(*this, mainWindow);
  generalPage().doGeneral();
  // Only the label is reset here; the picture keeps what it last drew until the next show.
  Label36->setText(fromGameText(generalPage().Label36));
  doshowgeneral();
  doshowABS();
  // The entry and event boxes show what this game's editing left in them:
  // after a load or a new scenario they start fresh.
  for (int i : kGeneralRowOrder) t1[i]->setText(fromGameText(generalPage().t1[i]));
  showEventBoxes();
}

void Form8::doshowgeneral() {
  const GeneralPage& page = generalPage();
  for (int i : kGeneralRowOrder) {
    l1[i]->setText(fromGameText(page.l1[i]));
    l2[i]->setText(fromGameText(page.l2[i]));
  }
  // Without the blocker, filling the box would fire textChanged and write the story back into the
  // game.
  const QSignalBlocker block(Text1);
  Text1->setPlainText(multiLineText(page.Text1));
}

// Called without a row, showRows leaves the current row as it is whenever the rebuilt rows come
// out the same.
void Form8::doshowABS() {
  generalPage().doshowABS();
  showRows(List1, generalPage().List1);
}

void Form8::takeEventBoxes() {
  EventEditor& events = generalPage().events;
  for (int i = 0; i < kEventBoxes; ++i)
    if (Text[i]) events.Text[i] = toGameText(Text[i]->text());
  // The story is taken from Text16 through storyText, since no Text line edit exists at kStoryBox.
  events.Text[kStoryBox] = storyText(toGameText(Text16->toPlainText()));
}

void Form8::showEventBoxes() {
  const EventEditor& events = generalPage().events;
  for (int i = 0; i < kEventBoxes; ++i)
    if (Text[i]) Text[i]->setText(fromGameText(events.Text[i]));
  Text16->setPlainText(multiLineText(events.Text[kStoryBox]));
  // showRows leaves a list untouched when its rows are unchanged, so the selected line survives a
  // refused click.
  showRows(List2, events.List2);
  showRows(List3, events.List3);
}

void Form8::showPicture() {
  const GeneralPage& page = generalPage();
  Text29->setText(fromGameText(page.Text29));
  Label36->setText(fromGameText(page.Label36));
  // Sprite slots keep black as their transparent colour.
  ::showPicture(Picture1, spritePicture ? spritePicture(page.temp8var) : nullptr, qRgb(0, 0, 0));
}

void Form8::Command1_Click() {
  // What was typed in the entry and event boxes stays for the next opening
  // in this game.
  for (int i : kGeneralRowOrder) generalPage().t1[i] = toGameText(t1[i]->text());
  takeEventBoxes();
  leave(*this);
  // The page's Command1_Click runs after the window has left and refills the folder tables;
  // reloadGraphics then runs only if folders changed and a hook is set.
  if (generalPage().Command1_Click() && reloadGraphics) reloadGraphics();
}

Form8& form8() { return gameWindow<Form8>(); }

bool generalPageShown() { return gameWindowShown<Form8>(); }
