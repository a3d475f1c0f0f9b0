#include "platform/qt/window_showing.h"

#include <QApplication>
#include <QWindow>

#include <QEvent>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct Owner {
  QPointer<QWidget> frame;
  std::function<void(QWidget&)> placer;
};

Owner& currentOwner() {
  static Owner owner;
  return owner;
}

}  // namespace

void setWindowOwner(QWidget* frame, std::function<void(QWidget&)> placer) {
  currentOwner() = Owner{frame, std::move(placer)};
}

QWidget* windowOwner() { return currentOwner().frame; }

void windowMade(QWidget& window) {
  if (currentOwner().placer) currentOwner().placer(window);
}

void giveOwner(QWidget& window, QWidget* owner) {
  if (owner && window.parentWidget() != owner) window.setParent(owner, window.windowFlags());
}

namespace {

// A window shown over the main window, the window it disabled there, and the
// control that had the keyboard in that window: disabling a window takes the
// keyboard from its controls, and the player goes on in the one they left.
struct Waiting {
  const QObject* id = nullptr;  // the window, still known once it is destroyed
  QPointer<QWidget> window;
  QPointer<QWidget> under;
  QPointer<QWidget> control;
  QMetaObject::Connection destroyed;
};

// The windows that wait over the main window, the topmost last. An entry is
// made when its window is shown over the main window and goes only when the
// window is left or destroyed.
std::vector<Waiting>& waiting() {
  static std::vector<Waiting> shown;
  return shown;
}

std::vector<Waiting>::iterator waitOf(const QObject* window) {
  return std::find_if(waiting().begin(), waiting().end(), [window](const Waiting& w) { return w.id == window; });
}

// The waiting window on top that stands on the screen: one that hid itself,
// or that its owner took along as it hid, waits on but cannot be answered.
QWidget* topmostWaiting() {
  for (auto w = waiting().rbegin(); w != waiting().rend(); ++w)
    if (w->window && w->window->isVisible()) return w->window;
  return nullptr;
}

bool greyedByAWaitingWindow(const QWidget* window) {
  return window &&
         std::any_of(waiting().begin(), waiting().end(), [window](const Waiting& w) { return w.under == window; });
}

// Ends a wait. Returns the window it greyed when no other waiting window
// greys it, so that it may be enabled again, with the control to give back;
// otherwise the other window keeps the control for when its own wait ends.
std::pair<QPointer<QWidget>, QPointer<QWidget>> endWait(std::vector<Waiting>::iterator entry) {
  Waiting ended = std::move(*entry);
  waiting().erase(entry);
  QObject::disconnect(ended.destroyed);
  if (!ended.under) return {};
  const auto other = std::find_if(waiting().rbegin(), waiting().rend(),
                                   [&ended](const Waiting& w) { return w.under == ended.under; });
  if (other == waiting().rend()) return {ended.under, ended.control};
  if (!other->control) other->control = ended.control;
  return {};
}

// A window destroyed while it waits (its owner died) stops greying; the
// window it greyed may be going too, so it is enabled once the destruction
// is over.
void waitingWindowDestroyed(const QObject* window) {
  const auto entry = waitOf(window);
  if (entry == waiting().end()) return;
  const QPointer<QWidget> greyed = endWait(entry).first;
  if (!greyed) return;
  QMetaObject::invokeMethod(
      qApp, [greyed] { if (greyed && !greyedByAWaitingWindow(greyed)) greyed->setEnabled(true); },
      Qt::QueuedConnection);
}

// Whether the window is one that a waiting window stands over: the window it
// greyed, its owner (the splash greys nothing, yet stands over the frame), or
// a waiting window itself.
bool waitedOver(const QWindow* focused) {
  const auto is = [focused](const QWidget* w) { return w && w->window()->windowHandle() == focused; };
  return std::any_of(waiting().begin(), waiting().end(), [&is](const Waiting& w) {
    return is(w.window) || is(w.under) || (w.window && is(w.window->parentWidget()));
  });
}

// The topmost waiting window, when the keyboard, a key or a click has gone to
// a window below it, where nothing would answer. A message box or a menu
// keeps what it has.
QWidget* topmostOver(const QWindow* window) {
  QWidget* top = topmostWaiting();
  if (!window || !top || top->windowHandle() == window) return nullptr;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return nullptr;
  return waitedOver(window) ? top : nullptr;
}

void takeTheKeyboard(QWidget& top) {
  top.raise();
  top.activateWindow();
}

// A click on the greyed frame, or on a window that waits below another, gives
// that window the keyboard; the window on top takes it back.
void giveKeyboardToTheTopmost() {
  if (QWidget* top = topmostOver(QGuiApplication::focusWindow())) takeTheKeyboard(*top);
}

// The keyboard can reach a greyed window in ways that no activation undoes:
// another program sets the focus with the server's current time, later than
// any time the game has seen, so the server ignores the game's activation;
// without a window manager a click moves no focus at all. So a key that
// reaches such a window is the topmost waiting window's, and a key or a
// click there activates that window again, with the time of that very event.
class KeyboardKeeper : public QObject {
protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress) return false;
    // Keys and clicks come first to the native window they reached.
    QWidget* top = topmostOver(qobject_cast<const QWindow*>(receiver));
    if (!top) return false;
    takeTheKeyboard(*top);
    if (type == QEvent::MouseButtonPress) return false;
    const std::unique_ptr<QEvent> key(event->clone());
    QCoreApplication::sendEvent(top->windowHandle(), key.get());
    return true;
  }
};

void followTheKeyboard() {
  // Looked at once the change has been handled, as the focus then stands.
  [[maybe_unused]] static const QMetaObject::Connection followed =
      QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, giveKeyboardToTheTopmost,
                       Qt::QueuedConnection);
  [[maybe_unused]] static const KeyboardKeeper* const keeper = [] {
    auto* made = new KeyboardKeeper;
    made->setParent(qApp);
    qApp->installEventFilter(made);
    return made;
  }();
}

}  // namespace

void showOverMainWindow(QWidget& window, QWidget* mainWindow) {
  followTheKeyboard();
  auto entry = waitOf(&window);
  if (entry != waiting().end() && entry->under == mainWindow) {
    // Shown again while it waits: it comes to the top, with what it recorded.
    std::rotate(entry, entry + 1, waiting().end());
  } else {
    // Shown over another window while it waits: the one it greyed first is
    // given back, unless a waiting window still greys it.
    if (entry != waiting().end()) {
      if (const QPointer<QWidget> greyed = endWait(entry).first) greyed->setEnabled(true);
    }
    Waiting made{&window, &window, mainWindow, nullptr, {}};
    if (mainWindow && mainWindow->isEnabled()) made.control = mainWindow->window()->focusWidget();
    made.destroyed = QObject::connect(&window, &QObject::destroyed, qApp,
                                      [id = static_cast<const QObject*>(&window)] { waitingWindowDestroyed(id); });
    waiting().push_back(std::move(made));
  }
  if (mainWindow) mainWindow->setEnabled(false);
  window.show();
  window.setEnabled(true);
  window.raise();
  window.activateWindow();
}

void leaveToMainWindow(QWidget& window, MainWindowAfter after) {
  const auto entry = waitOf(&window);
  if (entry == waiting().end()) {
    window.hide();
    return;
  }
  const QPointer<QWidget> under = entry->under;
  const auto [enabled, control] = endWait(entry);
  // A window that greyed nothing returns to its owner.
  const QPointer<QWidget> returnedTo =
      under ? under.data() : (window.parentWidget() ? window.parentWidget()->window() : nullptr);
  window.hide();
  if (enabled) enabled->setEnabled(true);
  if (under && after == MainWindowAfter::Shown) under->show();
  if (returnedTo && !greyedByAWaitingWindow(returnedTo)) {
    if (control && control->window() == returnedTo->window() && control->isEnabled()) control->setFocus();
    // Activated before it is on the screen (the frame after the splash), it
    // takes the keyboard as it comes up.
    returnedTo->activateWindow();
  } else if (QWidget* top = topmostWaiting()) {
    takeTheKeyboard(*top);
  }
}
