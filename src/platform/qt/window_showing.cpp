#include "platform/qt/window_showing.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>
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
  QPointer<QWidget> window;
  QPointer<QWidget> under;
  QPointer<QWidget> control;
};

// The windows that wait over the main window, the topmost last.
std::vector<Waiting>& waiting() {
  static std::vector<Waiting> shown;
  return shown;
}

// Windows closed by other ways than leaveToMainWindow (their owner died, or
// took them along as it hid) no longer wait.
QWidget* topmostWaiting() {
  std::erase_if(waiting(), [](const Waiting& w) { return !w.window || !w.window->isVisible(); });
  return waiting().empty() ? nullptr : waiting().back().window.data();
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

// A click on the greyed frame, or on a window that waits below another, gives
// that window the keyboard, where no key would be answered; the window on top
// takes it back. A message box or a menu keeps it.
void giveKeyboardToTheTopmost() {
  QWindow* focused = QGuiApplication::focusWindow();
  QWidget* top = topmostWaiting();
  if (!focused || !top || top->windowHandle() == focused) return;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
  if (!waitedOver(focused)) return;
  top->raise();
  top->activateWindow();
}

void followTheKeyboard() {
  // Looked at once the change has been handled, as the focus then stands.
  [[maybe_unused]] static const QMetaObject::Connection followed =
      QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, giveKeyboardToTheTopmost,
                       Qt::QueuedConnection);
}

// Returns the control that had the keyboard under the window.
QPointer<QWidget> stopWaiting(const QWidget& window) {
  QPointer<QWidget> control;
  std::erase_if(waiting(), [&window, &control](const Waiting& w) {
    if (w.window != &window) return false;
    control = w.control;
    return true;
  });
  return control;
}

}  // namespace

void showOverMainWindow(QWidget& window, QWidget* mainWindow) {
  followTheKeyboard();
  QPointer<QWidget> control = stopWaiting(window);
  if (mainWindow && mainWindow->isEnabled()) control = mainWindow->window()->focusWidget();
  waiting().push_back({&window, mainWindow, control});
  if (mainWindow) mainWindow->setEnabled(false);
  window.show();
  window.setEnabled(true);
  window.raise();
  window.activateWindow();
}

void leaveToMainWindow(QWidget& window, QWidget* mainWindow, bool showMainWindow) {
  const QPointer<QWidget> control = stopWaiting(window);
  window.hide();
  if (!mainWindow) return;
  mainWindow->setEnabled(true);
  if (control && control->window() == mainWindow->window() && control->isEnabled()) control->setFocus();
  if (showMainWindow) mainWindow->show();
  if (mainWindow->isVisible()) mainWindow->activateWindow();
}
