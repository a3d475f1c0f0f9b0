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

// A window that a waiting window greys, and the control that had the
// keyboard there: greying a window takes the keyboard from its controls, and
// the player goes on in the one they left.
struct Greyed {
  QPointer<QWidget> window;
  QPointer<QWidget> control;
};

// A window shown over another: the window it was shown over, and the waiting
// window it stands over when that one waited over the same window.
struct Waiting {
  const QObject* id = nullptr;  // the window, still known once it is destroyed
  QPointer<QWidget> window;
  Greyed shownOver;
  Greyed below;
  QMetaObject::Connection destroyed;
};

// The windows that wait, the topmost last. An entry is made when its window
// is shown over another and goes only when the window is left or destroyed.
std::vector<Waiting>& waiting() {
  static std::vector<Waiting> shown;
  return shown;
}

std::vector<Waiting>::iterator waitOf(const QObject* window) {
  return std::find_if(waiting().begin(), waiting().end(), [window](const Waiting& w) { return w.id == window; });
}

}  // namespace

// A waiting window that hid itself, or that its owner took along as it hid,
// waits on but cannot be answered.
QWidget* topmostWaitingWindow() {
  for (auto w = waiting().rbegin(); w != waiting().rend(); ++w)
    if (w->window && w->window->isVisible()) return w->window;
  return nullptr;
}

namespace {

bool greyedByAWaitingWindow(const QWidget* window) {
  return window && std::any_of(waiting().begin(), waiting().end(), [window](const Waiting& w) {
           return w.shownOver.window == window || w.below.window == window;
         });
}

// What an ended wait gives back: the windows that no waiting window greys
// any more.
struct GivenBack {
  Greyed shownOver;
  Greyed below;
};

// Ends a wait. A window it greyed that another waiting window still greys
// stays greyed, and that other window keeps the control for when its own
// wait ends.
GivenBack endWait(std::vector<Waiting>::iterator entry) {
  Waiting ended = std::move(*entry);
  waiting().erase(entry);
  QObject::disconnect(ended.destroyed);
  GivenBack back;
  // A window standing over the ended one stands over what that one stood over.
  const auto above = std::find_if(waiting().begin(), waiting().end(),
                                  [&ended](const Waiting& w) { return w.below.window == ended.window; });
  if (above != waiting().end()) {
    above->below = ended.below;
  } else {
    back.below = ended.below;
  }
  if (!ended.shownOver.window) return back;
  const auto other = std::find_if(waiting().rbegin(), waiting().rend(), [&ended](const Waiting& w) {
    return w.shownOver.window == ended.shownOver.window;
  });
  if (other == waiting().rend()) {
    back.shownOver = ended.shownOver;
  } else if (!other->shownOver.control) {
    other->shownOver.control = ended.shownOver.control;
  }
  return back;
}

void enableAgain(const GivenBack& back) {
  for (const Greyed* greyed : {&back.below, &back.shownOver})
    if (greyed->window && !greyedByAWaitingWindow(greyed->window)) greyed->window->setEnabled(true);
}

void takeTheKeyboard(QWidget& top) {
  top.raise();
  top.activateWindow();
}

// Gives the keyboard back where the player goes on: to the window returned
// to, on the control they left there, unless a window still waits over it;
// then to the topmost waiting window.
void giveTheKeyboardBack(const GivenBack& back, QWidget* returnedTo) {
  for (const Greyed* greyed : {&back.below, &back.shownOver}) {
    QWidget* const control = greyed->control;
    if (control && greyed->window && control->window() == greyed->window->window() && control->isEnabled())
      control->setFocus();
  }
  if (returnedTo && !greyedByAWaitingWindow(returnedTo)) {
    // Activated before it is on the screen (the frame after the splash), it
    // takes the keyboard as it comes up.
    returnedTo->activateWindow();
  } else if (QWidget* top = topmostWaitingWindow()) {
    takeTheKeyboard(*top);
  }
}

// A window destroyed while it waits (its owner died) gives back what a
// leave would; the windows it greyed may be going too, so only once the
// destruction is over.
void waitingWindowDestroyed(const QObject* window) {
  const auto entry = waitOf(window);
  if (entry == waiting().end()) return;
  const QPointer<QWidget> returnedTo = entry->shownOver.window;
  const GivenBack back = endWait(entry);
  QMetaObject::invokeMethod(
      qApp,
      [back, returnedTo] {
        enableAgain(back);
        giveTheKeyboardBack(back, returnedTo);
      },
      Qt::QueuedConnection);
}

// Whether the window is one that a waiting window stands over: a window it
// greys, its owner (the splash greys nothing, yet stands over the frame), or
// a waiting window itself.
bool waitedOver(const QWindow* focused) {
  const auto is = [focused](const QWidget* w) { return w && w->window()->windowHandle() == focused; };
  return std::any_of(waiting().begin(), waiting().end(), [&is](const Waiting& w) {
    return is(w.window) || is(w.shownOver.window) || (w.window && is(w.window->parentWidget()));
  });
}

// The topmost waiting window, when the keyboard, a key or a click has gone to
// a window below it, where nothing would answer. A menu, or a modal dialog
// of Qt's own (a file dialog's question), keeps what it has.
QWidget* topmostOver(const QWindow* window) {
  QWidget* top = topmostWaitingWindow();
  if (!window || !top || top->windowHandle() == window) return nullptr;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return nullptr;
  return waitedOver(window) ? top : nullptr;
}

// A click on the greyed frame, or on a window that waits below another, gives
// that window the keyboard; the window on top takes it back.
void giveKeyboardToTheTopmost() {
  if (QWidget* top = topmostOver(QGuiApplication::focusWindow())) takeTheKeyboard(*top);
}

// A window that a waiting window greys is waiting too: the window manager's
// close of it (its caption's button) would take it from the screen and give
// back what it greys while the window above it still waits for its answer.
// So that close is dropped, as a click there does nothing: the player closes
// the window again once the window above is answered. The frame alone is let
// go: its close ends the program, whatever waits.
bool closeIsDropped(const QObject* receiver, const QEvent* event) {
  if (event->type() != QEvent::Close || !event->spontaneous() || !receiver->isWidgetType()) return false;
  const auto* window = static_cast<const QWidget*>(receiver);
  return window->isWindow() && window != windowOwner() && greyedByAWaitingWindow(window);
}

// The keyboard can reach a greyed window in ways that no activation undoes:
// another program sets the focus with the server's current time, later than
// any time the game has seen, so the server ignores the game's activation;
// without a window manager a click moves no focus at all. So a key that
// reaches such a window is the topmost waiting window's, and a key or a
// click there activates that window again, with the time of that very event.
// The window manager's close of a greyed window is dropped (closeIsDropped).
class GreyedWindowKeeper : public QObject {
protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (closeIsDropped(receiver, event)) {
      event->ignore();
      return true;
    }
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
  [[maybe_unused]] static const GreyedWindowKeeper* const keeper = [] {
    auto* made = new GreyedWindowKeeper;
    made->setParent(qApp);
    qApp->installEventFilter(made);
    return made;
  }();
}

}  // namespace

namespace {

class CloseLeaves : public QObject {
public:
  CloseLeaves(QWidget& window, std::function<void()> leaveBy) : QObject(&window), leaveBy_(std::move(leaveBy)) {
    window.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::Close) return false;
    event->ignore();
    leaveBy_();
    return true;
  }

private:
  std::function<void()> leaveBy_;
};

}  // namespace

void closeLeavesBy(QWidget& window, std::function<void()> leaveBy) { new CloseLeaves(window, std::move(leaveBy)); }

void showOver(QWidget& window, QWidget* greyed) {
  followTheKeyboard();
  auto entry = waitOf(&window);
  if (entry != waiting().end() && entry->shownOver.window == greyed) {
    // Shown again while it waits: it comes to the top, with what it recorded.
    // A window that stood over it now stands over what it stood over, and it
    // stands over the topmost of them, which it greys.
    const auto above = std::find_if(waiting().begin(), waiting().end(),
                                    [&window](const Waiting& w) { return w.below.window == &window; });
    if (above != waiting().end()) {
      above->below = entry->below;
      const auto top = std::find_if(waiting().rbegin(), waiting().rend(), [&window, greyed](const Waiting& w) {
        return w.window != &window && w.shownOver.window == greyed && w.window && w.window->isVisible();
      });
      entry->below = top == waiting().rend() ? Greyed{} : Greyed{top->window, top->window->focusWidget()};
    }
    std::rotate(entry, entry + 1, waiting().end());
  } else {
    // Shown over another window while it waits: what it greyed first is
    // given back, unless a waiting window still greys it.
    if (entry != waiting().end()) enableAgain(endWait(entry));
    const auto focusIn = [](const QWidget* w) { return w && w->isEnabled() ? w->window()->focusWidget() : nullptr; };
    Waiting made{&window, &window, {greyed, focusIn(greyed)}, {}, {}};
    if (greyed) {
      const auto lower = std::find_if(waiting().rbegin(), waiting().rend(), [greyed](const Waiting& w) {
        return w.shownOver.window == greyed && w.window && w.window->isVisible() && w.window->isEnabled();
      });
      if (lower != waiting().rend()) made.below = {lower->window, focusIn(lower->window)};
    }
    made.destroyed = QObject::connect(&window, &QObject::destroyed, qApp,
                                      [id = static_cast<const QObject*>(&window)] { waitingWindowDestroyed(id); });
    waiting().push_back(std::move(made));
  }
  // Greying the window's parent takes the keyboard from the window's own
  // controls too: it goes back to the control the window gave it (a
  // question's default button).
  const QPointer<QWidget> opening = window.focusWidget();
  const Waiting& shown = waiting().back();
  if (shown.shownOver.window) shown.shownOver.window->setEnabled(false);
  if (shown.below.window) shown.below.window->setEnabled(false);
  // Enabled before it shows, though the window it greys may be its parent: a
  // window shown disabled drops the focus it sets as it shows (a file
  // dialog's name field, a box's default button).
  window.setEnabled(true);
  if (opening && opening->window() == &window && !window.focusWidget()) opening->setFocus();
  window.show();
  window.raise();
  window.activateWindow();
}

void leave(QWidget& window, GreyedAfter after) {
  const auto entry = waitOf(&window);
  if (entry == waiting().end()) {
    window.hide();
    return;
  }
  const QPointer<QWidget> shownOver = entry->shownOver.window;
  const GivenBack back = endWait(entry);
  // A window that greyed nothing returns to its owner.
  QWidget* const returnedTo =
      shownOver ? shownOver.data() : (window.parentWidget() ? window.parentWidget()->window() : nullptr);
  window.hide();
  enableAgain(back);
  if (shownOver && after == GreyedAfter::Shown) shownOver->show();
  giveTheKeyboardBack(back, returnedTo);
}

int windowsWaiting() { return static_cast<int>(waiting().size()); }
