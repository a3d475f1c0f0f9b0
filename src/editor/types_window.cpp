/*
 * Builds the Qt Types window and ties its widgets to the shared TypeEditorRules. Typing into a box
 * only copies the text into the matching rules field. A click runs the rules handler through act,
 * which then calls doshowtype to copy every rules field back into the widgets. The class options
 * and the research list change the rules without a refresh. OK, and closing the window, hand the
 * main window back and update the units.
 */
#include "editor/types_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "editor/editor_widgets.h"
#include "editor/type_editor_rules.h"
#include "platform/qt/game_text.h"
#include "platform/qt/item_text_field.h"
#include "platform/qt/window_showing.h"

// Set from outside: the main window the Types window is shown over, and the getter that returns a
// sprite picture by slot.
QPointer<QWidget> Form12::mainWindow;
std::function<const QImage*(int32_t)> Form12::spritePicture;

namespace {

// The field rows: caption and value label, entry box and button by their
// indices, which differ for the picture number.
struct FieldRow {
  // label indexes l1 and l2, box indexes t1 and button indexes u1; these are the same indices that
  // TypeEditorRules uses.
  int label;
  int box;
  int button;
  const char* caption;
  const char* buttonCaption;
};

// The picture row's entry box is 6 because u1_Click(3) reads t1[6]; l2[6] and u1[6] belong to the
// research frame.
constexpr FieldRow kFields[] = {
    {0, 0, 0, "Name:", "Change Name"},
    {2, 2, 2, "Production Cost:", "Change Cost"},
    {3, 6, 3, "Sprite #:", "Change Sprite #"},
    {7, 7, 7, "Override Counter #:", "Change #"},
};

}  // namespace

Form12::Form12(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  // Closing the window is OK, so the main window always comes back.
  closeLeavesBy(*this, [this] { Command6_Click(); });
  setWindowTitle("Types");
  TypeEditorRules& rules = typeEditor();
  // A slot holds a picture only when a getter is set and returns a non-null image; u1_Click checks
  // this before storing a sprite number.
  rules.hasPicture = [](int32_t slot) {
    const QImage* picture = spritePicture ? spritePicture(slot) : nullptr;
    return picture && !picture->isNull();
  };
  // A button runs its handler and then refreshes every widget from the rules.
  auto click = [this, &rules](QPushButton* button, void (TypeEditorRules::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, &rules, handler] { act([&rules, handler] { (rules.*handler)(); }); });
  };
  // textEdited is emitted only for the user's typing, not for setText, so the refresh in
  // doshowtype does not write back into the rules.
  auto typed = [this](QLineEdit* box, std::string& field) {
    connect(box, &QLineEdit::textEdited, this, [&field](const QString& text) { field = toGameText(text); });
  };

  // The types.
  Label1 = editorLabel("0 of 0", this, {10, 12, 120, 22});
  List6 = editorList(this, {10, 36, 230, 230});
  // The row comes from the clicked item and counts from 0, as List6_Click expects.
  connect(List6, &QListWidget::itemClicked, this, [this, &rules](QListWidgetItem* item) {
    const int row = List6->row(item);
    act([row, &rules] { rules.List6_Click(row); });
  });
  Command1 = editorButton("<<", this, {10, 272, 60, 26});
  Command2 = editorButton(">>", this, {75, 272, 60, 26});
  Command3 = editorButton("ADD", this, {10, 302, 72, 26});
  Command4 = editorButton("DEL", this, {89, 302, 72, 26});
  Command13 = editorButton("COPY", this, {168, 302, 72, 26});
  click(Command1, &TypeEditorRules::Command1_Click);
  click(Command2, &TypeEditorRules::Command2_Click);
  click(Command3, &TypeEditorRules::Command3_Click);
  click(Command4, &TypeEditorRules::Command4_Click);
  click(Command13, &TypeEditorRules::Command13_Click);

  // The fields.
  const int bx = 250;
  int top = 10;
  // Rows are laid out 32 pixels apart; each row's button calls u1_Click with the row's button
  // index.
  for (const FieldRow& row : kFields) {
    l1[row.label] = editorLabel(row.caption, this, {bx, top + 2, 125, 22});
    l2[row.label] = editorValue(this, {bx + 128, top, 140, 24});
    t1[row.box] = editorBox(this, {bx + 272, top, 105, 24});
    u1[row.button] = editorButton(row.buttonCaption, this, {bx + 381, top - 1, 129, 26});
    typed(t1[row.box], rules.t1[row.box]);
    const int index = row.button;
    connect(u1[index], &QPushButton::clicked, this,
            [this, index, &rules] { act([index, &rules] { rules.u1_Click(index); }); });
    top += 32;
  }
  makeItemTextField(*t1[0]);

  Frame1 = new QGroupBox("Theater", this);
  Frame1->setGeometry(bx, 140, 120, 115);
  const char* theaters[] = {"Land", "Sea", "Air"};
  void (TypeEditorRules::*theaterClicks[])() = {&TypeEditorRules::Option1_Click, &TypeEditorRules::Option2_Click,
                                                 &TypeEditorRules::Option3_Click};
  for (int k = 0; k < 3; ++k) {
    theaterOption[k] = new QRadioButton(theaters[k], Frame1);
    theaterOption[k]->setGeometry(12, 24 + 28 * k, 100, 24);
    const auto handler = theaterClicks[k];
    connect(theaterOption[k], &QRadioButton::clicked, this,
            [this, &rules, handler] { act([&rules, handler] { (rules.*handler)(); }); });
  }
  Frame2 = new QGroupBox("Type", this);
  Frame2->setGeometry(bx + 130, 140, 120, 145);
  for (int k = 0; k < 4; ++k) {
    // The captions start as the rules' land captions and are replaced by the theater's captions on
    // each refresh.
    classOption[k] = new QRadioButton(fromGameText(rules.classCaption[k]), Frame2);
    classOption[k]->setGeometry(12, 24 + 28 * k, 100, 24);
    // A class takes effect without a refresh of the other fields.
    connect(classOption[k], &QRadioButton::clicked, this, [&rules, k] { rules.classOption_Click(k + 1); });
  }
  Picture1 = editorLabel(QString(), this, {bx + 265, 145, 120, 100});
  Picture2 = editorLabel(QString(), this, {bx + 395, 145, 43, 41});

  Frame3 = new QGroupBox("Research Field Needed", this);
  Frame3->setGeometry(bx, 290, 510, 160);
  List5 = editorList(Frame3, {10, 24, 285, 126});
  // A new row only records the choice; the field is set when u1[6] is clicked.
  connect(List5, &QListWidget::currentRowChanged, this, [&rules](int row) { rules.List5Row = row; });
  u1[6] = editorButton("Select this Research Field", Frame3, {305, 24, 195, 26});
  l2[6] = editorValue(Frame3, {305, 58, 195, 24});
  connect(u1[6], &QPushButton::clicked, this, [this, &rules] { act([&rules] { rules.u1_Click(6); }); });

  // The people flags.
  auto peopleSide = [&](int x, int y, const char* caption, QListWidget*& list, QLineEdit*& box, std::string& field,
                        QPushButton*& add, QPushButton*& del, QPushButton*& all) {
    editorLabel(caption, this, {x, y, 250, 22});
    list = editorList(this, {x, y + 24, 230, 120});
    editorLabel("#:", this, {x, y + 152, 20, 22});
    box = editorBox(this, {x + 20, y + 150, 44, 24});
    typed(box, field);
    add = editorButton("ADD", this, {x + 68, y + 149, 52, 26});
    del = editorButton("DEL", this, {x + 124, y + 149, 52, 26});
    all = editorButton("ALL", this, {x + 180, y + 149, 50, 26});
  };
  // Living people go under the type list and owning people under the fields. Each box feeds
  // rules.Text3 or rules.Text4, which the ADD and DEL handlers read.
  peopleSide(10, 345, "Prod possible IF TypePeopleLiving", List2, Text3, rules.Text3, Command7, Command8, Command11);
  peopleSide(bx, 456, "Prod possible IF TypePeopleOwning", List3, Text4, rules.Text4, Command9, Command10, Command12);
  click(Command7, &TypeEditorRules::Command7_Click);
  click(Command8, &TypeEditorRules::Command8_Click);
  click(Command11, &TypeEditorRules::Command11_Click);
  click(Command9, &TypeEditorRules::Command9_Click);
  click(Command10, &TypeEditorRules::Command10_Click);
  click(Command12, &TypeEditorRules::Command12_Click);

  // The attributes.
  const int cx = 770;
  editorLabel("Attributes of selected type", this, {cx, 12, 220, 22});
  List1 = editorList(this, {cx, 36, 220, 180});
  editorLabel("Typedata list", this, {cx, 222, 220, 22});
  List4 = editorList(this, {cx, 246, 220, 340});
  connect(List4, &QListWidget::itemClicked, this, [this, &rules](QListWidgetItem* item) {
    const int row = List4->row(item);
    act([row, &rules] { rules.List4_Click(row); });
  });
  editorLabel("Value", this, {bx + 270, 602, 45, 22});
  Text2 = editorBox(this, {bx + 315, 600, 80, 24});
  typed(Text2, rules.Text2);
  Command5 = editorButton(">>> Set this attribute + value for selected type", this, {bx + 400, 597, 340, 30});
  click(Command5, &TypeEditorRules::Command5_Click);

  Command6 = editorButton("OK", this, {10, 597, 230, 32});
  // OK goes straight to Form12::Command6_Click rather than through act, since the window leaves
  // instead of refreshing.
  connect(Command6, &QPushButton::clicked, this, &Form12::Command6_Click);
  setFixedSize(cx + 230, 640);
}

// Every rules handler the window runs is followed by a full refresh, so a change made through one
// field shows in all of them.
void Form12::act(const std::function<void()>& rule) {
  rule();
  doshowtype();
}

// Slot 0 or a missing picture getter clears the label.
void Form12::showPicture(QLabel* box, int32_t slot) {
  ::showPicture(box, slot > 0 && spritePicture ? spritePicture(slot) : nullptr);
}

void Form12::doshowtype() {
  const TypeEditorRules& rules = typeEditor();
  Label1->setText(fromGameText(rules.Label1));
  // Indices 1, 4 and 5 have no widgets, so only the listed indices are copied.
  for (int i : {0, 2, 3, 6, 7}) l2[i]->setText(fromGameText(rules.l2[i]));
  for (int i : {0, 2, 6, 7}) showText(t1[i], rules.t1[i]);
  // The options show what is stored, none at all included, without counting as a click.
  auto setOption = [](QRadioButton* option, bool checked) {
    const QSignalBlocker quiet(option);
    // Qt will not uncheck a checked auto-exclusive radio button, so exclusivity is lifted around
    // setChecked.
    option->setAutoExclusive(false);
    option->setChecked(checked);
    option->setAutoExclusive(true);
  };
  for (int k = 0; k < 3; ++k) setOption(theaterOption[k], rules.theaterOption[k]);
  for (int k = 0; k < 4; ++k) {
    setOption(classOption[k], rules.classOption[k]);
    classOption[k]->setText(fromGameText(rules.classCaption[k]));
  }
  // Air has only three classes.
  classOption[3]->setVisible(rules.classOption4Shown);
  showPicture(Picture1, rules.picture1);
  showPicture(Picture2, rules.picture2);
  showRows(List1, rules.List1);
  showRows(List2, rules.List2);
  showRows(List3, rules.List3);
  showRows(List4, rules.List4, rules.List4Row);
  showText(Text2, rules.Text2);
  showRows(List5, rules.List5, rules.List5Row);
  showRows(List6, rules.List6, rules.List6Row);
  showText(Text3, rules.Text3);
  showText(Text4, rules.Text4);
}

void Form12::dotypes() {
  // The window is shown over the main window before the rules pick the first type, which may add
  // one.
  showOver(*this, mainWindow);
  typeEditor().dotypes();
  doshowtype();
}

void Form12::Command6_Click() {
  // The window leaves before the units are updated and the map is redrawn.
  leave(*this);
  typeEditor().Command6_Click();
}

Form12& form12() { return gameWindow<Form12>(); }
