/*
 * Builds the Regimes window's widgets at fixed positions and wires them to the single
 * RegimesEditorRules from regimesEditor(). Typing only copies text into the matching rules field.
 * Every button instead goes through act, which runs the rule and then copies all the rules' fields
 * back into the widgets with doshowregime. doregimes shows the window over mainWindow before the
 * rules choose their regime. OK, or closing the window, hides it, redraws the map and then calls
 * mainWindowBack when it is set.
 */
#include "editor/regimes_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "editor/editor_widgets.h"
#include "editor/regimes_editor_rules.h"
#include "platform/qt/game_text.h"
#include "platform/qt/item_text_field.h"
#include "platform/qt/window_showing.h"

QPointer<QWidget> Form11::mainWindow;
std::function<const QImage*(int32_t)> Form11::spritePicture;
std::function<void()> Form11::mainWindowBack;

namespace {

// index is the rules' slot in l2 and t1. A row with no button gets the colour picker instead of an
// entry box and a button.
struct RegimeRow {
  int index;
  const char* caption;
  const char* button;  // nullptr: the colour picker stands in the row
};

// Rows 1 and 4 are absent, so their widgets stay nullptr. doshowregime tests t1 for the same
// reason.
constexpr RegimeRow kRows[] = {
    {0, "Name:", "New Name"},         {2, "Political Points:", "New Ammount"},
    {3, "Text colour in counter:", nullptr}, {5, "New Formation Name:", "New Name"},
    {6, "Base Hex Sprite:", "New Sprite #"}, {7, "People:", "New People #"},
    {8, "Portrait Set:", "New Set #"},
};

}  // namespace

Form11::Form11(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command5_Click(); });
  setWindowTitle("Regimes");
  RegimesEditorRules& rules = regimesEditor();

  Label1 = editorLabel("0 of 0", this, {10, 12, 100, 22});
  Command1 = editorButton("<<", this, {120, 10, 40, 26});
  Command2 = editorButton(">>", this, {165, 10, 40, 26});
  Command3 = editorButton("ADD", this, {215, 10, 60, 26});
  Command4 = editorButton("DEL", this, {280, 10, 60, 26});
  // rules is captured by reference; regimesEditor() returns a static, so the reference outlives
  // the window's connections.
  connect(Command1, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command1_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command2_Click(); }); });
  connect(Command3, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command3_Click(); }); });
  connect(Command4, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command4_Click(); }); });

  int top = 48;
  // Rows are 32 pixels apart starting at 48, so after the seven rows top is 272, and the intro
  // text is placed below that.
  for (const RegimeRow& row : kRows) {
    const int i = row.index;
    l1[i] = editorLabel(row.caption, this, {10, top + 2, 150, 22});
    l2[i] = editorValue(this, {165, top, 150, 24});
    if (row.button) {
      t1[i] = editorBox(this, {320, top, 110, 24});
      u1[i] = editorButton(row.button, this, {435, top - 1, 105, 26});
      // Typing does not refresh the window. The rules read the box only when the row's button is
      // pressed.
      connect(t1[i], &QLineEdit::textEdited, this,
              [i, &rules](const QString& text) { rules.t1[i] = toGameText(text); });
      connect(u1[i], &QPushButton::clicked, this, [this, i, &rules] { act([i, &rules] { rules.u1_Click(i); }); });
    } else {
      tx1 = editorButton("Pick New Color", this, {320, top - 1, 220, 26});
      connect(tx1, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.tx1_Click(); }); });
    }
    top += 32;
  }
  // Names are item texts of the file; a formation name too.
  makeItemTextField(*t1[0]);
  makeItemTextField(*t1[5]);

  Picture1 = editorLabel(QString(), this, {555, 48, 43, 41});
  Picture2 = editorLabel(QString(), this, {555, 100, 64, 80});

  Label6 = editorLabel("Intro text for this Regime:", this, {10, top + 6, 300, 22});
  Text5 = new QPlainTextEdit(this);
  // A tab typed into the intro would be saved in the file; Tab moves on to the peoples.
  Text5->setTabChangesFocus(true);
  Text5->setGeometry(10, top + 30, 610, 150);
  // Intro typing goes straight to the rules, not through act, so the rest of the window is not
  // refilled on each keystroke.
  connect(Text5, &QPlainTextEdit::textChanged, this,
          [this, &rules] { rules.Text5_Change(toGameText(Text5->toPlainText())); });

  const int px = 640;
  Label2 = editorLabel("Peoples:", this, {px, 12, 200, 22});
  List1 = editorList(this, {px, 36, 265, 150});
  connect(List1, &QListWidget::itemClicked, this, [this, &rules](QListWidgetItem* item) {
    const int row = List1->row(item);
    act([row, &rules] { rules.List1_Click(row); });
  });
  Text1 = editorBox(this, {px, 228, 50, 24});
  Text2 = editorBox(this, {px + 55, 228, 140, 24});
  Text4 = editorBox(this, {px + 200, 228, 65, 24});
  // Each heading starts over its own box and sits on the box; the last one is
  // wider than its box, so it takes two lines.
  const std::array<QString, 3> headings{"###", "Name", "Urban sp\noverrule"};
  const std::array<const QLineEdit*, 3> headed{Text1, Text2, Text4};
  const int headingTop = 190;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const QRect box = headed[i]->geometry();
    // Each heading is as wide as its box and runs from y 190 down to the box top. For the boxes at
    // y 228 this gives a 38-pixel-high label, with the text bottom-aligned.
    Label3[i] = editorLabel(headings[i], this, {box.x(), headingTop, box.width(), box.y() - headingTop});
    Label3[i]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  makeItemTextField(*Text2);
  Command6 = editorButton("SET", this, {px + 55, 256, 140, 26});
  Command10 = editorButton("SET", this, {px + 200, 256, 65, 26});
  connect(Text1, &QLineEdit::textEdited, this, [&rules](const QString& text) { rules.Text1 = toGameText(text); });
  connect(Text2, &QLineEdit::textEdited, this, [&rules](const QString& text) { rules.Text2 = toGameText(text); });
  connect(Text4, &QLineEdit::textEdited, this, [&rules](const QString& text) { rules.Text4 = toGameText(text); });
  connect(Command6, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command6_Click(); }); });
  connect(Command10, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command10_Click(); }); });

  Text3 = editorBox(this, {px, 296, 265, 24});
  makeItemTextField(*Text3);
  connect(Text3, &QLineEdit::textEdited, this, [&rules](const QString& text) { rules.Text3 = toGameText(text); });
  Command7 = editorButton("ADD FIRST NAME", this, {px, 324, 130, 26});
  Command8 = editorButton("ADD LAST NAME", this, {px + 135, 324, 130, 26});
  Command9 = editorButton("show names", this, {px, 354, 130, 26});
  Command11 = editorButton("del all names", this, {px + 135, 354, 130, 26});
  connect(Command7, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command7_Click(); }); });
  connect(Command8, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command8_Click(); }); });
  connect(Command9, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command9_Click(); }); });
  connect(Command11, &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.Command11_Click(); }); });
  Label4 = editorLabel("Firstnames:", this, {px, 388, 130, 22});
  List2 = editorList(this, {px, 410, 130, 180});
  Label5 = editorLabel("Lastnames:", this, {px + 135, 388, 130, 22});
  List3 = editorList(this, {px + 135, 410, 130, 180});

  Command5 = editorButton("OK", this, {10, 560, 120, 30});
  // OK is not wrapped in act, because it hides the window instead of refilling it.
  connect(Command5, &QPushButton::clicked, this, &Form11::Command5_Click);
  // 920 by 600 pixels: the peoples column starts at 640 and is 265 wide.
  setFixedSize(px + 280, 600);
}

void Form11::act(const std::function<void()>& rule) {
  rule();
  doshowregime();
}

// Slot 0, or an unset spritePicture hook, passes nullptr, which clears the picture. The :: reaches
// the free function rather than this member.
void Form11::showPicture(QLabel* box, int32_t slot) {
  ::showPicture(box, slot > 0 && spritePicture ? spritePicture(slot) : nullptr);
}

void Form11::doshowregime() {
  const RegimesEditorRules& rules = regimesEditor();
  Label1->setText(fromGameText(rules.Label1));
  for (const RegimeRow& row : kRows) {
    l2[row.index]->setText(fromGameText(rules.l2[row.index]));
    if (t1[row.index]) showText(t1[row.index], rules.t1[row.index]);
  }
  const QString intro = multiLineText(rules.Text5);
  // Text5 is replaced only when it differs, and with its signals blocked. This keeps the refresh
  // from firing Text5_Change back into the rules and from resetting the text while it is being
  // typed.
  if (Text5->toPlainText() != intro) {
    const QSignalBlocker quiet(Text5);
    Text5->setPlainText(intro);
  }
  showPicture(Picture1, rules.picture1);
  showPicture(Picture2, rules.picture2);
  showRows(List1, rules.List1);
  showText(Text1, rules.Text1);
  showText(Text2, rules.Text2);
  showText(Text4, rules.Text4);
  showText(Text3, rules.Text3);
  showRows(List2, rules.List2);
  showRows(List3, rules.List3);
}

// The window is shown first, then the rules choose the regime (adding regime 1 if there is none),
// and only then are the widgets filled.
void Form11::doregimes() {
  showOver(*this, mainWindow);
  regimesEditor().doregimes();
  doshowregime();
}

// Closing the window also arrives here, because of closeLeavesBy. The window is hidden before the
// map is redrawn and before mainWindowBack runs.
void Form11::Command5_Click() {
  leave(*this);
  regimesEditor().Command5_Click();
  if (mainWindowBack) mainWindowBack();
}

Form11& form11() { return gameWindow<Form11>(); }
