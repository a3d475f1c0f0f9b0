/*
 * Builds the main window by hand, with fixed positions and no layouts. It creates the map picture
 * with its scroll bars, two rows of order buttons, the execute and cancel buttons, the map
 * editor's panel with the computer log, the info panel, the menus and a 100 ms timer. The
 * constructor builds the controls before the menus, and Form_Load later checks the screen and puts
 * the game into hidden editing. Computer log lines written while the log list is hidden wait in a
 * buffer and move into the list when it is shown. setBusy pairs the busy flag with the wait
 * cursor.
 */
#include "main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "editor/map_painting.h"
#include "map_view/info_panel.h"
#include "map_view/map_picture.h"
#include "platform/frontend.h"
#include "platform/qt/cut_to_place.h"
#include "platform/qt/game_text.h"
#include "state/game_state.h"
#include "turn/end_turn.h"

// Set by the first Form1 constructed and cleared only by that window's destructor; a later Form1
// never takes its place.
Form1* form1 = nullptr;

namespace {

// The order buttons: number, tip, the short text that stands for its picture,
// and its place in the two rows above the map.
struct OrderButton {
  // Also the index into Command and the suffix of the button's object name, as in "Command2".
  int number;
  const char* tip;
  // The caption shown on the button.
  const char* face;
};

// Placed in this order, nine to a row: the 18 entries fill two rows, with Disband closing the
// first row and Officerpool opening the second. Buttons 8 to 11 and 22 are made separately.
constexpr OrderButton kOrderButtons[] = {
    {1, "Next turn", "Next turn"},       {2, "[M]ove", "Move"},
    {3, "[A]ttack", "Attack"},           {23, "[E]ntrench", "Entrench"},
    {7, "[T]ransfer", "Transfer"},       {5, "[C]hange Command", "Command"},
    {4, "[P]roduction", "Production"},   {6, "[N]ew Unit", "New Unit"},
    {20, "Disband this unit", "Disband"}, {16, "[O]fficerpool", "Officers"},
    {12, "[L]oad", "Load"},              {13, "[U]nload", "Unload"},
    {14, "[I]nterdict", "Interdict"},    {15, "[S]trategic bombing", "Bombing"},
    {18, "Airli[f]t/drop", "Airlift"},   {19, "Airtransfer [Y]", "Airtransfer"},
    {17, "[R]esearch", "Research"},      {21, "[D]iplomatics", "Diplomatics"},
};

// Sized in pixels, not points, so the text keeps its size in the fixed layout whatever the
// screen's density.
QFont smallFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(10);
  return font;
}

// A label here may show names from the file (the status line names regimes
// and formations): a text longer than its place is cut with "…", as every
// other name is.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new NameLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  // The window has no layouts: a label of fixed size spares its parents a
  // layout pass each time its text changes.
  label->setFixedSize(place.size());
  return label;
}

}  // namespace

// The size is fixed so that every hand-placed child stays where its geometry puts it.
Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("form1"));
  // The design's client area: 15270 x 10470 twips.
  setFixedSize(1018, 698);
  buildControls();
  buildMenus();
  if (!form1) form1 = this;
}

Form1::~Form1() {
  if (form1 == this) form1 = nullptr;
}

// Lines go straight into List3 only while it is visible; otherwise they wait in waitingLog_ in
// their order until List3 is next shown.
void Form1::addComputerLog(const QString& line) {
  if (List3->isVisible()) {
    List3->addItem(line);
    return;
  }
  waitingLog_.append(line);
}

void Form1::clearComputerLog() {
  waitingLog_.clear();
  List3->clear();
}

// The first part holds List3's rows in order and the second the lines still waiting, so a caller
// sees the whole log without showing the list.
Form1::ComputerLog Form1::computerLog() const {
  ComputerLog log{{}, waitingLog_};
  for (int i = 0; i < List3->count(); ++i) log.shown.append(List3->item(i)->text());
  return log;
}

// The waiting lines are added after the rows already shown, keeping the order in which they were
// written.
void Form1::takeWaitingLog() {
  if (waitingLog_.isEmpty()) return;
  List3->addItems(waitingLog_);
  waitingLog_.clear();
}

// List3 is the only object this filter is installed on, and every event still goes on to the base
// class.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List3 && event->type() == QEvent::Show) takeWaitingLog();
  return QWidget::eventFilter(watched, event);
}

void Form1::buildControls() {
  // The map's top-left corner is (36, 45), and the scroll bars are placed from this point and
  // MapPicture's fixed size.
  picmap = new MapPicture(this);
  picmap->move(36, 45);
  picmap->onMouseUp = [this](int button, double x, double y) { picmap_MouseUp(button, x, y); };
  picmap->onRedrawDue = [this] { DoDrawhex(); };

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  HScroll1->setGeometry(36, 45 + MapPicture::kHeight, MapPicture::kWidth, 17);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  VScroll1->setGeometry(36 + MapPicture::kWidth, 45, 17, MapPicture::kHeight);
  for (QScrollBar* bar : {HScroll1, VScroll1}) {
    bar->setMinimum(0);
    // Both bars start with the range 0 to 0 and hidden, so no scrolling is possible until
    // something sets their range.
    bar->setMaximum(0);
    // A dragged thumb changes the position once, when it is let go.
    bar->setTracking(false);
    bar->hide();
  }
  // With tracking off, valueChanged comes from clicks, setValue and a released drag, never from
  // each step of a drag.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

  LabHelp = makeLabel(this, "LabHelp", QString(), QRect(32, 681, 730, 16));
  labOrder = makeLabel(this, "labOrder", QString(), QRect(768, 683, 240, 14));
  labOrder->hide();

  const QFont font = smallFont();
  int index = 0;
  for (const OrderButton& b : kOrderButtons) {
    auto* button = new QPushButton(QString::fromLatin1(b.face), this);
    button->setObjectName(QStringLiteral("Command%1").arg(b.number));
    button->setToolTip(plainTip(QString::fromLatin1(b.tip)));
    button->setFont(font);
    // Example: index 10 is column 1 of row 1, at x 36 + 84 = 120 and y 2 + 21 = 23. Buttons are 82
    // wide, leaving 2 pixels between them.
    button->setGeometry(36 + (index % 9) * 84, 2 + (index / 9) * 21, 82, 20);
    // With no focus, no button ever takes Space or Enter as its own press.
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    Command[b.number] = button;
    ++index;
  }
  // The execute and cancel buttons stand where the order buttons were, which
  // an armed order hides.
  Command8 = new QPushButton(QStringLiteral("BUTTON"), this);
  Command8->setObjectName(QStringLiteral("Command8"));
  Command8->setToolTip(plainTip(QStringLiteral("[SPACE]")));
  Command8->setGeometry(36, 2, 420, 41);
  Command8->setFocusPolicy(Qt::NoFocus);
  Command8->hide();
  // Command8 is also kept in Command[8], alongside the numbered buttons.
  Command[8] = Command8;
  ButHelp = new QPushButton(QStringLiteral("CANCEL ORDER"), this);
  ButHelp->setObjectName(QStringLiteral("ButHelp"));
  ButHelp->setToolTip(plainTip(QStringLiteral("[ESC]")));
  ButHelp->setGeometry(462, 2, 180, 41);
  ButHelp->setFocusPolicy(Qt::NoFocus);
  ButHelp->hide();

  // The map editor's panel lies under the map, where the unit section shows in a game.
  PicEdit = new QWidget(this);
  PicEdit->setObjectName(QStringLiteral("PicEdit"));
  PicEdit->setGeometry(31, 518, 751, 163);
  PicEdit->setAutoFillBackground(true);
  // Editor buttons are children of PicEdit, so they show and hide with it, and they are registered
  // in Command like the order buttons.
  auto addEditButton = [&](int number, const char* caption, const char* tip, int top) {
    auto* button = new QPushButton(QString::fromLatin1(caption), PicEdit);
    button->setObjectName(QStringLiteral("Command%1").arg(number));
    button->setToolTip(plainTip(QString::fromLatin1(tip)));
    button->setGeometry(5, top, 120, 26);
    button->setFocusPolicy(Qt::NoFocus);
    Command[number] = button;
  };
  addEditButton(9, "REGIME", "Set existing regime number in player textbox and draw on map.. 99=no regime", 5);
  addEditButton(10, "LANDSCAPE", "Select a landscape in the list and press to paint", 35);
  addEditButton(11, "PLACE URBAN", "You can place urban with this button and/or overpaint it.", 65);
  lp = makeLabel(PicEdit, "lp", QStringLiteral("Regime#:"), QRect(5, 102, 60, 20));
  tp = new QLineEdit(PicEdit);
  tp->setObjectName(QStringLiteral("tp"));
  tp->setGeometry(68, 100, 57, 24);
  Label1 = makeLabel(PicEdit, "Label1", QStringLiteral("Landscape list:"), QRect(135, 2, 170, 16));
  List2 = new QListWidget(PicEdit);
  List2->setObjectName(QStringLiteral("List2"));
  List2->setGeometry(135, 20, 170, 138);
  List2->setFont(font);
  List3 = new QListWidget(PicEdit);
  List3->setObjectName(QStringLiteral("List3"));
  List3->setGeometry(315, 5, 430, 120);
  List3->setFont(font);
  List3->hide();
  // The filter is what lets takeWaitingLog run when List3 is shown.
  List3->installEventFilter(this);
  connect(Command[9], &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(Command[10], &QPushButton::clicked, this, [this] { Command10_Click(); });
  connect(Command[11], &QPushButton::clicked, this, [this] { Command11_Click(); });
  // Every change to the regime box's text passes through toGameText before regimeBoxChanged sees
  // it.
  connect(tp, &QLineEdit::textChanged, this, [](const QString& text) { regimeBoxChanged(toGameText(text)); });
  connect(List2, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { landscapeRowClicked(List2->row(item)); });
  auto* hide = new QPushButton(QStringLiteral("Hide Map Edit Options"), PicEdit);
  hide->setObjectName(QStringLiteral("Command22"));
  hide->setGeometry(315, 132, 200, 26);
  hide->setFocusPolicy(Qt::NoFocus);
  Command[22] = hide;
  connect(hide, &QPushButton::clicked, this, [this] { Command22_Click(); });
  PicEdit->hide();

  infoPanel_ = new InfoPanel(this);
  infoPanel_->move(0, 0);
  // The info panel reaches the order buttons and the map's visibility only through these
  // callbacks.
  infoPanel_->hideOrderButtons = [this] { hideOrderButtons(); };
  infoPanel_->setOrderButtons = [this] { setOrderButtons(); };
  infoPanel_->mapShown = [this] { return picmap->isVisible(); };
  PicUnit = infoPanel_->PicUnit;
  PicControl = infoPanel_->PicControl;
  // Indexed 0 to 7 so that HeaderLabel[i] matches Label i. Entries 0 and 1 stay null, and
  // showHeaderLabels walks only 2 to 7.
  HeaderLabel = {nullptr,           nullptr,           infoPanel_->Label2, infoPanel_->Label3,
                 infoPanel_->Label4, infoPanel_->Label5, infoPanel_->Label6, infoPanel_->Label7};
  // The editor's panel shares the unit section's place and stays above it.
  PicEdit->raise();
  connectOrderButtons();

  // The timer starts here, before Form_Load has run, so its handler must cope with a window that
  // is not yet loaded.
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1->start();
}

void Form1::buildMenus() {
  mfile = new QMenu(QStringLiteral(" Files        "), this);
  mload = mfile->addAction(QStringLiteral("Load"));
  msave = mfile->addAction(QStringLiteral("Save"));
  mstart = mfile->addAction(QStringLiteral("Start game"));
  mstart2 = mfile->addAction(QStringLiteral("Random game"));
  mend = mfile->addAction(QStringLiteral("Exit this Game"));
  msurrender = mfile->addAction(QStringLiteral("Surrender this Game"));
  mquit = mfile->addAction(QStringLiteral("Quit"));

  mpref = new QMenu(QStringLiteral("Info and preferences         "), this);
  mgrid = mpref->addAction(QStringLiteral("Show/Hide Grid"));
  menemy = mpref->addAction(QStringLiteral("Show Most Recent Enemy Actions"));
  msight = mpref->addAction(QStringLiteral("Show Sight Range"));
  msupply = mpref->addAction(QStringLiteral("Show Supply"));
  mstatus = mpref->addAction(QStringLiteral("Show Status Report"));
  mshowedit = mpref->addAction(QStringLiteral("Show Editing Menu"));
  // mgrid is made checkable in connectGameMenus; mstatus stays a plain command.
  for (QAction* view : {menemy, msight, msupply, mshowedit}) view->setCheckable(true);

  mediting = new QMenu(QStringLiteral("Editing          "), this);
  mgeneral = mediting->addAction(QStringLiteral("Edit scenario and rules"));
  mregimes = mediting->addAction(QStringLiteral("Edit regimes and peoples"));
  mtypes = mediting->addAction(QStringLiteral("Edit unittypes"));
  mcurrent = mediting->addAction(QStringLiteral("Edit selected unit"));
  mrefresh = mediting->addAction(QStringLiteral("Show/Hide Map Editor"));
  mnothing = mediting->addAction(QStringLiteral("--------------------------"));
  mclear = mediting->addAction(QStringLiteral("New Scenario"));
  mclear2 = mediting->addAction(QStringLiteral("New ScenarioSet"));
  mimport = mediting->addAction(QStringLiteral("Import PPL,RES,TYP,RULES from other file"));

  // connectGameMenus wires the Files and preferences actions; the editing actions are wired below.
  connectGameMenus();
  connect(mclear, &QAction::triggered, this, [this] { mclear_Click(); });
  connect(mclear2, &QAction::triggered, this, [this] { mclear2_Click(); });
  connect(mshowedit, &QAction::triggered, this, [this] { mshowedit_Click(); });
  connect(mrefresh, &QAction::triggered, this, [this] { mrefresh_Click(); });
  connect(mregimes, &QAction::triggered, this, [this] { mregimes_Click(); });
  connect(mtypes, &QAction::triggered, this, [this] { mtypes_Click(); });
  connect(mgeneral, &QAction::triggered, this, [this] { mgeneral_Click(); });
  connect(mcurrent, &QAction::triggered, this, [this] { mcurrent_Click(); });
}

void Form1::installMenus(QMenuBar* bar) {
  // Clearing first means a second call replaces the three menus rather than adding them again.
  bar->clear();
  bar->addMenu(mfile);
  bar->addMenu(mpref);
  bar->addMenu(mediting);
}

bool Form1::Form_Load() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 1024x768 is assumed.
  QSize size = screen ? screen->size() : QSize(1024, 768);
  // The offscreen platform's screen is no screen a player sits at; it draws
  // the window whole at any size.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) size = QSize(1280, 1024);
  // window() differs from this only when Form1 sits inside another window, such as the frame,
  // which is what gets maximized.
  if (size.width() == 1024 && size.height() == 768 && window() != this) {
    window()->showMaximized();
  }
  if (size.height() < 768) {
    // It waits as every box does: its own close answers it, and so does an
    // end asked of the program. The frame is not on the screen yet.
    frontend().message("Error. You must have at least sceen resolution 1024x768 to run VH. Press OK to Quit.");
    return false;
  }
  // On success the game opens in editing mode with editing hidden, and setup and setEditPanel run
  // in that state.
  game.EditMode = 1;
  game.HideEditing = true;
  setup();
  setEditPanel();
  return true;
}

bool Form1::leftButtonHeld() const {
  // Asks Qt for the buttons held now, so a drag of a scroll bar's thumb is seen even outside a
  // mouse event.
  return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
}

// Each true call pushes one more wait cursor onto Qt's override stack, while false pops them all,
// so any number of setBusy(true) calls needs only one setBusy(false).
void Form1::setBusy(bool busy) {
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

void Form1::Command22_Click() {
  // Lowered before hiding, as the F11 switch does when it hides the log, so the panel no longer
  // stands above the unit section.
  PicEdit->lower();
  PicEdit->hide();
}
