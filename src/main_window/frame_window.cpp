#include "main_window/frame_window.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "ai/front_operations.h"
#include "combat/battle_window.h"
#include "dialogs/diplomacy_dialog.h"
#include "dialogs/event_window.h"
#include "dialogs/new_turn_dialog.h"
#include "dialogs/new_unit_dialog.h"
#include "dialogs/officer_pool_dialog.h"
#include "dialogs/research_dialog.h"
#include "dialogs/status_dialog.h"
#include "dialogs/transfer_dialog.h"
#include "dialogs/unit_type_info_dialog.h"
#include "dialogs/urban_production_dialog.h"
#include "editor/regimes_window.h"
#include "editor/types_window.h"
#include "editor/general_page_window.h"
#include "editor/unit_editor_window.h"
#include "main_window/form7_window.h"
#include "main_window/key_rules.h"
#include "main_window/main_window.h"
#include "main_window/order_state.h"
#include "main_window/splash_window.h"
#include "map_view/graphics_set.h"
#include "map_view/sprites.h"
#include "platform/qt/game_text.h"
#include "platform/qt/window_showing.h"
#include "platform/random.h"
#include "setup/random_scenario_dialog.h"
#include "setup/start_game_dialog.h"
#include "state/engine_vars.h"
#include "state/graphics_set_tables.h"

namespace {

// The design measures windows in twips, 15 to a pixel.
constexpr int twips(int value) { return value / 15; }

FrameShape shapeOf(const QWidget* frame) {
  return {!(frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)), frame->frameGeometry().size()};
}

void placeDialogOver(const FrameShape& frame, QWidget* dialog) {
  if (!frame.normal) return;
  dialog->move(twips(520), twips(660));
}

void centerOver(const FrameShape& frame, QWidget* dialog) {
  if (!frame.normal) return;
  const QSize d = dialog->frameGeometry().size();
  const int left = (frame.size.width() - d.width()) / 2;
  const int top = (frame.size.height() - d.height()) / 2 - twips(500);
  dialog->move(left, top);
}

}  // namespace

void placeDialog(QWidget* frame, QWidget* dialog) { placeDialogOver(shapeOf(frame), dialog); }

void centerFrame(QWidget* frame, QWidget* dialog) { centerOver(shapeOf(frame), dialog); }

namespace {

// A window the program makes on first use.
template <auto made>
QWidget* window(MDIForm1&) {
  return &made();
}

QWidget* splash(MDIForm1& frame) { return frame.splash(); }

struct GameWindowPlace {
  const QMetaObject* kind;
  QWidget* (*window)(MDIForm1& frame);
  void (*place)(const FrameShape& frame, QWidget* dialog);
};

// Every window of the game, in the order start-up makes it, and its place:
// the panels stand below the menu beside the order buttons, the others are
// centred on the frame as it stood when start-up placed its windows. Each
// window takes its place as it is made, so it is never shown without it.
const GameWindowPlace kGameWindows[] = {
    {&Form2::staticMetaObject, window<battleWindow>, placeDialogOver},
    {&Form3::staticMetaObject, window<form3>, centerOver},
    {&Form4::staticMetaObject, window<form4>, placeDialogOver},
    {&Form5::staticMetaObject, window<form5>, placeDialogOver},
    {&Form6::staticMetaObject, window<form6>, placeDialogOver},
    {&Form7::staticMetaObject, window<form7Window>, centerOver},
    {&Form8::staticMetaObject, window<form8>, centerOver},
    {&Form9::staticMetaObject, window<form9>, centerOver},
    {&Form10::staticMetaObject, splash, centerOver},
    {&Form11::staticMetaObject, window<form11>, centerOver},
    {&Form12::staticMetaObject, window<form12>, centerOver},
    {&Form13::staticMetaObject, window<form13>, placeDialogOver},
    {&Form14::staticMetaObject, window<form14>, centerOver},
    {&Form15::staticMetaObject, window<form15>, placeDialogOver},
    {&Form16::staticMetaObject, window<form16>, placeDialogOver},
    {&Form17::staticMetaObject, window<form17>, placeDialogOver},
    {&Form18::staticMetaObject, window<form18>, placeDialogOver},
    {&Form19::staticMetaObject, window<form19>, centerOver},
    {&Form20::staticMetaObject, window<form20>, placeDialogOver},
};

// The political points in the main window's header, after a purchase.
void showPoliticalPoints(const std::string& points) {
  if (form1 && form1->HeaderLabel[7]) form1->HeaderLabel[7]->setText(fromGameText(points));
}

}  // namespace

Form2& battleWindow() {
  Form2& window = gameWindow<Form2>();
  window.setMainWindow(form1);
  return window;
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Varnholt"));
  resize(1024, 768);

  // The workspace gives the frame its application-workspace background.
  workspace_ = new QMdiArea(this);
  setCentralWidget(workspace_);

  // Every window of the game is this frame's, placed from its table.
  setWindowOwner(this, [this](QWidget& made) { gameWindowMade(made); });
  frontend_.setParentWidget(this);
  setFrontend(&frontend_);
  // The computer's battles and air strikes show in the same battle window.
  setAIBattleReport([]() -> BattleReport& { return battleWindow(); });

  // The main window is the frame's one child, borderless at its top-left
  // corner; its menus are the frame's menu bar.
  form1_ = new Form1(workspace_);
  QMdiSubWindow* child = workspace_->addSubWindow(form1_, Qt::FramelessWindowHint);
  child->move(0, 0);
  form1_->installMenus(menuBar());
  connect(form1_->mquit, &QAction::triggered, this, &MDIForm1::mquit_Click);
  Form6::mainWindow = form1_;
  Form19::mainWindow = form1_;
  Form5::mainWindow = form1_;
  Form5::transferEnded = dotransfer2;
  Form13::mainWindow = form1_;
  Form19::spritePicture = [](int32_t n) -> const QImage* { return &SpritePic[n]; };
  Form20::mainWindow = form1_;
  Form20::spritePicture = Form19::spritePicture;
  Form20::showPoliticalPoints = showPoliticalPoints;
  Form15::mainWindow = form1_;
  Form15::spritePicture = Form19::spritePicture;
  Form15::showPoliticalPoints = showPoliticalPoints;
  Form16::mainWindow = form1_;
  Form16::showPoliticalPoints = showPoliticalPoints;
  Form18::mainWindow = form1_;
  Form17::mainWindow = form1_;
  Form3::mainWindow = form1_;
  Form4::mainWindow = form1_;
  Form14::mainWindow = form1_;
  Form11::mainWindow = form1_;
  Form11::spritePicture = Form19::spritePicture;
  Form11::mainWindowBack = [] {
    if (form1) form1->setEditPanel();
  };
  Form12::mainWindow = form1_;
  Form12::spritePicture = Form19::spritePicture;
  Form8::mainWindow = form1_;
  Form8::spritePicture = Form19::spritePicture;
  Form8::reloadGraphics = [] { LoadSprites(); };
  Form9::mainWindow = form1_;
  qApp->installEventFilter(this);
}

MDIForm1::~MDIForm1() {
  setWindowOwner(nullptr, nullptr);
  if (qApp) qApp->removeEventFilter(this);
  if (&frontend() == &frontend_) setFrontend(nullptr);
  setAIBattleReport(nullptr);
}

QAction* MDIForm1::quitAction() const { return form1_->mquit; }

void MDIForm1::RemoveCloseMenuItem() {
  // Without WindowCloseButtonHint the window manager offers no Close.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

void MDIForm1::MDIForm_Load() {
  RemoveCloseMenuItem();
  randomizeFromClock();
  initEngineVars();
  fillGraphicsSetTables();
  LoadSprites();
  QCoreApplication::processEvents();
  // A close of the frame may come at any moment of start-up; it ends the
  // program there, and nothing more comes up.
  if (quitting_) return;
  move(0, 0);
  form1_->move(0, 0);
  if (!form1_->Form_Load()) {
    // The event loop may not have started yet; end it as soon as it does.
    quitting_ = true;
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    return;
  }
  form10_ = new Form10(this);
  // The splash shows now; the other windows wait until the main window is
  // on the screen (makeGameWindows), and each takes its place from the frame
  // as it stands now.
  placedFrom_ = shapeOf(this);
  gameWindowMade(*form10_);
  for (const QPointer<QWidget>& made : madeBeforePlacing_) {
    if (made) gameWindowMade(*made);
  }
  madeBeforePlacing_.clear();
  form10_->doform10();
  if (quitting_) return;
  show();
  form1_->show();
}

int runGame(MDIForm1& frame) {
  // Start-up runs inside the event loop: a quit before the loop runs would
  // be lost, and a close of the frame while the splash waits must end the
  // program as it does later.
  QTimer::singleShot(0, &frame, &MDIForm1::MDIForm_Load);
  return QApplication::exec();
}

void MDIForm1::gameWindowMade(QWidget& made) {
  if (!placedFrom_) {
    madeBeforePlacing_.emplace_back(&made);
    return;
  }
  for (const GameWindowPlace& w : kGameWindows) {
    if (made.metaObject() == w.kind) w.place(*placedFrom_, &made);
  }
}

std::vector<QWidget*> MDIForm1::gameWindows() {
  std::vector<QWidget*> windows;
  for (const GameWindowPlace& w : kGameWindows) windows.push_back(w.window(*this));
  return windows;
}

void MDIForm1::makeGameWindows() {
  gameWindows();
  emit gameWindowsMade();
}

void MDIForm1::mquit_Click() {
  QCoreApplication::processEvents();
  quitting_ = true;
  // quit() would first ask every window to close; Quit ends at once.
  QCoreApplication::exit(0);
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  // The caption offers no Close, so a close reaches us only from outside (the
  // window manager, a logout): it ends the program as Quit does.
  if (!quitting_) mquit_Click();
  event->accept();
}

namespace {

bool isTextField(const QObject* object) {
  return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QTextEdit*>(object) ||
         qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

}  // namespace

void MDIForm1::keepBelowMenuBar(QWidget* window) {
  const QMenuBar* bar = menuBar();
  const int below = bar->mapToGlobal(QPoint(0, bar->height())).y();
  std::erase_if(shownBefore_, [](const QPointer<QWidget>& shown) { return !shown; });
  const bool firstShowing = std::find(shownBefore_.begin(), shownBefore_.end(), window) == shownBefore_.end();
  if (firstShowing) shownBefore_.emplace_back(window);
  // A window's place is its outer top-left corner, its caption included.
  // Until the window manager has framed a window once, a move places its
  // inside, and the caption it then gets, as tall as the frame's own, comes
  // above that: shown for the first time, such a window moves by that
  // caption, so it stands where it will stand once framed. A window that no
  // window manager frames moves so only once, or it would creep down at
  // every showing.
  if (!firstShowing || window->frameGeometry() != window->geometry()) {
    if (window->y() < below) window->move(window->x(), below);
    return;
  }
  const QPoint caption = geometry().topLeft() - pos();
  window->move(window->x() + caption.x(), std::max(window->y(), below) + caption.y());
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
  const bool firstExpose = event->type() == QEvent::Expose && !gameWindowsMade_ && placedFrom_ &&
                           watched == static_cast<QObject*>(windowHandle());
  if (firstExpose) {
    // The frame paints as it handles its first expose; the windows that
    // start-up does not show are made once that is done.
    gameWindowsMade_ = true;
    QTimer::singleShot(0, this, &MDIForm1::makeGameWindows);
  }
  if (event->type() == QEvent::Show) {
    // Shown before it is mapped, so a window never covers the menu titles,
    // wherever the table or the window manager put it.
    // Message and input boxes that no one placed centre themselves over the
    // frame as they show; that keeps them clear of the menu bar too.
    auto* shown = qobject_cast<QWidget*>(watched);
    const bool ownWindow = shown && shown != this && shown->isWindow() &&
                           (shown->windowType() == Qt::Window || shown->windowType() == Qt::Dialog);
    const bool centresItself = qobject_cast<QDialog*>(shown) && !shown->testAttribute(Qt::WA_Moved);
    if (ownWindow && !centresItself && isVisible()) keepBelowMenuBar(shown);
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys of other windows, of an open menu, and any key while a window of the
  // game waits over the main window, are not the main window's.
  if (!widget || widget->window() != this || !form1_->isVisible() || !form1_->isEnabled()) return false;
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const int code = Form1::virtualKeyCode(key->key());
  if (code == 0) return false;
  // Keys typed into a text field (the map editor's "Regime#:" box) are the
  // field's, also when the field passes them on; only the function keys,
  // which no field uses, still reach the main window.
  const QWidget* focus = QApplication::focusWidget();
  const bool functionKey = code >= vk::F1 && code <= vk::F12;
  if (!functionKey && (isTextField(widget) || (focus && focus->window() == this && isTextField(focus)))) return false;
  const Qt::KeyboardModifiers held = key->modifiers();
  const int shift = (held & Qt::ShiftModifier ? 1 : 0) | (held & Qt::ControlModifier ? 2 : 0) |
                    (held & Qt::AltModifier ? 4 : 0);
  form1_->Form_KeyDown(code, shift);
  return true;
}
